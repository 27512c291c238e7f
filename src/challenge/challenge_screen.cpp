#include "src/challenge/challenge_screen.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "src/platform/charset.h"
#include "src/platform/cp866_letters.h"

namespace slovar::challenge {
namespace {

constexpr std::size_t kColumnGap = 2;

// A line of a listing, with the number of words on it.
struct ListedLine {
  Cp866 text;
  std::size_t words = 0;
};

Cp866 Joined(const std::vector<ListedLine>& lines, std::size_t count) {
  Cp866 text;
  for (std::size_t at = 0; at < count; ++at) text += lines[at].text + "\n";
  return text;
}

// The items in rows, as many columns as `width` holds (one at least), each as wide as the widest item.
void AddColumns(const std::vector<Cp866>& items, std::size_t width, std::vector<ListedLine>& lines) {
  std::size_t widest = 0;
  for (const Cp866& item : items) widest = std::max(widest, item.size());
  const std::size_t columns = std::max<std::size_t>(1, (width + kColumnGap) / (widest + kColumnGap));
  for (std::size_t at = 0; at < items.size(); ++at) {
    if (at % columns == 0) lines.emplace_back();
    if (at % columns != 0) lines.back().text += Cp866(widest + kColumnGap - items[at - 1].size(), ' ');
    lines.back().text += items[at];
    ++lines.back().words;
  }
}

// The words that `pick` gives an item for (the word as it is shown), grouped by length under their labels.
template <typename Pick>
std::vector<ListedLine> ByLength(const ChallengeGame& game, std::size_t width, Pick pick) {
  std::map<std::size_t, std::vector<Cp866>> groups;
  for (std::size_t word = 0; word < game.words().size(); ++word)
    if (std::optional<Cp866> item = pick(word)) groups[game.words()[word].size()].push_back(*item);
  std::vector<ListedLine> lines;
  for (const auto& [length, items] : groups) {
    lines.push_back({Shown(LettersLabel(length))});
    AddColumns(items, width, lines);
  }
  return lines;
}

}  // namespace

Cp866 Shown(const char* text) { return Charset::Utf8().DecodeText(text); }
Cp866 Shown(const std::string& text) { return Charset::Utf8().DecodeText(text); }

Cp866 Heading(const ChallengeGame& game, const Texts& texts) {
  Cp866 letters;
  for (const char c : cp866::Mapped(game.base(), cp866::UpperCase)) {
    if (!letters.empty()) letters += ' ';
    letters += c;
  }
  return letters + "\n" + StatusLine(game, texts);
}

Cp866 StatusLine(const ChallengeGame& game, const Texts& texts) {
  return Shown(Filled(texts.status, {std::to_string(game.found_order().size()), std::to_string(game.words().size()),
                                     std::to_string(game.score()), std::to_string(game.maximum()),
                                     texts.ranks[static_cast<std::size_t>(game.rank())]})) +
         "\n";
}

Cp866 FoundWords(const ChallengeGame& game, const Texts& texts, std::size_t width, std::size_t rows) {
  const std::vector<ListedLine> lines = ByLength(game, width, [&](std::size_t word) {
    return game.found(word) ? std::optional(game.words()[word]) : std::nullopt;
  });
  if (lines.size() <= rows) return Joined(lines, lines.size());
  if (rows == 0) return "";
  // The lines that fit but the last, which counts the words of the rest; no label without its words.
  std::size_t kept = rows - 1;
  while (kept > 0 && lines[kept - 1].words == 0) --kept;
  std::size_t behind = 0;
  for (std::size_t at = kept; at < lines.size(); ++at) behind += lines[at].words;
  return Joined(lines, kept) + Shown(Filled(texts.more_found, {std::to_string(behind)})) + "\n";
}

Cp866 AnswerLine(const ChallengeGame& game, const Outcome& outcome, const Texts& texts) {
  switch (outcome.answer) {
    case Answer::kFound:
      return Shown(Filled(texts.found, {std::to_string(game.PointsOf(outcome.word))})) + "\n";
    case Answer::kAlreadyFound:
      return Shown(texts.already_found) + "\n";
    case Answer::kNotInDictionary:
      return Shown(texts.not_in_dictionary) + "\n";
    case Answer::kNotFromTheseLetters:
      return Shown(texts.not_from_these_letters) + "\n";
    case Answer::kTooShort:
      return Shown(texts.too_short) + "\n";
  }
  return "\n";
}

Cp866 Hint(const ChallengeGame& game, const Texts& texts) {
  std::map<std::size_t, Cp866> first_letters;
  for (std::size_t word = 0; word < game.words().size(); ++word)
    if (!game.found(word)) first_letters[game.words()[word].size()] += game.words()[word].front();
  Cp866 text = Shown(texts.hint_heading) + "\n";
  for (auto& [length, letters] : first_letters) {
    std::sort(letters.begin(), letters.end(),
              [](char a, char b) { return Folded(std::string(1, a)) < Folded(std::string(1, b)); });
    Cp866 spaced;
    for (const char c : letters) spaced += (spaced.empty() ? "" : " ") + Cp866(1, c);
    text += Shown(Filled(texts.hint_line,
                         {LettersLabel(length), std::to_string(letters.size()), Charset::Utf8().EncodeText(spaced)})) +
            "\n";
  }
  return text;
}

Cp866 EveryWord(const ChallengeGame& game, const Texts& texts, std::size_t width) {
  const std::vector<ListedLine> lines = ByLength(game, width, [&](std::size_t word) {
    return std::optional((game.found(word) ? "+" : " ") + game.words()[word]);
  });
  return Shown(texts.every_word_heading) + "\n" + Joined(lines, lines.size());
}

}  // namespace slovar::challenge
