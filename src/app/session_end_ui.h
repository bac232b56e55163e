// The signals with which a desktop session ends a program (SIGTERM, SIGHUP), delivered
// to the event loop, so that the program can save its settings first.
#ifndef CORVANE_APP_SESSION_END_UI_H_
#define CORVANE_APP_SESSION_END_UI_H_

#include <QObject>

class QSocketNotifier;

namespace corvane {

class SessionEndSignals : public QObject {
  Q_OBJECT

 public:
  // Catches SIGTERM, SIGHUP and SIGINT from now on.
  SessionEndSignals();
  ~SessionEndSignals() override;

 signals:
  void received();

 private slots:
  void ReadSignal();

 private:
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace corvane

#endif  // CORVANE_APP_SESSION_END_UI_H_
