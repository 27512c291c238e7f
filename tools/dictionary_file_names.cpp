/*
 * Builds the list of a dictionary's file names and finds staging folders by their names alone. The
 * scan keeps the system's error through the closing of the folder, so that the exception carries
 * the reason of the call that failed.
 */
#include "tools/dictionary_file_names.h"

#include <dirent.h>

#include <algorithm>
#include <cerrno>

#include "tools/file_error.h"

namespace slovar::tool {

std::array<std::string, kDictionaryFiles> DictionaryFileNames() {
  std::array<std::string, kDictionaryFiles> names;
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    names[n - kFirstLengthIndex] = DictionaryFileName(n).data();
  }
  names.back() = kWordCountFileName;
  return names;
}

bool IsStagingFolderName(std::string_view name) {
  // The prefix has 14 characters, so a name must have 20.
  return name.size() == kStagingFolderNameSize && name.starts_with(kStagingFolderPrefix);
}

std::vector<std::string> StagingFoldersIn(const std::filesystem::path& dir) {
  // Every step checked, closing the folder too: a build stops on any failure of the system.
  DIR* const folder = opendir(dir.c_str());
  if (folder == nullptr) ThrowFileError(dir);
  std::vector<std::string> names;
  // readdir returns null both at the end and on failure; errno, cleared beforehand, tells the two
  // apart.
  errno = 0;
  while (const dirent* entry = readdir(folder)) {
    if (IsStagingFolderName(entry->d_name)) names.emplace_back(entry->d_name);
  }
  // Saved now, because closedir may overwrite it.
  const int read_error = errno;
  if (closedir(folder) != 0) ThrowFileError(dir);
  if (read_error != 0) {
    errno = read_error;
    ThrowFileError(dir);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace slovar::tool
