#include "tools/queried_folder.h"

namespace slovar::tool {
namespace {

// What a failure of the game's code means for the file it concerned.
std::string Reason(IoError error) {
  switch (error) {
    case kErrorFileNotFound:
      return "no such file";
    case kErrorTooManyOpenFiles:
      return "too many open files";
    case kErrorAccessDenied:
      return "access denied";
    case kErrorRecordCutShort:
      return "shorter than its count in slovar.nnn";
    case kErrorInvalidNumber:
      return "a count that is not a whole number";
    case kErrorSeek:
      return "cannot be positioned (is it a pipe?)";
    case kErrorReadFault:
      return "read fault";
    default:
      return "failure " + std::to_string(error) + " of the system";
  }
}

}  // namespace

IoError FolderFiles::Open(const char* name, OpenMode, FileHandle& handle) {
  last_file_ = dir_ / name;
  return files_.Open(last_file_.c_str(), OpenMode::kReadOnly, handle);
}

QueriedFolder::QueriedFolder(const std::filesystem::path& dir) : dir_(dir), files_(dir) {
  Guarded([this] { LoadWordCounts(io_, dictionary_.word_count_file, dictionary_.word_counts); });
}

std::string QueriedFolder::Describe(IoError error) const {
  if (error == kErrorDivisionByZero)
    return dir_.string() + ": the dictionary holds no letters, or its counts add up to 0";
  return files_.last_file().string() + ": " + Reason(error);
}

}  // namespace slovar::tool
