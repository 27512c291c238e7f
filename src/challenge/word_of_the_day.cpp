#include "src/challenge/word_of_the_day.h"

#include <algorithm>
#include <chrono>

#include "src/challenge/words_to_find.h"
#include "src/dictionary/dictionary_format.h"
#include "src/platform/cp866_letters.h"

namespace slovar::challenge {
namespace {

constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;

std::uint64_t Mixed(std::uint64_t hash, std::uint64_t value) {
  for (int byte = 0; byte < 8; ++byte) {
    hash ^= (value >> (8 * byte)) & 0xFF;
    hash *= kFnvPrime;
  }
  return hash;
}

// Spreads the bits of a hash over the whole word, so that a remainder of it is as good as any (splitmix64).
std::uint64_t Spread(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

bool IsCandidate(const Cp866& word) {
  return word.size() >= kDayWordShortest && word.size() <= kDayWordLongest &&
         std::all_of(word.begin(), word.end(),
                     [](char c) { return cp866::IsLowerCaseLetter(static_cast<std::uint8_t>(c)); });
}

}  // namespace

std::optional<std::string> ParsedDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  for (std::size_t at : {0, 1, 2, 3, 5, 6, 8, 9})
    if (text[at] < '0' || text[at] > '9') return std::nullopt;
  const auto number = [&](std::size_t at, std::size_t digits) {
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) value = value * 10 + (text[i] - '0');
    return value;
  };
  const std::chrono::year_month_day day{std::chrono::year(number(0, 4)),
                                        std::chrono::month(static_cast<unsigned>(number(5, 2))),
                                        std::chrono::day(static_cast<unsigned>(number(8, 2)))};
  if (!day.ok()) return std::nullopt;
  return std::string(text);
}

std::uint64_t DictionaryMark(const WordCountTable& counts) {
  std::uint64_t hash = kFnvOffset;
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n)
    hash = Mixed(hash, static_cast<std::uint32_t>(counts[n]));
  return hash;
}

std::optional<RecordPlace> DayCandidate(std::string_view date, const WordCountTable& counts, int attempt) {
  std::uint64_t total = 0;
  for (std::uint8_t n = kDayWordShortest; n <= kDayWordLongest; ++n) total += std::max(counts[n], 0);
  if (total == 0) return std::nullopt;
  std::uint64_t hash = DictionaryMark(counts);
  for (const char c : date) hash = Mixed(hash, static_cast<std::uint8_t>(c));
  std::uint64_t index = Spread(Mixed(hash, static_cast<std::uint64_t>(attempt))) % total;
  std::uint8_t n = kDayWordShortest;
  while (index >= static_cast<std::uint64_t>(std::max(counts[n], 0))) index -= std::max(counts[n++], 0);
  return RecordPlace{n, static_cast<std::int32_t>(index + 1)};
}

std::optional<ChosenWord> WordOfTheDay(DictionaryFolder& folder, std::string_view date) {
  for (int attempt = 0; attempt < kDayWordAttempts; ++attempt) {
    const std::optional<RecordPlace> place = DayCandidate(date, folder.word_counts(), attempt);
    if (!place) return std::nullopt;
    Cp866 word = RecordWordOf(folder, place->n, place->k);
    if (!IsCandidate(word)) continue;
    std::vector<Cp866> words = WordsToFind(folder, AsDictWord(word));
    if (words.size() >= kDayWordFewestWords && words.size() <= kDayWordMostWords)
      return ChosenWord{std::move(word), std::move(words), attempt + 1};
  }
  return std::nullopt;
}

}  // namespace slovar::challenge
