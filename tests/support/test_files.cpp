/*
 * Gives tests a folder of their own on disk, whole-file reads and writes, and a way to catch an
 * error's text. ScratchFolder creates the folder and removes it with its contents when it goes out
 * of scope.
 */
#include "tests/support/test_files.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace slovar::tool {

ScratchFolder::ScratchFolder() {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    path_ = fs::temp_directory_path() / ("slovar-dict-test-" + std::to_string(random()));
    // False means the name already exists, so another number is tried; other failures throw.
    if (fs::create_directory(path_)) return;
  }
  throw std::runtime_error("no scratch folder under " + fs::temp_directory_path().string());
}

ScratchFolder::~ScratchFolder() {
  // Errors go into this code because a destructor must not throw.
  std::error_code ignored;
  // Tests take write permission away; give it back so that everything goes.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  // The body runs before the iterator descends, so a folder gets its permissions back before it is
  // entered.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(path_, ignored)) {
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
  // Buffered bytes may fail only when flushed, so the check comes after the flush.
  if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

std::map<std::string, std::string> FolderContents(const fs::path& dir) {
  std::map<std::string, std::string> contents;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    contents[entry.path().filename().string()] = FileBytes(entry.path());
  }
  return contents;
}

File StreamHolding(const std::string& text) {
  File file(std::tmpfile());
  if (file == nullptr || std::fwrite(text.data(), 1, text.size(), file.get()) != text.size()) {
    throw std::runtime_error("no temporary file");
  }
  // Writing left the position at the end; readers must start at the first byte.
  std::rewind(file.get());
  return file;
}

// Catches std::runtime_error and what derives from it, filesystem errors included; other
// exceptions pass through.
std::string WhatIsThrownBy(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::runtime_error& error) {
    return error.what();
  }
  return "nothing thrown";
}

}  // namespace slovar::tool
