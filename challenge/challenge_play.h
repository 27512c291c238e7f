// A game played: the board, a line typed, its answer, until the player leaves or gives up. Every word
// found is on the disk before its answer is shown, so a game killed between two words has lost nothing.
#pragma once

#include <filesystem>

#include "challenge/challenge_game.h"
#include "challenge/challenge_texts.h"
#include "challenge/player_terminal.h"

namespace slovar::challenge {

// `message` is shown under the board first. Throws std::system_error when the progress cannot be saved
// or the screen takes no more.
void PlayChallenge(PlayerTerminal& terminal, ChallengeGame& game, const std::filesystem::path& progress,
                   const Texts& texts, Cp866 message);

}  // namespace slovar::challenge
