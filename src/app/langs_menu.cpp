/*
 * Names a Langs menu item through the language catalogue, giving empty text for positions outside
 * the list.
 */
#include "app/langs_menu.h"

#include "languages/language_catalogue.h"

namespace corvane {

std::string_view MenuCaption(const DictionarySelection& selection, int item) {
  if (item < 0 || item >= static_cast<int>(selection.menu_languages.size())) return {};
  return LanguageName(selection.menu_languages[item]);
}

}  // namespace corvane
