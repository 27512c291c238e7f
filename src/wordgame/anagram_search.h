// The multi-word anagrams of a phrase: every set of at most N words, among the candidate words that the
// phrase's letters spell, that together use each letter of the phrase exactly once. Words with the same
// letters are searched as one (their class), the classes in order of falling length, each set of classes
// taken once in that order, and the last word of a set looked up by the letters left instead of searched.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace slovar {

inline constexpr std::size_t kMostAnagramWords = 8;
// The letters a count of the search holds at most: 127 of one letter, and so of the phrase.
inline constexpr std::size_t kMostPhraseLetters = 127;

struct AnagramOptions {
  std::size_t max_words = 3;  // 1 to kMostAnagramWords
  std::size_t limit = 0;      // the first this many lines only; 0 for all
  std::string contains;       // CP866: a word that each anagram holds; empty for none
};

class AnagramSearch {
 public:
  // `phrase`: CP866 letters, at most kMostPhraseLetters; `fold`: е and ё are one letter.
  AnagramSearch(std::string_view phrase, bool fold);

  // A word that may be part of an anagram: one that the phrase's letters do not spell is left out. The words
  // may come in any order, and one twice.
  void AddWord(std::string_view word);

  // The anagrams, each a line of its words in alphabetical order separated by one blank, the lines in
  // alphabetical order, none twice.
  std::vector<std::string> Lines(const AnagramOptions& options);
  // Their number.
  std::size_t Count(const AnagramOptions& options);

 private:
  static constexpr std::size_t kCountWords = 5;  // 8-bit counts of up to 40 letters
  using Letters = std::array<std::uint64_t, kCountWords>;
  struct LettersHash {
    std::size_t operator()(const Letters& letters) const;
  };
  struct WordClass {
    Letters letters;
    std::size_t length;
    std::vector<std::uint32_t> words;  // indexes into words_, ascending
  };
  using Anagram = std::array<std::uint32_t, kMostAnagramWords>;  // indexes into words_; the rest kNoWord
  using Visit = void (AnagramSearch::*)(const std::vector<std::uint32_t>& classes);

  // The counts of the word's letters; false when it holds one that the phrase lacks.
  bool LettersOf(std::string_view word, Letters& letters) const;
  // Sorts and classes the words, once.
  void Prepare();
  // Every set of classes, in order of falling length, that uses `left` (`length` letters) in at most
  // `words_left` words, after the classes of `chosen`.
  void Search(const Letters& left, std::size_t length, std::size_t words_left, std::vector<std::uint32_t>& chosen);
  void Collect(const std::vector<std::uint32_t>& classes);
  void Tally(const std::vector<std::uint32_t>& classes);
  // Each choice of words of the classes from `at` on, a word of a class repeated at most once in order.
  void Expand(const std::vector<std::uint32_t>& classes, std::size_t at, Anagram& anagram);
  void Run(const AnagramOptions& options, Visit visit);
  void KeepTheFirst(std::size_t limit);

  std::array<std::uint8_t, 256> slot_{};  // each letter's count in Letters, from 1; 0 for none
  Letters phrase_{};
  std::size_t phrase_length_ = 0;
  bool fold_;
  std::vector<std::string> words_;
  bool prepared_ = false;
  std::vector<WordClass> classes_;                                    // by falling length
  std::vector<std::size_t> first_of_length_;                          // the first class of each length or less
  std::unordered_map<Letters, std::uint32_t, LettersHash> class_of_;  // by letters
  // The run under way.
  Visit visit_ = nullptr;
  std::uint32_t contained_ = 0;
  bool has_contained_ = false;
  std::size_t limit_ = 0;
  std::size_t count_ = 0;
  std::vector<Anagram> anagrams_;
};

}  // namespace slovar
