// A program folder with pair dictionaries built from a few pairs by the import code.
#ifndef CORVANE_TESTS_UI_SUPPORT_PAIR_FOLDER_H_
#define CORVANE_TESTS_UI_SUPPORT_PAIR_FOLDER_H_

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "languages/language_catalogue.h"

namespace corvane::testing {

// (English, other language) pairs, UTF-8, meanings in preference order.
using Utf8Pairs = std::vector<std::pair<std::string, std::string>>;

// Builds `folder`/eng<code>.dic of `other` from `pairs`; throws std::runtime_error when it
// cannot.
void MakePairDictionary(const std::filesystem::path& folder, LanguageId other,
                        const Utf8Pairs& pairs);

}  // namespace corvane::testing

#endif  // CORVANE_TESTS_UI_SUPPORT_PAIR_FOLDER_H_
