/*
 * Turns the typed patterns into WordPatterns, then walks the dictionary once for each of them. On
 * a walk the SubWordFilter hands the words its pattern matches to a WordLines, which prints or
 * counts them. The answer is whether one of the walks gave a word.
 */
#include "src/shell/queries/match_query.h"

#include <string>

#include "src/platform/platform.h"
#include "src/platform/translation.h"
#include "src/shell/queries/typed_text.h"
#include "src/dictionary/sub_word_filter.h"
#include "src/wordgame/word_pattern.h"

namespace slovar {

bool QueryMatches(const MatchQuery& query, DictionaryFolder& folder, const Charset& charset, std::ostream& out) {
  // Every pattern is checked before the first walk, so a wrong one prints nothing.
  std::vector<WordPattern> patterns;
  for (const std::string& typed : query.patterns) {
    try {
      const std::vector<TypedCharacter> characters = TypedCharacters(typed, charset);
      // As long as a line typed in the game, and taken whole.
      if (characters.size() > kMaxTypedLine) {
        // Thrown inside the try, so the catch below puts the pattern's text before it, as for an
        // error of WordPattern.
        throw PatternError(Filled(TranslatedPlural("more than %s character", "more than %s characters", kMaxTypedLine),
                                  {std::to_string(kMaxTypedLine)}));
      }
      patterns.emplace_back(characters, query.listing.fold);
    } catch (const PatternError& error) {
      throw PatternError(Filled(Translated("pattern '%s': %s"), {typed, error.what()}));
    }
  }
  bool found = false;
  for (std::size_t k = 0; k < patterns.size(); ++k) {
    if (patterns.size() > 1) out << query.patterns[k] << ":\n";
    // A new one for each pattern, so its counts start from zero.
    WordLines lines(query.listing.lengths, query.listing.count, charset, out);
    SubWordFilter filter(patterns[k], lines);
    folder.Walk(filter);
    if (query.listing.count) lines.WriteCounts();
    found = found || lines.found();
  }
  return found;
}

}  // namespace slovar
