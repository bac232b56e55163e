// The window FontDialog ("Select Font"): a language's face and script.
#ifndef CORVANE_APP_FONT_DIALOG_H_
#define CORVANE_APP_FONT_DIALOG_H_

#include <QDialog>
#include <functional>
#include <optional>

#include "app/font_dialog_model.h"
#include "base/message_sink.h"
#include "app/program_state.h"
#include "app/window_layout_ui.h"

class QComboBox;
class QLabel;

namespace corvane {

class FontDialog : public QDialog {
  Q_OBJECT

 public:
  // The face the user picks in the system's font dialog, starting at `current`; nullopt
  // when the user cancels.
  using FaceChooser = std::function<std::optional<QString>(QWidget& parent, const QFont& current)>;

  // `apply_fonts` puts the changed faces on the windows ("&Ok").
  FontDialog(ProgramState& state, std::function<void()> apply_fonts, MessageSink& messages,
             QWidget* parent = nullptr);

  const WindowLayout& controls() const { return layout_; }
  const FontDialogModel& model() const { return model_; }
  // Replaces the system font dialog (for tests of what follows a choice).
  void SetFaceChooser(FaceChooser chooser) { choose_face_ = std::move(chooser); }

  // Shows the dialog, not modal, with the selections it had when last hidden.
  void ShowDialog();

 public slots:
  void ChangeFace();
  void Confirm();
  // The dialog is left only through "&Ok".
  void reject() override {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private slots:
  void ChooseLanguage(int item);
  void ChooseScript(int index);

 private:
  void ShowSelection();

  ProgramState& state_;
  std::function<void()> apply_fonts_;
  MessageSink& messages_;
  FontDialogModel model_;
  FaceChooser choose_face_;
  WindowLayout layout_;
  QComboBox* languages_ = nullptr;  // Combo1
  QComboBox* scripts_ = nullptr;    // Combo2
  QLabel* sample_ = nullptr;        // lblFontDemo
};

}  // namespace corvane

#endif  // CORVANE_APP_FONT_DIALOG_H_
