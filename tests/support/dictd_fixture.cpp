/*
 * Builds a dictd index and its definitions text in memory, then writes them out as two files. Add
 * keeps the two in step, and nothing reaches the disk until Write, so entries added later need
 * another Write.
 */
#include "support/dictd_fixture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <utility>

namespace corvane::testing {

std::string EncodeDictdNumber(uint64_t value) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string digits;
  // The loop runs at least once so that 0 gives "A" and not an empty text. For 64 it puts down "A"
  // (remainder 0), then "B" in front, giving "BA".
  do {
    digits.insert(digits.begin(), kDigits[value % 64]);
    value /= 64;
  } while (value != 0);
  return digits;
}

DictdFixture::DictdFixture(std::string name) : name_(std::move(name)) {}

void DictdFixture::Add(const std::string& index_headword, const std::string& definition) {
  // The offset is the text's size before the definition is appended. After a first definition of 5
  // bytes, the second gets offset 5, "F".
  index_ += index_headword + "\t" + EncodeDictdNumber(text_.size()) + "\t" +
            EncodeDictdNumber(definition.size()) + "\n";
  text_ += definition;
}

void DictdFixture::AddIndexLine(const std::string& line) { index_ += line + "\n"; }

std::string DictdFixture::IndexPath() const { return (folder_ / (name_ + ".index")).string(); }

std::string DictdFixture::DictPath(bool compressed) const {
  return (folder_ / (name_ + (compressed ? ".dict.dz" : ".dict"))).string();
}

void DictdFixture::Write(bool compressed) const {
  WriteFileBytes(IndexPath(), index_);
  if (!compressed) {
    WriteFileBytes(DictPath(false), text_);
    return;
  }
  gzFile file = gzopen(DictPath().c_str(), "wb9");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(gzwrite(file, text_.data(), static_cast<unsigned>(text_.size())),
            static_cast<int>(text_.size()));
  // gzclose flushes the last compressed data, so a write error may show only here.
  ASSERT_EQ(gzclose(file), Z_OK);
}

}  // namespace corvane::testing
