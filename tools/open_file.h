// A C stream that closes itself, opened with an error that names the file.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

namespace slovar::tool {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Opens `path` in fopen's `mode`. Throws std::system_error "PATH: reason" when that fails.
File OpenFile(const std::filesystem::path& path, const char* mode);

}  // namespace slovar::tool
