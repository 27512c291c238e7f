// A game's progress on disk, one file per base word and dictionary under the player's data folder,
// challenge/: the base word and the words found, in UTF-8, one a line. Written whole after every word
// found: a file of its own, synced, then renamed over the old one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "src/challenge/challenge_game.h"
#include "src/platform/clock.h"
#include "src/platform/folders.h"

namespace slovar::challenge {

struct LoadedProgress {
  bool set_aside = false;
  std::filesystem::path set_aside_as;  // where a file that could not be read went
  std::string reason;
};

class ProgressFile {
 public:
  // The file of `base` (CP866) over the dictionary of `mark`, in the folder of progress files, made when
  // missing: named by their hexadecimal digits, so that no word makes a path of its own. Throws
  // std::runtime_error when there is no such folder: the disk has no data folder, or it cannot be made.
  ProgressFile(Disk& disk, std::uint64_t mark, std::string_view base);

  std::filesystem::path path() const { return folder_->PathOf(name_); }

  // Restores the words found into `game`. A file that cannot be read, or whose words are not the game's,
  // is renamed aside, named by the time of `clock`, and the game starts afresh. Throws std::runtime_error
  // when it cannot be moved.
  LoadedProgress Load(ChallengeGame& game, Clock& clock);

  // Throws std::system_error "PATH: reason" when the file cannot be written whole.
  void Save(const ChallengeGame& game);

 private:
  std::unique_ptr<Folder> folder_;
  std::string name_;
};

// The name of the file of `base` over the dictionary of `mark`.
std::string ProgressFileName(std::uint64_t mark, std::string_view base);

}  // namespace slovar::challenge
