// A table a code page, built on the code page's first use only and kept for the
// process: the conversions and case tables every text of that code page goes through.
#ifndef CORVANE_SCRIPT_PER_CODE_PAGE_H_
#define CORVANE_SCRIPT_PER_CODE_PAGE_H_

#include <array>
#include <cstddef>
#include <utility>

#include "script/code_page.h"

namespace corvane {

namespace per_code_page_internal {

template <typename Table, Table (*kBuild)(CodePage), CodePage kCodePage>
const Table& Built() {
  static const Table table = kBuild(kCodePage);
  return table;
}

template <typename Table, Table (*kBuild)(CodePage), size_t... kPages>
constexpr auto Getters(std::index_sequence<kPages...>) {
  return std::array<const Table& (*)(), sizeof...(kPages)>{
      &Built<Table, kBuild, static_cast<CodePage>(kPages)>...};
}

}  // namespace per_code_page_internal

// The table `kBuild` makes for `code_page`.
template <typename Table, Table (*kBuild)(CodePage)>
const Table& PerCodePage(CodePage code_page) {
  static constexpr auto kGetters =
      per_code_page_internal::Getters<Table, kBuild>(std::make_index_sequence<kCodePageCount>());
  return kGetters[static_cast<size_t>(code_page)]();
}

}  // namespace corvane

#endif  // CORVANE_SCRIPT_PER_CODE_PAGE_H_
