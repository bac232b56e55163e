// Engine messages as message boxes titled "Corvane Translator".
#ifndef CORVANE_APP_MESSAGE_BOX_SINK_UI_H_
#define CORVANE_APP_MESSAGE_BOX_SINK_UI_H_

#include <QPointer>
#include <QString>
#include <string_view>

#include "base/message_sink.h"

class QWidget;

namespace corvane {

inline constexpr char kMessageTitle[] = "Corvane Translator";

class MessageBoxSink : public MessageSink {
 public:
  // Boxes are centred on `parent` while it is shown, else on the screen.
  explicit MessageBoxSink(QWidget* parent = nullptr) : parent_(parent) {}

  // The critical icon and an OK button; waits for the user.
  void ShowError(std::string_view text) override;
  // The question icon and the buttons Yes and No (Yes is the default); true for Yes.
  bool AskYesNo(std::string_view question) override;

 private:
  QWidget* Parent() const;
  QPointer<QWidget> parent_;
};

}  // namespace corvane

#endif  // CORVANE_APP_MESSAGE_BOX_SINK_UI_H_
