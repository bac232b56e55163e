// The desktop of an X11 session (also XWayland): libxdo and Xlib for windows and
// keystrokes, Qt's clipboard. X11 headers stay in the .cpp file.
#ifndef CORVANE_POPUP_X11_DESKTOP_H_
#define CORVANE_POPUP_X11_DESKTOP_H_

#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "popup/desktop.h"

class QSocketNotifier;

namespace corvane {

class X11Desktop : public QObject, public Desktop {
  Q_OBJECT

 public:
  // Connects to $DISPLAY. Without a display every window operation fails quietly and
  // only the clipboard and the clock work.
  X11Desktop();
  ~X11Desktop() override;

  // True when connected to an X server.
  bool connected() const;
  // True when a window manager that names the active window runs.
  bool HasWindowManager();

  WindowId ForegroundWindow() override;
  std::string WindowTitle(WindowId window) override;
  bool ActivateWindow(WindowId window) override;
  WindowId FindWindowByTitle(std::string_view title) override;
  bool SendKeys(std::string_view keys) override;
  std::string ClipboardText() override;
  void ClearClipboard() override;
  void SetClipboardText(std::string_view text) override;
  void ProcessEvents(int max_wait_ms) override;
  int64_t ElapsedMs() override;
  int DoubleClickTimeMs() override;
  bool WatchForeground(std::function<void()> changed) override;

 private slots:
  void ReadWatchEvents();

 private:
  struct Connection;
  std::unique_ptr<Connection> x_;
  QElapsedTimer clock_;
  QSocketNotifier* watch_notifier_ = nullptr;
  std::function<void()> foreground_changed_;
};

// The xdo key sequence for keys in the notation "^{c}", "+{INSERT}" ("ctrl+c",
// "shift+Insert"); empty when the notation is not understood.
std::string XdoKeySequence(std::string_view keys);

}  // namespace corvane

#endif  // CORVANE_POPUP_X11_DESKTOP_H_
