#include "src/dictionary/dictionary_folder.h"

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

IoError FolderFiles::Open(const char* name, OpenMode, FileHandle& handle) {
  last_file_ = dir_ / name;
  return files_.Open(last_file_.c_str(), OpenMode::kReadOnly, handle);
}

DictionaryFolder::DictionaryFolder(FileSystem& files, std::filesystem::path dir)
    : dir_(std::move(dir)), folder_files_(files, dir_) {
  LoadWordCounts(check_, dictionary_.word_count_file, dictionary_.word_counts);
}

std::string DictionaryFolder::Describe(IoError error) const {
  if (error == kErrorDivisionByZero)
    return Filled(Translated("%s: the dictionary holds no letters, or its counts add up to 0"),
                  {dir_.empty() ? std::string(Translated("the word list")) : dir_.string()});
  return folder_files_.last_file().string() + ": " + Reason(error);
}

}  // namespace slovar
