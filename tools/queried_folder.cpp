/*
 * Gives the game's code a dictionary to load, either from a folder or from a word list encoded
 * into files in memory. Both constructors finish by loading the counts through files_, which is
 * bound to one source or the other, so a later walk runs the same way for both. When a check
 * fails, FolderCheck throws the text that Describe makes.
 */
#include "tools/queried_folder.h"

#include "tools/translation.h"
#include "tools/word_count_index.h"
#include "tools/word_record.h"

namespace slovar::tool {
namespace {

// What a failure of the game's code means for the file it concerned.
std::string Reason(IoError error) {
  switch (error) {
    case kErrorFileNotFound:
      return Translated("no such file");
    case kErrorTooManyOpenFiles:
      return Translated("too many open files");
    case kErrorAccessDenied:
      return Translated("access denied");
    case kErrorRecordCutShort:
      return Translated("shorter than its count in slovar.nnn");
    case kErrorInvalidNumber:
      return Translated("a count that is not a whole number");
    case kErrorSeek:
      return Translated("cannot be positioned (is it a pipe?)");
    case kErrorReadFault:
      return Translated("read fault");
    default:
      return Filled(Translated("failure %s of the system"), {std::to_string(error)});
  }
}

}  // namespace

// Ignores the mode asked for. The path is recorded before the open, so that a failed open is
// reported under its own name.
IoError FolderFiles::Open(const char* name, OpenMode, FileHandle& handle) {
  last_file_ = dir_ / name;
  return files_.Open(last_file_.c_str(), OpenMode::kReadOnly, handle);
}

QueriedFolder::QueriedFolder(const std::filesystem::path& dir) : dir_(dir), folder_files_(dir), files_(folder_files_) {
  LoadWordCounts(check_, dictionary_.word_count_file, dictionary_.word_counts);
}

// Leaves dir_ empty, by which Describe tells a word list from a folder.
QueriedFolder::QueriedFolder(const DictionaryWords& words) : folder_files_(""), files_(list_files_) {
  WordCounts counts{};
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    const std::vector<std::string>& of_length = words.OfLength(n);
    // Records have a fixed size, so word k starts at byte k * kRecordSize.
    std::string records(of_length.size() * kRecordSize, '\0');
    for (std::size_t k = 0; k < of_length.size(); ++k) {
      EncodeRecord(of_length[k], RecordBytes(records.data() + k * kRecordSize, kRecordSize));
    }
    list_files_.Put(DictionaryFileName(n).data(), std::move(records));
    counts[n] = static_cast<std::uint32_t>(of_length.size());
  }
  // The index is written after the loop, when the counts of all lengths are known, and before
  // LoadWordCounts reads it.
  list_files_.Put(kWordCountFileName, FormatWordCounts(counts));
  LoadWordCounts(check_, dictionary_.word_count_file, dictionary_.word_counts);
}

std::string QueriedFolder::Describe(IoError error) const {
  // This failure comes from the totals and not from one file, so the folder or the list is named
  // instead.
  if (error == kErrorDivisionByZero)
    return Filled(Translated("%s: the dictionary holds no letters, or its counts add up to 0"),
                  {dir_.empty() ? std::string(Translated("the word list")) : dir_.string()});
  return folder_files_.last_file().string() + ": " + Reason(error);
}

}  // namespace slovar::tool
