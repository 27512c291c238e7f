// What the tests that touch real files share: a scratch folder that disappears with the test, whole-file reads and
// writes, and the message of a failure.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "tools/open_file.h"

namespace slovar::tool {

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

// A temporary file holding `text`, positioned at its start, as a stream to read.
File StreamHolding(const std::string& text);

// The message of the std::runtime_error that `action` throws, or "nothing thrown".
std::string WhatIsThrownBy(const std::function<void()>& action);

}  // namespace slovar::tool
