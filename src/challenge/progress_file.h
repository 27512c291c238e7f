// A game's progress, one file per base word and dictionary among the player's files: the base word, the
// words found, the letters that hints opened and whether the player gave up, in UTF-8, one a line. Kept
// after every step of the game, merged with what another game of the same word kept meanwhile.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "src/challenge/challenge_game.h"
#include "src/challenge/player_files.h"
#include "src/platform/clock.h"

namespace slovar::challenge {

struct LoadedProgress {
  bool set_aside = false;
  std::filesystem::path set_aside_as;  // where a file that could not be read went
  std::string reason;
};

class ProgressFile {
 public:
  // The file of `base` (CP866) over the dictionary of `dictionary`, a name of the dictionary's folder:
  // named by their hexadecimal digits, so that no word makes a path of its own.
  ProgressFile(PlayerFiles& files, std::string_view dictionary, std::string_view base);

  std::filesystem::path path() const { return files_.PathOf(name_); }

  // Restores into `game` what the file keeps of it; a found word that is no word to find any more (the
  // dictionary was built again) is left out. A file that cannot be read, or is of another base word, is
  // renamed aside, named by the time of `clock`, and the game starts afresh. Throws std::runtime_error
  // when it cannot be moved.
  LoadedProgress Load(ChallengeGame& game, Clock& clock);

  // Keeps the game, and takes into it what another game of the same word kept meanwhile. Throws
  // std::system_error "PATH: reason" when the file cannot be written whole.
  void Save(ChallengeGame& game);

 private:
  PlayerFiles& files_;
  std::string name_;
};

// The name of the file of `base` over the dictionary named `dictionary`.
std::string ProgressFileName(std::string_view dictionary, std::string_view base);

}  // namespace slovar::challenge
