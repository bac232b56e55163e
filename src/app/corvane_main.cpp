// The desktop program: one instance per user and display, started as the floating bar.
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QSessionManager>
#include <csignal>
#include <cstdio>
#include <string>

#include "app/desktop_program_ui.h"
#include "app/file_locations.h"
#include "app/message_box_sink_ui.h"
#include "app/session_end_ui.h"
#include "app/single_instance_ui.h"
#include "popup/x11_desktop.h"

namespace {

// In a Wayland session the program runs through XWayland, where the hotkey and the
// paste-back reach X applications only; it says so once.
bool ChooseXcbUnderWayland() {
  if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY")) {
    return false;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "xcb");
  std::fputs(
      "Corvane Translator runs through XWayland in this Wayland session: the hotkey and "
      "paste-back work with X applications only.\n",
      stderr);
  return true;
}

// Ends the event loop, the settings saved: after Exit, answered, or at the session's end.
// Not quit(): that asks the windows to close first, and the main window's closing only
// hides it, the font dialog's does nothing, so the program would stay while one is shown.
void EndEventLoop() { QCoreApplication::exit(0); }

}  // namespace

int main(int argc, char** argv) {
  ChooseXcbUnderWayland();
  QApplication application(argc, argv);
  QApplication::setApplicationName("corvane");
  QApplication::setDesktopFileName("corvane");
  QApplication::setWindowIcon(QIcon(":/corvane/corvane.svg"));
  // The bar and hidden windows keep the program running when the last shown one closes.
  QApplication::setQuitOnLastWindowClosed(false);

  corvane::SingleInstance instance(corvane::SingleInstance::RuntimeFolder(),
                                   qEnvironmentVariable("DISPLAY"));
  if (!instance.Claim()) return 0;

  // The one optional argument: the language of the pair ("rus").
  const std::string argument = argc > 1 ? std::string(argv[1]) : std::string();
  corvane::X11Desktop desktop;
  corvane::MessageBoxSink messages;
  corvane::DesktopProgram program(
      desktop, messages, corvane::ProgramPaths{corvane::ProgramFolder(), corvane::SettingsPath()},
      argument);
  if (!program.Start()) return 1;

  QObject::connect(&instance, &corvane::SingleInstance::activationRequested, &program,
                   &corvane::DesktopProgram::BringToFront);
  QObject::connect(&program, &corvane::DesktopProgram::quitRequested, &application,
                   &EndEventLoop);
  // Log-out and shut-down: the session manager asks, or the session's end signals come.
  QObject::connect(&application, &QGuiApplication::commitDataRequest, &program,
                   &corvane::DesktopProgram::SaveAtSessionEnd);
  corvane::SessionEndSignals session_end;
  QObject::connect(&session_end, &corvane::SessionEndSignals::received, &program,
                   &corvane::DesktopProgram::SaveAtSessionEnd);
  QObject::connect(&session_end, &corvane::SessionEndSignals::received, &application,
                   &EndEventLoop);
  return application.exec();
}
