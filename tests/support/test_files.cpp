/*
 * Gives tests real files to work on and clears them away afterwards. ScratchFolder owns a folder
 * for its lifetime, and the free functions read and write whole files. DiskWithInput passes its
 * calls on to a real disk, except for standard input, which StreamHolding serves from memory.
 */
#include "tests/support/test_files.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

#include "src/platform/memory/memory_disk.h"
#include "src/platform/posix/folders.h"

namespace fs = std::filesystem;

namespace slovar {

ScratchFolder::ScratchFolder() {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    path_ = fs::temp_directory_path() / ("slovar-dict-test-" + std::to_string(random()));
    // False means that the name is taken, so another is tried; other failures throw at once.
    if (fs::create_directory(path_)) return;
  }
  throw std::runtime_error("no scratch folder under " + fs::temp_directory_path().string());
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  // Tests take write permission away; give it back so that everything goes.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path_, ignored)) {
    // This runs before the iterator steps into the directory, which it could not list without the
    // permission.
    if (entry.is_directory(ignored))
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
  }
  fs::remove_all(path_, ignored);
}

std::string FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushed here because the stream's destructor would drop a late write error without a word.
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

std::map<std::string, std::string> FolderContents(const fs::path& dir) {
  std::map<std::string, std::string> contents;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    contents[entry.path().filename().string()] = FileBytes(entry.path());
  }
  return contents;
}

DiskWithInput::DiskWithInput(std::string standard_input)
    : disk_(std::make_unique<posix::PosixDisk>()), standard_input_(std::move(standard_input)) {}

DiskWithInput::~DiskWithInput() = default;

// Each call makes a new stream over the whole text, whatever name is asked for.
std::unique_ptr<InputStream> DiskWithInput::StandardInput(const std::string&) { return StreamHolding(standard_input_); }

std::unique_ptr<InputStream> StreamHolding(const std::string& text) {
  MemoryDisk disk;
  disk.SetStandardInput(text);
  return disk.StandardInput("(text)");
}

// An exception that does not derive from std::exception passes through to the caller.
std::string WhatIsThrownBy(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    return error.what();
  }
  return "nothing thrown";
}

}  // namespace slovar
