#include "src/dictbuild/dictionary_writer.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "src/dictbuild/build_files.h"
#include "src/dictionary/dictionary_format.h"
#include "src/dictionary/word_count_index.h"
#include "src/dictionary/word_record.h"

namespace fs = std::filesystem;

namespace slovar {
namespace {

constexpr std::size_t kRecordsABlock = 4096;

// Runs `step`, which may fail for a reason that does not matter to the dictionary: leftovers that stay.
template <typename Step>
void Tidying(Step&& step) {
  try {
    step();
  } catch (const std::system_error&) {
  }
}

// The staging folders of builds that died: with the lock held, no other build is running. Only the
// names a build writes are removed, and a folder that holds anything else stays as it is: it is no danger
// to the dictionary, whatever it holds. What cannot be entered, a link, a file or another user's folder,
// is left alone: in a shared folder its name can be anyone's.
void RemoveDeadStagings(Folder& dir) {
  for (const std::string& staging : StagingFoldersIn(dir)) {
    std::unique_ptr<Folder> folder;
    Tidying([&] { folder = dir.Enter(staging); });
    if (!folder) continue;
    for (const FileName& name : DictionaryFileNames()) Tidying([&] { folder->Remove(name.data()); });
    Tidying([&] { folder->Remove(kDayListFileName); });
    Tidying([&] { dir.RemoveFolder(staging); });
  }
}

// The new files of a dictionary in a staging folder of this build's own, and the switch from the old
// files to them. Those not in place when the work stops early are removed, with the folder.
class StagedDictionary {
 public:
  // `dir` is the folder of `path`, the name it was given for messages.
  StagedDictionary(Folder& dir, fs::path path)
      : dir_(dir),
        path_(std::move(path)),
        staging_name_(dir.MakeUniqueFolder(kStagingFolderPrefix)),
        staging_(EnterStaging()) {}
  StagedDictionary(const StagedDictionary&) = delete;
  StagedDictionary& operator=(const StagedDictionary&) = delete;
  ~StagedDictionary() {
    for (std::size_t k = placed_; k < staged_.size(); ++k) Tidying([&] { staging_->Remove(staged_[k]); });
    Tidying([&] { dir_.RemoveFolder(staging_name_); });
  }

  // Writes the file `name` in the staging folder, as `fill` fills it, and syncs it.
  void Stage(const std::string& name, const std::function<void(NewFile&)>& fill) {
    const std::unique_ptr<NewFile> file = staging_->Create(name);
    staged_.push_back(name);
    fill(*file);
    file->Finish();
  }

  // Puts the staged files in place of the old ones, in the order staged. The file staged last is the
  // index, which vouches for the others: its old version goes first, and until the new one is in place
  // the folder has no index, which the game refuses (error 2) rather than read new records with old
  // counts.
  void ReplaceOld() {
    dir_.Remove(staged_.back());
    try {
      // A list of the words of the day that the new dictionary does not bring is no part of it.
      if (std::find(staged_.begin(), staged_.end(), kDayListFileName) == staged_.end()) dir_.Remove(kDayListFileName);
      dir_.Sync();
      for (; placed_ + 1 < staged_.size(); ++placed_) staging_->MoveTo(staged_[placed_], dir_);
      // The records are in place on the disk before the index that counts them.
      dir_.Sync();
      staging_->MoveTo(staged_[placed_], dir_);
      ++placed_;
    } catch (const std::system_error& error) {
      throw std::runtime_error(std::string(error.what()) + "; the dictionary in " + path_.string() +
                               " is incomplete now, and running build again repairs it");
    }
    // The new dictionary is whole; should the disk lose the last rename, the folder has no index.
    dir_.Sync();
  }

 private:
  // The folder just made; should it not be entered, it goes again.
  std::unique_ptr<Folder> EnterStaging() {
    try {
      return dir_.Enter(staging_name_);
    } catch (...) {
      Tidying([&] { dir_.RemoveFolder(staging_name_); });
      throw;
    }
  }

  Folder& dir_;
  fs::path path_;
  std::string staging_name_;
  std::unique_ptr<Folder> staging_;
  std::vector<std::string> staged_;
  std::size_t placed_ = 0;
};

// A block of records at a time, so that no file is ever held whole in memory.
template <typename Take>
void ForEachBlockOfRecords(const std::vector<std::string>& words, Take&& take) {
  std::string block;
  for (std::size_t first = 0; first < words.size(); first += kRecordsABlock) {
    const std::size_t count = std::min(kRecordsABlock, words.size() - first);
    block.resize(count * kRecordSize);
    for (std::size_t k = 0; k < count; ++k) {
      EncodeRecord(words[first + k], RecordBytes(block.data() + k * kRecordSize, kRecordSize));
    }
    take(block);
  }
}

WordCounts CountsOf(const DictionaryWords& words) {
  WordCounts counts{};
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    counts[n] = static_cast<std::uint32_t>(words.OfLength(n).size());
  }
  return counts;
}

}  // namespace

void WriteDictionary(const DictionaryWords& words, Disk& disk, const fs::path& path,
                     const std::function<void()>& on_wait, const std::optional<std::string>& day_list) {
  disk.MakeFolders(path);
  const std::unique_ptr<Folder> dir = disk.OpenFolder(path);
  const std::unique_ptr<FolderLock> lock = dir->Lock(kBuildLockName, on_wait);
  RemoveDeadStagings(*dir);
  StagedDictionary dictionary(*dir, path);
  const auto names = DictionaryFileNames();
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    dictionary.Stage(names[n - kFirstLengthIndex].data(), [&](NewFile& file) {
      ForEachBlockOfRecords(words.OfLength(n), [&](const std::string& block) { file.Write(block); });
    });
  }
  if (day_list) dictionary.Stage(kDayListFileName, [&](NewFile& file) { file.Write(*day_list); });
  dictionary.Stage(names.back().data(), [&](NewFile& file) { file.Write(FormatWordCounts(CountsOf(words))); });
  dictionary.ReplaceOld();
}

void HoldAsFiles(const DictionaryWords& words, HeldFiles& files) {
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    std::string records;
    ForEachBlockOfRecords(words.OfLength(n), [&](const std::string& block) { records += block; });
    files.Put(DictionaryFileName(n).data(), std::move(records));
  }
  files.Put(kWordCountFileName, FormatWordCounts(CountsOf(words)));
}

}  // namespace slovar
