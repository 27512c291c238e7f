#include "tools/dictionary_writer.h"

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
#include "tools/dictionary_files.h"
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

// The new files of a dictionary under their temporary names, and the switch from the old files to
// them. Those not in place when the work stops early are removed.
class StagedDictionary {
 public:
  explicit StagedDictionary(fs::path dir) : dir_(std::move(dir)), folder_(dir_) {}
  StagedDictionary(const StagedDictionary&) = delete;
  StagedDictionary& operator=(const StagedDictionary&) = delete;
  ~StagedDictionary() {
    for (std::size_t k = placed_; k < staged_.size(); ++k) unlink(Temporary(staged_[k]).c_str());
  }

  // Writes the file `name` under its temporary name, as `write` fills it, and syncs it.
  void Stage(const std::string& name, const std::function<void(NewFile&)>& write) {
    // A file left by an interrupted build goes first; a new file is never one reached through a link.
    RemoveIfThere(Temporary(name));
    NewFile file(Temporary(name));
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
  fs::path Temporary(const std::string& name) const { return dir_ / TemporaryName(name); }

  void Rename(const std::string& name) const {
    const fs::path from = Temporary(name);
    const fs::path to = dir_ / name;
    if (rename(from.c_str(), to.c_str()) != 0) {
      const int error = errno;
      throw std::system_error(error, std::generic_category(), from.string() + " to " + to.string());
    }
  }

  fs::path dir_;
  SyncedFolder folder_;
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

void WriteDictionary(const DictionaryWords& words, const fs::path& dir) {
  MakeFolder(dir);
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
