// What the challenge shows, as CP866 lines: the base word and the score, the words found in columns, the
// answer to a word, the hint and every word after giving up.
#pragma once

#include <cstddef>

#include "src/challenge/challenge_game.h"
#include "src/challenge/challenge_texts.h"

namespace slovar::challenge {

// A challenge text (UTF-8) in CP866.
Cp866 Shown(const char* text);
Cp866 Shown(const std::string& text);

// The base word's letters in capitals, spaced, then the status line.
Cp866 Heading(const ChallengeGame& game, const Texts& texts);

// "found 3 of 45   points 12 of 310   Novice"
Cp866 StatusLine(const ChallengeGame& game, const Texts& texts);

// The words found, grouped by length, each group under its length, in columns that fit `width`, in at most
// `rows` lines: when they need more, the last one says how many words found are not shown.
Cp866 FoundWords(const ChallengeGame& game, const Texts& texts, std::size_t width, std::size_t rows);

// The one line that answers a typed word.
Cp866 AnswerLine(const ChallengeGame& game, const Outcome& outcome, const Texts& texts);

// For each length, how many words are still to find and their first letters.
Cp866 Hint(const ChallengeGame& game, const Texts& texts);

// Every word, grouped by length, the found ones marked with "+", in columns that fit `width`.
Cp866 EveryWord(const ChallengeGame& game, const Texts& texts, std::size_t width);

}  // namespace slovar::challenge
