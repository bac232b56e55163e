// The menus of the main window: File (mf), Options (mo) with its submenus Langs, mK,
// intlang and CopM, and Help (mH). Every menu and item is named as in the layout
// ("mf_0", "mo_11", "mK_2", ...), so the captions and tests find them.
#ifndef CORVANE_APP_MAIN_WINDOW_MENUS_UI_H_
#define CORVANE_APP_MAIN_WINDOW_MENUS_UI_H_

#include <array>

class QAction;
class QMainWindow;
class QMenu;

namespace corvane {

struct MainMenus {
  QMenu* file = nullptr;              // "menu_0"
  QMenu* options = nullptr;           // "menu_1"
  QMenu* help = nullptr;              // "menu_3"
  std::array<QAction*, 7> mf{};       // 3 and 5 are separators
  std::array<QAction*, 14> mo{};      // 1 and 10 are separators; 8 and 9 do not exist
  QMenu* langs = nullptr;             // "Langs": filled from the dictionaries found
  std::array<QAction*, 4> mK{};       // F9..F12
  std::array<QAction*, 5> intlang{};  // 1..4; 0 does not exist
  std::array<QAction*, 2> CopM{};     // Ctrl-C / Ctrl-V, Ctrl-INS / Shift-INS
  std::array<QAction*, 3> mH{};       // 1 is a separator
};

// Builds the menu bar of `window` with the layout's captions; the interface-language
// item mo_7 and the items 2..4 of intlang are hidden, and intlang_4 is disabled.
MainMenus BuildMainMenus(QMainWindow& window);

}  // namespace corvane

#endif  // CORVANE_APP_MAIN_WINDOW_MENUS_UI_H_
