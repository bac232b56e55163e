/*
 * Shows engine messages as modal boxes; each call blocks in exec() until the user answers.
 */
#include "app/message_box_sink_ui.h"

#include <QMessageBox>
#include <QWidget>

namespace corvane {
namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QWidget* MessageBoxSink::Parent() const {
  // The QPointer turns null when the window is destroyed, so the sink may outlive it.
  return parent_ && parent_->isVisible() ? parent_.data() : nullptr;
}

void MessageBoxSink::ShowError(std::string_view text) {
  QMessageBox box(QMessageBox::Critical, kMessageTitle, Utf8(text), QMessageBox::Ok, Parent());
  // Without this, Qt could render text that looks like HTML as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool MessageBoxSink::AskYesNo(std::string_view question) {
  QMessageBox box(QMessageBox::Question, kMessageTitle, Utf8(question),
                  QMessageBox::Yes | QMessageBox::No, Parent());
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Yes);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace corvane
