#include "src/challenge/challenge_play.h"

#include <algorithm>
#include <cstdint>

#include "src/challenge/challenge_screen.h"

namespace slovar::challenge {
namespace {

constexpr char kHintCommand[] = "?";
constexpr char kGiveUpCommand[] = "!";

// The heading, the words found and the commands, then the message: on a screen of `rows` lines, with the
// prompt below them.
Cp866 Board(const ChallengeGame& game, const Texts& texts, std::size_t width, std::size_t rows, const Cp866& message) {
  // The heading's two lines and a blank, a blank under the words, the commands and a blank, the message and
  // the prompt's line.
  const std::size_t around = 7 + static_cast<std::size_t>(std::count(message.begin(), message.end(), '\n'));
  const Cp866 found = FoundWords(game, texts, width, rows > around ? rows - around : 0);
  return Heading(game, texts) + "\n" + found + (found.empty() ? "" : "\n") + Shown(texts.commands) + "\n\n" + message;
}

Cp866 Trimmed(const Cp866& line) {
  constexpr char kBlanks[] = " \t\r";
  const std::size_t first = line.find_first_not_of(kBlanks);
  if (first == Cp866::npos) return "";
  return line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
}

// The answer to a word, and the new rank when it brought one.
Cp866 Answered(ChallengeGame& game, const Cp866& typed, const Texts& texts) {
  const Rank before = game.rank();
  const Outcome outcome = game.Try(typed);
  Cp866 answer = AnswerLine(game, outcome, texts);
  if (game.rank() != before)
    answer += Shown(Filled(texts.new_rank, {texts.ranks[static_cast<std::size_t>(game.rank())]})) + "\n";
  return answer;
}

}  // namespace

void PlayChallenge(PlayerTerminal& terminal, ChallengeGame& game, ProgressFile& progress, const Texts& texts,
                   Cp866 message) {
  // Through a pipe every word found is listed.
  if (!terminal.screen()) terminal.Show(Board(game, texts, terminal.columns(), SIZE_MAX, message));
  for (;;) {
    // On a screen the board is drawn anew, the last word typed and its answer under it.
    if (terminal.screen()) {
      terminal.Clear();
      terminal.Show(Board(game, texts, terminal.columns(), terminal.rows(), message));
    }
    terminal.Show(Shown(texts.prompt));
    const std::optional<Cp866> line = terminal.ReadLine();
    const Cp866 typed = line ? Trimmed(*line) : "";
    if (typed.empty() || typed == kGiveUpCommand) {
      // On pipes, and after Ctrl-D or Ctrl-C, the prompt's line is still open.
      if (!line || !terminal.screen()) terminal.Show("\n");
      if (!typed.empty()) terminal.ShowLong(EveryWord(game, texts, terminal.columns()));
      terminal.Show(Shown(texts.saved) + StatusLine(game, texts));
      return;
    }
    const std::size_t found_before = game.found_order().size();
    message = typed == kHintCommand ? Hint(game, texts) : Answered(game, typed, texts);
    // The answer at once, under what was typed; the next prompt only once a word found is on the disk.
    terminal.Show(message);
    if (game.found_order().size() != found_before) progress.Save(game);
    if (terminal.screen()) message = Shown(texts.prompt) + typed + "\n" + message;
  }
}

}  // namespace slovar::challenge
