// A game played: the board, a line typed, its answer, until the player leaves or gives up. The answer is
// shown at once, and the next prompt once a word found is on the disk, so a game killed between two words
// has lost nothing.
#pragma once

#include "src/challenge/challenge_game.h"
#include "src/challenge/challenge_texts.h"
#include "src/challenge/progress_file.h"
#include "src/platform/player_terminal.h"

namespace slovar::challenge {

// `message` is shown under the board first. Throws std::system_error when the progress cannot be saved
// or the screen takes no more.
void PlayChallenge(PlayerTerminal& terminal, ChallengeGame& game, ProgressFile& progress, const Texts& texts,
                   Cp866 message);

}  // namespace slovar::challenge
