// One program per user and display: the lock and the socket in the runtime folder, the
// request of a later start, a lock left by an ended program; the session's end signals.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "app/session_end_ui.h"
#include "app/single_instance_ui.h"

namespace corvane {

class SingleInstanceTest : public QObject {
  Q_OBJECT

 private slots:
  void ALaterStartAsksTheFirstAndGivesWay() {
    QTemporaryDir runtime;
    SingleInstance first(runtime.path(), ":5");
    QVERIFY(first.Claim());
    QSignalSpy asked(&first, &SingleInstance::activationRequested);
    SingleInstance second(runtime.path(), ":5");
    QVERIFY(!second.Claim());
    QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, 3000);
  }

  void EachDisplayHasAProgramOfItsOwn() {
    QTemporaryDir runtime;
    SingleInstance on_five(runtime.path(), ":5");
    SingleInstance on_six(runtime.path(), ":6.0");
    QVERIFY(on_five.Claim());
    QVERIFY(on_six.Claim());
    QVERIFY(SingleInstance::InstanceName(":5") != SingleInstance::InstanceName(":6.0"));
    // A display name cannot lead out of the folder.
    QVERIFY(!SingleInstance::InstanceName("../../x:1").contains('/'));
  }

  void TheLockOfAnEndedProgramIsTakenOver() {
    QTemporaryDir runtime;
    // What a program that crashed leaves: its lock, naming a process that is gone.
    QFile stale(QDir(runtime.path()).filePath(SingleInstance::InstanceName(":7") + ".lock"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("2147483000\ncorvane\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    stale.close();
    SingleInstance next(runtime.path(), ":7");
    QVERIFY(next.Claim());
    QSignalSpy asked(&next, &SingleInstance::activationRequested);
    SingleInstance later(runtime.path(), ":7");
    QVERIFY(!later.Claim());
    QTRY_COMPARE_WITH_TIMEOUT(asked.count(), 1, 3000);
  }

  void SessionEndSignalsReachTheEventLoop() {
    SessionEndSignals signals_seen;
    QSignalSpy received(&signals_seen, &SessionEndSignals::received);
    std::raise(SIGTERM);
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 3000);
    std::raise(SIGHUP);
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 2, 3000);
  }
};

}  // namespace corvane

QTEST_MAIN(corvane::SingleInstanceTest)
#include "single_instance_test.moc"
