// What the challenge shows, as CP866 lines without their line ends: the board (the letters, the score, for
// each length how many words are found of how many, and the commands), laid out to fit the screen, the
// answer to a word, a hint, every word after the game, and its result.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/challenge/challenge_game.h"
#include "src/challenge/challenge_texts.h"
#include "src/challenge/day_statistics.h"

namespace slovar::challenge {

using Lines = std::vector<Cp866>;

// A challenge text (UTF-8) in CP866.
Cp866 Shown(std::string_view text);

// The lines of `lines` joined, each with its line end.
Cp866 Joined(const Lines& lines);

// What the board shows of a game.
struct BoardView {
  const ChallengeGame& game;
  const Cp866& letters;   // the base word's letters in the order shown, small
  const Texts& texts;
  Cp866 dictionary;       // the line that names the dictionary, on the first board; empty on the others
};

// The board in at most `rows` lines of at most `width` columns, the most it can show: every word found
// under its length; else a line a length; else a few lengths a line. The letters and the score come first,
// whatever the size.
Lines BoardLines(const BoardView& view, std::size_t width, std::size_t rows);

// "found 3 of 45   points 12 of 310   Novice"
Cp866 StatusLine(const ChallengeGame& game, const Texts& texts);

// The lines that answer a typed word.
Lines AnswerLines(const ChallengeGame& game, const Outcome& outcome, const Texts& texts);

// The line of a hint: the word with the letters that hints opened, the rest dots.
Cp866 HintLine(const ChallengeGame& game, std::optional<std::size_t> word, const Texts& texts);

// Every word, grouped by length, the found ones marked with "+", in columns that fit `width`.
Lines EveryWord(const ChallengeGame& game, const Texts& texts, std::size_t width);

// The result to share, which gives away no word: for the word of the day of `date`, or of a word of one's own.
Cp866 ResultLine(const ChallengeGame& game, const std::optional<std::string>& date, const Texts& texts);

// Days played, the streaks and the best rank.
Cp866 StatisticsLine(const DayStatistics& statistics, std::string_view today, const Texts& texts);

}  // namespace slovar::challenge
