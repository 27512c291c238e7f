/*
 * Finds the sets of words that use up a phrase's letters. The phrase is reduced to CP866 letters,
 * one walk of the dictionary passes the words those letters can spell through SubWordFilter to
 * Candidates, and these fill an AnagramSearch. Only after the walk is the search asked for its
 * count or its lines.
 */
#include "src/shell/queries/anagram_query.h"

#include "src/platform/cp866_letters.h"
#include "src/platform/translation.h"
#include "src/shell/queries/typed_text.h"
#include "src/shell/queries/word_lines.h"
#include "src/dictionary/letter_pool_matcher.h"
#include "src/dictionary/sub_word_filter.h"

namespace slovar {
namespace {

std::string Cp866Of(const std::string& typed, const Charset& charset) {
  std::string text;
  for (const TypedCharacter& c : TypedCharacters(typed, charset)) text.push_back(static_cast<char>(c.cp866));
  return text;
}

// Joins the letters of all parts into one pool, so where the phrase is split makes no difference.
// An error quotes the whole part as it was typed.
std::string PhraseLetters(const std::vector<std::string>& phrase, const Charset& charset) {
  std::string letters;
  for (const std::string& part : phrase) {
    for (const char c : Cp866Of(part, charset)) {
      if (c == ' ' || c == '-') continue;
      if (!cp866::IsLowerCaseLetter(static_cast<std::uint8_t>(c))) {
        throw PhraseError(
            Filled(Translated("the phrase '%s' holds a character that is no Russian letter, blank or hyphen"), {part}));
      }
      letters.push_back(c);
    }
  }
  if (letters.empty()) throw PhraseError(Translated("the phrase holds no letter"));
  // Checked on the letters alone, after blanks and hyphens are dropped; exactly kMostPhraseLetters
  // still passes.
  if (letters.size() > kMostPhraseLetters) {
    throw PhraseError(Filled(TranslatedPlural("the phrase holds more than %s letter",
                                              "the phrase holds more than %s letters", kMostPhraseLetters),
                             {std::to_string(kMostPhraseLetters)}));
  }
  return letters;
}

// The candidate words of a walk: those of the phrase's letters, long enough.
class Candidates {
 public:
  Candidates(AnagramSearch& search, std::size_t min_length) : search_(search), min_length_(min_length) {}

  void BeginFile(std::uint8_t) {}
  void EndFile(std::uint8_t) {}
  void Accepted(std::span<const std::uint8_t> word) {
    // A CP866 letter is one byte, so the size is the word's length in letters: with a minimum of
    // 4, a word of 3 is dropped here.
    if (word.size() >= min_length_) search_.AddWord({reinterpret_cast<const char*>(word.data()), word.size()});
  }

 private:
  AnagramSearch& search_;
  std::size_t min_length_;
};

}  // namespace

bool QueryAnagrams(const AnagramQuery& query, DictionaryFolder& folder, const Charset& charset, std::ostream& out) {
  // Comes first, so a bad phrase throws before the dictionary is walked or anything is written.
  const std::string letters = PhraseLetters(query.phrase, charset);
  AnagramSearch search(letters, query.fold);
  Candidates candidates(search, query.min_length);
  SubWordFilter filter(LetterPoolMatcher({letters, 0, query.fold}), candidates);
  folder.Walk(filter);

  AnagramOptions options = query.search;
  // The search compares CP866 words, so this text must leave the locale's charset too; the options
  // are copied because the query is const.
  options.contains = Cp866Of(options.contains, charset);
  if (query.count) {
    const std::size_t count = search.Count(options);
    // A count of zero is still printed, while the result is false; without count, finding nothing
    // writes nothing.
    out << count << '\n';
    return count != 0;
  }
  const std::vector<std::string> lines = search.Lines(options);
  for (const std::string& line : lines) {
    WriteLine({reinterpret_cast<const std::uint8_t*>(line.data()), line.size()}, charset, out);
  }
  return !lines.empty();
}

}  // namespace slovar
