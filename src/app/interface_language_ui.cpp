/*
 * Puts the captions of an interface language on Qt windows. ApplyInterfaceLanguageTo gives
 * ApplyInterfaceLanguage a setter that picks the windows by object name, and SetCaption then
 * chooses the Qt call by the class of the control. NameByLabels reads the finished label texts, so
 * it has to run after the captions are set.
 */
#include "app/interface_language_ui.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QWidget>

namespace corvane {
namespace {

QString Name(std::string_view text) { return QString::fromUtf8(text.data(), text.size()); }

void SetCaption(QWidget& window, std::string_view control_name, const QString& caption) {
  if (control_name.empty()) {
    window.setWindowTitle(caption);
    return;
  }
  // The search is by object name and gives null when the window has no such control; qobject_cast
  // passes null through, so that caption is dropped without an error.
  QObject* control = window.findChild<QObject*>(Name(control_name));
  if (auto* menu = qobject_cast<QMenu*>(control)) {
    menu->setTitle(caption);
  } else if (auto* action = qobject_cast<QAction*>(control)) {
    action->setText(caption);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(caption);
    // The accessible name does not follow by itself once set, so it is renewed with the text.
    button->setAccessibleName(caption);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    label->setText(caption);
    label->setAccessibleName(caption);
  }
}

// A box or list is named by the words of its label, without the colon.
void NameByLabels(std::span<QWidget* const> windows) {
  for (const LabelledControl& labelled : LabelledControls()) {
    for (QWidget* window : windows) {
      if (window == nullptr || window->objectName() != Name(labelled.window)) continue;
      auto* label = window->findChild<QLabel*>(Name(labelled.label));
      auto* control = window->findChild<QWidget*>(Name(labelled.control));
      // Both have to be in the same window; otherwise the pair is skipped.
      if (label == nullptr || control == nullptr) continue;
      QString words = label->text();
      // "Name:" becomes "Name"; a label without an ASCII colon at its end is used whole.
      if (words.endsWith(':')) words.chop(1);
      control->setAccessibleName(words);
    }
  }
}

}  // namespace

StoreStatus ApplyInterfaceLanguageTo(int16_t lang, ProgramState& state, const SettingsSaver& save,
                                    std::span<QWidget* const> windows) {
  const StoreStatus saved = ApplyInterfaceLanguage(
      lang, state, save, [windows](const CaptionTarget& target, const std::string& utf8) {
        const QString caption = QString::fromStdString(utf8);
        for (QWidget* window : windows) {
          // Null entries are allowed, and windows sharing an object name all get the caption.
          if (window != nullptr && window->objectName() == Name(target.window)) {
            SetCaption(*window, target.control, caption);
          }
        }
      });
  // Runs after a failed save too, as the captions have changed by then; for a refused language it
  // works from the labels as they stand.
  NameByLabels(windows);
  return saved;
}

}  // namespace corvane
