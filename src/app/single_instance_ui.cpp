/*
 * The process that gets the lock file becomes the running instance; a later one sends it a short
 * request over a local socket and gives up. Claim settles the role, and in the running instance
 * ReadRequest turns requests into activationRequested. Lock and socket share one base path made
 * from folder_ and name_, so two processes meet only when both are the same.
 */
#include "app/single_instance_ui.h"

#include <unistd.h>

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace corvane {
namespace {

constexpr char kRaiseRequest[] = "raise\n";
// Applies to each wait separately, so connecting and writing together can take up to 4000 ms.
constexpr int kAnswerTimeoutMs = 2000;

}  // namespace

SingleInstance::SingleInstance(const QString& folder, const QString& display)
    : name_(InstanceName(display)), folder_(folder) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::RuntimeFolder() {
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QDir(QString::fromLocal8Bit(runtime)).exists()) {
    return QString::fromLocal8Bit(runtime);
  }
  return QDir::tempPath();
}

QString SingleInstance::InstanceName(const QString& display) {
  QString safe_display;
  // The name becomes part of a file path, so a '/' must not stay in it. For user 1000, ":0" gives
  // "corvane-1000-_0".
  for (QChar c : display) safe_display += c.isLetterOrNumber() ? c : QChar('_');
  return QString("corvane-%1-%2").arg(getuid()).arg(safe_display.isEmpty() ? "none" : safe_display);
}

bool SingleInstance::Claim() {
  QDir().mkpath(folder_);
  const QString base = QDir(folder_).filePath(name_);
  lock_ = std::make_unique<QLockFile>(base + ".lock");
  // A lock left by a program that has ended is taken over (QLockFile checks its process).
  lock_->setStaleLockTime(0);
  if (!lock_->tryLock(0)) {
    if (lock_->error() == QLockFile::LockFailedError) {
      AskRunningInstance();
      return false;
    }
    // The lock file cannot be made at all: run without the guard rather than not at all.
  }
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  QLocalServer::removeServer(base);  // a socket left by an ended program
  if (server_->listen(base)) {
    connect(server_, &QLocalServer::newConnection, this, &SingleInstance::ReadRequest);
  }
  return true;
}

bool SingleInstance::AskRunningInstance() const {
  QLocalSocket socket;
  socket.connectToServer(QDir(folder_).filePath(name_));
  if (!socket.waitForConnected(kAnswerTimeoutMs)) return false;
  socket.write(kRaiseRequest);
  // This start may end without running an event loop, so the bytes are pushed out here before the
  // socket is destroyed.
  socket.waitForBytesWritten(kAnswerTimeoutMs);
  socket.disconnectFromServer();
  return true;
}

void SingleInstance::ReadRequest() {
  while (QLocalSocket* client = server_->nextPendingConnection()) {
    // The server owns its pending sockets; without this they would pile up until the server itself
    // is deleted.
    connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    connect(client, &QLocalSocket::readyRead, this, [this, client] {
      if (client->readAll().contains("raise")) emit activationRequested();
    });
  }
}

}  // namespace corvane
