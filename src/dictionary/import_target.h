// Where an import writes. Extending a dictionary: the dictionary itself, in one write
// transaction held from Open to Commit. A new pair, or a replacement: a new file beside
// the dictionary, renamed into its place by Commit. Either way an import is all or
// nothing: until Commit no reader sees a change, and a failure, an abandoned import or
// a killed process leaves the dictionary as it was (and no file where there was none).
#ifndef CORVANE_DICTIONARY_IMPORT_TARGET_H_
#define CORVANE_DICTIONARY_IMPORT_TARGET_H_

#include <filesystem>
#include <string_view>

#include "base/store_status.h"
#include "dictionary/dictionary_database.h"
#include "dictionary/file_system.h"

namespace corvane {

// The file a new dictionary for `dictionary` is built in: "engger.dic.import" beside
// the file the path finally names.
std::filesystem::path BuildFilePath(const std::filesystem::path& dictionary);

class ImportTarget {
 public:
  ImportTarget() = default;
  // Works through `files`, which must outlive it.
  explicit ImportTarget(const FileSystem& files) : files_(&files), db_(files), lock_(files) {}
  ~ImportTarget();  // abandons what Commit did not finish
  ImportTarget(const ImportTarget&) = delete;
  ImportTarget& operator=(const ImportTarget&) = delete;

  // Gets ready to import into `dictionary`: a file that is no dictionary is refused and
  // left alone; with `replace`, or when there is no file, a new one is started. The
  // write lock of the dictionary is taken now and held to the end; another import or
  // program writing it makes this fail as busy.
  StoreStatus Open(const std::filesystem::path& dictionary, bool replace);

  // The database to write the rows into, inside the transaction Commit ends.
  DictionaryDatabase& database() { return db_; }
  // True when the rows go into the existing dictionary.
  bool extending() const { return extending_; }

  // Makes the import the dictionary: commits it, or renames the finished new file into
  // place (keeping a replaced file's permissions and owner) and makes that durable.
  StoreStatus Commit();

 private:
  void Abandon();

  FileSystem own_files_;
  const FileSystem* files_ = &own_files_;
  DictionaryDatabase db_{*files_};
  DictionaryDatabase lock_{*files_};  // holds a replaced dictionary's write lock
  std::filesystem::path dictionary_;  // the file the dictionary's path finally names
  std::filesystem::path build_;       // empty when extending
  bool replacing_ = false;
  bool extending_ = false;
  bool open_ = false;
};

}  // namespace corvane

#endif  // CORVANE_DICTIONARY_IMPORT_TARGET_H_
