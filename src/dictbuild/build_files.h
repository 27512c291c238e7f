// The files of a build beside the dictionary it writes: the lock that one build at a time holds, and the
// folders in which a build writes the new files before they replace the old ones.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "src/platform/folders.h"

namespace slovar {

// The lock file of the builds in a folder.
inline constexpr char kBuildLockName[] = ".slovar-build.lock";

// A build's staging folder: this prefix and six characters that the disk chose for it alone.
inline constexpr char kStagingFolderPrefix[] = ".slovar-build-";
inline constexpr std::size_t kStagingFolderNameSize = sizeof kStagingFolderPrefix - 1 + 6;

bool IsStagingFolderName(std::string_view name);

// The names of the staging folders in `folder`, sorted. Throws std::system_error "DIR: reason" when the
// folder cannot be read.
std::vector<std::string> StagingFoldersIn(Folder& folder);

}  // namespace slovar
