// A dictionary folder read by the game's own code outside the game, for the tool's queries and the
// challenge: the index loaded and the record files walked exactly as the game loads and walks them, but
// every file opened read-only, so that a dictionary the user may not write answers too. A failed check of
// that code throws a DictionaryError naming the file; no console or printer is there. A word list is
// walked the same way, as the files that build would write, held in memory.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "src/dictionary/dictionary.h"
#include "src/dictionary/dictionary_walk.h"
#include "src/dictionary/word_count_file.h"
#include "src/io/step_check.h"
#include "src/platform/folders.h"
#include "src/platform/platform.h"

namespace slovar {

// Whether `folder` of `disk` holds a dictionary: its index stands there.
bool HoldsDictionary(Disk& disk, const std::filesystem::path& folder);

// "DIR/slovar.13: no such file", "DIR/slovar.nnn: a count that is not a whole number", ...
class DictionaryError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The files of one folder of `files`, opened read-only whatever the store asks; the name of the file
// opened last, for the message of a failure. The store has one file open at a time, so that is the file
// of every operation since.
class FolderFiles final : public FileSystem {
 public:
  FolderFiles(FileSystem& files, std::filesystem::path dir) : files_(files), dir_(std::move(dir)) {}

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
  FileSystem& files_;
  std::filesystem::path dir_;
  std::filesystem::path last_file_;
};

class DictionaryFolder {
 public:
  // The dictionary in `dir` of `files`, its index loaded; an empty `dir` is a word list held in `files`
  // as the files of a dictionary, and named so in messages. Throws DictionaryError.
  DictionaryFolder(FileSystem& files, std::filesystem::path dir);
  DictionaryFolder(const DictionaryFolder&) = delete;
  DictionaryFolder& operator=(const DictionaryFolder&) = delete;

  // One walk of the game's over the record files.
  template <WalkTask Task>
  void Walk(Task& task) {
    WalkDictionary(check_, dictionary_, task);
  }

  // The whole text of the file `name` of the folder, at most `limit` bytes of it; none when there is no such
  // file. Throws DictionaryError when it cannot be read.
  std::optional<std::string> ReadText(const char* name, std::size_t limit);

  // The checks for a step of the game's code on the folder, such as a checked division.
  StepCheck& check() { return check_; }
  const WordCountTable& word_counts() const { return dictionary_.word_counts; }
  Dictionary& dictionary() { return dictionary_; }

 private:
  // A failed step throws its DictionaryError.
  class FolderCheck final : public StepCheck {
   public:
    explicit FolderCheck(const DictionaryFolder& folder) : folder_(folder) {}
    void Check(const std::source_location& where) override {
      if (pending_io_error != 0) Stop(pending_io_error, where);
    }
    [[noreturn]] void Stop(IoError number, const std::source_location&) override {
      throw DictionaryError(folder_.Describe(number));
    }

   private:
    const DictionaryFolder& folder_;
  };

  std::string Describe(IoError error) const;

  std::filesystem::path dir_;
  FolderFiles folder_files_;
  FolderCheck check_{*this};
  Dictionary dictionary_{folder_files_, check_.pending_io_error};
};

}  // namespace slovar
