#include "src/challenge/challenge_play.h"

#include <algorithm>
#include <cstdint>
#include <random>

#include "src/challenge/challenge_screen.h"

namespace slovar::challenge {
namespace {

constexpr char kHintCommand[] = "?";
constexpr char kShuffleCommand[] = "*";
constexpr char kGiveUpCommand[] = "!";
// The board's blank line above the message, and the prompt's line.
constexpr std::size_t kLinesBelowTheBoard = 2;

Cp866 Trimmed(const Cp866& line) {
  constexpr char kBlanks[] = " \t\r";
  const std::size_t first = line.find_first_not_of(kBlanks);
  if (first == Cp866::npos) return "";
  return line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
}

class Play {
 public:
  Play(ChallengeGame& game, Table& table) : game_(game), table_(table), letters_(game.base()) {}

  void Run() {
    if (game_.ended()) return Over(Shown(table_.texts.ended));
    Lines message = Split(table_.message);
    if (!screen()) Show(Board(SIZE_MAX) + Joined(message));
    for (;;) {
      if (screen()) {
        terminal().Clear();
        Show(Board(terminal().rows() > message.size() + kLinesBelowTheBoard
                       ? terminal().rows() - message.size() - kLinesBelowTheBoard
                       : 0) +
             (message.empty() ? "" : "\n") + Joined(message));
      }
      table_.dictionary.clear();
      terminal().Show(Shown(table_.texts.prompt));
      std::string line;
      const LineRead read = terminal().ReadLine(line);
      if (read == LineRead::kResized) continue;
      const Cp866 typed = read == LineRead::kLine ? Trimmed(line) : "";
      if (typed.empty()) return Leave(read == LineRead::kEnded);
      if (typed == kGiveUpCommand) return GiveUp();
      const Lines answer = Answer(typed);
      // The answer at once, under what was typed; the next prompt only once the step is on the disk.
      Show(Joined(answer));
      if (step_taken_) Keep();
      step_taken_ = false;
      if (game_.ended()) return Over(Shown(table_.texts.all_found));
      message = answer;
      if (screen()) message.insert(message.begin(), Shown(table_.texts.prompt) + typed);
    }
  }

 private:
  bool screen() const { return table_.terminal.screen(); }
  PlayerTerminal& terminal() { return table_.terminal; }
  void Show(const Cp866& text) { terminal().Show(text); }

  // The lines of a text that ends each with a line end.
  static Lines Split(const Cp866& text) {
    Lines lines;
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = std::min(text.find('\n', at), text.size());
      lines.push_back(text.substr(at, end - at));
      at = end + 1;
    }
    return lines;
  }

  Cp866 Board(std::size_t rows) const {
    return Joined(BoardLines({game_, letters_, table_.texts, table_.dictionary}, terminal_columns(), rows));
  }
  std::size_t terminal_columns() const { return table_.terminal.columns(); }

  Lines Answer(const Cp866& typed) {
    if (typed == kHintCommand) {
      const std::optional<std::size_t> word = game_.Hint();
      step_taken_ = word.has_value();
      return {HintLine(game_, word, table_.texts)};
    }
    if (typed == kShuffleCommand) {
      Shuffle();
      // On a screen the board shows them; through pipes they are the answer.
      if (screen()) return {};
      return {BoardLines({game_, letters_, table_.texts, ""}, terminal_columns(), 1)};
    }
    const Rank before = game_.rank();
    const std::size_t found_before = game_.found_order().size();
    const Outcome outcome = game_.Try(typed);
    Lines answer = AnswerLines(game_, outcome, table_.texts);
    step_taken_ = game_.found_order().size() != found_before;
    if (game_.rank() != before) {
      answer.push_back(Shown(Filled(table_.texts.new_rank, {table_.texts.ranks[static_cast<std::size_t>(game_.rank())]})));
    }
    return answer;
  }

  // Another order of the letters, never the one shown.
  void Shuffle() {
    std::mt19937 random(static_cast<std::uint32_t>(table_.clock.Seconds()) + ++shuffles_);
    const Cp866 shown = letters_;
    for (int attempt = 0; attempt < 16 && letters_ == shown; ++attempt) std::shuffle(letters_.begin(), letters_.end(), random);
  }

  // The step on the disk, and the day in the statistics once a word of it is found.
  void Keep() {
    table_.progress.Save(game_);
    if (table_.statistics != nullptr && !game_.found_order().empty()) {
      statistics_ = table_.statistics->Played(*table_.date, game_.rank());
    }
  }

  void Leave(bool input_ended) {
    // On pipes, and after Ctrl-D or Ctrl-C, the prompt's line is still open.
    if (input_ended || !screen()) Show("\n");
    Show(Shown(table_.texts.saved) + StatusLine(game_, table_.texts) + "\n" + Statistics());
  }

  void GiveUp() {
    game_.GiveUp();
    Keep();
    if (!screen()) Show("\n");
    Over("");
  }

  // The end: every word, the found ones marked, what is said of it, the result and the statistics.
  void Over(const Cp866& said) {
    Lines end = EveryWord(game_, table_.texts, terminal_columns());
    if (!said.empty()) end.push_back(said);
    end.push_back(StatusLine(game_, table_.texts));
    end.push_back(ResultLine(game_, table_.date, table_.texts));
    terminal().ShowLong(Joined(end) + Statistics());
  }

  Cp866 Statistics() {
    if (table_.statistics == nullptr) return "";
    if (!statistics_) {
      std::filesystem::path ignored;
      statistics_ = table_.statistics->Load(table_.clock, ignored);
    }
    if (statistics_->days_played() == 0) return "";
    return StatisticsLine(*statistics_, *table_.date, table_.texts) + "\n";
  }

  ChallengeGame& game_;
  Table& table_;
  Cp866 letters_;
  std::uint32_t shuffles_ = 0;
  bool step_taken_ = false;  // by the last answer, to be kept
  std::optional<DayStatistics> statistics_;
};

}  // namespace

void PlayChallenge(ChallengeGame& game, Table& table) { Play(game, table).Run(); }

}  // namespace slovar::challenge
