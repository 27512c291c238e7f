// A game played: the board, a line typed, its answer, until the player leaves, gives up or finds every
// word. Each step is kept at once (the next prompt comes once it is on the disk), so a game killed between
// two words has lost nothing. Through pipes the text alone goes out, a line an answer.
#pragma once

#include <optional>
#include <string>

#include "src/challenge/challenge_game.h"
#include "src/challenge/challenge_texts.h"
#include "src/challenge/day_statistics.h"
#include "src/challenge/progress_file.h"
#include "src/platform/clock.h"
#include "src/platform/player_terminal.h"

namespace slovar::challenge {

// What a game is played with, beside the game.
struct Table {
  PlayerTerminal& terminal;
  ProgressFile& progress;
  const Texts& texts;
  Clock& clock;
  // The day of a word of the day and the statistics of its dictionary; none for a word of one's own.
  std::optional<std::string> date{};
  DayStatisticsFile* statistics = nullptr;
  Cp866 dictionary{};  // the line that names the dictionary, on the first board
  Cp866 message{};     // shown under the first board
};

// Throws std::system_error when the progress cannot be kept or the screen takes no more.
void PlayChallenge(ChallengeGame& game, Table& table);

}  // namespace slovar::challenge
