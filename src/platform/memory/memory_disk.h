// The disk of the unit tests: folders and files held in memory under paths, failing as the real one does
// (std::system_error "PATH: reason"). A lock held is held for good by this process: a second Lock of the
// same file fails where the real disk would wait.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "src/platform/folders.h"

namespace slovar {

class MemoryDisk final : public Disk {
 public:
  struct Node;

  MemoryDisk();

  // Puts a file at `path`, the folders above it made when missing.
  void PutFile(const std::filesystem::path& path, std::string bytes);
  // Puts something that is no file nor folder at `path`, as a FIFO or a device stands in a folder.
  void PutOther(const std::filesystem::path& path);
  // The bytes of the file at `path`; none when there is no file there.
  std::optional<std::string> FileAt(const std::filesystem::path& path) const;
  // The names in the folder at `path`, sorted; empty when there is none.
  std::vector<std::string> NamesIn(const std::filesystem::path& path) const;
  // Every read of the file at `path` that reaches byte `bad` fails whole with EIO, as on a bad sector that
  // the disk reads in large pieces.
  void FailReadsReaching(const std::filesystem::path& path, std::size_t bad);
  // Writes to files fail from now on, as on a full disk.
  void FailWrites() { writes_fail_ = true; }

  void SetStandardInput(std::string bytes) { standard_input_ = std::move(bytes); }
  void SetDataFolder(std::filesystem::path folder) { data_folder_ = std::move(folder); }

  std::unique_ptr<Folder> OpenFolder(const std::filesystem::path& path) override;
  void MakeFolders(const std::filesystem::path& path) override;
  EntryKind KindOf(const std::filesystem::path& path) override;
  std::unique_ptr<InputStream> Read(const std::filesystem::path& path) override;
  std::unique_ptr<FollowedFile> Follow(const std::filesystem::path& path) override;
  std::unique_ptr<InputStream> StandardInput(const std::string& name) override;
  std::filesystem::path DataFolder() override { return data_folder_; }

  // The node at `path`, or null.
  std::shared_ptr<Node> Find(const std::filesystem::path& path) const;

 private:
  std::shared_ptr<Node> root_;
  std::string standard_input_;
  std::filesystem::path data_folder_ = "/home/player/.local/share/slovar";
  bool writes_fail_ = false;
};

}  // namespace slovar
