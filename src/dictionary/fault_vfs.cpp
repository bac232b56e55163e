/*
 * Stands between SQLite and its default VFS: opens, reads, writes, truncations, syncs and removals
 * first ask the FileSystem for a fault, and a nonzero answer becomes a SQLite error code without
 * the real call being made. The constructor registers a sqlite3_vfs whose pAppData leads each
 * callback back to its FaultVfs. Open places a FaultFile header before the default VFS's file in
 * the block SQLite allocates, and the file callbacks step from that header to the real file.
 * Databases opened through it must be closed before the FaultVfs goes.
 */
#include "dictionary/fault_vfs.h"

#include <cerrno>
#include <cstdint>

#include "dictionary/file_system.h"

namespace corvane {
namespace {

// The wrapper's file: its own header, then the default VFS's file.
struct FaultFile {
  // Must stay the first member: SQLite hands back a sqlite3_file pointer, which AsFault casts to
  // the whole header.
  sqlite3_file base;
  const FileSystem* files;
  const char* name;  // SQLite keeps the name alive while the file is open
  // Points into the same allocation, just past the header, so it is never freed on its own.
  sqlite3_file* real;
};
// Rounded up to a multiple of 16 so that the real file behind the header stays aligned: a header
// of 32 bytes stays 32, one of 40 would take 48.
constexpr int kHeaderSize = static_cast<int>((sizeof(FaultFile) + 15) / 16 * 16);

const FaultVfs& Owner(sqlite3_vfs* vfs) { return *static_cast<const FaultVfs*>(vfs->pAppData); }
sqlite3_vfs* Real(sqlite3_vfs* vfs) { return Owner(vfs).real(); }
FaultFile* AsFault(sqlite3_file* file) { return reinterpret_cast<FaultFile*>(file); }
sqlite3_file* RealFile(sqlite3_file* file) { return AsFault(file)->real; }

int Ask(sqlite3_file* file, FileCall call) {
  FaultFile* f = AsFault(file);
  return f->files->Fault(call, f->name);
}

// Asks for no fault; the header owns nothing, so closing the real file is all there is to do.
int Close(sqlite3_file* file) {
  sqlite3_file* real = RealFile(file);
  return real->pMethods->xClose(real);
}

int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  if (Ask(file, FileCall::kRead) != 0) return SQLITE_IOERR_READ;
  sqlite3_file* real = RealFile(file);
  return real->pMethods->xRead(real, buffer, amount, offset);
}

int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  if (int error = Ask(file, FileCall::kWrite); error != 0) {
    // A full disk keeps its own code because SQLite reports it apart from I/O errors; any other
    // errno, such as EIO, becomes SQLITE_IOERR_WRITE.
    return error == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE;
  }
  sqlite3_file* real = RealFile(file);
  return real->pMethods->xWrite(real, buffer, amount, offset);
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  if (Ask(file, FileCall::kTruncate) != 0) return SQLITE_IOERR_TRUNCATE;
  sqlite3_file* real = RealFile(file);
  return real->pMethods->xTruncate(real, size);
}

int Sync(sqlite3_file* file, int flags) {
  if (Ask(file, FileCall::kSync) != 0) return SQLITE_IOERR_FSYNC;
  sqlite3_file* real = RealFile(file);
  return real->pMethods->xSync(real, flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  sqlite3_file* real = RealFile(file);
  return real->pMethods->xFileSize(real, size);
}

// Locks are taken by the real file, so connections through the wrapper and through the default VFS
// still exclude each other.
int Lock(sqlite3_file* file, int level) {
  sqlite3_file* real = RealFile(file);
  return real->pMethods->xLock(real, level);
}

int Unlock(sqlite3_file* file, int level) {
  sqlite3_file* real = RealFile(file);
  return real->pMethods->xUnlock(real, level);
}

int CheckReservedLock(sqlite3_file* file, int* reserved) {
  sqlite3_file* real = RealFile(file);
  return real->pMethods->xCheckReservedLock(real, reserved);
}

int FileControl(sqlite3_file* file, int op, void* argument) {
  sqlite3_file* real = RealFile(file);
  return real->pMethods->xFileControl(real, op, argument);
}

int SectorSize(sqlite3_file* file) {
  sqlite3_file* real = RealFile(file);
  return real->pMethods->xSectorSize(real);
}

int DeviceCharacteristics(sqlite3_file* file) {
  sqlite3_file* real = RealFile(file);
  return real->pMethods->xDeviceCharacteristics(real);
}

// Version 1: no shared memory (dictionaries keep a rollback journal) and no memory
// mapping, so that every read of the file comes through Read.
sqlite3_io_methods Methods() {
  sqlite3_io_methods methods{};
  // SQLite reads the version before using later members, so the shared memory and mapping pointers
  // may stay null.
  methods.iVersion = 1;
  methods.xClose = Close;
  methods.xRead = Read;
  methods.xWrite = Write;
  methods.xTruncate = Truncate;
  methods.xSync = Sync;
  methods.xFileSize = FileSize;
  methods.xLock = Lock;
  methods.xUnlock = Unlock;
  methods.xCheckReservedLock = CheckReservedLock;
  methods.xFileControl = FileControl;
  methods.xSectorSize = SectorSize;
  methods.xDeviceCharacteristics = DeviceCharacteristics;
  return methods;
}
const sqlite3_io_methods kMethods = Methods();

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* out_flags) {
  FaultFile* f = AsFault(file);
  // SQLite calls xClose after a failed open only if pMethods is set; null here means an injected
  // failure leaves nothing to close.
  f->base.pMethods = nullptr;
  f->files = &Owner(vfs).files();
  // SQLite passes a null name for temporary files. The plan then sees an empty path, while the
  // real VFS still gets the null.
  f->name = name != nullptr ? name : "";
  f->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kHeaderSize);
  if (f->files->Fault(FileCall::kOpen, f->name) != 0) return SQLITE_CANTOPEN;
  const int rc = Real(vfs)->xOpen(Real(vfs), name, f->real, flags, out_flags);
  // A failed open may still leave the real file with methods, which obliges SQLite to close it;
  // installing the table lets that close get through.
  if (rc == SQLITE_OK || f->real->pMethods != nullptr) f->base.pMethods = &kMethods;
  return rc;
}

int Delete(sqlite3_vfs* vfs, const char* name, int sync_folder) {
  if (Owner(vfs).files().Fault(FileCall::kRemove, name) != 0) return SQLITE_IOERR_DELETE;
  return Real(vfs)->xDelete(Real(vfs), name, sync_folder);
}

int Access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
  // The default VFS gets its own sqlite3_vfs, not the wrapper's, since it looks up its private
  // data there.
  return Real(vfs)->xAccess(Real(vfs), name, flags, result);
}

int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
  return Real(vfs)->xFullPathname(Real(vfs), name, size, out);
}

void* DlOpen(sqlite3_vfs* vfs, const char* name) { return Real(vfs)->xDlOpen(Real(vfs), name); }
void DlError(sqlite3_vfs* vfs, int size, char* out) { Real(vfs)->xDlError(Real(vfs), size, out); }
void (*DlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void) {
  return Real(vfs)->xDlSym(Real(vfs), handle, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* handle) { Real(vfs)->xDlClose(Real(vfs), handle); }

int Randomness(sqlite3_vfs* vfs, int size, char* out) {
  return Real(vfs)->xRandomness(Real(vfs), size, out);
}

int Sleep(sqlite3_vfs* vfs, int microseconds) {
  return Real(vfs)->xSleep(Real(vfs), microseconds);
}

int CurrentTime(sqlite3_vfs* vfs, double* now) { return Real(vfs)->xCurrentTime(Real(vfs), now); }

int GetLastError(sqlite3_vfs* vfs, int size, char* out) {
  return Real(vfs)->xGetLastError(Real(vfs), size, out);
}

int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* now) {
  return Real(vfs)->xCurrentTimeInt64(Real(vfs), now);
}

}  // namespace

FaultVfs::FaultVfs(const FileSystem& files) : files_(files), real_(sqlite3_vfs_find(nullptr)) {
  // The address keeps names apart among objects alive together. The name must be complete before
  // zName takes its pointer, and must not change afterwards.
  name_ = "corvane-faults-" + std::to_string(reinterpret_cast<uintptr_t>(this));
  // Version 2 adds xCurrentTimeInt64; the system call hooks of version 3 are not offered.
  vfs_.iVersion = 2;
  // SQLite allocates this many bytes per open file: with a header of 32 and a real file of 120,
  // 152.
  vfs_.szOsFile = kHeaderSize + real_->szOsFile;
  vfs_.mxPathname = real_->mxPathname;
  vfs_.zName = name_.c_str();
  vfs_.pAppData = this;
  vfs_.xOpen = Open;
  vfs_.xDelete = Delete;
  vfs_.xAccess = Access;
  vfs_.xFullPathname = FullPathname;
  vfs_.xDlOpen = DlOpen;
  vfs_.xDlError = DlError;
  vfs_.xDlSym = DlSym;
  vfs_.xDlClose = DlClose;
  vfs_.xRandomness = Randomness;
  vfs_.xSleep = Sleep;
  vfs_.xCurrentTime = CurrentTime;
  vfs_.xGetLastError = GetLastError;
  vfs_.xCurrentTimeInt64 = CurrentTimeInt64;
  // The 0 keeps the default VFS the default, so only databases opened with this name pass through
  // the wrapper.
  sqlite3_vfs_register(&vfs_, 0);
}

FaultVfs::~FaultVfs() { sqlite3_vfs_unregister(&vfs_); }

}  // namespace corvane
