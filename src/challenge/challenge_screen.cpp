#include "src/challenge/challenge_screen.h"

#include <algorithm>
#include <functional>
#include <map>

#include "src/platform/charset.h"
#include "src/platform/cp866_letters.h"

namespace slovar::challenge {
namespace {

constexpr std::size_t kColumnGap = 2;
constexpr char kUnopened = static_cast<char>(0xFA);  // ·, a letter that no hint opened
constexpr char kFoundMark = '+';

// The groups of the words to find by length, each word's index in the game, in the dictionary's order.
std::map<std::size_t, std::vector<std::size_t>> ByLength(const ChallengeGame& game) {
  std::map<std::size_t, std::vector<std::size_t>> groups;
  for (std::size_t word = 0; word < game.words().size(); ++word) groups[game.words()[word].size()].push_back(word);
  return groups;
}

// A word that hints opened, the letters not opened as dots.
Cp866 Opened(const ChallengeGame& game, std::size_t word) {
  const Cp866& letters = game.words()[word];
  return letters.substr(0, game.opened(word)) + Cp866(letters.size() - game.opened(word), kUnopened);
}

// The words found of a group and those that hints opened, as shown.
std::vector<Cp866> ShownWords(const ChallengeGame& game, const std::vector<std::size_t>& group) {
  std::vector<Cp866> shown;
  for (const std::size_t word : group) {
    if (game.found(word)) shown.push_back(game.words()[word]);
  }
  for (const std::size_t word : group) {
    if (!game.found(word) && game.opened(word) > 0) shown.push_back(Opened(game, word));
  }
  return shown;
}

std::size_t FoundIn(const ChallengeGame& game, const std::vector<std::size_t>& group) {
  return static_cast<std::size_t>(std::count_if(group.begin(), group.end(), [&](std::size_t w) { return game.found(w); }));
}

// The items in rows, as many columns as `width` holds (one at least), each as wide as the widest item.
void AddColumns(const std::vector<Cp866>& items, std::size_t width, Lines& lines) {
  std::size_t widest = 0;
  for (const Cp866& item : items) widest = std::max(widest, item.size());
  const std::size_t columns = std::max<std::size_t>(1, (width + kColumnGap) / (widest + kColumnGap));
  for (std::size_t at = 0; at < items.size(); ++at) {
    if (at % columns == 0) lines.emplace_back();
    if (at % columns != 0) lines.back() += Cp866(widest + kColumnGap - items[at - 1].size(), ' ');
    lines.back() += items[at];
  }
}

// The line cut to `width`, its end marked when something is left out.
Cp866 Fitted(Cp866 line, std::size_t width) {
  if (line.size() <= width) return line;
  line.resize(width > 3 ? width - 3 : width);
  return width > 3 ? line + "..." : line;
}

// `text` in lines of at most `width` columns, broken between words.
Lines WrappedWords(const Cp866& text, std::size_t width) {
  Lines lines(1);
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t word_start = text.find_first_not_of(' ', at);
    if (word_start == Cp866::npos) break;
    const std::size_t word_end = std::min(text.find(' ', word_start), text.size());
    const std::string_view gap(text.data() + at, word_start - at);
    const std::string_view word(text.data() + word_start, word_end - word_start);
    if (!lines.back().empty() && lines.back().size() + gap.size() + word.size() > width) {
      lines.emplace_back(word);
    } else {
      lines.back() += Cp866(lines.back().empty() ? "" : gap) + Cp866(word);
    }
    at = word_end;
  }
  return lines;
}

// A text of items apart by three blanks, such as the commands, in lines of at most `width` columns: broken
// between items, and within one only when it is longer than a line.
Lines Wrapped(const Cp866& text, std::size_t width) {
  constexpr std::string_view kApart = "   ";
  Lines lines;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find(kApart, at), text.size());
    const Cp866 item = text.substr(at, end - at);
    if (!lines.empty() && lines.back().size() + kApart.size() + item.size() <= width) {
      lines.back() += Cp866(kApart) + item;
    } else {
      const Lines pieces = WrappedWords(item, width);
      lines.insert(lines.end(), pieces.begin(), pieces.end());
    }
    at = end + kApart.size();
  }
  return lines;
}

Cp866 LengthLine(const ChallengeGame& game, std::size_t length, const std::vector<std::size_t>& group,
                 const Texts& texts) {
  return Shown(Filled(texts.length_line, {LettersLabel(length), std::to_string(FoundIn(game, group)),
                                         std::to_string(group.size())}));
}

// Each length's line, the words found under it in columns.
Lines GroupsInColumns(const ChallengeGame& game, const Texts& texts, std::size_t width) {
  Lines lines;
  for (const auto& [length, group] : ByLength(game)) {
    lines.push_back(LengthLine(game, length, group, texts));
    AddColumns(ShownWords(game, group), width, lines);
  }
  return lines;
}

// A line a length, with as many of its words as the width holds.
Lines GroupsInLines(const ChallengeGame& game, const Texts& texts, std::size_t width) {
  Lines lines;
  for (const auto& [length, group] : ByLength(game)) {
    Cp866 line = LengthLine(game, length, group, texts);
    for (const Cp866& word : ShownWords(game, group)) line += "  " + word;
    lines.push_back(Fitted(line, width));
  }
  return lines;
}

// Only the counts, as many lengths a line as the width holds.
Lines GroupsCounted(const ChallengeGame& game, const Texts& texts, std::size_t width) {
  Cp866 counts;
  for (const auto& [length, group] : ByLength(game)) {
    if (!counts.empty()) counts += "   ";
    counts += Shown(Filled(texts.length_compact, {std::to_string(length), std::to_string(FoundIn(game, group)),
                                                  std::to_string(group.size())}));
  }
  return Wrapped(counts, width);
}

Cp866 LettersLine(const Cp866& letters, std::size_t width) {
  const Cp866 capitals = cp866::Mapped(letters, cp866::UpperCase);
  Cp866 spaced;
  for (const char c : capitals) spaced += (spaced.empty() ? "" : " ") + Cp866(1, c);
  return spaced.size() <= width ? spaced : capitals;
}

Cp866 StatusCompact(const ChallengeGame& game, const Texts& texts) {
  return Shown(Filled(texts.status_compact, {std::to_string(game.found_order().size()),
                                             std::to_string(game.words().size()), std::to_string(game.score()),
                                             std::to_string(game.maximum()),
                                             texts.ranks[static_cast<std::size_t>(game.rank())]}));
}

// One layout of the board: whether it has blank lines between its parts, how it shows the lengths, and
// its commands.
struct Layout {
  bool blanks;
  std::function<Lines(const ChallengeGame&, const Texts&, std::size_t)> groups;
  bool compact;
};

Lines Laid(const BoardView& view, const Layout& layout, std::size_t width) {
  // The rank stays on a narrow screen: the short form of the status where the long one is cut.
  Cp866 status = StatusLine(view.game, view.texts);
  if (layout.compact || status.size() > width) status = StatusCompact(view.game, view.texts);
  Lines lines{LettersLine(view.letters, width), Fitted(status, width)};
  const auto add = [&](const Lines& part) {
    if (part.empty()) return;
    if (layout.blanks) lines.emplace_back();
    lines.insert(lines.end(), part.begin(), part.end());
  };
  if (!view.dictionary.empty()) add(Wrapped(view.dictionary, width));
  add(layout.groups(view.game, view.texts, width));
  add(Wrapped(layout.compact ? Shown(view.texts.commands_compact)
                             : Shown(Filled(view.texts.commands, {PointsLabel(kHintPrice)})),
              width));
  return lines;
}

}  // namespace

Cp866 Shown(std::string_view text) { return Charset::Utf8().DecodeText(text); }

Cp866 Joined(const Lines& lines) {
  Cp866 text;
  for (const Cp866& line : lines) text += line + "\n";
  return text;
}

Lines BoardLines(const BoardView& view, std::size_t width, std::size_t rows) {
  const Layout layouts[] = {
      {true, GroupsInColumns, false},
      {true, GroupsInLines, false},
      {false, GroupsInLines, false},
      {false, GroupsCounted, false},
      {false, GroupsCounted, true},
  };
  Lines lines;
  for (const Layout& layout : layouts) {
    lines = Laid(view, layout, width);
    if (lines.size() <= rows) return lines;
  }
  // Smaller still: what fits of the last, the letters and the score first.
  lines.resize(std::min(lines.size(), rows));
  return lines;
}

Cp866 StatusLine(const ChallengeGame& game, const Texts& texts) {
  return Shown(Filled(texts.status, {std::to_string(game.found_order().size()), std::to_string(game.words().size()),
                                     std::to_string(game.score()), std::to_string(game.maximum()),
                                     texts.ranks[static_cast<std::size_t>(game.rank())]}));
}

Lines AnswerLines(const ChallengeGame& game, const Outcome& outcome, const Texts& texts) {
  switch (outcome.answer) {
    case Answer::kFound:
      return {Shown(Filled(texts.found, {std::to_string(game.PointsOf(outcome.word))}))};
    case Answer::kAlreadyFound:
      return {Shown(texts.already_found)};
    case Answer::kNotInDictionary:
      return {Shown(texts.not_in_dictionary)};
    case Answer::kNotFromTheseLetters:
      return {Shown(texts.not_from_these_letters)};
    case Answer::kTooShort:
      return {Shown(texts.too_short)};
    case Answer::kTheBaseWord:
      return {Shown(texts.the_base_word)};
  }
  return {};
}

Cp866 HintLine(const ChallengeGame& game, std::optional<std::size_t> word, const Texts& texts) {
  if (!word) return Shown(texts.no_hint);
  return Shown(Filled(texts.hint, {Charset::Utf8().EncodeText(Opened(game, *word))}));
}

Lines EveryWord(const ChallengeGame& game, const Texts& texts, std::size_t width) {
  Lines lines{Shown(texts.every_word_heading)};
  for (const auto& [length, group] : ByLength(game)) {
    lines.push_back(LengthLine(game, length, group, texts));
    std::vector<Cp866> items;
    for (const std::size_t word : group) items.push_back((game.found(word) ? kFoundMark : ' ') + game.words()[word]);
    AddColumns(items, width, lines);
  }
  return lines;
}

Cp866 ResultLine(const ChallengeGame& game, const std::optional<std::string>& date, const Texts& texts) {
  const std::string rank = texts.ranks[static_cast<std::size_t>(game.rank())];
  const std::string found = std::to_string(game.found_order().size());
  const std::string words = std::to_string(game.words().size());
  return Shown(date ? Filled(texts.result_day, {DateShown(*date, texts), rank, found, words})
                    : Filled(texts.result_own, {rank, found, words}));
}

Cp866 StatisticsLine(const DayStatistics& statistics, std::string_view today, const Texts& texts) {
  const std::optional<Rank> best = statistics.best_rank();
  return Shown(Filled(texts.statistics, {std::to_string(statistics.days_played()),
                                         std::to_string(statistics.current_streak(today)),
                                         std::to_string(statistics.best_streak()),
                                         best ? texts.ranks[static_cast<std::size_t>(*best)] : "-"}));
}

}  // namespace slovar::challenge
