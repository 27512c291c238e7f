/*
 * Wraps fopen so that a failed open becomes an exception instead of a null stream.
 */
#include "tools/open_file.h"

#include "tools/file_error.h"

namespace slovar::tool {

File OpenFile(const std::filesystem::path& path, const char* mode) {
  File file(std::fopen(path.c_str(), mode));
  if (file == nullptr) ThrowFileError(path);
  return file;
}

}  // namespace slovar::tool
