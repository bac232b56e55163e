// One running program per user and display: the first start holds a lock file and a
// local socket in the runtime folder; a later start asks it to come to the front.
#ifndef CORVANE_APP_SINGLE_INSTANCE_UI_H_
#define CORVANE_APP_SINGLE_INSTANCE_UI_H_

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace corvane {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // `folder`: where the lock file and the socket live (the runtime folder);
  // `display`: the display's name ($DISPLAY), so each display has a program of its own.
  SingleInstance(const QString& folder, const QString& display);
  ~SingleInstance() override;

  // True when this is the first instance: it now holds the lock and listens. Otherwise
  // the running instance has been asked to come to the front, and this one should end.
  bool Claim();

  // The runtime folder: $XDG_RUNTIME_DIR, else the temporary folder.
  static QString RuntimeFolder();
  // The socket's and the lock's name for this user and display.
  static QString InstanceName(const QString& display);

 signals:
  // A later start asked this instance to come to the front.
  void activationRequested();

 private slots:
  void ReadRequest();

 private:
  bool AskRunningInstance() const;

  QString name_;
  QString folder_;
  std::unique_ptr<QLockFile> lock_;
  QLocalServer* server_ = nullptr;
};

}  // namespace corvane

#endif  // CORVANE_APP_SINGLE_INSTANCE_UI_H_
