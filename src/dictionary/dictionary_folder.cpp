/*
 * Runs the game's dictionary code over one folder and turns its error codes into messages. The
 * constructor loads the index, after which walks and ReadText go through folder_files_. A failure
 * lands in check_.pending_io_error, and the check after that step throws a DictionaryError with
 * the text from Describe.
 */
#include "src/dictionary/dictionary_folder.h"

#include <system_error>

#include "src/platform/translation.h"

namespace slovar {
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

bool HoldsDictionary(Disk& disk, const std::filesystem::path& folder) {
  try {
    return disk.KindOf(folder / kWordCountFileName) != EntryKind::kMissing;
  } catch (const std::system_error&) {
    return false;
  }
}

IoError FolderFiles::Open(const char* name, OpenMode, FileHandle& handle) {
  // Set before the open, so that a failed open is named too.
  last_file_ = dir_ / name;
  return files_.Open(last_file_.c_str(), OpenMode::kReadOnly, handle);
}

DictionaryFolder::DictionaryFolder(FileSystem& files, std::filesystem::path dir)
    : dir_(std::move(dir)), folder_files_(files, dir_) {
  LoadWordCounts(check_, dictionary_.word_count_file, dictionary_.word_counts);
}

std::optional<std::string> DictionaryFolder::ReadText(const char* name, std::size_t limit) {
  FileHandle handle = kNoFile;
  IoError& error = check_.pending_io_error;
  error = folder_files_.Open(name, OpenMode::kReadOnly, handle);
  if (error == kErrorFileNotFound) {
    // The dictionary's own steps share this code, so one left here would make the next check throw
    // over a file that may be absent.
    error = 0;
    return std::nullopt;
  }
  CheckedIo(check_);
  std::string text(limit, '\0');
  std::size_t got = 0;
  error = folder_files_.ReadAt(handle, 0, {reinterpret_cast<std::uint8_t*>(text.data()), text.size()}, got);
  CheckedIo(check_);
  error = folder_files_.Close(handle);
  CheckedIo(check_);
  // A file shorter than limit leaves zero bytes at the end: 10 bytes read with a limit of 100 give
  // a text of 10.
  text.resize(got);
  return text;
}

std::string DictionaryFolder::Describe(IoError error) const {
  // A zero divisor comes from the counts, not from a file operation, so the last file opened would
  // mislead.
  if (error == kErrorDivisionByZero)
    return Filled(Translated("%s: the dictionary holds no letters, or its counts add up to 0"),
                  {dir_.empty() ? std::string(Translated("the word list")) : dir_.string()});
  return folder_files_.last_file().string() + ": " + Reason(error);
}

}  // namespace slovar
