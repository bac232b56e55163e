// The Langs menu of the main window: one item for every dictionary found.
#ifndef CORVANE_APP_LANGS_MENU_H_
#define CORVANE_APP_LANGS_MENU_H_

#include <string_view>

#include "app/dictionary_discovery.h"

namespace corvane {

// The caption of Langs item `item` (0-based): the language's name.
std::string_view MenuCaption(const DictionarySelection& selection, int item);

}  // namespace corvane

#endif  // CORVANE_APP_LANGS_MENU_H_
