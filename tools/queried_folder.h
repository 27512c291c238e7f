// A dictionary folder read by the game's own code, for the queries: the index loaded and the record files
// walked exactly as the game loads and walks them, but every file opened read-only, so that a dictionary
// the user may not write answers too. A failed check of that code throws a QueryError naming the file; no
// console or printer is there. The words of a word list are walked the same way, as the files that build
// would write, held in memory.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "src/dictionary/dictionary.h"
#include "src/dictionary/dictionary_walk.h"
#include "src/dictionary/word_count_file.h"
#include "src/io/step_check.h"
#include "src/platform/held_files.h"
#include "src/platform/platform.h"
#include "src/platform/posix/files.h"
#include "tools/dictionary_words.h"

namespace slovar::tool {

// "DIR/slovar.13: no such file", "DIR/slovar.nnn: a count is not a whole number", ...
class QueryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The files of one folder, opened read-only whatever the store asks; the name of the file opened last, for
// the message of a failure. The store has one file open at a time, so that is the file of every
// operation since.
class FolderFiles final : public FileSystem {
 public:
  explicit FolderFiles(std::filesystem::path dir) : dir_(std::move(dir)) {}

  IoError Open(const char* name, OpenMode mode, FileHandle& handle) override;
  IoError ReadAt(FileHandle handle, std::uint64_t offset, std::span<std::uint8_t> into, std::size_t& got) override {
    return files_.ReadAt(handle, offset, into, got);
  }
  IoError View(FileHandle handle, std::uint64_t offset, std::size_t size, Bytes& view) override {
    return files_.View(handle, offset, size, view);
  }
  IoError Close(FileHandle handle) override { return files_.Close(handle); }

  const std::filesystem::path& last_file() const { return last_file_; }

 private:
  std::filesystem::path dir_;
  posix::Files files_;
  std::filesystem::path last_file_;
};

class QueriedFolder {
 public:
  // Loads the index.
  explicit QueriedFolder(const std::filesystem::path& dir);
  // The words of a list, as the files of a folder they were built into.
  explicit QueriedFolder(const DictionaryWords& words);
  QueriedFolder(const QueriedFolder&) = delete;
  QueriedFolder& operator=(const QueriedFolder&) = delete;

  // One walk of the game's over the record files.
  template <WalkTask Task>
  void Walk(Task& task) {
    WalkDictionary(check_, dictionary_, task);
  }

  // The checks for a step of the game's code on the folder, such as a checked division.
  StepCheck& check() { return check_; }
  const WordCountTable& word_counts() const { return dictionary_.word_counts; }
  Dictionary& dictionary() { return dictionary_; }

 private:
  // A failed step throws its QueryError.
  class FolderCheck final : public StepCheck {
   public:
    explicit FolderCheck(const QueriedFolder& folder) : folder_(folder) {}
    void Check(const std::source_location& where) override {
      if (pending_io_error != 0) Stop(pending_io_error, where);
    }
    [[noreturn]] void Stop(IoError number, const std::source_location&) override {
      throw QueryError(folder_.Describe(number));
    }

   private:
    const QueriedFolder& folder_;
  };

  std::string Describe(IoError error) const;

  std::filesystem::path dir_;
  FolderFiles folder_files_;
  HeldFiles list_files_;
  FileSystem& files_;
  FolderCheck check_{*this};
  Dictionary dictionary_{files_, check_.pending_io_error};
};

}  // namespace slovar::tool
