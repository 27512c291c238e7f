/*
 * Lists the dictionary's words that can be made of the letters of a base word. QueryWords decodes
 * each typed base word, cuts it to the longest word length with a warning, and splits it into
 * letters and blanks. Select then picks a matcher and walks the dictionary once, while a WordLines
 * made for that base word prints or counts what is accepted.
 */
#include "src/shell/queries/word_query.h"

#include <algorithm>
#include <string>

#include "src/dictionary/dictionary_format.h"
#include "src/platform/translation.h"
#include "src/shell/queries/typed_text.h"
#include "src/dictionary/letter_pool_matcher.h"
#include "src/dictionary/sub_word_filter.h"

namespace slovar {
namespace {

constexpr std::uint8_t kBlank = '?';

// The base word as the game takes a typed one, at most 21 characters, capitals as lower case; a '?' typed
// is a blank and no letter.
struct BaseWord {
  DictWord letters;
  unsigned blanks = 0;

  std::size_t length() const { return letters.length + blanks; }
};

BaseWord BaseWordOf(std::span<const TypedCharacter> taken) {
  BaseWord word;
  for (const TypedCharacter& c : taken) {
    if (c.mark && c.cp866 == kBlank) {
      ++word.blanks;
    } else {
      // The caller has cut the line to kMaxWordLength characters, which bounds this index.
      word.letters.chars[word.letters.length++] = c.cp866;
    }
  }
  return word;
}

std::string Text(std::span<const TypedCharacter> characters, const Charset& charset) {
  std::string cp866;
  for (const TypedCharacter& c : characters) cp866.push_back(static_cast<char>(c.cp866));
  return charset.EncodeText(cp866);
}

// The words of one base word: by the game's own test where the base word is one the game could take, else
// by the pool of its letters and blanks.
void Select(const BaseWord& base_word, const WordQuery& query, DictionaryFolder& folder, WordLines& lines) {
  if (base_word.blanks == 0 && !query.listing.fold && !query.exact) {
    SubWordFilter filter(base_word.letters, lines);
    folder.Walk(filter);
    return;
  }
  const std::span<const std::uint8_t> letters = base_word.letters.view();
  const LetterPool pool{
      {reinterpret_cast<const char*>(letters.data()), letters.size()}, base_word.blanks, query.listing.fold};
  SubWordFilter filter(LetterPoolMatcher(pool), lines);
  folder.Walk(filter);
}

}  // namespace

bool QueryWords(const WordQuery& query, DictionaryFolder& folder, const Charset& charset, std::ostream& out,
                const Warn& warn) {
  bool found = false;
  for (const std::string& typed : query.base_words) {
    if (query.base_words.size() > 1) out << typed << ":\n";
    const std::vector<TypedCharacter> characters = TypedCharacters(typed, charset);
    const std::span<const TypedCharacter> taken(characters.data(),
                                                std::min<std::size_t>(characters.size(), kMaxWordLength));
    if (taken.size() < characters.size()) {
      warn(Filled(TranslatedPlural("the base word %s is longer than %s letter: as in the game, only the first "
                                   "ones count, %s",
                                   "the base word %s is longer than %s letters: as in the game, only the first "
                                   "ones count, %s",
                                   kMaxWordLength),
                  {typed, std::to_string(kMaxWordLength), Text(taken, charset)}));
    }
    const BaseWord base_word = BaseWordOf(taken);
    LengthRange lengths = query.listing.lengths;
    // A word made of the base word's characters and as long as it uses them all, so exactness is a
    // matter of length. For 9 characters a range of 5 to 21 becomes 9 to 9, and one of 1 to 5
    // becomes 9 to 5, which holds nothing.
    if (query.exact) {
      lengths.min = std::max(lengths.min, base_word.length());
      lengths.max = std::min(lengths.max, base_word.length());
    }
    WordLines lines(lengths, query.listing.count, charset, out);
    Select(base_word, query, folder, lines);
    // The total is written even when it is 0; found() is then still false.
    if (query.listing.count) lines.WriteCounts();
    found = found || lines.found();
  }
  return found;
}

}  // namespace slovar
