// The player's files of the challenge, in the folder challenge/ of the player's data folder: the progress
// of each game and the days played with each dictionary. Each is written new, synced and renamed over the
// old one, under the folder's lock and merged with what stands there, so that a game killed at any moment
// loses nothing and two games at once lose nothing of each other's.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "src/platform/clock.h"
#include "src/platform/folders.h"

namespace slovar::challenge {

// Far more than the challenge ever writes: a larger file is none of its own.
inline constexpr std::size_t kMostPlayerFileBytes = std::size_t{4} << 20;

// What a player's file holds: its text, or why it cannot be read.
struct PlayerFileText {
  std::optional<std::string> text;  // none when there is no such file
  std::string refused;              // when not empty, why the file cannot be read
};

class PlayerFiles {
 public:
  // Makes the folder when missing. Throws std::runtime_error when there is none: the disk has no data
  // folder, or it cannot be made or written.
  explicit PlayerFiles(Disk& disk);

  std::filesystem::path PathOf(const std::string& name) const { return folder_->PathOf(name); }

  PlayerFileText Read(const std::string& name);
  // Writes anew what `merge` makes of what stands there now (none for no readable file), all under the
  // lock. Throws std::system_error "PATH: reason" when it cannot be written; nothing of the attempt stays.
  void Update(const std::string& name, const std::function<std::string(const std::optional<std::string>&)>& merge);
  // Renames the file aside, named by the time of `clock`; its new name. Throws std::system_error.
  std::filesystem::path SetAside(const std::string& name, Clock& clock);

 private:
  std::unique_ptr<Folder> folder_;
};

}  // namespace slovar::challenge
