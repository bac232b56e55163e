// A SQLite VFS that passes every call to the default one, after asking a FileSystem's
// fault plan whether the open, read, write, truncation, sync or removal is to fail.
#ifndef CORVANE_DICTIONARY_FAULT_VFS_H_
#define CORVANE_DICTIONARY_FAULT_VFS_H_

#include <sqlite3.h>

#include <string>

namespace corvane {

class FileSystem;

class FaultVfs {
 public:
  // Registers the VFS under a name of its own; `files` must outlive it.
  explicit FaultVfs(const FileSystem& files);
  ~FaultVfs();  // unregisters it
  FaultVfs(const FaultVfs&) = delete;
  FaultVfs& operator=(const FaultVfs&) = delete;

  const char* name() const { return name_.c_str(); }
  const FileSystem& files() const { return files_; }
  sqlite3_vfs* real() const { return real_; }

 private:
  const FileSystem& files_;
  sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
  std::string name_;
};

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_FAULT_VFS_H_
