/*
 * Picks a build's staging folders out of a folder's names by exact length and prefix together, and
 * sorts them so that the result does not depend on the listing's order.
 */
#include "src/dictbuild/build_files.h"

#include <algorithm>

namespace slovar {

bool IsStagingFolderName(std::string_view name) {
  return name.size() == kStagingFolderNameSize && name.starts_with(kStagingFolderPrefix);
}

std::vector<std::string> StagingFoldersIn(Folder& folder) {
  std::vector<std::string> names = folder.Names();
  names.erase(
      std::remove_if(names.begin(), names.end(), [](const std::string& name) { return !IsStagingFolderName(name); }),
      names.end());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace slovar
