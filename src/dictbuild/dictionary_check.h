// Verifies a dictionary folder the way the game will read it, and reports on it.
#pragma once

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "src/platform/folders.h"

namespace slovar {

enum class FolderState {
  kNoFolder,      // no folder by that name; the problem says why
  kNoDictionary,  // none of a dictionary's files, not even staged ones
  kIncomplete,    // no index beside other files of a dictionary, as an interrupted build leaves it
                  // and a running one has it for a moment
  kIndexed,       // an index: a dictionary, fine unless there are problems
};

struct CheckReport {
  FolderState state = FolderState::kIndexed;
  std::vector<std::string> problems;   // each names its file, and its line or record
  std::vector<std::string> leftovers;  // the staging folders of builds, by name
  std::size_t records = 0;             // in all record files
  bool build_running = false;          // a build holds the folder's lock: the leftovers are its own
};

// Checks that "slovar.nnn" of `dir` holds 22 counts in its format, that each record file is there with
// exactly its count of records, and that every record is a word of the file's length in lower-case CP866
// letters followed by zeros; and finds what builds left, and whether one is running.
CheckReport CheckDictionary(Disk& disk, const std::filesystem::path& dir);

// A dictionary that the game reads as it is meant to: an index, and no problem.
bool IsFine(const CheckReport& report);

// Writes the report on the dictionary in `dir`: its problems, the files left by a build, and the verdict
// last, one a line. True when the dictionary is fine.
bool PrintCheckReport(const CheckReport& report, const std::filesystem::path& dir, std::ostream& out);

}  // namespace slovar
