/*
 * Checks how ProfileFile reads, changes and saves an INI file of sections, keys and values. Most
 * tests write the bytes of a file, load it, read or write keys, and compare the text in memory or
 * the bytes after a save. Writes change only the text in memory; Save puts it on disk through a
 * temporary file that is renamed over the old one. Load returns a status next to a file object
 * that can be used even when loading failed, and reads then give the caller's default. The later
 * tests make single file calls fail to check that the old file survives.
 */
#include "app/profile_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "support/byte_text.h"
#include "support/fault_plan.h"
#include "support/temp_folder.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

using testing::CountingFaults;
using testing::TempFolder;

using testing::ReadFileBytes;
using testing::WriteFileBytes;

// GoogleTest builds a new fixture for each test, so no test sees the files of another.
class ProfileFileTest : public ::testing::Test {
 protected:
  // Only puts a path together; nothing exists there until a test writes it.
  fs::path File(const std::string& name = "corvane.ini") const { return folder_.path() / name; }
  TempFolder folder_;
};

// The number is read from the front: blanks are skipped, one sign is taken, and the digits end at
// the first other character, so "12abc" gives 12 and "0x10" gives 0. A value without digits is 0,
// but an empty one or one outside 32 bits gives the default. The limits are not symmetric:
// -2147483648 is still read, 2147483648 is not.
TEST_F(ProfileFileTest, ReadsIntegersAsWindowsDoes) {
  struct Case {
    std::string raw;  // text after "key=" in the file
    int32_t expected;
  };
  // Differs from every number in the table, so a default cannot pass for a parsed value.
  const int32_t kDefault = 77;
  const Case cases[] = {
      {" 7000", 7000},
      {"-5", -5},
      {"+3", 3},
      {"12abc", 12},
      {"abc", 0},  // no digits: zero, not the default
      {"", kDefault},
      {"  42", 42},
      {"42  ", 42},
      {"\t8", 8},
      {"99999999999", kDefault},  // beyond 32 bits
      {"2147483647", INT_MAX},
      {"2147483648", kDefault},
      {"-2147483648", INT_MIN},
      {"-", 0},
      {"- 5", 0},
      {"--5", 0},
      {"0x10", 0},
      {"\"42\"", 42},
      {"007", 7},
  };
  std::string text = "[S]\n";
  // Every case gets a key of its own in one section, so a single load serves them all.
  for (size_t i = 0; i < std::size(cases); ++i) {
    text += testing::Numbered("k", i) + "=" + cases[i].raw + "\n";
  }
  WriteFileBytes(File(), text);
  StoreResult<ProfileFile> loaded = ProfileFile::Load(File());
  ASSERT_TRUE(loaded.status.ok()) << loaded.status.message();
  ProfileFile& file = loaded.value;
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(file.ReadProfileInt("S", testing::Numbered("k", i), kDefault), cases[i].expected)
        << "value \"" << cases[i].raw << "\"";
  }
  EXPECT_EQ(file.ReadProfileInt("S", "missing", kDefault), kDefault);
  EXPECT_EQ(file.ReadProfileInt("Missing", "k0", kDefault), kDefault);
}

// Names match in any letter case, and blanks around the key and the value do not count. A key
// before the first header belongs to no section, and a line without an equals sign is no key.
// TopPos is not found in Position although the second [POSITION] has it, because the search ends
// with the first section of that name.
TEST_F(ProfileFileTest, FindsSectionsAndKeysByWindowsRules) {
  WriteFileBytes(File(),
                 "Orphan=1\n"
                 "[position]\n"
                 ";LeftPos=3\n"
                 "  LEFTPOS  =  9  \n"
                 "LeftPos=10\n"
                 "NoEquals\n"
                 "[Other]\n"
                 "TopPos=4\n"
                 "[POSITION]\n"
                 "TopPos=5\n");
  ProfileFile file = ProfileFile::Load(File()).value;
  EXPECT_EQ(file.ReadProfileInt("Position", "LeftPos", -1), 9);  // the first line of a key wins
  EXPECT_EQ(file.ReadProfileInt("Position", "leftpos", -1), 9);
  EXPECT_EQ(file.ReadProfileInt("Position", "TopPos", -1), -1);  // only the first section counts
  EXPECT_EQ(file.ReadProfileInt("Position", "Orphan", -1), -1);
  EXPECT_EQ(file.ReadProfileInt("Position", "NoEquals", -1), -1);
  EXPECT_EQ(file.ReadProfileInt("Other", "TopPos", -1), 4);

  // A UTF-8 byte order mark before the first header does not hide it.
  WriteFileBytes(File(), "\xEF\xBB\xBF[Position]\r\nLeftPos=5\r\n");
  EXPECT_EQ(ProfileFile::Load(File()).value.ReadProfileInt("Position", "LeftPos", -1), 5);
}

// The size counts the closing zero of a C string, so 40 leaves room for 39 characters: fifty x are
// cut to 39, while 39 y come back whole. Blanks at the ends go, and then one pair of equal quotes;
// a quote without its partner stays.
TEST_F(ProfileFileTest, ReadsStringsIntoAFixedBuffer) {
  const std::string long_name(50, 'x');
  const std::string exact(39, 'y');
  WriteFileBytes(File(), "[Fonts]\nlong=" + long_name + "\nexact=" + exact +
                             "\nquoted=\"Times New Roman\"\nsingle='Arial'\nodd=\"Arial\nempty=\n"
                             "blanks=   Heo May 1.1   \n");
  ProfileFile file = ProfileFile::Load(File()).value;
  EXPECT_EQ(file.ReadProfileString("Fonts", "long", "d", 40), std::string(39, 'x'));
  EXPECT_EQ(file.ReadProfileString("Fonts", "exact", "d", 40), exact);
  EXPECT_EQ(file.ReadProfileString("Fonts", "quoted", "d", 40), "Times New Roman");
  EXPECT_EQ(file.ReadProfileString("Fonts", "single", "d", 40), "Arial");
  EXPECT_EQ(file.ReadProfileString("Fonts", "odd", "d", 40), "\"Arial");
  EXPECT_EQ(file.ReadProfileString("Fonts", "empty", "d", 40), "");  // present, so no default
  EXPECT_EQ(file.ReadProfileString("Fonts", "blanks", "d", 40), "Heo May 1.1");
  // The default is treated like a stored value: its trailing blanks are dropped, and the next
  // check shows it cut to 39 characters.
  EXPECT_EQ(file.ReadProfileString("Fonts", "missing", "Arial  ", 40), "Arial");
  EXPECT_EQ(file.ReadProfileString("Fonts", "missing", long_name, 40), std::string(39, 'x'));
}

// Only what follows the equals sign is replaced, including the blanks around the old value.
// "LeftPos = 123   " therefore becomes "LeftPos = 7000" with a single blank, the one
// WriteProfileInt puts before a number without a minus. The key keeps the spelling it has in the
// file, not that of the caller.
TEST_F(ProfileFileTest, UpdatesAKeyInPlaceAndKeepsEveryOtherByte) {
  const std::string before =
      "; settings\r\n"
      "\r\n"
      "[Position]\r\n"
      "LeftPos = 123   \r\n"
      "Odd line without equals\r\n"
      "TopPos=10\r\n"
      "\r\n"
      "[Mine]\r\n"
      "anything=goes here\r\n";
  WriteFileBytes(File(), before);
  ProfileFile file = ProfileFile::Load(File()).value;
  file.WriteProfileInt("position", "leftpos", 7000);
  file.WriteProfileInt("Position", "TopPos", -5);
  ASSERT_TRUE(file.Save().ok());
  EXPECT_EQ(ReadFileBytes(File()),
            "; settings\r\n"
            "\r\n"
            "[Position]\r\n"
            "LeftPos = 7000\r\n"
            "Odd line without equals\r\n"
            "TopPos=-5\r\n"
            "\r\n"
            "[Mine]\r\n"
            "anything=goes here\r\n");
}

// A new key goes right behind the last key of its section, so the comment and the blank line
// before the next header stay with that header. The last line has to be given a line end first, or
// the result would be "Value= 2Delay=3".
TEST_F(ProfileFileTest, AddsMissingKeysToTheirSectionAndMissingSectionsAtTheEnd) {
  WriteFileBytes(File(),
                 "[Position]\n"
                 "LeftPos= 1\n"
                 "; about the next section\n"
                 "\n"
                 "[Hotkey]\n"
                 "Value= 2");  // no line end after the last line
  ProfileFile file = ProfileFile::Load(File()).value;
  file.WriteProfileInt("Position", "TopPos", 0);
  file.WriteProfileString("Hotkey", "Delay", "3");
  file.WriteProfileString("Fonts", "lang1", "Arial");
  ASSERT_TRUE(file.Save().ok());
  EXPECT_EQ(ReadFileBytes(File()),
            "[Position]\n"
            "LeftPos= 1\n"
            "TopPos= 0\n"
            "; about the next section\n"
            "\n"
            "[Hotkey]\n"
            "Value= 2\n"
            "Delay=3\n"
            "[Fonts]\n"
            "lang1=Arial\n");
  // With 9 as the default, a 0 can only come from the file.
  EXPECT_EQ(ProfileFile::Load(File()).value.ReadProfileInt("Position", "TopPos", 9), 0);
}

// Both an added key and an added section take over the \r\n of the existing lines, so the file
// does not end up with mixed line ends.
TEST_F(ProfileFileTest, NewLinesFollowTheLineEndsOfTheFile) {
  ProfileFile crlf = ProfileFile::FromText(File(), "[A]\r\nx=1\r\n");
  crlf.WriteProfileString("A", "y", "2");
  crlf.WriteProfileString("B", "z", "3");
  EXPECT_EQ(crlf.Text(), "[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n");

  // With no lines to follow, a new file gets plain \n.
  ProfileFile empty(File("new.ini"));
  empty.WriteProfileInt("A", "x", 1);
  EXPECT_EQ(empty.Text(), "[A]\nx= 1\n");
}

// The blank stands where a minus would, and the reader skips it. INT_MIN is tried because its
// magnitude does not fit in 32 bits, so a writer that negated the number first would overflow.
TEST_F(ProfileFileTest, WritesNumbersWithABlankOrAMinus) {
  ProfileFile file(File());
  file.WriteProfileInt("S", "zero", 0);
  file.WriteProfileInt("S", "positive", 7000);
  file.WriteProfileInt("S", "negative", -5);
  file.WriteProfileInt("S", "lowest", INT_MIN);
  EXPECT_EQ(file.Text(), "[S]\nzero= 0\npositive= 7000\nnegative=-5\nlowest=-2147483648\n");
  EXPECT_EQ(file.ReadProfileInt("S", "positive", 0), 7000);
  EXPECT_EQ(file.ReadProfileInt("S", "lowest", 0), INT_MIN);
}

// Values that the reader would change: blanks at either end, a pair of quotes around
// them. Each is read back as it was written, after a save too.
TEST_F(ProfileFileTest, EveryWrittenValueReadsBackAsWritten) {
  // Stored as they are, " Arial" would lose its blank and "'Arial'" its quotes when read. Four
  // quotes in a row would come back as two, whereas a lone quote or an unequal pair is not a pair
  // to the reader.
  const std::string values[] = {"Arial",    " Arial",       "Times New ", "\"Arial\"", "'Arial'",
                                "\"\"\"\"", "\"",           "'",          "\"Arial'",  "\tA\x1a",
                                "",         "\"quoted\" x", " \"a\" "};
  ProfileFile file(File());
  for (size_t i = 0; i < std::size(values); ++i) {
    file.WriteProfileString("Fonts", "lang" + std::to_string(i), values[i]);
  }
  ASSERT_TRUE(file.Save().ok());
  const ProfileFile again = ProfileFile::Load(File()).value;
  for (size_t i = 0; i < std::size(values); ++i) {
    const std::string key = "lang" + std::to_string(i);
    // The default "-" is none of the values, so a lost key shows even where the value is empty,
    // and a size of 64 cuts none of them. The object that wrote the values must agree with the one
    // loaded from disk.
    EXPECT_EQ(file.ReadProfileString("Fonts", key, "-", 64), values[i]) << values[i];
    EXPECT_EQ(again.ReadProfileString("Fonts", key, "-", 64), values[i]) << values[i];
  }
}

// Each \r and each \n in a value becomes a blank, so \r\n leaves two. Otherwise the text after it
// would be read as a [Hotkey] section, and Value would be 0 instead of the default 2.
TEST_F(ProfileFileTest, AValueCannotAddLines) {
  ProfileFile file(File());
  file.WriteProfileString("Fonts", "lang1", "Arial\r\n[Hotkey]\nValue=0");
  EXPECT_EQ(file.Text(), "[Fonts]\nlang1=Arial  [Hotkey] Value=0\n");
  EXPECT_EQ(file.ReadProfileInt("Hotkey", "Value", 2), 2);
}

TEST_F(ProfileFileTest, SurvivesGarbageAndKeepsIt) {
  const char kGarbage[] = "\x00\xff[\x01=\n\r\r=\n[[[\n]]]=\x80\n=5\n[\n\xEF\xBB\xBF;x\n\x1a";
  // The length is given because the first byte is a zero, at which a string made from the bare
  // pointer would end. The -1 leaves out the zero that closes the literal.
  const std::string garbage(kGarbage, sizeof kGarbage - 1);
  WriteFileBytes(File(), garbage);
  StoreResult<ProfileFile> loaded = ProfileFile::Load(File());
  EXPECT_TRUE(loaded.status.ok()) << loaded.status.message();
  ProfileFile& file = loaded.value;
  EXPECT_EQ(file.ReadProfileInt("Position", "LeftPos", 7000), 7000);
  EXPECT_EQ(file.ReadProfileString("Fonts", "lang1", "Arial", 40), "Arial");
  file.WriteProfileInt("Position", "LeftPos", 12);
  ASSERT_TRUE(file.Save().ok());
  const std::string after = ReadFileBytes(File());
  EXPECT_EQ(after.substr(0, garbage.size()), garbage);
  // The garbage does not end with a line end, so one is added before the new header; without it
  // the header would be part of the last garbage line and not be found again.
  EXPECT_EQ(after.substr(garbage.size()), "\n[Position]\nLeftPos= 12\n");
  EXPECT_EQ(ProfileFile::Load(File()).value.ReadProfileInt("Position", "LeftPos", 0), 12);

  // Random bytes: reading, writing and reading back never fail.
  std::mt19937 random(12345);
  // The fixed seed gives the same bytes on every run, so a failing round can be repeated. Each
  // round overwrites the file of the one before, and its number is the value that must come back.
  for (int round = 0; round < 20; ++round) {
    std::string bytes(4096, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xff);
    WriteFileBytes(File(), bytes);
    ProfileFile noisy = ProfileFile::Load(File()).value;
    // The result does not matter here; the call only has to get through the random bytes.
    noisy.ReadProfileInt("Position", "LeftPos", 0);
    noisy.WriteProfileInt("Corvane Test", "Key", round);
    ASSERT_TRUE(noisy.Save().ok());
    const std::string saved = ReadFileBytes(File());
    EXPECT_EQ(saved.substr(0, bytes.size()), bytes);
    EXPECT_EQ(ProfileFile::Load(File()).value.ReadProfileInt("Corvane Test", "Key", -1), round);
  }
}

// A file that does not exist counts as one without settings. One that exists but cannot be read is
// an error, as the next tests show, because there is content that a save could destroy.
TEST_F(ProfileFileTest, AMissingFileIsEmptyWithoutError) {
  StoreResult<ProfileFile> loaded = ProfileFile::Load(File("absent.ini"));
  EXPECT_TRUE(loaded.status.ok()) << loaded.status.message();
  ProfileFile& file = loaded.value;
  EXPECT_EQ(file.Text(), "");
  EXPECT_EQ(file.ReadProfileInt("Position", "LeftPos", 7000), 7000);
}

// The failed load still leaves an object that gives defaults and takes writes; it is Save that
// reports the error and leaves the folder alone.
TEST_F(ProfileFileTest, AFolderInPlaceOfTheFileIsReportedAndKept) {
  fs::create_directory(File());
  StoreResult<ProfileFile> loaded = ProfileFile::Load(File());
  ProfileFile& file = loaded.value;
  EXPECT_NE(loaded.status.message().find(File().string()), std::string::npos)
      << loaded.status.message();
  EXPECT_EQ(file.ReadProfileInt("Position", "LeftPos", 7000), 7000);
  file.WriteProfileInt("Position", "LeftPos", 1);
  StoreStatus status = file.Save();
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find(File().string()), std::string::npos) << status.message();
  EXPECT_TRUE(fs::is_directory(File()));
}

// After a failed load the object knows nothing of the file's content, so a save would replace all
// of it with the few keys written since. Save must therefore refuse.
TEST_F(ProfileFileTest, AnUnreadableFileGivesDefaultsAndIsNotOverwritten) {
  WriteFileBytes(File(), "[Position]\nLeftPos= 5\n");
  // Opening it, and then reading it, fails as for a user without read permission.
  for (FileCall call : {FileCall::kOpen, FileCall::kRead}) {
    // Made anew for each kind of call, so that the count starts over and the first such call
    // fails.
    CountingFaults faults;
    faults.kinds = {call};
    faults.fail_at = 1;
    faults.error = EACCES;
    FileSystem files(faults);
    StoreResult<ProfileFile> loaded = ProfileFile::Load(File(), files);
    ProfileFile& file = loaded.value;
    EXPECT_EQ(loaded.status.message(), "Cannot read " + File().string() + ": Permission denied");
    EXPECT_EQ(file.ReadProfileInt("Position", "LeftPos", 7000), 7000);
    file.WriteProfileInt("Position", "LeftPos", 1);
    // Save is called without the failing file system, so what stops it is the load that failed
    // before.
    EXPECT_FALSE(file.Save().ok());
    EXPECT_EQ(ReadFileBytes(File()), "[Position]\nLeftPos= 5\n");
  }
  // The permission bits themselves stop whoever they apply to (not root).
  fs::permissions(File(), fs::perms::none);
  // Root can read the file even with no permission bits set, so the expected result is asked of
  // the system: 5 where reading is allowed, 7000 where it is not.
  const bool readable = ::access(File().c_str(), R_OK) == 0;
  StoreResult<ProfileFile> loaded = ProfileFile::Load(File());
  ProfileFile& file = loaded.value;
  EXPECT_EQ(loaded.status.ok(), readable) << loaded.status.message();
  EXPECT_EQ(file.ReadProfileInt("Position", "LeftPos", 7000), readable ? 5 : 7000);
  fs::permissions(File(), fs::perms::owner_read);
}

TEST_F(ProfileFileTest, SaveReplacesTheFileWholeAndLeavesNoTemporaryFile) {
  WriteFileBytes(File(), "[A]\nx=1\n");
  // Save puts a new file in the place of the old one, so these permissions last only if they are
  // carried over to it. Otherwise settings private to the owner could become readable to others.
  fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
  ProfileFile file = ProfileFile::Load(File()).value;
  file.WriteProfileInt("A", "x", 2);
  ASSERT_TRUE(file.Save().ok());
  EXPECT_EQ(ReadFileBytes(File()), "[A]\nx= 2\n");
  EXPECT_EQ(fs::status(File()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  // The folder held one file before the save and must hold just that one after it.
  int entries = 0;
  for (const auto& entry : fs::directory_iterator(folder_.path())) {
    ++entries;
    EXPECT_EQ(entry.path().filename(), "corvane.ini");
  }
  EXPECT_EQ(entries, 1);
}

// Renaming the new file onto the link itself would turn the link into a regular file and leave the
// target with the old text, so Save has to follow the link first.
TEST_F(ProfileFileTest, SaveThroughASymbolicLinkWritesItsTarget) {
  fs::create_directory(folder_.path() / "dotfiles");
  const fs::path target = folder_.path() / "dotfiles" / "corvane.ini";
  WriteFileBytes(target, "[A]\nx=1\n");
  fs::create_symlink(target, File());
  ProfileFile file = ProfileFile::Load(File()).value;
  file.WriteProfileInt("A", "x", 3);
  ASSERT_TRUE(file.Save().ok());
  EXPECT_TRUE(fs::is_symlink(File()));
  EXPECT_EQ(ReadFileBytes(target), "[A]\nx= 3\n");
}

TEST_F(ProfileFileTest, AFileInPlaceOfTheFolderGivesAnErrorNamingTheFile) {
  // A regular file where the folder should be stops root as well.
  WriteFileBytes(folder_.path() / "plain", "not a folder");
  const fs::path inside = folder_.path() / "plain" / "corvane.ini";
  // The status of the load is not looked at; this test is about the save, whose message must
  // contain the whole path.
  ProfileFile file = ProfileFile::Load(inside).value;
  file.WriteProfileInt("A", "x", 1);
  StoreStatus status = file.Save();
  EXPECT_FALSE(status.ok());
  EXPECT_NE(status.message().find(inside.string()), std::string::npos) << status.message();
}

// The new text goes to a temporary file first, and the rename is the step that replaces the old
// one. A failure at any of these points must leave the old bytes in place and remove the temporary
// file.
TEST_F(ProfileFileTest, AFailedSaveGivesAnErrorAndKeepsTheFile) {
  WriteFileBytes(File(), "[A]\nx=1\n");
  // Creating the new file (as in a read-only folder), writing, syncing or renaming it.
  for (FileCall call : {FileCall::kOpen, FileCall::kWrite, FileCall::kSync, FileCall::kRename}) {
    CountingFaults faults;
    faults.kinds = {call};
    // Limits the fault to the temporary file, so calls on other paths do not use it up.
    faults.path_part = ".tmp-";
    faults.fail_at = 1;
    faults.error = call == FileCall::kOpen ? EACCES : ENOSPC;
    FileSystem files(faults);
    // Loads without the failing file system, so only the save can be hit.
    ProfileFile kept = ProfileFile::Load(File()).value;
    kept.WriteProfileInt("A", "x", 2);
    StoreStatus saved = kept.Save(files);
    // Shows that the fault really happened in Save, so the error below is the one planned here.
    EXPECT_TRUE(faults.struck()) << static_cast<int>(call);
    EXPECT_EQ(saved.message(),
              "Cannot write " + File().string() + ": " + std::strerror(faults.error));
    EXPECT_EQ(ReadFileBytes(File()), "[A]\nx=1\n");
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_.path())) ++entries;
    EXPECT_EQ(entries, 1) << "a temporary file was left";
  }
}

// The file itself may be written, but its folder may only be listed and entered. Save needs to
// create and rename a file in that folder, so the rights of the folder decide whether it works.
TEST_F(ProfileFileTest, AReadOnlyFolderStopsWhoMayNotWriteIt) {
  const fs::path locked = folder_.path() / "locked";
  fs::create_directory(locked);
  WriteFileBytes(locked / "corvane.ini", "[A]\nx=1\n");
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  // Root writes into it all the same.
  const bool writable = ::access(locked.c_str(), W_OK) == 0;
  ProfileFile kept = ProfileFile::Load(locked / "corvane.ini").value;
  kept.WriteProfileInt("A", "x", 2);
  EXPECT_EQ(kept.Save().ok(), writable);
  EXPECT_EQ(ReadFileBytes(locked / "corvane.ini"), writable ? "[A]\nx= 2\n" : "[A]\nx=1\n");
  // Without write permission on the folder, its owner could not delete the file inside it, so the
  // permission is given back before the test ends.
  fs::permissions(locked, fs::perms::owner_all);
}

}  // namespace
}  // namespace corvane
