#include "dictionary/import_target.h"

#include <system_error>

namespace corvane {

std::filesystem::path BuildFilePath(const std::filesystem::path& dictionary) {
  std::filesystem::path file = ResolvedFile(dictionary);
  file += ".import";
  return file;
}

ImportTarget::~ImportTarget() { Abandon(); }

void ImportTarget::Abandon() {
  if (!open_) return;
  open_ = false;
  if (extending_) {
    db_.Rollback();
    db_.Close();
    return;
  }
  // The build file is removed while this connection still holds its lock, so no other
  // import can have taken it over.
  if (db_.is_open() && !db_.HasMoved()) static_cast<void>(files_->Remove(build_));
  db_.Close();
  lock_.Close();
}

StoreStatus ImportTarget::Open(const std::filesystem::path& dictionary, bool replace) {
  Abandon();
  std::error_code ec;
  const bool exists = std::filesystem::exists(std::filesystem::symlink_status(dictionary, ec));
  if (exists) {
    StoreStatus usable = CheckDictionaryFile(dictionary, *files_);
    if (!usable) return StoreStatus::Error(usable.message() + " (left as it is)");
  }
  dictionary_ = ResolvedFile(dictionary);
  extending_ = exists && !replace;
  replacing_ = exists && replace;
  if (extending_) {
    StoreStatus status = db_.Open(dictionary);
    if (status) status = db_.Begin();
    if (!status) {
      db_.Close();
      return status;
    }
    open_ = true;
    return status;
  }

  if (replacing_) {
    // Replacing a file the user may not write would take it from its owner.
    StoreStatus status = files_->CheckWritable(dictionary_);
    if (!status) return StoreStatus::Error(status.message() + " (not replaced)");
    // The old dictionary stays locked meanwhile: a write to it now would be lost.
    status = lock_.Open(dictionary);
    if (status) status = lock_.Begin();
    if (!status) {
      lock_.Close();
      return status;
    }
  }
  build_ = BuildFilePath(dictionary);
  // A left-over of an import that was killed is removed (under its lock, so it is no
  // import still running) and the build starts again.
  StoreStatus status;
  for (int attempt = 0; attempt < 2; ++attempt) {
    bool damaged = false;
    status = db_.OpenBuild(build_, &damaged);
    // A build killed while it wrote its pages leaves a file no database can be read
    // from. It is no import still running: that one's lock would have made this one
    // busy before a page was read.
    if (!status && damaged && attempt == 0) {
      status = files_->Remove(build_);
      if (!status) break;
      continue;
    }
    if (!status) break;
    if (db_.IsEmptyDatabase()) {
      status = db_.CreateSchema();
      if (status) open_ = true;
      break;
    }
    status = files_->Remove(build_);
    if (status) status = files_->Remove(build_.string() + "-journal");
    db_.Close();
    if (!status) break;
    status = StoreStatus::Error(build_.string() + ": left by an earlier import, cannot be reused");
  }
  if (!open_) {
    db_.Close();
    lock_.Close();
    if (status) status = StoreStatus::Error(build_.string() + ": cannot be started");
  }
  return status;
}

StoreStatus ImportTarget::Commit() {
  if (!open_) return StoreStatus::Error(dictionary_.string() + ": no import is open");
  if (extending_) {
    StoreStatus status = db_.Commit();
    open_ = false;
    db_.Close();
    return status;
  }
  StoreStatus status = db_.Commit();
  // Still locked by this connection: nothing else can have replaced the build file.
  if (status && db_.HasMoved()) {
    status = StoreStatus::Error(build_.string() + ": was removed while the import ran");
  }
  if (status && replacing_) status = files_->CopyAttributes(dictionary_, build_);
  if (status) status = files_->SyncFile(build_);
  if (status) status = files_->Rename(build_, dictionary_);
  if (!status) {
    Abandon();
    return status;
  }
  open_ = false;
  db_.Close();
  lock_.Close();
  // The rename is done; a folder that cannot be synced leaves it less durable only.
  static_cast<void>(files_->SyncFolder(dictionary_.parent_path()));
  return status;
}

}  // namespace corvane
