/*
 * Probes the disk for a dictionary folder, taking a named one unchecked, then words the line that
 * reports it.
 */
#include "src/challenge/challenge_dictionary.h"

#include <algorithm>

#include "src/challenge/challenge_screen.h"
#include "src/dictionary/dictionary_format.h"

namespace slovar::challenge {

std::optional<std::filesystem::path> ChallengeDictionary(Disk& disk, const std::filesystem::path& named) {
  if (!named.empty()) return named;
  if (HoldsDictionary(disk, ".")) return ".";
  const std::filesystem::path data = disk.DataFolder();
  // With an empty data folder the join would yield the relative path "nouns", under the current
  // folder.
  if (!data.empty() && HoldsDictionary(disk, data / kChallengeDictionaryFolder)) return data / kChallengeDictionaryFolder;
  return std::nullopt;
}

Cp866 DictionaryLine(const std::filesystem::path& folder, const DictionaryFolder& dictionary, const Texts& texts) {
  std::size_t words = 0;
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    // A negative count adds nothing; cast to size_t, -1 would become a huge number.
    words += static_cast<std::size_t>(std::max(dictionary.word_counts()[n], 0));
  }
  const std::string named = folder == "." ? std::string(texts.current_folder) : folder.string();
  return Shown(Filled(texts.dictionary, {named, WordsLabel(words)}));
}

}  // namespace slovar::challenge
