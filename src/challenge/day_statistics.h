// The days that a player played the word of the day with one dictionary, among the player's files: each
// day and the best rank reached on it. A day counts once a word of it is found.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "src/challenge/player_files.h"
#include "src/challenge/scoring.h"
#include "src/platform/clock.h"

namespace slovar::challenge {

class DayStatistics {
 public:
  // The best rank of each day, by its date YYYY-MM-DD.
  using Days = std::map<std::string, Rank>;

  explicit DayStatistics(Days days = {}) : days_(std::move(days)) {}

  std::size_t days_played() const { return days_.size(); }
  // The days in a row that end on `today`, or on the day before when today is not played yet.
  std::size_t current_streak(std::string_view today) const;
  std::size_t best_streak() const;
  std::optional<Rank> best_rank() const;
  const Days& days() const { return days_; }

 private:
  Days days_;
};

// The file of the statistics of a dictionary among the player's files.
class DayStatisticsFile {
 public:
  // The file of the dictionary named `dictionary`, a name of its folder.
  DayStatisticsFile(PlayerFiles& files, std::string_view dictionary);

  std::filesystem::path path() const { return files_.PathOf(name_); }

  // What the file holds; a file that cannot be read is renamed aside, named by the time of `clock`, and
  // the statistics start afresh; `set_aside_as` then says where it went, else it stays empty.
  DayStatistics Load(Clock& clock, std::filesystem::path& set_aside_as);
  // Keeps that `date` was played, with `rank` reached; what the file holds meanwhile stays. The statistics
  // as they now stand. Throws std::system_error "PATH: reason" when the file cannot be written whole.
  DayStatistics Played(std::string_view date, Rank rank);

 private:
  PlayerFiles& files_;
  std::string name_;
};

}  // namespace slovar::challenge
