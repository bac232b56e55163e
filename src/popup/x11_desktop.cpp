/*
 * Provides the desktop services on X11: xdo sends the keys, Xlib finds, names and activates
 * windows, and Qt supplies the clipboard and the event loop. Requests go over the connection that
 * xdo opens; a second one, opened by the first successful WatchForeground, brings only property
 * changes of the root window, which a socket notifier passes to ReadWatchEvents. The public
 * methods that use xdo's connection test connected() first, since it may have failed to open.
 * Windows belong to other programs and can vanish between two requests, so failures are expected
 * and turned into empty results or false.
 */
#include "popup/x11_desktop.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStyleHints>
#include <QTimer>
#include <cctype>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

// Xlib's macros (None, Bool, Status, ...) clash with Qt's names, so its headers come last.
extern "C" {
#include <xdo.h>
}
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace corvane {
namespace {

// How long an activation may take before it counts as failed.
constexpr int kActivateTimeoutMs = 1500;
constexpr int kActivatePollMs = 10;
// Gap between the key events of one keystroke, as a fast typist's.
constexpr useconds_t kKeyDelayUs = 8000;

// Xlib reports a request on a window that is gone through a process-wide handler whose
// default ends the process. This one counts the errors instead; the count is read right
// after the request that may fail, on this one thread.
int x_error_count = 0;
// Xlib calls this when it reads the error from the connection, not when the request is made. The
// count is therefore current only after a call that waits for a reply, or after XSync.
int CountXError(Display*, XErrorEvent*) {
  ++x_error_count;
  return 0;
}

// Cuts UTF-8 text to at most `limit` characters.
std::string CutCharacters(std::string text, int limit) {
  int characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Bytes of the form 10xxxxxx continue a character and are not counted, so the cut never splits
    // one. With limit 2, "aéb" (61 C3 A9 62) counts bytes 0 and 1 and is cut before byte 3.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      if (characters == limit) return text.substr(0, i);
      ++characters;
    }
  }
  return text;
}

}  // namespace

// Owns `xdo` and `watch`; `display` is borrowed from `xdo` and must not be closed separately. When
// xdo cannot connect, the pointers stay null and the atoms 0.
struct X11Desktop::Connection {
  xdo_t* xdo = nullptr;
  Display* display = nullptr;  // xdo's connection
  Display* watch = nullptr;    // a second one, for property events of the root window
  Window root = 0;
  Atom net_active_window = 0;
  Atom net_client_list = 0;
  Atom net_wm_name = 0;
  Atom net_supporting_wm_check = 0;
  Atom utf8_string = 0;

  ~Connection() {
    if (watch) XCloseDisplay(watch);
    if (xdo) xdo_free(xdo);  // closes `display`
  }

  // The window ids of a property of type WINDOW on `window`.
  std::vector<Window> WindowsProperty(Window window, Atom property) const {
    std::vector<Window> result;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    x_error_count = 0;
    // The length counts 32-bit units, so at most 4096 ids are read. A property that is not set
    // still gives Success, but with format 0, and ends as an empty list.
    if (XGetWindowProperty(display, window, property, 0, 4096, False, XA_WINDOW, &type, &format,
                           &count, &after, &data) == Success &&
        x_error_count == 0 && data && format == 32) {
      // Xlib hands out format 32 items as unsigned long, which takes 8 bytes on 64-bit Linux, so
      // reading them as 32-bit integers would give wrong ids.
      const auto* ids = reinterpret_cast<const unsigned long*>(data);
      result.assign(ids, ids + count);
    }
    if (data) XFree(data);
    return result;
  }

  bool Exists(Window window) const {
    if (window == 0) return false;
    XWindowAttributes attributes;
    x_error_count = 0;
    // This call waits for the server's reply, so the error for a missing window has been counted
    // by the time it returns.
    Status status = XGetWindowAttributes(display, window, &attributes);
    return status != 0 && x_error_count == 0;
  }

  // The window manager's check window, when a window manager that follows the EWMH runs.
  bool HasWindowManager() const {
    // The property can outlast the window manager that set it, so the window it names has to exist
    // as well.
    std::vector<Window> check = WindowsProperty(root, net_supporting_wm_check);
    return !check.empty() && check[0] != 0 && Exists(check[0]);
  }

  Window ActiveWindow() const {
    std::vector<Window> active = WindowsProperty(root, net_active_window);
    return active.empty() ? 0 : active[0];
  }

  // The top-level window that holds the input focus; 0 for none.
  Window FocusTopLevel() const {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    // PointerRoot and 0 are special values of the focus and not windows, so there is no tree to
    // climb from them.
    if (focus == PointerRoot || focus == 0 || focus == root) return 0;
    Window current = focus;
    // The focus is often on an inner window, so this climbs until the parent is the root. Each
    // level costs a round trip to the server, and the limit of 64 bounds the climb.
    for (int depth = 0; depth < 64; ++depth) {
      Window root_return = 0, parent = 0;
      Window* children = nullptr;
      unsigned int count = 0;
      x_error_count = 0;
      if (!XQueryTree(display, current, &root_return, &parent, &children, &count) ||
          x_error_count != 0) {
        return 0;
      }
      if (children) XFree(children);
      if (parent == root || parent == 0) return current;
      current = parent;
    }
    return 0;
  }

  std::string FullTitle(Window window) const {
    if (!Exists(window)) return {};
    std::string title;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Tries the EWMH name first, which is UTF-8 by definition; the older WM_NAME below may be in
    // another encoding and has to be converted. The length 1024 again counts 32-bit units, so up
    // to 4096 bytes are read.
    if (XGetWindowProperty(display, window, net_wm_name, 0, 1024, False, utf8_string, &type,
                           &format, &count, &after, &data) == Success &&
        data && format == 8 && type == utf8_string) {
      title.assign(reinterpret_cast<const char*>(data), count);
    }
    if (data) XFree(data);
    if (!title.empty()) return title;
    XTextProperty text{};
    if (XGetWMName(display, window, &text) && text.value) {
      char** list = nullptr;
      int items = 0;
      // Errors are negative, while a positive result counts characters that could not be converted
      // and still comes with a list; hence >= and not ==.
      if (Xutf8TextPropertyToTextList(display, &text, &list, &items) >= Success && list) {
        if (items > 0 && list[0]) title = list[0];
        XFreeStringList(list);
      }
      XFree(text.value);
    }
    return title;
  }
};

X11Desktop::X11Desktop() : x_(std::make_unique<Connection>()) {
  clock_.start();
  // Set before the first request of this class. It holds for the whole process, so errors on other
  // Xlib connections are counted too.
  XSetErrorHandler(CountXError);
  x_->xdo = xdo_new(nullptr);
  if (!x_->xdo) return;
  x_->display = x_->xdo->xdpy;
  x_->root = DefaultRootWindow(x_->display);
  x_->net_active_window = XInternAtom(x_->display, "_NET_ACTIVE_WINDOW", False);
  x_->net_client_list = XInternAtom(x_->display, "_NET_CLIENT_LIST", False);
  x_->net_wm_name = XInternAtom(x_->display, "_NET_WM_NAME", False);
  x_->net_supporting_wm_check = XInternAtom(x_->display, "_NET_SUPPORTING_WM_CHECK", False);
  x_->utf8_string = XInternAtom(x_->display, "UTF8_STRING", False);
}

X11Desktop::~X11Desktop() = default;

bool X11Desktop::connected() const { return x_->display != nullptr; }

bool X11Desktop::HasWindowManager() { return connected() && x_->HasWindowManager(); }

WindowId X11Desktop::ForegroundWindow() {
  if (!connected()) return 0;
  // The property may still name a window that has just closed, so its existence is tested before
  // it is given out.
  if (Window active = x_->ActiveWindow(); active != 0 && x_->Exists(active)) return active;
  return x_->FocusTopLevel();  // no window manager, or none active: the input focus
}

std::string X11Desktop::WindowTitle(WindowId window) {
  if (!connected()) return {};
  return CutCharacters(x_->FullTitle(window), kWindowTitleBuffer - 1);
}

bool X11Desktop::ActivateWindow(WindowId window) {
  if (!connected() || !x_->Exists(window)) return false;
  const bool managed = x_->HasWindowManager();
  x_error_count = 0;
  if (managed) {
    // Asked of the window manager as a pager asks, which it honours from any program.
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = x_->net_active_window;
    request.xclient.format = 32;
    // In the EWMH a 2 marks the sender as a pager; 1 would mean an ordinary application, whose
    // request a manager may turn down.
    request.xclient.data.l[0] = 2;
    request.xclient.data.l[1] = CurrentTime;
    // Sent to the root window with these masks because that is where a window manager listens for
    // such requests.
    XSendEvent(x_->display, x_->root, False, SubstructureNotifyMask | SubstructureRedirectMask,
               &request);
  } else {
    XRaiseWindow(x_->display, window);
    XSetInputFocus(x_->display, window, RevertToParent, CurrentTime);
  }
  // Sends the request off and waits until the server has handled it, so that an error is counted
  // before the test below.
  XSync(x_->display, False);
  if (x_error_count != 0) return false;
  // The server having handled the request does not mean the window is active yet, as a window
  // manager acts in its own time. The window in front is asked for up to 151 times (0 to 1500 ms
  // in steps of 10). The thread sleeps in between, so no Qt events run during this wait.
  for (int waited = 0; waited <= kActivateTimeoutMs; waited += kActivatePollMs) {
    if (ForegroundWindow() == window) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(kActivatePollMs));
  }
  return false;
}

WindowId X11Desktop::FindWindowByTitle(std::string_view title) {
  if (!connected()) return 0;
  std::vector<Window> windows = x_->WindowsProperty(x_->root, x_->net_client_list);
  // Without a client list the root's children stand in for it. The order differs: the list runs
  // from the oldest window, the children from the bottom of the stack, so "first" among equal
  // titles depends on the source.
  if (windows.empty()) {
    Window root_return = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(x_->display, x_->root, &root_return, &parent, &children, &count) && children) {
      windows.assign(children, children + count);
      XFree(children);
    }
  }
  for (Window window : windows) {
    if (x_->FullTitle(window) == title) return window;
  }
  return 0;
}

bool X11Desktop::SendKeys(std::string_view keys) {
  if (!connected()) return false;
  const std::string sequence = XdoKeySequence(keys);
  if (sequence.empty()) return false;
  x_error_count = 0;
  // With CURRENTWINDOW xdo feeds the keys in as if typed, to whatever has the focus, so the target
  // must have been activated before. Events sent to a named window are marked as synthetic, and
  // many programs ignore those.
  int failed = xdo_send_keysequence_window(x_->xdo, CURRENTWINDOW, sequence.c_str(), kKeyDelayUs);
  XSync(x_->display, False);
  return failed == 0 && x_error_count == 0;
}

std::string X11Desktop::ClipboardText() {
  return QGuiApplication::clipboard()->text(QClipboard::Clipboard).toStdString();
}

void X11Desktop::ClearClipboard() { QGuiApplication::clipboard()->clear(QClipboard::Clipboard); }

void X11Desktop::SetClipboardText(std::string_view text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QString value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  clipboard->setText(value, QClipboard::Clipboard);
  if (clipboard->supportsSelection()) clipboard->setText(value, QClipboard::Selection);
}

void X11Desktop::ProcessEvents(int max_wait_ms) {
  QEventLoop loop;
  // The loop runs until the timer fires, even if events come earlier. With `loop` as its context,
  // the timer cannot call into the loop once it is destroyed.
  QTimer::singleShot(max_wait_ms > 0 ? max_wait_ms : 0, &loop, &QEventLoop::quit);
  loop.exec();
}

int64_t X11Desktop::ElapsedMs() { return clock_.elapsed(); }

int X11Desktop::DoubleClickTimeMs() {
  return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

bool X11Desktop::WatchForeground(std::function<void()> changed) {
  // With no window manager nothing updates the active window property, so no change would ever be
  // reported; false makes the caller poll.
  if (!connected() || !x_->HasWindowManager()) return false;
  // The connection and its notifier are made once; a later call only replaces the callback.
  if (!x_->watch) {
    x_->watch = XOpenDisplay(nullptr);
    if (!x_->watch) return false;
    XSelectInput(x_->watch, DefaultRootWindow(x_->watch), PropertyChangeMask);
    // XSelectInput only queues its request. Nothing else is sent on this connection, so without
    // the flush the server might not hear of it and no event would come.
    XFlush(x_->watch);
    watch_notifier_ = new QSocketNotifier(ConnectionNumber(x_->watch), QSocketNotifier::Read, this);
    connect(watch_notifier_, &QSocketNotifier::activated, this, &X11Desktop::ReadWatchEvents);
  }
  foreground_changed_ = std::move(changed);
  return true;
}

void X11Desktop::ReadWatchEvents() {
  bool active_changed = false;
  // Xlib may take several events off the socket at once. The notifier watches only the socket, so
  // an event left in Xlib's queue would lie there until the next one arrives.
  while (XPending(x_->watch) > 0) {
    XEvent event;
    XNextEvent(x_->watch, &event);
    // Atoms belong to the server and not to a connection, so the one interned through xdo's
    // connection can be compared here.
    if (event.type == PropertyNotify && event.xproperty.atom == x_->net_active_window) {
      active_changed = true;
    }
  }
  // Called once after the queue is empty, however many changes it held.
  if (active_changed && foreground_changed_) foreground_changed_();
}

// Rewrites the key notation into xdo's: "^{INSERT}" becomes "ctrl+Insert" and "+{v}" becomes
// "shift+v". An empty result means the keys were not understood, and SendKeys then sends nothing.
std::string XdoKeySequence(std::string_view keys) {
  static const std::map<std::string, std::string, std::less<>> kKeyNames = {
      {"INSERT", "Insert"}, {"INS", "Insert"},         {"ENTER", "Return"}, {"TAB", "Tab"},
      {"ESC", "Escape"},    {"DELETE", "Delete"},      {"DEL", "Delete"},   {"HOME", "Home"},
      {"END", "End"},       {"LEFT", "Left"},          {"RIGHT", "Right"},  {"UP", "Up"},
      {"DOWN", "Down"},     {"BACKSPACE", "BackSpace"}};
  std::string sequence;
  size_t i = 0;
  for (; i < keys.size() && (keys[i] == '^' || keys[i] == '+' || keys[i] == '%'); ++i) {
    sequence += keys[i] == '^' ? "ctrl+" : keys[i] == '+' ? "shift+" : "alt+";
  }
  std::string_view key = keys.substr(i);
  // Three characters are the least that hold a key between braces, so "{}" is refused, as are
  // modifiers with no key and several keys without braces.
  if (key.size() >= 3 && key.front() == '{' && key.back() == '}') {
    key = key.substr(1, key.size() - 2);
  } else if (key.size() != 1) {
    return {};
  }
  if (key.size() == 1) {
    if (!std::isalnum(static_cast<unsigned char>(key[0]))) return {};
    // Lower case keeps Shift a matter of "+" alone: "^{C}" and "^{c}" both give "ctrl+c".
    return sequence + static_cast<char>(std::tolower(static_cast<unsigned char>(key[0])));
  }
  std::string upper;
  // The table's keys are in capitals, so "{Insert}" and "{insert}" find the same entry.
  for (char c : key) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  auto found = kKeyNames.find(upper);
  if (found == kKeyNames.end()) return {};
  return sequence + found->second;
}

}  // namespace corvane
