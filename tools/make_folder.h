// Creates a folder and the folders above it that are missing, as `mkdir -p` does, with a message that
// names what stands in the way.
#pragma once

#include <filesystem>

namespace slovar::tool {

// Throws std::runtime_error "cannot create the folder DIR: " and the part of DIR that fails, with why:
// it is no folder, it is a symbolic link to nothing, or what the system reports.
void MakeFolder(const std::filesystem::path& dir);

}  // namespace slovar::tool
