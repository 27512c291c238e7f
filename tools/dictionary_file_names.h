// The names of a dictionary's files, and those of the build's own files beside them: the lock that one
// build at a time holds, and the folders in which a build writes the new files before they replace the
// old ones.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "src/dictionary/dictionary_format.h"

namespace slovar::tool {

inline constexpr std::size_t kDictionaryFiles = kLastLengthIndex - kFirstLengthIndex + 2;

// slovar.4 to slovar.21, then slovar.nnn: the order in which a build puts them in place.
std::array<std::string, kDictionaryFiles> DictionaryFileNames();

// The lock file of the builds in a folder.
inline constexpr char kBuildLockName[] = ".slovar-build.lock";

// A build's staging folder: this prefix and six characters that mkdtemp(3) chose for it alone.
inline constexpr char kStagingFolderPrefix[] = ".slovar-build-";
inline constexpr std::size_t kStagingFolderNameSize = sizeof kStagingFolderPrefix - 1 + 6;

bool IsStagingFolderName(std::string_view name);

// The names of the staging folders in `dir`, sorted. Throws std::system_error "DIR: reason" when the
// folder cannot be read.
std::vector<std::string> StagingFoldersIn(const std::filesystem::path& dir);

}  // namespace slovar::tool
