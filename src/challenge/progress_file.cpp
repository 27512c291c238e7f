/*
 * Turns a game into lines of text and back, with Kept as the form between the two: CP866 in
 * memory, UTF-8 in the file. Load goes from the file's text through Parsed to Restore, or sets the
 * file aside. Save goes from the game through KeptOf, Merged and Text, all inside the merge that
 * PlayerFiles::Update calls under its lock, and then restores the merged state into the game.
 */
#include "src/challenge/progress_file.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "src/challenge/hashed.h"
#include "src/platform/charset.h"

namespace slovar::challenge {
namespace {

constexpr std::string_view kHeading = "slovar-challenge progress 2";
// What the first games kept: the base word and the words found, nothing else.
constexpr std::string_view kFirstHeading = "slovar-challenge progress 1";
constexpr std::string_view kHintMark = "? ";
constexpr std::string_view kGivenUpMark = "!";

std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    // The cast matters where char is signed: a byte such as 0xEF would else give a negative index.
    // Here it gives "ef".
    hex += kDigits[static_cast<std::uint8_t>(c) >> 4];
    hex += kDigits[static_cast<std::uint8_t>(c) & 0xF];
  }
  return hex;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    // With no line end left, find gives npos and min makes it the end of the text. So "a\nb" and
    // "a\nb\n" both give two lines.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// What a file keeps of a game, in CP866.
struct Kept {
  Cp866 base;
  std::vector<Cp866> found;                // in the order found
  std::map<Cp866, std::size_t> hints;      // the letters opened of each word
  bool given_up = false;
};

// What the text keeps; none when it is no game file.
std::optional<Kept> Parsed(const std::string& text) {
  const std::vector<std::string> lines = Lines(text);
  // Both versions go through the same parsing below: a file of the first simply has no lines with
  // marks.
  if (lines.size() < 2 || (lines[0] != kHeading && lines[0] != kFirstHeading)) return std::nullopt;
  Kept kept;
  kept.base = Charset::Utf8().DecodeText(lines[1]);
  for (std::size_t at = 2; at < lines.size(); ++at) {
    const std::string_view line = lines[at];
    if (line == kGivenUpMark) {
      kept.given_up = true;
    } else if (line.starts_with(kHintMark)) {
      // The last blank parts the word from its count. One is always found, as the mark itself
      // holds a blank. In "? рост 1" the word takes eight bytes of UTF-8, so the blank is at 10
      // and the count is "1".
      const std::size_t blank = line.rfind(' ');
      std::size_t letters = 0;
      const std::string_view count = line.substr(blank + 1);
      // A blank at 1 is the mark's own, as in "? 1", and one at 2 leaves an empty word. A count
      // that doesn't start with a digit, or overflows, also makes the whole text no game file.
      if (blank <= kHintMark.size() || std::from_chars(count.data(), count.data() + count.size(), letters).ec != std::errc())
        return std::nullopt;
      kept.hints[Charset::Utf8().DecodeText(line.substr(kHintMark.size(), blank - kHintMark.size()))] = letters;
    } else {
      kept.found.push_back(Charset::Utf8().DecodeText(line));
    }
  }
  return kept;
}

std::string Text(const Kept& kept) {
  const Charset& utf8 = Charset::Utf8();
  std::string text = std::string(kHeading) + "\n" + utf8.EncodeText(kept.base) + "\n";
  for (const Cp866& word : kept.found) text += utf8.EncodeText(word) + "\n";
  for (const auto& [word, letters] : kept.hints) {
    text += std::string(kHintMark) + utf8.EncodeText(word) + " " + std::to_string(letters) + "\n";
  }
  if (kept.given_up) text += std::string(kGivenUpMark) + "\n";
  return text;
}

Kept KeptOf(const ChallengeGame& game) {
  Kept kept;
  kept.base = game.base();
  for (const std::size_t word : game.found_order()) kept.found.push_back(game.words()[word]);
  for (std::size_t word = 0; word < game.words().size(); ++word) {
    // Words with no letter opened are left out, so the file has no hint lines with a count of 0.
    if (game.opened(word) > 0) kept.hints[game.words()[word]] = game.opened(word);
  }
  kept.given_up = game.given_up();
  return kept;
}

// What both keep: the words found in either, each once, those of `old` first.
Kept Merged(Kept old, const Kept& ours) {
  for (const Cp866& word : ours.found) {
    // An old list of рост and our сорт, рост give рост, сорт: the order of the file stands and new
    // words go to its end.
    if (std::find(old.found.begin(), old.found.end(), word) == old.found.end()) old.found.push_back(word);
  }
  // A word missing from `old` is entered with 0 first, so our count wins. Where both have it the
  // larger stays, 2 against 1 giving 2, and no opened letter is closed again.
  for (const auto& [word, letters] : ours.hints) old.hints[word] = std::max(old.hints[word], letters);
  old.given_up = old.given_up || ours.given_up;
  return old;
}

// Save calls this on a game that already holds part of what is kept, so words and hints it has may
// come a second time.
void Restore(const Kept& kept, ChallengeGame& game) {
  for (const Cp866& word : kept.found) game.Restore(word);
  for (const auto& [word, letters] : kept.hints) game.RestoreHint(word, letters);
  if (kept.given_up) game.GiveUp();
}

}  // namespace

std::string ProgressFileName(std::string_view dictionary, std::string_view base) {
  return HashedName(dictionary) + "-" + Hex(base) + ".progress";
}

ProgressFile::ProgressFile(PlayerFiles& files, std::string_view dictionary, std::string_view base)
    : files_(files), name_(ProgressFileName(dictionary, base)) {}

LoadedProgress ProgressFile::Load(ChallengeGame& game, Clock& clock) {
  const PlayerFileText read = files_.Read(name_);
  // Neither text nor refusal means that there is no file yet: the game is fresh and nothing is set
  // aside.
  if (!read.text && read.refused.empty()) return {};
  std::string reason = read.refused;
  if (read.text) {
    const std::optional<Kept> kept = Parsed(*read.text);
    if (kept && kept->base == game.base()) {
      Restore(*kept, game);
      return {};
    }
    reason = kept ? "another base word" : "no game file";
  }
  // The file must not stay under its name: the next Save takes a text it cannot parse, or one of
  // another base word, as nothing and writes over it. So a failed rename ends in an error and not
  // in a fresh game.
  try {
    return {true, files_.SetAside(name_, clock), reason};
  } catch (const std::system_error& error) {
    throw std::runtime_error(path().string() + ": " + reason + ", and it cannot be set aside: " +
                             error.code().message());
  }
}

void ProgressFile::Save(ChallengeGame& game) {
  Kept merged;
  files_.Update(name_, [&](const std::optional<std::string>& old) {
    const std::optional<Kept> kept = old ? Parsed(*old) : std::nullopt;
    // Runs under the lock, on the file as it is now and not as Load saw it.
    merged = kept && kept->base == game.base() ? Merged(*kept, KeptOf(game)) : KeptOf(game);
    return Text(merged);
  });
  // Reached only when the file was written: if Update throws, the game stays as it was.
  Restore(merged, game);
}

}  // namespace slovar::challenge
