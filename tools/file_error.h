// The failure that the system reported last, as an error that names the file it concerns.
#pragma once

#include <filesystem>

namespace slovar::tool {

// Throws std::system_error "FILE: reason" for errno, which is read before anything else can change it.
[[noreturn]] void ThrowFileError(const std::filesystem::path& file);

}  // namespace slovar::tool
