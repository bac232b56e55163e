#include "dictionary/entry_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "dictionary/english_word_uses.h"
#include "dictionary/entry_codec.h"
#include "dictionary/meaning_ranking.h"
#include "dictionary/table_cursor.h"
#include "dictionary/text_counter.h"
#include "support/byte_text.h"
#include "support/table_walk.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

using testing::TempFolder;
using Row = std::tuple<std::string, std::string, int64_t, int64_t>;

const TextLanguage kEnglishText{kEnglish, 0};

// Where the English text's entry gives the pair, and the sense of the other text's entry.
MeaningEvidence PlacedEvidence(uint16_t english_sense, uint16_t english_position,
                               uint16_t other_sense) {
  MeaningEvidence e;
  e.english_sense = english_sense;
  e.english_position = english_position;
  e.other_sense = other_sense;
  return e;
}
const TextLanguage kRussianText{kRussian, 204};

// Every row as (English, other, src1, trg1), in the English index order.
std::vector<Row> AllRows(const std::shared_ptr<DictionaryDatabase>& db, LanguageId other) {
  TableCursor cursor(db);
  std::vector<Row> rows;
  testing::ForEachRow(cursor, [&] {
    rows.emplace_back(DecodeEntry(cursor.Text("src"), kEnglish),
                      DecodeEntry(cursor.Text("trg"), other), cursor.Rank("src1"),
                      cursor.Rank("trg1"));
  });
  return rows;
}

std::vector<Row> Sorted(std::vector<Row> rows) {
  std::sort(rows.begin(), rows.end());
  return rows;
}

class EntryImporterTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(db_->Create(folder_ / "engrus.dic").ok()); }
  TempFolder folder_;
  std::shared_ptr<DictionaryDatabase> db_ = std::make_shared<DictionaryDatabase>();
};

TEST_F(EntryImporterTest, RanksCountByOrderPerTextOnEachSide) {
  {
    EntryImporter importer(*db_, kEnglishText, kRussianText, 2);
    // «собака», «пёс» is refused (ё is outside the Russian set), «пес», «кот».
    EXPECT_EQ(importer.Add("Dog", "\xD1\xEE\xE1\xE0\xEA\xE0").value, ImportResult::kStored);
    EXPECT_EQ(importer.Add("dog", "\xEF\xB8\xF1").value, ImportResult::kNotRussian);
    EXPECT_EQ(importer.Add("hound", "\xF1\xEE\xE1\xE0\xEA\xE0").value, ImportResult::kStored);
    EXPECT_EQ(importer.Add("dog", "\xEF\xE5\xF1").value, ImportResult::kStored);
    EXPECT_EQ(importer.Add(" ", "\xEA\xEE\xF2").value, ImportResult::kEmpty);
    EXPECT_EQ(importer.Add(std::string(51, 'c'), "\xEA\xEE\xF2").value, ImportResult::kTooLong);
    EXPECT_EQ(importer.Add("cat", "\xEA\xEE\xF2").value, ImportResult::kStored);
    ASSERT_TRUE(importer.Finish().ok());
    EXPECT_EQ(importer.counts().stored, 4);
    EXPECT_EQ(importer.counts().empty, 1);
    EXPECT_EQ(importer.counts().too_long, 1);
    EXPECT_EQ(importer.counts().not_russian, 1);
  }
  EXPECT_EQ(Sorted(AllRows(db_, kRussian)), Sorted({{"dog", "\xF1\xEE\xE1\xE0\xEA\xE0", 1, 1},
                                                    {"hound", "\xF1\xEE\xE1\xE0\xEA\xE0", 1, 2},
                                                    {"dog", "\xEF\xE5\xF1", 2, 1},
                                                    {"cat", "\xEA\xEE\xF2", 1, 1}}));

  // A second import goes on after the ranks already stored.
  EntryImporter more(*db_, kEnglishText, kRussianText);
  EXPECT_EQ(more.Add("dog", "\xF1\xEE\xE1\xE0\xEA\xE0").value, ImportResult::kStored);
  ASSERT_TRUE(more.Finish().ok());
  std::vector<Row> rows = AllRows(db_, kRussian);
  EXPECT_NE(std::find(rows.begin(), rows.end(), Row{"dog", "\xF1\xEE\xE1\xE0\xEA\xE0", 3, 3}),
            rows.end());
}

TEST_F(EntryImporterTest, NothingIsStoredBeforeFinish) {
  DictionaryDatabase reader;
  ASSERT_TRUE(reader.Open(folder_ / "engrus.dic").ok());
  {
    EntryImporter importer(*db_, kEnglishText, TextLanguage{kGerman, 0}, 3);
    for (int i = 0; i < 7; ++i) {
      ASSERT_EQ(importer.Add(testing::Numbered("w", i), "v").value, ImportResult::kStored);
    }
    // Two batches are written, and no other connection sees them.
    EXPECT_EQ(reader.RowCount(), 0);
    EXPECT_EQ(importer.counts().stored, 0);
    // Dropped without Finish: nothing of it is stored.
  }
  EXPECT_EQ(db_->RowCount(), 0);
  EXPECT_FALSE(db_->InTransaction());

  EntryImporter importer(*db_, kEnglishText, TextLanguage{kGerman, 0}, 3);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(importer.Add(testing::Numbered("w", i), "v").value, ImportResult::kStored);
  }
  ASSERT_TRUE(importer.Finish().ok());
  EXPECT_EQ(importer.counts().stored, 7);
  EXPECT_EQ(reader.RowCount(), 7);
}

TEST_F(EntryImporterTest, AFailedWriteStopsTheImportAndSaysWhy) {
  db_->Close();
  EntryImporter importer(*db_, kEnglishText, kRussianText);
  const StoreResult<ImportResult> added = importer.Add("dog", "\xEF\xE5\xF1");
  EXPECT_EQ(added.value, ImportResult::kFailed);
  EXPECT_NE(added.status.message().find("engrus.dic"), std::string::npos);
  EXPECT_EQ(importer.Add("cat", "\xEA\xEE\xF2").status.message(), added.status.message());
  EXPECT_FALSE(importer.Finish().ok());
}

TEST(TextCounterTest, CountsEachTextApartThroughGrowth) {
  TextCounter counter;
  for (int round = 1; round <= 3; ++round) {
    for (int i = 0; i < 5000; ++i) {
      bool created = false;
      int64_t& count = counter.CountOf(testing::Numbered("t", i), &created);
      EXPECT_EQ(created, round == 1);
      EXPECT_EQ(++count, round);
    }
  }
  EXPECT_EQ(counter.size(), 5000u);
  bool created = false;
  EXPECT_EQ(counter.CountOf("", &created), 0);
  EXPECT_TRUE(created);
}

// Ranked by evidence, each side has its own order, a pair given twice is stored once
// with the evidence of both, and the ranks of a text already in the dictionary go on
// after its stored ones: a meaning the user made preferred stays first.
TEST_F(EntryImporterTest, RankedRowsFollowTheEvidenceAndKeepStoredRanksFirst) {
  {
    EntryImporter importer(*db_, kEnglishText, kRussianText);
    ASSERT_EQ(importer.Add("dog", "\xEF\xE5\xF1").value,
              ImportResult::kStored);  // «пес», the user's
    ASSERT_TRUE(importer.Finish().ok());
  }
  auto evidence = [](uint16_t english_sense, uint16_t other_sense) {
    MeaningEvidence e;
    e.english_sense = english_sense;
    e.other_sense = other_sense;
    return e;
  };
  const uint16_t kAbsent = MeaningEvidence::kAbsent;
  const std::string sobaka = "\xF1\xEE\xE1\xE0\xEA\xE0";
  const std::string pes = "\xEF\xE5\xF1";
  {
    EntryImporter importer(*db_, kEnglishText, kRussianText);
    importer.RankByEvidence();
    // Given before any dictionary is asked: the importer keeps them until Finish.
    EXPECT_EQ(importer.Add("dog", "\xE7\xE0\xE6\xE8\xEC", evidence(0, kAbsent)).value,
              ImportResult::kStored);  // «зажим», a clamp: not translated back
    EXPECT_EQ(importer.Add("dog", sobaka, evidence(1, kAbsent)).value, ImportResult::kStored);
    EXPECT_EQ(importer.Add("hound", sobaka, evidence(0, 3)).value, ImportResult::kStored);
    // «собака» again, from the other direction: its first meaning is «dog».
    EXPECT_EQ(importer.Add("dog", sobaka, evidence(kAbsent, 0)).value, ImportResult::kRepeated);
    EXPECT_EQ(importer.Add("dog", pes, evidence(0, 0)).value, ImportResult::kStored);
    importer.SkipRepeats([&](std::string_view src, std::string_view trg) {
      return StoreResult<bool>{DecodeEntry(std::string(src), kEnglish) == "dog" &&
                                   DecodeEntry(std::string(trg), kRussian) == pes,
                               StoreStatus()};
    });
    ASSERT_TRUE(importer.Finish().ok());
    EXPECT_EQ(importer.counts().stored, 3);
    EXPECT_EQ(importer.counts().repeated, 2);
  }
  EXPECT_EQ(AllRows(db_, kRussian), (std::vector<Row>{{"dog", pes, 1, 1},
                                                      {"dog", sobaka, 2, 1},
                                                      {"dog", "\xE7\xE0\xE6\xE8\xEC", 3, 1},
                                                      {"hound", sobaka, 1, 2}}));
}

// «das Innere» read as «the inside», its words, comes before «the bowels» that both
// dictionaries give it, and after the meaning the user stored.
TEST(EntryImporterArticleTest, AnArticlePhraseReadAsItsWordsComesFirstAfterTheUsers) {
  TempFolder folder;
  auto db = std::make_shared<DictionaryDatabase>();
  ASSERT_TRUE(db->Create(folder / "engger.dic").ok());
  const TextLanguage german{kGerman, 0};
  {
    EntryImporter importer(*db, kEnglishText, german);
    ASSERT_EQ(importer.Add("the guts", "das innere").value, ImportResult::kStored);
    ASSERT_TRUE(importer.Finish().ok());
  }
  MeaningEvidence both;
  both.english_sense = 0;
  both.other_sense = 0;
  {
    EntryImporter importer(*db, kEnglishText, german);
    importer.RankByEvidence();
    for (const auto& [english, other, evidence] :
         std::vector<std::tuple<std::string, std::string, MeaningEvidence>>{
             {"the", "das", both},
             {"inside", "innere", both},
             {"the bowels", "das innere", both},
             {"the inside", "das innere", MeaningEvidence()}}) {
      ASSERT_EQ(importer.Add(english, other, evidence).value, ImportResult::kStored);
    }
    ASSERT_TRUE(importer.Finish().ok());
    EXPECT_EQ(importer.counts().article_phrases, 0);  // it had one already
  }
  std::vector<Row> rows = AllRows(db, kGerman);
  std::erase_if(rows, [](const Row& row) { return std::get<1>(row) != "das innere"; });
  std::sort(rows.begin(), rows.end(),
            [](const Row& a, const Row& b) { return std::get<3>(a) < std::get<3>(b); });
  EXPECT_EQ(rows, (std::vector<Row>{{"the guts", "das innere", 1, 1},
                                    {"the inside", "das innere", 1, 2},
                                    {"the bowels", "das innere", 1, 3}}));
}

// «im», which no entry gives, gets what its phrases say beyond their nouns, the meaning
// most give first, whatever it would cost; importing again leaves a word that the
// dictionary holds as it is.
TEST(EntryImporterPhraseWordTest, AWordOnlyPhrasesHoldGetsTheirMeaningsInTheirOrder) {
  TempFolder folder;
  auto db = std::make_shared<DictionaryDatabase>();
  ASSERT_TRUE(db->Create(folder / "engger.dic").ok());
  const TextLanguage german{kGerman, 0};
  const std::vector<std::pair<std::string, std::string>> pairs = {
      {"house", "haus"},          {"garden", "garten"},        {"bed", "bett"},
      {"winter", "winter"},       {"in the house", "im haus"}, {"in the garden", "im garten"},
      {"in the bed", "im bett"},  {"in winter", "im winter"},  {"in house", "im haus."},
      {"in garden", "im garten."}};
  auto import = [&] {
    EntryImporter importer(*db, kEnglishText, german);
    importer.RankByEvidence();
    for (const auto& [english, other] : pairs) {
      EXPECT_EQ(importer.Add(english, other).value, ImportResult::kStored);
    }
    EXPECT_TRUE(importer.Finish().ok());
    return importer.counts();
  };
  const ImportCounts first = import();
  EXPECT_EQ(first.phrase_words, 2);
  EXPECT_EQ(first.phrase_word_texts, 1);
  auto meanings_of_im = [&] {
    std::vector<Row> rows = AllRows(db, kGerman);
    std::erase_if(rows, [](const Row& row) { return std::get<1>(row) != "im"; });
    std::sort(rows.begin(), rows.end(),
              [](const Row& a, const Row& b) { return std::get<3>(a) < std::get<3>(b); });
    std::vector<std::string> meanings;
    for (const Row& row : rows) meanings.push_back(std::get<0>(row));
    return meanings;
  };
  EXPECT_EQ(meanings_of_im(), (std::vector<std::string>{"in the", "in"}));
  EXPECT_EQ(import().phrase_words, 0);
  EXPECT_EQ(meanings_of_im(), (std::vector<std::string>{"in the", "in"}));
}

// A meaning spelled like its English word wins a near tie where the pair's dictionaries
// give such meanings first for most common words that have one, and only there.
TEST(EntryImporterCognateTest, ANearTieGoesToTheCognateWhereThePairPrefersThem) {
  const uint16_t kAbsent = MeaningEvidence::kAbsent;
  // Twenty common words with a meaning spelled like them and one not: the dictionaries
  // give the one or the other first both ways.
  auto import = [&](const std::filesystem::path& file, bool cognates_first) {
    auto db = std::make_shared<DictionaryDatabase>();
    EXPECT_TRUE(db->Create(file).ok());
    EntryImporter importer(*db, kEnglishText, TextLanguage{kFrench, 0});
    importer.RankByEvidence();
    EnglishWordUses uses;
    uses.Add("calculate", PartOfSpeech::kVerb, 30);
    for (int n = 0; n < 20; ++n) {
      const std::string word = std::string("vote") + static_cast<char>('a' + n) + "r";
      uses.Add(word, PartOfSpeech::kNoun, 30);
      const MeaningEvidence sure = PlacedEvidence(0, 0, 0);
      const MeaningEvidence weak = PlacedEvidence(2, 3, kAbsent);
      EXPECT_EQ(importer.Add(word, word + "e", cognates_first ? sure : weak).value,
                ImportResult::kStored);
      EXPECT_EQ(importer
                    .Add(word, std::string("mot") + static_cast<char>('a' + n),
                         cognates_first ? weak : sure)
                    .value,
                ImportResult::kStored);
    }
    importer.UseEnglishWordUses(std::move(uses));
    // «compter» a little ahead of «calculer».
    EXPECT_EQ(importer.Add("calculate", "compter", PlacedEvidence(0, 0, 0)).value,
              ImportResult::kStored);
    EXPECT_EQ(importer.Add("calculate", "calculer", PlacedEvidence(0, 1, 0)).value,
              ImportResult::kStored);
    EXPECT_TRUE(importer.Finish().ok());
    std::vector<Row> rows = AllRows(db, kFrench);
    std::erase_if(rows, [](const Row& row) { return std::get<0>(row) != "calculate"; });
    std::sort(rows.begin(), rows.end(),
              [](const Row& a, const Row& b) { return std::get<2>(a) < std::get<2>(b); });
    return std::make_pair(importer.counts().cognates, std::get<1>(rows.at(0)));
  };
  TempFolder folder;
  const auto [preferring, first] = import(folder / "one.dic", true);
  // «calculate» counts too, with «compter» first both ways before it is ranked again.
  EXPECT_EQ(preferring.words, 21);
  EXPECT_EQ(preferring.cognates_first, 20);
  EXPECT_EQ(first, "calculer");
  const auto [not_preferring, other_first] = import(folder / "two.dic", false);
  EXPECT_EQ(not_preferring.words, 21);
  EXPECT_EQ(not_preferring.cognates_first, 0);
  EXPECT_EQ(other_first, "compter");
}

// A pair that neither entry tags with a part of speech (an English-into-language entry
// that tags none, a meaning reached through a third language) takes the parts the
// meaning's own entries give it: «golden» is mostly an adjective, so «doré» (an
// adjective's entry) comes before «or» (a noun's), given first.
TEST(EntryImporterPartTest, AnUntaggedPairTakesThePartOfTheMeaningsOwnEntries) {
  TempFolder folder;
  auto db = std::make_shared<DictionaryDatabase>();
  ASSERT_TRUE(db->Create(folder / "engfre.dic").ok());
  EntryImporter importer(*db, kEnglishText, TextLanguage{kFrench, 0});
  importer.RankByEvidence();
  EnglishWordUses uses;
  uses.Add("golden", PartOfSpeech::kAdjective, 30);
  importer.UseEnglishWordUses(std::move(uses));
  const uint16_t kAbsent = MeaningEvidence::kAbsent;
  ASSERT_EQ(importer.Add("golden", "or", PlacedEvidence(0, 0, kAbsent)).value,
            ImportResult::kStored);
  ASSERT_EQ(importer.Add("golden", "dore", PlacedEvidence(0, 1, kAbsent)).value,
            ImportResult::kStored);
  MeaningEvidence noun = PlacedEvidence(kAbsent, 0, 0);
  noun.other_part = PartOfSpeech::kNoun;
  MeaningEvidence adjective = PlacedEvidence(kAbsent, 0, 0);
  adjective.other_part = PartOfSpeech::kAdjective;
  ASSERT_EQ(importer.Add("gold", "or", noun).value, ImportResult::kStored);
  ASSERT_EQ(importer.Add("gilded", "dore", adjective).value, ImportResult::kStored);
  ASSERT_TRUE(importer.Finish().ok());
  std::vector<Row> rows = AllRows(db, kFrench);
  std::erase_if(rows, [](const Row& row) { return std::get<0>(row) != "golden"; });
  EXPECT_EQ(Sorted(rows), (std::vector<Row>{{"golden", "dore", 1, 1}, {"golden", "or", 2, 2}}));
}

// Where the pair's dictionaries order their senses each in its own way (the meaning an
// English entry gives first seldom gives the word back first), how common a meaning is
// counts more than where the entries place it: «house» -> «ház», a word of many texts
// given late both ways, before «tőzsde», given first.
TEST(EntryImporterSenseOrderTest, ACommonMeaningBeforeTheFirstGivenWhereTheOrdersDiffer) {
  auto import = [&](const std::filesystem::path& file, bool orders_differ) {
    auto db = std::make_shared<DictionaryDatabase>();
    EXPECT_TRUE(db->Create(file).ok());
    EntryImporter importer(*db, kEnglishText, TextLanguage{kHungarian, 0});
    importer.RankByEvidence();
    EnglishWordUses uses;
    uses.Add("house", PartOfSpeech::kNoun, 30);
    // Two hundred common words, whose first meaning gives them back first or later.
    for (int n = 0; n < 200; ++n) {
      const std::string tail = {static_cast<char>('a' + n / 26 % 26),
                                static_cast<char>('a' + n % 26)};
      const std::string word = "word" + tail;
      uses.Add(word, PartOfSpeech::kNoun, 30);
      EXPECT_EQ(importer.Add(word, "szo" + tail, PlacedEvidence(0, 0, orders_differ ? 2 : 0)).value,
                ImportResult::kStored);
      EXPECT_EQ(importer.Add(word, "ige" + tail, PlacedEvidence(0, 1, 0)).value,
                ImportResult::kStored);
    }
    // «haz» stands in sixty texts, «tozsde» in one.
    for (int n = 0; n < 60; ++n) {
      const std::string tail = {static_cast<char>('a' + n / 26), static_cast<char>('a' + n % 26)};
      EXPECT_EQ(importer.Add("home " + tail, "haz " + tail, PlacedEvidence(0, 0, 0)).value,
                ImportResult::kStored);
    }
    importer.UseEnglishWordUses(std::move(uses));
    EXPECT_EQ(importer.Add("house", "tozsde", PlacedEvidence(0, 0, 0)).value,
              ImportResult::kStored);
    EXPECT_EQ(importer.Add("house", "haz", PlacedEvidence(5, 0, 4)).value, ImportResult::kStored);
    EXPECT_TRUE(importer.Finish().ok());
    std::vector<Row> rows = AllRows(db, kHungarian);
    std::erase_if(rows, [](const Row& row) { return std::get<0>(row) != "house"; });
    std::sort(rows.begin(), rows.end(),
              [](const Row& a, const Row& b) { return std::get<2>(a) < std::get<2>(b); });
    return std::make_pair(importer.counts().sense_orders, std::get<1>(rows.at(0)));
  };
  TempFolder folder;
  const auto [differing, first] = import(folder / "one.dic", true);
  // «house» counts too: its first meaning «tozsde» gives it back first.
  EXPECT_EQ(differing.words, 201);
  EXPECT_EQ(differing.given_back_first, 1);
  EXPECT_TRUE(differing.Differ());
  EXPECT_EQ(first, "haz");
  const auto [agreeing, other_first] = import(folder / "two.dic", false);
  EXPECT_EQ(agreeing.words, 201);
  EXPECT_EQ(agreeing.given_back_first, 201);
  EXPECT_FALSE(agreeing.Differ());
  EXPECT_EQ(other_first, "tozsde");
}

// English plurals and verb forms that no pair gives get their words' first meanings of
// their part of speech, in the words' order, after the meanings' own English texts; a
// form a pair gives, or that the dictionary holds, keeps what it has.
TEST(EntryImporterFormsTest, FormsTheDictionariesLackGetTheirWordsMeanings) {
  TempFolder folder;
  auto db = std::make_shared<DictionaryDatabase>();
  ASSERT_TRUE(db->Create(folder / "engger.dic").ok());
  const TextLanguage german{kGerman, 0};
  {
    EntryImporter importer(*db, kEnglishText, german);
    ASSERT_EQ(importer.Add("walking", "wandern").value, ImportResult::kStored);  // the user's
    ASSERT_TRUE(importer.Finish().ok());
  }
  auto as = [](PartOfSpeech part, uint16_t sense) {
    MeaningEvidence e = PlacedEvidence(sense, 0, 0);
    e.english_part = part;
    return e;
  };
  EnglishForms forms;
  for (const char* word : {"house", "walk"}) {
    forms.AddNoun(word);
    forms.AddVerb(word);
  }
  forms.AddAdjective("old");
  EntryImporter importer(*db, kEnglishText, german);
  importer.RankByEvidence();
  importer.UseEnglishForms(std::move(forms));
  ASSERT_EQ(importer.Add("house", "haus", as(PartOfSpeech::kNoun, 0)).value, ImportResult::kStored);
  ASSERT_EQ(importer.Add("house", "unterbringen", as(PartOfSpeech::kVerb, 1)).value,
            ImportResult::kStored);
  ASSERT_EQ(importer.Add("walk", "spaziergang", as(PartOfSpeech::kNoun, 0)).value,
            ImportResult::kStored);
  ASSERT_EQ(importer.Add("walk", "gehen", as(PartOfSpeech::kVerb, 1)).value, ImportResult::kStored);
  ASSERT_EQ(importer.Add("walked", "spaziert", as(PartOfSpeech::kVerb, 0)).value,
            ImportResult::kStored);
  ASSERT_EQ(importer.Add("old", "alt", as(PartOfSpeech::kAdjective, 0)).value,
            ImportResult::kStored);
  ASSERT_EQ(importer.Add("old", "vorzeit", as(PartOfSpeech::kNoun, 1)).value,
            ImportResult::kStored);
  ASSERT_TRUE(importer.Finish().ok());
  EXPECT_EQ(importer.counts().english_forms, 8);
  EXPECT_EQ(importer.counts().english_form_texts, 6);
  EXPECT_EQ(importer.counts().stored, 15);
  // «walk»: «gehen» ranks first, and so for «walks»; «housed» and «housing» get the verb's
  // meaning only, «older» and «oldest» the adjective's; the forms' rows come after «house»
  // among «haus»'s, in the forms' order.
  EXPECT_EQ(Sorted(AllRows(db, kGerman)), (std::vector<Row>{{"house", "haus", 1, 1},
                                                            {"house", "unterbringen", 2, 1},
                                                            {"housed", "unterbringen", 1, 2},
                                                            {"houses", "haus", 1, 2},
                                                            {"houses", "unterbringen", 2, 3},
                                                            {"housing", "unterbringen", 1, 4},
                                                            {"old", "alt", 1, 1},
                                                            {"old", "vorzeit", 2, 1},
                                                            {"older", "alt", 1, 2},
                                                            {"oldest", "alt", 1, 3},
                                                            {"walk", "gehen", 1, 1},
                                                            {"walk", "spaziergang", 2, 1},
                                                            {"walked", "spaziert", 1, 1},
                                                            {"walking", "wandern", 1, 1},
                                                            {"walks", "gehen", 1, 2},
                                                            {"walks", "spaziergang", 2, 2}}));
}

// A verb form gets the verb's meanings that the dictionaries say are a verb's, not a
// first meaning of no part of speech said («looted»: «plündern», not «beute»); where
// none is said to be one, those of no part of speech said («ran»: «rannte»).
TEST(EntryImporterFormsTest, AFormTakesTheMeaningsSaidToBeOfItsPartOfSpeechFirst) {
  TempFolder folder;
  auto db = std::make_shared<DictionaryDatabase>();
  ASSERT_TRUE(db->Create(folder / "engger.dic").ok());
  EnglishForms forms;
  forms.AddVerb("loot");
  forms.AddVerb("run");
  forms.AddIrregularVerbForm("ran", "run");
  forms.AddIrregularVerbForm("running", "run");
  EntryImporter importer(*db, kEnglishText, TextLanguage{kGerman, 0});
  importer.RankByEvidence();
  importer.UseEnglishForms(std::move(forms));
  MeaningEvidence verb = PlacedEvidence(1, 0, 0);
  verb.english_part = PartOfSpeech::kVerb;
  MeaningEvidence noun = PlacedEvidence(2, 0, 0);
  noun.english_part = PartOfSpeech::kNoun;
  ASSERT_EQ(importer.Add("loot", "beute", PlacedEvidence(0, 0, 0)).value, ImportResult::kStored);
  ASSERT_EQ(importer.Add("loot", "pluendern", verb).value, ImportResult::kStored);
  ASSERT_EQ(importer.Add("run", "rennen", PlacedEvidence(0, 0, 0)).value, ImportResult::kStored);
  ASSERT_EQ(importer.Add("run", "lauf", noun).value, ImportResult::kStored);
  ASSERT_TRUE(importer.Finish().ok());
  std::vector<Row> rows = AllRows(db, kGerman);
  std::erase_if(
      rows, [](const Row& row) { return std::get<0>(row) == "loot" || std::get<0>(row) == "run"; });
  EXPECT_EQ(Sorted(rows), (std::vector<Row>{{"looted", "pluendern", 1, 2},
                                            {"looting", "pluendern", 1, 3},
                                            {"loots", "pluendern", 1, 4},
                                            {"ran", "rennen", 1, 2},
                                            {"running", "rennen", 1, 3},
                                            {"runs", "rennen", 1, 4}}));
}

// A verb form that the pairs give only as another part of speech, and whose verb is used
// far more than it is, gets the verb's meanings first: «are» -> «sein»'s «sind» before
// «ar», the measure of area; a meaning no entry gives of no part known («seid», read
// from phrases) and one of the abbreviation «ARE» do not count. Not one with a meaning
// an entry gives of no part («does» -> «tut»), one used much as itself («rose»), a
// participle in «-ing» («beginning»), nor a plural too («faces»). Into German, a form of
// «be» that the pairs give with meanings of a verb, but not as «sein»'s form, gets that
// form first too («were» -> «waren» before «wurden», the passive's); one they give as it
// keeps its meanings («was» -> «war»).
TEST(EntryImporterFormsTest, AVerbFormGivenOnlyAsAnotherPartGetsItsVerbsMeaningsFirst) {
  TempFolder folder;
  auto db = std::make_shared<DictionaryDatabase>();
  ASSERT_TRUE(db->Create(folder / "engger.dic").ok());
  EnglishForms forms;
  for (const char* verb : {"be", "do", "rise", "begin", "face"}) forms.AddVerb(verb);
  forms.AddNoun("face");
  forms.AddIrregularVerbForm("are", "be");
  forms.AddIrregularVerbForm("were", "be");
  forms.AddIrregularVerbForm("was", "be");
  forms.AddIrregularVerbForm("does", "do");
  forms.AddIrregularVerbForm("rose", "rise");
  EnglishWordUses uses;
  for (const char* verb : {"be", "do", "rise", "begin", "face"}) {
    uses.Add(verb, PartOfSpeech::kVerb, 1000);
  }
  uses.Add("rose", PartOfSpeech::kNoun, 20);
  EntryImporter importer(*db, kEnglishText, TextLanguage{kGerman, 0});
  importer.RankByEvidence();
  importer.UseEnglishWordUses(std::move(uses));
  importer.UseEnglishForms(std::move(forms));
  MeaningEvidence verb = PlacedEvidence(0, 0, 0);
  verb.english_part = PartOfSpeech::kVerb;
  MeaningEvidence noun = PlacedEvidence(0, 0, 0);
  noun.english_part = PartOfSpeech::kNoun;
  MeaningEvidence abbreviation = PlacedEvidence(1, 0, 0);
  abbreviation.english_all_capitals = true;
  const std::vector<std::tuple<const char*, const char*, MeaningEvidence>> pairs = {
      {"be", "sein", verb},
      {"do", "tun", verb},
      {"rise", "steigen", verb},
      {"begin", "beginnen", verb},
      {"face", "gesicht", noun},
      {"are", "ar", noun},
      {"are", "seid", MeaningEvidence()},
      {"are", "tierschuetzer", abbreviation},
      {"were", "wurden", verb},
      {"was", "war", verb},
      {"was", "wurde", verb},
      {"does", "tut", PlacedEvidence(0, 0, 0)},
      {"does", "ricken", noun},
      {"rose", "rose", noun},
      {"beginning", "anfang", noun},
      {"faces", "gesichter", noun}};
  for (const auto& [english, german, evidence] : pairs) {
    ASSERT_EQ(importer.Add(english, german, evidence).value, ImportResult::kStored) << english;
  }
  ASSERT_TRUE(importer.Finish().ok());
  std::vector<Row> rows = AllRows(db, kGerman);
  std::erase_if(rows, [](const Row& row) {
    const std::string& english = std::get<0>(row);
    return english != "are" && english != "does" && english != "rose" && english != "beginning" &&
           english != "faces" && english != "were" && english != "was";
  });
  EXPECT_EQ(Sorted(rows), Sorted({{"are", "ar", 2, 1},
                                  {"are", "seid", 4, 1},
                                  {"are", "sind", 1, 1},
                                  {"are", "tierschuetzer", 3, 1},
                                  {"beginning", "anfang", 1, 1},
                                  {"does", "ricken", 2, 1},
                                  {"does", "tut", 1, 1},
                                  {"faces", "gesichter", 1, 1},
                                  {"rose", "rose", 1, 1},
                                  {"was", "war", 1, 1},
                                  {"was", "wurde", 2, 1},
                                  {"were", "waren", 1, 1},
                                  {"were", "wurden", 2, 1}}));
}

// Into French, an English past form or participle gets its verb's participle, and a form
// in «-s», «am» and «are» its present, «was» its imperfect, where the verb's meaning is
// said to be a verb's and can be formed («frozen»: «gelé», «had»: «eu», «freezes»:
// «gèle», «are»: «sont», «was»: «était»), a plural its noun's plural («chevaux»);
// the «-ing» forms, a verb of no family that forms the participle («coudre») and a
// meaning of no part said keep the infinitive. A form the pairs give as a text ranks
// after its own meanings.
TEST(EntryImporterFormsTest, FrenchVerbFormsGetTheVerbsParticipleOrPresent) {
  TempFolder folder;
  auto db = std::make_shared<DictionaryDatabase>();
  ASSERT_TRUE(db->Create(folder / "engfre.dic").ok());
  EnglishForms forms;
  for (const char* word : {"freeze", "open", "hurry", "have", "sew", "cook"}) {
    forms.AddVerb(word);
  }
  forms.AddIrregularVerbForm("froze", "freeze");
  forms.AddIrregularVerbForm("frozen", "freeze");
  forms.AddIrregularVerbForm("had", "have");
  forms.AddIrregularVerbForm("has", "have");
  forms.AddVerb("be");
  forms.AddIrregularVerbForm("are", "be");
  forms.AddIrregularVerbForm("been", "be");
  forms.AddIrregularVerbForm("is", "be");
  forms.AddIrregularVerbForm("was", "be");
  forms.AddNoun("horse");
  EntryImporter importer(*db, kEnglishText, TextLanguage{kFrench, 0});
  importer.RankByEvidence();
  importer.UseEnglishForms(std::move(forms));
  MeaningEvidence verb = PlacedEvidence(0, 0, 0);
  verb.english_part = PartOfSpeech::kVerb;
  MeaningEvidence adjective = PlacedEvidence(0, 0, 0);
  adjective.english_part = PartOfSpeech::kAdjective;
  ASSERT_EQ(importer.Add("freeze", "geler", verb).value, ImportResult::kStored);
  ASSERT_EQ(importer.Add("open", "ouvrir", verb).value, ImportResult::kStored);
  ASSERT_EQ(importer.Add("wide open", "ouvert", adjective).value, ImportResult::kStored);
  ASSERT_EQ(importer
                .Add("hurry",
                     "se d\xE9p\xEA"
                     "cher",
                     verb)
                .value,
            ImportResult::kStored);
  ASSERT_EQ(importer.Add("have", "avoir", verb).value, ImportResult::kStored);
  ASSERT_EQ(importer.Add("sew", "coudre", verb).value, ImportResult::kStored);
  ASSERT_EQ(importer.Add("be", "\xEAtre", verb).value, ImportResult::kStored);
  MeaningEvidence noun = PlacedEvidence(0, 0, 0);
  noun.english_part = PartOfSpeech::kNoun;
  ASSERT_EQ(importer.Add("horse", "cheval", noun).value, ImportResult::kStored);
  ASSERT_EQ(importer.Add("cook", "cuisiner", PlacedEvidence(0, 0, 0)).value, ImportResult::kStored);
  ASSERT_TRUE(importer.Finish().ok());
  std::vector<Row> rows = AllRows(db, kFrench);
  std::erase_if(rows, [](const Row& row) {
    return std::get<0>(row) == "freeze" || std::get<0>(row) == "open" ||
           std::get<0>(row) == "hurry" || std::get<0>(row) == "have" || std::get<0>(row) == "sew" ||
           std::get<0>(row) == "cook" || std::get<0>(row) == "be" || std::get<0>(row) == "horse" ||
           std::get<0>(row) == "wide open";
  });
  EXPECT_EQ(Sorted(rows), (std::vector<Row>{{"are", "sont", 1, 1},
                                            {"been", "\xE9t\xE9", 1, 1},
                                            {"being", "\xEAtre", 1, 2},
                                            {"cooked", "cuisiner", 1, 2},
                                            {"cooking", "cuisiner", 1, 3},
                                            {"cooks", "cuisiner", 1, 4},
                                            {"freezes", "g\xE8le", 1, 1},
                                            {"freezing", "geler", 1, 2},
                                            {"froze", "gel\xE9", 1, 1},
                                            {"frozen", "gel\xE9", 1, 2},
                                            {"had", "eu", 1, 1},
                                            {"has", "a", 1, 1},
                                            {"having", "avoir", 1, 2},
                                            {"horses", "chevaux", 1, 1},
                                            {"hurried",
                                             "d\xE9p\xEA"
                                             "ch\xE9",
                                             1, 1},
                                            {"hurries",
                                             "se d\xE9p\xEA"
                                             "che",
                                             1, 1},
                                            {"hurrying",
                                             "se d\xE9p\xEA"
                                             "cher",
                                             1, 2},
                                            {"is", "est", 1, 1},
                                            {"opened", "ouvert", 1, 2},
                                            {"opening", "ouvrir", 1, 2},
                                            {"opens", "ouvre", 1, 1},
                                            {"sewed", "coudre", 1, 2},
                                            {"sewing", "coudre", 1, 3},
                                            {"sews", "coud", 1, 1},
                                            {"was", "\xE9tait", 1, 1}}));
}

// A German pair's verbs get their present forms and its plurals their datives, where no
// pair gives them: the word's first meaning, after the English text's own meanings.
TEST(EntryImporterFormsTest, GermanPresentFormsAndDativesGetTheirWordsMeanings) {
  TempFolder folder;
  auto db = std::make_shared<DictionaryDatabase>();
  ASSERT_TRUE(db->Create(folder / "engger.dic").ok());
  EntryImporter importer(*db, kEnglishText, TextLanguage{kGerman, 0});
  importer.RankByEvidence();
  importer.UseGermanForms();
  MeaningEvidence verb = PlacedEvidence(0, 0, 0);
  verb.other_part = PartOfSpeech::kVerb;
  MeaningEvidence plural = PlacedEvidence(0, 0, 0);
  plural.other_gender = Gender::kPlural;
  ASSERT_EQ(importer.Add("drink", "trinken", verb).value, ImportResult::kStored);
  ASSERT_EQ(importer.Add("booze", "trinken", PlacedEvidence(0, 0, 1)).value, ImportResult::kStored);
  ASSERT_EQ(importer.Add("drinks", "trinkt", verb).value, ImportResult::kStored);
  ASSERT_EQ(importer.Add("dogs", "hunde", plural).value, ImportResult::kStored);
  ASSERT_EQ(importer.Add("cars", "autos", plural).value, ImportResult::kStored);
  ASSERT_TRUE(importer.Finish().ok());
  EXPECT_EQ(importer.counts().german_forms, 2);
  EXPECT_EQ(importer.counts().german_form_texts, 2);
  // «trinkt» is given already; «autos» is its own dative; «trinke» has «trinken»'s first
  // meaning, «drink» (not «booze»), and comes after «trinken» among its meanings.
  EXPECT_EQ(Sorted(AllRows(db, kGerman)), (std::vector<Row>{{"booze", "trinken", 1, 2},
                                                            {"cars", "autos", 1, 1},
                                                            {"dogs", "hunde", 1, 1},
                                                            {"dogs", "hunden", 2, 1},
                                                            {"drink", "trinke", 2, 1},
                                                            {"drink", "trinken", 1, 1},
                                                            {"drinks", "trinkt", 1, 1}}));
}

// Meanings the evidence cannot tell apart keep the order they were given in, on each
// side, whatever the rows of other texts given between them; so do a text's rows after
// the dictionary's first thousand texts, and when the rows come in no order of the texts.
TEST_F(EntryImporterTest, RankedRowsOfEqualEvidenceKeepTheOrderGiven) {
  constexpr int kTexts = 1500;
  constexpr int kRounds = 4;
  auto word = [](char letter, int number) {
    char text[8];
    std::snprintf(text, sizeof text, "%c%04d", letter, number);
    return std::string(text);
  };
  std::vector<Row> expected;
  std::vector<int64_t> given_other(kTexts, 0);
  {
    EntryImporter importer(*db_, kEnglishText, TextLanguage{kGerman, 0});
    importer.RankByEvidence();
    for (int round = 0; round < kRounds; ++round) {
      for (int i = 0; i < kTexts; ++i) {
        // Each round walks the texts in another order, and gives each English text
        // another meaning, shared with other English texts.
        const int text = (i * 7 + round * 311) % kTexts;
        const int meaning = (text + round * 400) % kTexts;
        ASSERT_EQ(importer.Add(word('e', text), word('m', meaning)).value, ImportResult::kStored);
        expected.emplace_back(word('e', text), word('m', meaning), round + 1,
                              ++given_other[static_cast<size_t>(meaning)]);
      }
    }
    ASSERT_TRUE(importer.Finish().ok());
    EXPECT_EQ(importer.counts().stored, kTexts * kRounds);
  }
  std::vector<Row> rows = AllRows(db_, kGerman);
  // Read in the English index: texts in order, each one's rows by rank.
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    return std::tie(std::get<0>(a), std::get<2>(a)) < std::tie(std::get<0>(b), std::get<2>(b));
  }));
  EXPECT_EQ(Sorted(rows), Sorted(expected));
}

}  // namespace
}  // namespace corvane
