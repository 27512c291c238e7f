// A game's progress on disk, one file per base word and dictionary under
// ${XDG_DATA_HOME:-~/.local/share}/slovar/challenge/: the base word and the words found, in UTF-8, one a
// line. Written whole after every word found: a file of its own, synced, then renamed over the old one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "challenge/challenge_game.h"

namespace slovar::challenge {

// The folder of the progress files, made when missing. Throws std::runtime_error when there is none:
// no absolute XDG_DATA_HOME or HOME, or the folder cannot be made.
std::filesystem::path ProgressFolder();

// The file of `base` (CP866) over the dictionary of `mark`: named by their hexadecimal digits, so that
// no word makes a path of its own.
std::filesystem::path ProgressFile(const std::filesystem::path& folder, std::uint64_t mark, std::string_view base);

struct LoadedProgress {
  bool set_aside = false;
  std::filesystem::path set_aside_as;  // where a file that could not be read went
  std::string reason;
};

// Restores the words found in `file` into `game`. A file that cannot be read, or whose words are not the
// game's, is renamed aside and the game starts afresh. Throws std::runtime_error when it cannot be moved.
LoadedProgress LoadProgress(const std::filesystem::path& file, ChallengeGame& game);

// Throws std::system_error "PATH: reason" when the file cannot be written whole.
void SaveProgress(const std::filesystem::path& file, const ChallengeGame& game);

}  // namespace slovar::challenge
