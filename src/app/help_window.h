// The help window: the program's help document, opened at a topic.
#ifndef CORVANE_APP_HELP_WINDOW_H_
#define CORVANE_APP_HELP_WINDOW_H_

#include <QWidget>

class QTextBrowser;

namespace corvane {

// The help document as it is built into the program.
inline constexpr char kHelpDocument[] = "qrc:/help/corvane.html";

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  // Shows the window at the topic of the context number (50 main window, 20 editor).
  void ShowContext(int context);

  // The anchor the document was last opened at.
  QString CurrentAnchor() const;

 private:
  QTextBrowser* text_;
};

}  // namespace corvane

#endif  // CORVANE_APP_HELP_WINDOW_H_
