// The real disk of the tool and the challenge: each folder held open as a descriptor, every name looked up
// relative to it (openat(2) and its kin) without following a link at its last component, so that a name
// swapped under the program leads it nowhere else; locks are flock(2) on a file of the folder.
#pragma once

#include <filesystem>
#include <memory>

#include "src/platform/folders.h"

namespace slovar::posix {

class PosixDisk final : public Disk {
 public:
  std::unique_ptr<Folder> OpenFolder(const std::filesystem::path& path) override;
  void MakeFolders(const std::filesystem::path& path) override;
  EntryKind KindOf(const std::filesystem::path& path) override;
  std::unique_ptr<InputStream> Read(const std::filesystem::path& path) override;
  std::unique_ptr<FollowedFile> Follow(const std::filesystem::path& path) override;
  std::unique_ptr<InputStream> StandardInput(const std::string& name) override;
  std::filesystem::path DataFolder() override;
};

}  // namespace slovar::posix
