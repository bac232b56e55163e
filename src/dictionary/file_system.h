// The file operations of the storage layer in one place: creating, renaming, removing and
// making files durable, their permissions and attributes. A test hands in a FaultPlan to
// make a chosen call fail; databases are then opened through a wrapping SQLite VFS that
// asks the same plan before every read, write and sync.
#ifndef CORVANE_DICTIONARY_FILE_SYSTEM_H_
#define CORVANE_DICTIONARY_FILE_SYSTEM_H_

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "base/store_status.h"

namespace corvane {

enum class FileCall { kOpen, kRead, kWrite, kSync, kTruncate, kRemove, kRename, kAttributes };

// Decides whether one file operation fails.
class FaultPlan {
 public:
  virtual ~FaultPlan() = default;
  // 0 lets the call on `path` run; an errno value makes it fail with that error.
  virtual int Fault(FileCall call, std::string_view path) = 0;
};

class FaultVfs;

class FileSystem {
 public:
  // The real file system; databases open through SQLite's own VFS.
  FileSystem();
  // Every call asks `plan` first; `plan` must outlive this object and every database
  // opened through it.
  explicit FileSystem(FaultPlan& plan);
  ~FileSystem();
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

  // The VFS to open databases with; nullptr for SQLite's default.
  const char* vfs_name() const;

  // Creates an empty file that nobody but the owner may read; fails when one exists.
  StoreStatus CreatePrivate(const std::filesystem::path& path) const;
  // Renames within one folder, replacing what `to` names.
  StoreStatus Rename(const std::filesystem::path& from, const std::filesystem::path& to) const;
  // Removes a file; nothing there counts as success.
  StoreStatus Remove(const std::filesystem::path& path) const;
  // Makes the file's contents, or a folder's entries, durable.
  StoreStatus SyncFile(const std::filesystem::path& path) const;
  StoreStatus SyncFolder(const std::filesystem::path& folder) const;
  // Whether this process may write the file; the error says why not.
  StoreStatus CheckWritable(const std::filesystem::path& path) const;
  // Gives `to` the permission bits of `from`, and its owner and group where the process
  // may change them (an ordinary user keeps owning the copy).
  StoreStatus CopyAttributes(const std::filesystem::path& from,
                             const std::filesystem::path& to) const;

  // The plan's verdict on a call (0 when there is no plan).
  int Fault(FileCall call, std::string_view path) const;

 private:
  FaultPlan* plan_ = nullptr;
  std::unique_ptr<FaultVfs> vfs_;
};

// `path` made absolute, as a message names a file; `path` itself when that fails.
std::string FullPathName(const std::filesystem::path& path);

// "<path>: <what>: <strerror(error)>".
std::string FileError(const std::filesystem::path& path, std::string_view what, int error);

// The file a path finally names: symbolic links followed, or the path itself when it
// names nothing (yet).
std::filesystem::path ResolvedFile(const std::filesystem::path& path);

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_FILE_SYSTEM_H_
