/*
 * Fills the main window's menu bar in one top-to-bottom pass and returns pointers to what it made.
 * Three helpers create an action, a separator or a submenu and set its object name in the same
 * call, so an entry does not go unnamed. The order of the calls is the order on screen, and each
 * array index equals the number in the object name. Qt owns the menus and actions through the menu
 * bar, so the returned pointers must not be deleted or used after the window is gone. Nothing is
 * connected to a signal here.
 */
#include "app/main_window_menus_ui.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace corvane {
namespace {

QAction* Item(QMenu& menu, const QString& name, const QString& caption, bool checkable = false) {
  QAction* action = menu.addAction(caption);
  action->setObjectName(name);
  action->setCheckable(checkable);
  return action;
}

QAction* Separator(QMenu& menu, const QString& name) {
  QAction* action = menu.addSeparator();
  action->setObjectName(name);
  return action;
}

// A submenu has two objects to name: the menu itself and the action that stands for it in the
// parent. The action comes back through `item`, because hiding or disabling the entry goes through
// it.
QMenu* Submenu(QMenu& menu, QAction*& item, const QString& item_name, const QString& caption,
               const QString& menu_name) {
  QMenu* submenu = menu.addMenu(caption);
  submenu->setObjectName(menu_name);
  item = submenu->menuAction();
  item->setObjectName(item_name);
  return submenu;
}

}  // namespace

MainMenus BuildMainMenus(QMainWindow& window) {
  MainMenus menus;
  QMenuBar* bar = window.menuBar();

  menus.file = bar->addMenu("File");
  menus.file->setObjectName("menu_0");
  QMenu& file = *menus.file;
  menus.mf[0] = Item(file, "mf_0", "Translate");
  menus.mf[1] = Item(file, "mf_1", "Choose");
  menus.mf[2] = Item(file, "mf_2", "Copy to Clipboard");
  menus.mf[3] = Separator(file, "mf_3");
  menus.mf[4] = Item(file, "mf_4", "Close");
  menus.mf[5] = Separator(file, "mf_5");
  menus.mf[6] = Item(file, "mf_6", "Exit");

  menus.options = bar->addMenu("Options");
  menus.options->setObjectName("menu_1");
  QMenu& options = *menus.options;
  menus.mo[0] = Item(options, "mo_0", "Corvane Editor");
  menus.mo[1] = Separator(options, "mo_1");
  menus.langs = Submenu(options, menus.mo[2], "mo_2", "Change Language", "Langs");
  menus.mo[3] = Item(options, "mo_3", "Change Direction");
  menus.mo[4] = Item(options, "mo_4", "Change Icon");
  menus.mo[5] = Item(options, "mo_5", "Change Font");
  QMenu* hotkeys = Submenu(options, menus.mo[6], "mo_6", "Change Hotkey", "mK");
  const char* keys[] = {"F9", "F10", "F11", "F12"};
  for (int i = 0; i < 4; ++i) menus.mK[i] = Item(*hotkeys, QString("mK_%1").arg(i), keys[i], true);
  QMenu* interface = Submenu(options, menus.mo[7], "mo_7", "Change Interface Language", "intlang");
  // The blank first entry keeps the numbering from 1, so languages[i] belongs to intlang_i;
  // intlang[0] stays null.
  const char* languages[] = {"", "English", "Chinese", "Japanese", "Korean"};
  for (int i = 1; i <= 4; ++i) {
    menus.intlang[i] = Item(*interface, QString("intlang_%1").arg(i), languages[i]);
    menus.intlang[i]->setVisible(i == 1);
  }
  menus.intlang[4]->setEnabled(false);
  // Hiding the entry's action takes the whole submenu out of Options.
  menus.mo[7]->setVisible(false);
  // The index jumps from 7 to 10, which leaves mo[8] and mo[9] null; a loop over mo has to skip
  // them.
  menus.mo[10] = Separator(options, "mo_10");
  menus.mo[11] = Item(options, "mo_11", "Include Source Text", true);
  menus.mo[12] = Item(options, "mo_12", "Alternative Meaning", true);
  QMenu* copy_paste = Submenu(options, menus.mo[13], "mo_13", "Copy/Paste Setting", "CopM");
  menus.CopM[0] = Item(*copy_paste, "CopM_0", "Ctrl-C / Ctrl-V", true);
  menus.CopM[1] = Item(*copy_paste, "CopM_1", "Ctrl-INS / Shift-INS", true);

  menus.help = bar->addMenu("Help");
  menus.help->setObjectName("menu_3");
  menus.mH[0] = Item(*menus.help, "mH_0", "Contents");
  menus.mH[1] = Separator(*menus.help, "mH_1");
  menus.mH[2] = Item(*menus.help, "mH_2", "About");
  return menus;
}

}  // namespace corvane
