// A dictd dictionary written for a test: definitions laid end to end in the .dict text
// (gzip-compressed as .dict.dz unless asked otherwise), and an index of headword,
// base-64 offset and length, in a fresh folder of its own.
#ifndef CORVANE_TESTS_SUPPORT_DICTD_FIXTURE_H_
#define CORVANE_TESTS_SUPPORT_DICTD_FIXTURE_H_

#include <cstdint>
#include <string>

#include "support/temp_folder.h"

namespace corvane::testing {

// dictd's base-64 form of a number, most significant digit first.
std::string EncodeDictdNumber(uint64_t value);

class DictdFixture {
 public:
  // The files are `name`.index and `name`.dict.dz (or .dict).
  explicit DictdFixture(std::string name = "test-dict");

  // One index line for `index_headword` pointing at `definition`, added to the text.
  void Add(const std::string& index_headword, const std::string& definition);
  // An index line written as it is (nothing added to the text).
  void AddIndexLine(const std::string& line);

  std::string IndexPath() const;
  std::string DictPath(bool compressed = true) const;
  const std::string& Text() const { return text_; }

  // Writes the index and the definitions; a failure is a test failure.
  void Write(bool compressed = true) const;

 private:
  TempFolder folder_;
  std::string name_;
  std::string index_;
  std::string text_;
};

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_SUPPORT_DICTD_FIXTURE_H_
