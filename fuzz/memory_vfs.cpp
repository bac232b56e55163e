/*
 * Serves SQLite's file operations from byte strings kept in one process-wide map keyed by full
 * path. Open joins a handle to a shared string, and the read, write, truncate and size calls then
 * work on that string directly. Handle and map share ownership, so a file deleted or replaced
 * while open keeps its old bytes for that handle. Time, randomness and library loading go on to
 * the VFS that was the default before, which UseMemoryFiles looks up; it must run before a
 * database is opened. PutMemoryFile works on the map alone and does not need the VFS registered.
 */
#include "memory_vfs.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace corvane::fuzz {
namespace {

// The bytes of every named file; a file open without a name has bytes of its own.
std::map<std::string, std::shared_ptr<std::string>, std::less<>>& Files() {
  // Never destroyed, so a database closed while the process exits still finds the map.
  static auto* files = new std::map<std::string, std::shared_ptr<std::string>, std::less<>>();
  return *files;
}

// The default VFS before this one was registered; non-null also marks the registration as done.
sqlite3_vfs* real_vfs = nullptr;

// SQLite allocates szOsFile bytes for this and runs no constructor or destructor, hence the raw
// pointer: Open creates the shared_ptr and Close deletes it.
struct MemoryFile {
  sqlite3_file base;  // first, as SQLite requires
  std::shared_ptr<std::string>* bytes;
};

std::string& BytesOf(sqlite3_file* file) { return **reinterpret_cast<MemoryFile*>(file)->bytes; }

// Drops the handle's share of the bytes; a named file stays in the map and can be opened again.
int Close(sqlite3_file* file) {
  delete reinterpret_cast<MemoryFile*>(file)->bytes;
  return SQLITE_OK;
}

int Read(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
  const std::string& bytes = BytesOf(file);
  const auto size = static_cast<sqlite3_int64>(bytes.size());
  // SQLite relies on the unread rest of the buffer being zeroed: 100 bytes asked at offset 4050 of
  // a 4096-byte file copy 46, clear 54 and report a short read.
  const sqlite3_int64 got = offset >= size ? 0 : std::min<sqlite3_int64>(amount, size - offset);
  if (got > 0) std::memcpy(out, bytes.data() + offset, static_cast<size_t>(got));
  if (got == amount) return SQLITE_OK;
  std::memset(static_cast<char*>(out) + got, 0, static_cast<size_t>(amount - got));
  return SQLITE_IOERR_SHORT_READ;
}

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  std::string& bytes = BytesOf(file);
  // Writing beyond the end fills the gap with zeros: 10 bytes at offset 20 of an empty file make
  // it 30 long.
  const auto end = static_cast<size_t>(offset) + static_cast<size_t>(amount);
  if (bytes.size() < end) bytes.resize(end);
  std::memcpy(bytes.data() + offset, data, static_cast<size_t>(amount));
  return SQLITE_OK;
}

// Only shrinks; a size beyond the end leaves the file as it is.
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  std::string& bytes = BytesOf(file);
  if (bytes.size() > static_cast<size_t>(size)) bytes.resize(static_cast<size_t>(size));
  return SQLITE_OK;
}

int Sync(sqlite3_file*, int) { return SQLITE_OK; }

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  *size = static_cast<sqlite3_int64>(BytesOf(file).size());
  return SQLITE_OK;
}

// Keeps no lock state, so it serves as xUnlock too, and connections to one file do not exclude
// each other.
int Lock(sqlite3_file*, int) { return SQLITE_OK; }
int CheckReservedLock(sqlite3_file*, int* reserved) {
  *reserved = 0;
  return SQLITE_OK;
}
// Tells SQLite that the request is not handled here, which it does not take as a failure.
int FileControl(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
int SectorSize(sqlite3_file*) { return 4096; }
int DeviceCharacteristics(sqlite3_file*) { return 0; }

// Version 1: no shared memory, so no WAL; the dictionaries use a rollback journal.
sqlite3_io_methods Methods() {
  sqlite3_io_methods methods{};
  methods.iVersion = 1;
  methods.xClose = Close;
  methods.xRead = Read;
  methods.xWrite = Write;
  methods.xTruncate = Truncate;
  methods.xSync = Sync;
  methods.xFileSize = FileSize;
  methods.xLock = Lock;
  methods.xUnlock = Lock;
  methods.xCheckReservedLock = CheckReservedLock;
  methods.xFileControl = FileControl;
  methods.xSectorSize = SectorSize;
  methods.xDeviceCharacteristics = DeviceCharacteristics;
  return methods;
}
const sqlite3_io_methods kMethods = Methods();

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* out_flags) {
  // SQLite calls xClose even after a failed open unless pMethods is null, so it is set only once
  // bytes is.
  file->pMethods = nullptr;
  std::shared_ptr<std::string> bytes;
  if (name == nullptr) {
    bytes = std::make_shared<std::string>();
  } else if (auto found = Files().find(name); found != Files().end()) {
    bytes = found->second;
  } else if (flags & SQLITE_OPEN_CREATE) {
    bytes = Files()[name] = std::make_shared<std::string>();
  } else {
    return SQLITE_CANTOPEN;
  }
  auto* memory = reinterpret_cast<MemoryFile*>(file);
  memory->bytes = new std::shared_ptr<std::string>(std::move(bytes));
  file->pMethods = &kMethods;
  if (out_flags != nullptr) *out_flags = flags;
  return SQLITE_OK;
}

int Delete(sqlite3_vfs*, const char* name, int) {
  Files().erase(std::string(name));
  return SQLITE_OK;
}

// The flags are ignored: a file in the map counts as readable and writable.
int Access(sqlite3_vfs*, const char* name, int, int* result) {
  *result = Files().count(std::string(name)) != 0;
  return SQLITE_OK;
}

// The result is the key for Open, Access and Delete, so it has to equal the path given to
// PutMemoryFile; dots in it are not resolved.
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  std::string full = name;
  if (full.empty() || full.front() != '/') full = (std::filesystem::current_path() / full).string();
  // The terminating NUL counts: a size of 512 takes at most 511 characters.
  if (full.size() + 1 > static_cast<size_t>(size)) return SQLITE_CANTOPEN;
  std::memcpy(out, full.c_str(), full.size() + 1);
  return SQLITE_OK;
}

void* DlOpen(sqlite3_vfs*, const char* name) { return real_vfs->xDlOpen(real_vfs, name); }
void DlError(sqlite3_vfs*, int size, char* out) { real_vfs->xDlError(real_vfs, size, out); }
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
  return real_vfs->xDlSym(real_vfs, handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle) { real_vfs->xDlClose(real_vfs, handle); }
int Randomness(sqlite3_vfs*, int size, char* out) {
  return real_vfs->xRandomness(real_vfs, size, out);
}
int Sleep(sqlite3_vfs*, int microseconds) { return real_vfs->xSleep(real_vfs, microseconds); }
int CurrentTime(sqlite3_vfs*, double* now) { return real_vfs->xCurrentTime(real_vfs, now); }
int GetLastError(sqlite3_vfs*, int size, char* out) {
  return real_vfs->xGetLastError(real_vfs, size, out);
}
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* now) {
  return real_vfs->xCurrentTimeInt64(real_vfs, now);
}

}  // namespace

void UseMemoryFiles() {
  static sqlite3_vfs vfs{};
  if (real_vfs != nullptr) return;
  // Must precede the registration below: afterwards a null name would find this VFS, and the
  // forwarding calls would call themselves.
  real_vfs = sqlite3_vfs_find(nullptr);
  vfs.iVersion = 2;
  vfs.szOsFile = sizeof(MemoryFile);
  vfs.mxPathname = real_vfs->mxPathname;
  vfs.zName = "corvane-fuzz-memory";
  vfs.xOpen = Open;
  vfs.xDelete = Delete;
  vfs.xAccess = Access;
  vfs.xFullPathname = FullPathname;
  vfs.xDlOpen = DlOpen;
  vfs.xDlError = DlError;
  vfs.xDlSym = DlSym;
  vfs.xDlClose = DlClose;
  vfs.xRandomness = Randomness;
  vfs.xSleep = Sleep;
  vfs.xCurrentTime = CurrentTime;
  vfs.xGetLastError = GetLastError;
  vfs.xCurrentTimeInt64 = CurrentTimeInt64;
  // SQLite keeps the pointer, hence the static struct; the 1 makes it the default.
  sqlite3_vfs_register(&vfs, 1);
}

void PutMemoryFile(const std::filesystem::path& path, std::string_view bytes) {
  const std::string name = path.string();
  auto& files = Files();
  // Names with this prefix lie together in the sorted map, so the walk ends at the first other
  // name. For /x/a.db it drops /x/a.db and /x/a.db-journal.
  for (auto it = files.lower_bound(name); it != files.end() && it->first.starts_with(name);) {
    it = files.erase(it);
  }
  files[name] = std::make_shared<std::string>(bytes);
}

}  // namespace corvane::fuzz
