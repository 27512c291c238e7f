// Verifies a dictionary folder the way the game will read it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace slovar::tool {

struct CheckReport {
  std::vector<std::string> problems;  // each names its file, and its line or record
  std::size_t records = 0;            // in all record files
};

// Checks that "slovar.nnn" holds 22 counts in its format, that each record file is there with exactly
// its count of records, and that every record is a word of the file's length in lower-case CP866
// letters followed by zeros.
CheckReport CheckDictionary(const std::filesystem::path& dir);

}  // namespace slovar::tool
