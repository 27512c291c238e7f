/*
 * Turns the current errno into a std::system_error whose text begins with the path.
 */
#include "tools/file_error.h"

#include <cerrno>
#include <system_error>

namespace slovar::tool {

void ThrowFileError(const std::filesystem::path& file) {
  const int error = errno;
  throw std::system_error(error, std::generic_category(), file.string());
}

}  // namespace slovar::tool
