/*
 * Keeps the days played as a map from date to best rank, and reads and writes it as text with a
 * heading and a line a day. Parsed and Text are each other's inverse, so a change to the form of a
 * line must be made in both. The streaks are worked out from the map on each call and are not
 * stored. Load reads the file and moves an unreadable one aside; Played merges one day into it.
 */
#include "src/challenge/day_statistics.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "src/challenge/hashed.h"
#include "src/challenge/word_of_the_day.h"

namespace slovar::challenge {
namespace {

constexpr std::string_view kHeading = "slovar-challenge days 1";

// The days of a text: a date and a rank's number a line, under the heading; none when it is no such file.
std::optional<DayStatistics::Days> Parsed(std::string_view text) {
  // The size is compared before the character after the heading is read. A heading with its line
  // end and nothing more is a valid file of no days.
  if (!text.starts_with(kHeading) || text.size() == kHeading.size() || text[kHeading.size()] != '\n') {
    return std::nullopt;
  }
  text.remove_prefix(kHeading.size() + 1);
  DayStatistics::Days days;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // The last line may lack its line end: find then gives npos, and the whole rest is taken.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    std::size_t rank = 0;
    // A date takes 10 characters and a blank the next, so the number starts at 11. The min keeps
    // substr from throwing on a shorter line, which the next check refuses.
    const std::string_view number = line.substr(std::min<std::size_t>(line.size(), 11));
    // One bad line refuses the whole text. The size comes first, as line[10] may be read only when
    // it exists; a rank of kRanks or more must not reach the cast below.
    if (line.size() < 12 || line[10] != ' ' || !ParsedDate(line.substr(0, 10)) ||
        std::from_chars(number.data(), number.data() + number.size(), rank).ec != std::errc() || rank >= kRanks) {
      return std::nullopt;
    }
    days[std::string(line.substr(0, 10))] = static_cast<Rank>(rank);
  }
  return days;
}

std::string Text(const DayStatistics::Days& days) {
  std::string text = std::string(kHeading) + "\n";
  // The rank is stored as its number in the enum, so renumbering the ranks would change what files
  // already written mean.
  for (const auto& [date, rank] : days) text += date + " " + std::to_string(static_cast<int>(rank)) + "\n";
  return text;
}

}  // namespace

std::size_t DayStatistics::current_streak(std::string_view today) const {
  std::string day(today);
  // A day not played yet does not break the streak. With 3 and 4 January played, the 5th steps
  // back to the 4th and counts 2; the 6th steps back to the 5th, finds nothing and gives 0.
  if (!days_.contains(day)) day = DateAfter(day, -1);
  std::size_t streak = 0;
  for (; days_.contains(day); day = DateAfter(day, -1)) ++streak;
  return streak;
}

std::size_t DayStatistics::best_streak() const {
  std::size_t best = 0;
  std::size_t streak = 0;
  std::int64_t last = 0;
  for (const auto& [date, rank] : days_) {
    const std::int64_t number = DayNumber(date);
    // The map runs in order of time, because dates YYYY-MM-DD sort as text. 30 and 31 December and
    // 1 January count 1, 2, 3; 3 January starts again at 1. The test of streak covers the first
    // day, when last holds no day yet.
    streak = streak > 0 && number == last + 1 ? streak + 1 : 1;
    last = number;
    best = std::max(best, streak);
  }
  return best;
}

std::optional<Rank> DayStatistics::best_rank() const {
  std::optional<Rank> best;
  // The first day is compared with itself, so no starting rank is needed, and no days give no
  // rank.
  for (const auto& [date, rank] : days_) best = std::max(best.value_or(rank), rank);
  return best;
}

DayStatisticsFile::DayStatisticsFile(PlayerFiles& files, std::string_view dictionary)
    : files_(files), name_(HashedName(dictionary).append(".days")) {}

DayStatistics DayStatisticsFile::Load(Clock& clock, std::filesystem::path& set_aside_as) {
  // Cleared first, so that a path left from an earlier call is not taken for a file moved now.
  set_aside_as.clear();
  const PlayerFileText read = files_.Read(name_);
  // Neither a text nor a refusal means that there is no file yet, which is no error and sets
  // nothing aside.
  if (!read.text && read.refused.empty()) return DayStatistics();
  if (read.text) {
    if (std::optional<DayStatistics::Days> days = Parsed(*read.text)) return DayStatistics(std::move(*days));
  }
  set_aside_as = files_.SetAside(name_, clock);
  return DayStatistics();
}

DayStatistics DayStatisticsFile::Played(std::string_view date, Rank rank) {
  DayStatistics::Days days;
  // The days are read inside the update, from the text it hands over, so the new day is added to
  // what the file holds then and not to an older copy.
  files_.Update(name_, [&](const std::optional<std::string>& old) {
    days = old ? Parsed(*old).value_or(DayStatistics::Days{}) : DayStatistics::Days{};
    const auto [at, added] = days.try_emplace(std::string(date), rank);
    // try_emplace leaves a day already there as it is; its rank can only rise, so Expert followed
    // by Novice stays Expert.
    if (!added) at->second = std::max(at->second, rank);
    return Text(days);
  });
  return DayStatistics(std::move(days));
}

}  // namespace slovar::challenge
