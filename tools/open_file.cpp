#include "tools/open_file.h"

#include <cerrno>
#include <system_error>

namespace slovar::tool {

File OpenFile(const std::filesystem::path& path, const char* mode) {
  File file(std::fopen(path.c_str(), mode));
  if (file == nullptr) throw std::system_error(errno, std::generic_category(), path.string());
  return file;
}

}  // namespace slovar::tool
