// Writes a generated English-German dictionary as TSV lines (english TAB german) to
// standard output: every word and many 2- to 4-word phrases of a sample text, plus
// random words and phrases, at least the asked number of rows. Deterministic.
//
//   translate_make_dictionary TEXT_FILE [ROWS]
#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The sample text's runs of letters, folded, with a mark where punctuation broke
// the run of words (no phrase is taken across it).
struct SampleWords {
  std::vector<std::string> words;
  std::vector<bool> breaks_after;
};

SampleWords ReadSample(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  SampleWords sample;
  std::string word;
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalpha(c) || c == '\'' || c == '-') {
      word += static_cast<char>(std::tolower(c));
      continue;
    }
    if (!word.empty()) {
      sample.words.push_back(word);
      sample.breaks_after.push_back(false);
      word.clear();
    }
    const bool blank = c == ' ' || c == '\n' || c == '\r';
    if (!blank && !sample.breaks_after.empty()) sample.breaks_after.back() = true;
  }
  if (!word.empty()) {
    sample.words.push_back(word);
    sample.breaks_after.push_back(false);
  }
  return sample;
}

std::string RandomWord(std::mt19937& random, int min_length, int max_length) {
  std::uniform_int_distribution<int> length(min_length, max_length);
  std::uniform_int_distribution<int> letter(0, 25);
  std::string word;
  for (int n = length(random); n > 0; --n) word += static_cast<char>('a' + letter(random));
  return word;
}

std::string GermanFor(std::mt19937& random, int words) {
  std::string text;
  for (int i = 0; i < words; ++i) {
    if (i > 0) text += ' ';
    text += RandomWord(random, 3, 11);
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: translate_make_dictionary TEXT_FILE [ROWS]\n";
    return 2;
  }
  const long wanted = argc > 2 ? std::stol(argv[2]) : 420000;
  const SampleWords sample = ReadSample(argv[1]);
  if (sample.words.empty()) {
    std::cerr << argv[1] << ": no words to build a dictionary from\n";
    return 2;
  }
  std::mt19937 random(20240601);
  std::set<std::string> sources;
  long rows = 0;
  auto emit = [&](const std::string& english, int words) {
    if (!sources.insert(english).second) return;
    const int meanings = 1 + static_cast<int>(random() % 3);
    for (int m = 0; m < meanings; ++m) {
      std::cout << english << '\t' << GermanFor(random, words) << '\n';
      ++rows;
    }
  };

  // The sample's own words and most of its phrases of 2 to 4 words.
  for (const std::string& word : sample.words) emit(word, 1);
  for (size_t i = 0; i < sample.words.size(); ++i) {
    std::string phrase = sample.words[i];
    for (size_t n = 2; n <= 4 && i + n - 1 < sample.words.size(); ++n) {
      if (sample.breaks_after[i + n - 2]) break;
      phrase += ' ';
      phrase += sample.words[i + n - 1];
      if (random() % 4 != 0) emit(phrase, static_cast<int>(n));
    }
  }

  // Random words, and phrases that mix them with the sample's words.
  std::vector<std::string> vocabulary(sources.begin(), sources.end());
  std::vector<std::string> extra;
  for (int i = 0; i < 60000; ++i) {
    extra.push_back(RandomWord(random, 2, 12));
    emit(extra.back(), 1);
  }
  std::uniform_int_distribution<size_t> pick_sample(0, sample.words.size() - 1);
  std::uniform_int_distribution<size_t> pick_extra(0, extra.size() - 1);
  while (rows < wanted) {
    const int n = 2 + static_cast<int>(random() % 3);
    std::string phrase;
    for (int w = 0; w < n; ++w) {
      if (w > 0) phrase += ' ';
      phrase += random() % 2 ? sample.words[pick_sample(random)] : extra[pick_extra(random)];
    }
    emit(phrase, n);
  }
  std::cerr << rows << " rows, " << sources.size() << " source texts\n";
  return 0;
}
