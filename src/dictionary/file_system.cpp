/*
 * Carries out the storage layer's file operations with POSIX calls and turns each failure into a
 * StoreStatus that names the path and the system's reason. Each operation asks Fault first, and a
 * nonzero errno from the plan takes the place of the real call but goes through the same error
 * message. With a plan, the object also owns a FaultVfs that refers back to it, so database files
 * obey the same plan. No operation syncs on behalf of another: a caller that needs a new or
 * renamed file to last calls SyncFile and SyncFolder itself.
 */
#include "dictionary/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "dictionary/fault_vfs.h"

namespace corvane {
namespace {

// Opens a descriptor only to call fsync, which flushes the file's data whichever descriptor wrote
// it.
StoreStatus SyncDescriptor(const std::filesystem::path& path, int flags, const char* what) {
  const int fd = open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return StoreStatus::Error(FileError(path, what, errno));
  const int rc = fsync(fd);
  // Saved before close, which may overwrite errno.
  const int error = errno;
  close(fd);
  return rc == 0 ? StoreStatus::Ok() : StoreStatus::Error(FileError(path, what, error));
}

}  // namespace

std::string FullPathName(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(path, ec);
  return ec ? path.string() : full.string();
}

// Takes the errno as a value, so building the message cannot disturb it. EEXIST might give
// "/a/b.db: cannot be created: File exists".
std::string FileError(const std::filesystem::path& path, std::string_view what, int error) {
  std::string message = path.string();
  message += ": ";
  message += what;
  message += ": ";
  message += std::strerror(error);
  return message;
}

std::filesystem::path ResolvedFile(const std::filesystem::path& path) {
  std::error_code ec;
  // canonical fails unless the whole path exists, hence the fallback for a file still to be
  // created.
  std::filesystem::path resolved = std::filesystem::canonical(path, ec);
  return ec ? path : resolved;
}

FileSystem::FileSystem() = default;

// `plan_` is declared before `vfs_` and so is set first; the FaultVfs only keeps the reference to
// this unfinished object.
FileSystem::FileSystem(FaultPlan& plan) : plan_(&plan), vfs_(std::make_unique<FaultVfs>(*this)) {}

// Defined here because destroying the unique_ptr needs the complete FaultVfs, which the header
// only declares.
FileSystem::~FileSystem() = default;

const char* FileSystem::vfs_name() const { return vfs_ ? vfs_->name() : nullptr; }

int FileSystem::Fault(FileCall call, std::string_view path) const {
  return plan_ != nullptr ? plan_->Fault(call, path) : 0;
}

StoreStatus FileSystem::CreatePrivate(const std::filesystem::path& path) const {
  if (int error = Fault(FileCall::kOpen, path.native()); error != 0) {
    return StoreStatus::Error(FileError(path, "cannot be created", error));
  }
  // O_EXCL makes the test for an existing file and the creation one step, so two processes cannot
  // both succeed; it also refuses a symbolic link at that name.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return StoreStatus::Error(FileError(path, "cannot be created", errno));
  close(fd);
  return StoreStatus::Ok();
}

StoreStatus FileSystem::Rename(const std::filesystem::path& from,
                               const std::filesystem::path& to) const {
  // The plan is asked about the old name, while the error names the file that was to be replaced.
  int error = Fault(FileCall::kRename, from.native());
  if (error == 0 && std::rename(from.c_str(), to.c_str()) != 0) error = errno;
  if (error != 0) {
    return StoreStatus::Error(FileError(to, "cannot be replaced by " + from.string(), error));
  }
  return StoreStatus::Ok();
}

StoreStatus FileSystem::Remove(const std::filesystem::path& path) const {
  int error = Fault(FileCall::kRemove, path.native());
  if (error == 0 && unlink(path.c_str()) != 0 && errno != ENOENT) error = errno;
  if (error != 0) return StoreStatus::Error(FileError(path, "cannot be removed", error));
  return StoreStatus::Ok();
}

StoreStatus FileSystem::SyncFile(const std::filesystem::path& path) const {
  if (int error = Fault(FileCall::kSync, path.native()); error != 0) {
    return StoreStatus::Error(FileError(path, "cannot be made durable", error));
  }
  return SyncDescriptor(path, O_RDONLY, "cannot be made durable");
}

StoreStatus FileSystem::SyncFolder(const std::filesystem::path& folder) const {
  if (int error = Fault(FileCall::kSync, folder.native()); error != 0) {
    return StoreStatus::Error(FileError(folder, "cannot be made durable", error));
  }
  // O_DIRECTORY makes the open fail with ENOTDIR when the path is no folder.
  return SyncDescriptor(folder, O_RDONLY | O_DIRECTORY, "cannot be made durable");
}

StoreStatus FileSystem::CheckWritable(const std::filesystem::path& path) const {
  int error = Fault(FileCall::kAttributes, path.native());
  // The effective user decides, as it will when the file is opened for writing.
  if (error == 0 && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) error = errno;
  if (error != 0) return StoreStatus::Error(FileError(path, "may not be written", error));
  return StoreStatus::Ok();
}

StoreStatus FileSystem::CopyAttributes(const std::filesystem::path& from,
                                       const std::filesystem::path& to) const {
  struct stat original {};
  // Asked once, under the name of the copy, for the reading and both changes together.
  int error = Fault(FileCall::kAttributes, to.native());
  if (error == 0 && stat(from.c_str(), &original) != 0) error = errno;
  if (error != 0) return StoreStatus::Error(FileError(from, "cannot be read", error));
  // The owner first: changing it may clear the set-id bits that the mode then restores.
  // Only root may give a file away; an ordinary user still keeps the group where allowed.
  if (chown(to.c_str(), original.st_uid, original.st_gid) != 0) {
    // An owner of -1 leaves the owner alone and changes the group only. EPERM is accepted here, so
    // the copy then keeps the group it has; other errors are reported.
    if (chown(to.c_str(), static_cast<uid_t>(-1), original.st_gid) != 0 && errno != EPERM) {
      return StoreStatus::Error(FileError(to, "cannot be given its owner", errno));
    }
  }
  // The mask drops the file type and keeps permissions, set-id and sticky bits: 0100640 becomes
  // 0640.
  if (chmod(to.c_str(), original.st_mode & 07777) != 0) {
    return StoreStatus::Error(FileError(to, "cannot be given its permissions", errno));
  }
  return StoreStatus::Ok();
}

}  // namespace corvane
