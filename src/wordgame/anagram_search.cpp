/*
 * Finds the sets of words that together use up exactly the letters of a phrase. Words that fit in
 * the phrase are grouped into classes of the same letters, and Search goes over classes instead of
 * words. It hands each complete choice to the method in visit_: Collect, which spells out the word
 * combinations, or Tally, which only multiplies their numbers. The constructor numbers the
 * phrase's letters before words are added, and a run rebuilds the classes if words came since the
 * last one.
 */
#include "src/wordgame/anagram_search.h"

#include <algorithm>

#include "src/platform/cp866_letters.h"

namespace slovar {
namespace {

// Larger than a word's index, so unused places sort to the end of an anagram.
constexpr std::uint32_t kNoWord = UINT32_MAX;
constexpr std::uint64_t kGuards = 0x8080808080808080;  // the top bit of each 8-bit count
constexpr std::size_t kCountBits = 8;
constexpr std::size_t kCountsAWord = 64 / kCountBits;

// Counts of at most 127 each: the guard bit of a count survives the subtraction exactly when the count
// taken away is no larger.
template <typename Letters>
bool Fits(const Letters& part, const Letters& whole) {
  // For one count: 3 from 3 gives 0x83 - 3 = 0x80 and the guard stays; 3 from 2 gives 0x82 - 3 =
  // 0x7F and it is lost.
  std::uint64_t guards = kGuards;
  for (std::size_t k = 0; k < part.size(); ++k) guards &= (whole[k] | kGuards) - part[k];
  return guards == kGuards;
}

template <typename Letters>
Letters Less(const Letters& whole, const Letters& part) {
  // Needs Fits(part, whole): a larger count in part would borrow from the next letter's count.
  Letters left;
  for (std::size_t k = 0; k < part.size(); ++k) left[k] = whole[k] - part[k];
  return left;
}

std::string Folded(std::string_view word, bool fold) {
  std::string folded(word);
  if (fold) {
    for (char& c : folded) c = static_cast<char>(cp866::FoldedLetter(static_cast<std::uint8_t>(c)));
  }
  return folded;
}

// The ways to choose `chosen` words of `of` with repetition, in no order.
std::size_t Choices(std::size_t of, std::size_t chosen) {
  // Each division is exact, since the result after step k is itself a number of choices. For 2 of
  // 3 words: 3 / 1 = 3, then 3 * 4 / 2 = 6.
  std::size_t ways = 1;
  for (std::size_t k = 1; k <= chosen; ++k) ways = ways * (of + k - 1) / k;
  return ways;
}

}  // namespace

std::size_t AnagramSearch::LettersHash::operator()(const Letters& letters) const {
  std::uint64_t hash = 0;
  for (const std::uint64_t word : letters) hash = (hash ^ word) * 0x9E3779B97F4A7C15;
  return static_cast<std::size_t>(hash ^ (hash >> 29));
}

AnagramSearch::AnagramSearch(std::string_view phrase, bool fold) : fold_(fold) {
  // Distinct letters are numbered from 1 as they appear; 0 means that the phrase lacks the letter.
  // LettersOf reads these numbers, so it can be called only after the loop.
  std::uint8_t slots = 0;
  for (const char c : Folded(phrase, fold)) {
    std::uint8_t& slot = slot_[static_cast<std::uint8_t>(c)];
    if (slot == 0) slot = ++slots;
  }
  LettersOf(phrase, phrase_);
  phrase_length_ = phrase.size();
}

// Slot 1 is the lowest 8-bit count of the first 64-bit word, slot 9 that of the second. On false
// the counts are incomplete and not to be used.
bool AnagramSearch::LettersOf(std::string_view word, Letters& letters) const {
  letters = {};
  for (const char c : word) {
    const std::uint8_t letter = static_cast<std::uint8_t>(c);
    const std::size_t slot = slot_[fold_ ? cp866::FoldedLetter(letter) : letter];
    if (slot == 0) return false;
    letters[(slot - 1) / kCountsAWord] += std::uint64_t{1} << ((slot - 1) % kCountsAWord * kCountBits);
  }
  return true;
}

void AnagramSearch::AddWord(std::string_view word) {
  Letters letters;
  if (!word.empty() && word.size() <= phrase_length_ && LettersOf(word, letters) && Fits(letters, phrase_)) {
    words_.emplace_back(word);
    prepared_ = false;
  }
}

void AnagramSearch::Prepare() {
  if (prepared_) return;
  prepared_ = true;
  classes_.clear();
  class_of_.clear();
  // After the sort a word's index is its alphabetical rank, so anagrams are ordered by comparing
  // indices.
  std::sort(words_.begin(), words_.end(), cp866::AlphabeticallyBefore);
  words_.erase(std::unique(words_.begin(), words_.end()), words_.end());
  std::unordered_map<Letters, std::uint32_t, LettersHash> found;
  std::vector<WordClass> classes;
  for (std::uint32_t k = 0; k < words_.size(); ++k) {
    Letters letters;
    LettersOf(words_[k], letters);
    const auto [at, added] = found.try_emplace(letters, static_cast<std::uint32_t>(classes.size()));
    if (added) classes.push_back({letters, words_[k].size(), {}});
    classes[at->second].words.push_back(k);
  }
  // Longest first, which lets Search stop early. The sort changes the class numbers, so class_of_
  // is filled after it.
  std::stable_sort(classes.begin(), classes.end(),
                   [](const WordClass& a, const WordClass& b) { return a.length > b.length; });
  classes_ = std::move(classes);
  first_of_length_.assign(phrase_length_ + 1, classes_.size());
  // Leaves for each length the first class that is no longer, or the number of classes if there is
  // none. For class lengths 5, 4, 4, 2, length 4 gives 1 and length 3 gives 3.
  for (std::size_t k = classes_.size(); k-- > 0;) {
    for (std::size_t length = classes_[k].length; length <= phrase_length_; ++length) first_of_length_[length] = k;
    class_of_[classes_[k].letters] = static_cast<std::uint32_t>(k);
  }
}

// The class indices in `chosen` never go down, so a set of classes comes up once and not in each
// of its orders; a class may follow itself.
void AnagramSearch::Search(const Letters& left, std::size_t length, std::size_t words_left,
                           std::vector<std::uint32_t>& chosen) {
  if (length == 0) {
    (this->*visit_)(chosen);
    return;
  }
  if (words_left == 0) return;
  const std::size_t after = chosen.empty() ? 0 : chosen.back();
  // The last word must use exactly what is left, so a lookup replaces the walk over the classes.
  if (words_left == 1) {
    const auto found = class_of_.find(left);
    if (found != class_of_.end() && found->second >= after) {
      chosen.push_back(found->second);
      (this->*visit_)(chosen);
      chosen.pop_back();
    }
    return;
  }
  // The longest word of the rest comes first, so it has a share of the letters left at least.
  const std::size_t shortest = (length + words_left - 1) / words_left;
  for (std::size_t k = std::max(after, first_of_length_[length]); k < classes_.size(); ++k) {
    const WordClass& word_class = classes_[k];
    // With 10 letters and 3 words left the longest has at least 4, as three of 3 letters make 9.
    // Later classes are no longer than this one, so the walk ends.
    if (word_class.length < shortest) break;
    if (!Fits(word_class.letters, left)) continue;
    chosen.push_back(static_cast<std::uint32_t>(k));
    Search(Less(left, word_class.letters), length - word_class.length, words_left - 1, chosen);
    chosen.pop_back();
  }
}

void AnagramSearch::Expand(const std::vector<std::uint32_t>& classes, std::size_t at, Anagram& anagram) {
  if (at == classes.size()) {
    // A sorted copy, since the recursion still needs `anagram` in the order of the classes.
    Anagram sorted = anagram;
    std::size_t size = classes.size();
    if (has_contained_) sorted[size++] = contained_;
    std::sort(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(size));
    anagrams_.push_back(sorted);
    // Halved rather than the limit doubled, which wraps for a limit of 2^63 or more.
    if (limit_ != 0 && anagrams_.size() / 2 >= limit_) KeepTheFirst(limit_);
    return;
  }
  const std::vector<std::uint32_t>& words = classes_[classes[at]].words;
  // A class chosen twice gives each pair of its words once, a word with itself too.
  auto from = words.begin();
  if (at > 0 && classes[at] == classes[at - 1]) from = std::find(words.begin(), words.end(), anagram[at - 1]);
  for (auto word = from; word != words.end(); ++word) {
    anagram[at] = *word;
    Expand(classes, at + 1, anagram);
  }
  anagram[at] = kNoWord;
}

void AnagramSearch::Collect(const std::vector<std::uint32_t>& classes) {
  Anagram anagram;
  anagram.fill(kNoWord);
  Expand(classes, 0, anagram);
}

// Equal classes stand side by side, as Search picks them. A class of 2 words taken twice and one
// of 3 taken once give 3 * 3 = 9.
void AnagramSearch::Tally(const std::vector<std::uint32_t>& classes) {
  std::size_t ways = 1;
  for (std::size_t at = 0; at < classes.size();) {
    std::size_t repeated = 1;
    while (at + repeated < classes.size() && classes[at + repeated] == classes[at]) ++repeated;
    ways *= Choices(classes_[classes[at]].words.size(), repeated);
    at += repeated;
  }
  count_ += ways;
}

// Can run in mid-search: an anagram it drops has `limit` smaller ones before it, so it cannot be
// among the first. A limit of 0 drops only duplicates.
void AnagramSearch::KeepTheFirst(std::size_t limit) {
  std::sort(anagrams_.begin(), anagrams_.end());
  anagrams_.erase(std::unique(anagrams_.begin(), anagrams_.end()), anagrams_.end());
  if (limit != 0 && anagrams_.size() > limit) anagrams_.resize(limit);
}

void AnagramSearch::Run(const AnagramOptions& options, Visit visit) {
  Prepare();
  visit_ = visit;
  limit_ = options.limit;
  anagrams_.clear();
  count_ = 0;
  std::vector<std::uint32_t> chosen;
  has_contained_ = !options.contains.empty();
  if (!has_contained_) {
    Search(phrase_, phrase_length_, options.max_words, chosen);
    return;
  }
  const std::string contains = Folded(options.contains, fold_);
  // With fold several words may match, as елка and ёлка do, and an anagram with both is found from
  // each; KeepTheFirst removes the second.
  for (std::uint32_t k = 0; k < words_.size(); ++k) {
    if (Folded(words_[k], fold_) != contains) continue;
    Letters letters;
    LettersOf(words_[k], letters);
    contained_ = k;
    Search(Less(phrase_, letters), phrase_length_ - words_[k].size(), options.max_words - 1, chosen);
  }
}

std::vector<std::string> AnagramSearch::Lines(const AnagramOptions& options) {
  Run(options, &AnagramSearch::Collect);
  KeepTheFirst(options.limit);
  std::vector<std::string> lines;
  lines.reserve(anagrams_.size());
  for (const Anagram& anagram : anagrams_) {
    std::string line;
    for (const std::uint32_t word : anagram) {
      if (word == kNoWord) break;
      if (!line.empty()) line += ' ';
      line += words_[word];
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::size_t AnagramSearch::Count(const AnagramOptions& options) {
  // Tally would count such an anagram twice and heeds no limit, so in these cases the lines are
  // built and counted.
  if (!options.contains.empty() || options.limit != 0) return Lines(options).size();
  Run(options, &AnagramSearch::Tally);
  return count_;
}

}  // namespace slovar
