#include "tools/dictionary_writer.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "src/dictionary/dictionary_format.h"
#include "tools/build_lock.h"
#include "tools/dictionary_file_names.h"
#include "tools/file_error.h"
#include "tools/make_folder.h"
#include "tools/synced_files.h"
#include "tools/word_count_index.h"
#include "tools/word_record.h"

namespace fs = std::filesystem;

namespace slovar::tool {
namespace {

constexpr std::size_t kRecordsABlock = 4096;

void RemoveIfThere(const fs::path& file) {
  if (unlink(file.c_str()) != 0 && errno != ENOENT) ThrowFileError(file);
}

// The staging folders of builds that died: with the lock held, no other build is running. Only the
// names a build writes are removed, and a folder that holds anything else, or that is a link, stays as
// it is: it is no danger to the dictionary, whatever it holds.
void RemoveDeadStagings(const fs::path& dir) {
  for (const std::string& staging : StagingFoldersIn(dir)) {
    const fs::path folder = dir / staging;
    std::error_code error;
    if (fs::symlink_status(folder, error).type() != fs::file_type::directory) continue;
    for (const std::string& name : DictionaryFileNames()) unlink((folder / name).c_str());
    rmdir(folder.c_str());
  }
}

// The new files of a dictionary in a staging folder of this build's own, and the switch from the old
// files to them. Those not in place when the work stops early are removed, with the folder.
class StagedDictionary {
 public:
  explicit StagedDictionary(fs::path dir) : dir_(std::move(dir)), folder_(dir_), staging_(MakeStagingFolder(dir_)) {}
  StagedDictionary(const StagedDictionary&) = delete;
  StagedDictionary& operator=(const StagedDictionary&) = delete;
  ~StagedDictionary() {
    for (std::size_t k = placed_; k < staged_.size(); ++k) unlink(Staged(staged_[k]).c_str());
    rmdir(staging_.c_str());
  }

  // Writes the file `name` in the staging folder, as `write` fills it, and syncs it.
  void Stage(const std::string& name, const std::function<void(NewFile&)>& write) {
    NewFile file(Staged(name));
    staged_.push_back(name);
    write(file);
    file.Finish();
  }

  // Puts the staged files in place of the old ones, in the order staged. The file staged last is the
  // index, which vouches for the others: its old version goes first, and until the new one is in place
  // the folder has no index, which the game refuses (error 2) rather than read new records with old
  // counts.
  void ReplaceOld() {
    RemoveIfThere(dir_ / staged_.back());
    try {
      folder_.Sync();
      for (; placed_ + 1 < staged_.size(); ++placed_) Rename(staged_[placed_]);
      // The records are in place on the disk before the index that counts them.
      folder_.Sync();
      Rename(staged_[placed_]);
      ++placed_;
    } catch (const std::system_error& error) {
      throw std::runtime_error(std::string(error.what()) + "; the dictionary in " + dir_.string() +
                               " is incomplete now, and running build again repairs it");
    }
    // The new dictionary is whole; should the disk lose the last rename, the folder has no index.
    folder_.Sync();
  }

 private:
  static fs::path MakeStagingFolder(const fs::path& dir) {
    std::string name = (dir / kStagingFolderPrefix).string() + "XXXXXX";
    if (mkdtemp(name.data()) == nullptr) ThrowFileError(name);
    return name;
  }

  fs::path Staged(const std::string& name) const { return staging_ / name; }

  void Rename(const std::string& name) const {
    const fs::path from = Staged(name);
    const fs::path to = dir_ / name;
    if (rename(from.c_str(), to.c_str()) != 0) {
      const int error = errno;
      throw std::system_error(error, std::generic_category(), from.string() + " to " + to.string());
    }
  }

  fs::path dir_;
  SyncedFolder folder_;
  fs::path staging_;
  std::vector<std::string> staged_;
  std::size_t placed_ = 0;
};

// A block of records at a time, so that no file is ever held whole in memory.
void WriteRecords(const std::vector<std::string>& words, NewFile& file) {
  std::string block;
  for (std::size_t first = 0; first < words.size(); first += kRecordsABlock) {
    const std::size_t count = std::min(kRecordsABlock, words.size() - first);
    block.resize(count * kRecordSize);
    for (std::size_t k = 0; k < count; ++k) {
      EncodeRecord(words[first + k], RecordBytes(block.data() + k * kRecordSize, kRecordSize));
    }
    file.Write(block);
  }
}

}  // namespace

void WriteDictionary(const DictionaryWords& words, const fs::path& dir, const std::function<void()>& on_wait) {
  MakeFolder(dir);
  const BuildLock lock(dir, on_wait);
  RemoveDeadStagings(dir);
  StagedDictionary dictionary(dir);
  const auto names = DictionaryFileNames();
  WordCounts counts{};
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    const std::vector<std::string>& of_length = words.OfLength(n);
    counts[n] = static_cast<std::uint32_t>(of_length.size());
    dictionary.Stage(names[n - kFirstLengthIndex], [&](NewFile& file) { WriteRecords(of_length, file); });
  }
  dictionary.Stage(names.back(), [&](NewFile& file) { file.Write(FormatWordCounts(counts)); });
  dictionary.ReplaceOld();
}

}  // namespace slovar::tool
