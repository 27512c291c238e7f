// What the tests that touch real files share: a scratch folder that disappears with the test, whole-file reads and
// writes, and the message of a failure.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "src/platform/folders.h"

namespace slovar {

class ScratchFolder {
 public:
  ScratchFolder();  // a new empty folder under the system's temporary folder
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

std::string FileBytes(const std::filesystem::path& file);  // empty when the file cannot be read
void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes);

// The bytes of every file in `dir`, by name.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& dir);

// The real disk, with a standard input of the test's choice.
class DiskWithInput final : public Disk {
 public:
  explicit DiskWithInput(std::string standard_input);
  ~DiskWithInput() override;

  std::unique_ptr<Folder> OpenFolder(const std::filesystem::path& path) override { return disk_->OpenFolder(path); }
  void MakeFolders(const std::filesystem::path& path) override { disk_->MakeFolders(path); }
  EntryKind KindOf(const std::filesystem::path& path) override { return disk_->KindOf(path); }
  std::unique_ptr<InputStream> Read(const std::filesystem::path& path) override { return disk_->Read(path); }
  std::unique_ptr<FollowedFile> Follow(const std::filesystem::path& path) override { return disk_->Follow(path); }
  std::unique_ptr<InputStream> StandardInput(const std::string& name) override;
  std::filesystem::path DataFolder() override { return disk_->DataFolder(); }

 private:
  std::unique_ptr<Disk> disk_;
  std::string standard_input_;
};

// A stream to read that holds `text`.
std::unique_ptr<InputStream> StreamHolding(const std::string& text);

// The message of what `action` throws, or "nothing thrown".
std::string WhatIsThrownBy(const std::function<void()>& action);

}  // namespace slovar
