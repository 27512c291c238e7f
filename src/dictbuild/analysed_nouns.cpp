/*
 * Filters a morphological analyser's output down to nouns: each line is stripped of its frame, its
 * surface word checked for small Russian letters, and its analyses tried in turn until one is a
 * singular nominative noun. The printer does this for every line of every input, in the order
 * given.
 */
#include "src/dictbuild/analysed_nouns.h"

#include <memory>

#include "src/dictbuild/dictionary_build.h"
#include "src/dictbuild/line_reader.h"
#include "src/platform/charset.h"
#include "src/platform/cp866_letters.h"

namespace slovar {
namespace {

// The tags of one analysis, "lemma<n><m><sg><nom>": each between angle brackets, in order.
bool IsSingularNominativeNoun(std::string_view analysis) {
  const std::size_t first_tag = analysis.find('<');
  // The closing bracket is part of the prefix, so "<np>" does not pass for "<n>". An analysis
  // without tags, such as "*ёж", fails here too.
  if (first_tag == std::string_view::npos || analysis.substr(first_tag).rfind("<n>", 0) != 0) return false;
  const std::string_view tags = analysis.substr(first_tag);
  return tags.find("<sg>") != std::string_view::npos && tags.find("<nom>") != std::string_view::npos;
}

bool InSmallLetters(std::string_view word) {
  const std::string cp866 = Charset::Utf8().DecodeText(word);
  for (const char c : cp866) {
    if (!cp866::IsLowerCaseLetter(static_cast<std::uint8_t>(c))) return false;
  }
  return !cp866.empty();
}

}  // namespace

std::optional<std::string_view> AnalysedNoun(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (!line.starts_with('^') || !line.ends_with('$')) return std::nullopt;
  // A line that starts with ^ and ends with $ has at least two characters, so the subtraction
  // cannot wrap.
  line = line.substr(1, line.size() - 2);
  const std::size_t slash = line.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view word = line.substr(0, slash);
  if (!InSmallLetters(word)) return std::nullopt;
  for (std::string_view rest = line.substr(slash + 1);;) {
    const std::size_t next = rest.find('/');
    // The result is a view into the caller's line and lives no longer than that text. For the last
    // analysis `next` is npos, and substr takes the rest.
    if (IsSingularNominativeNoun(rest.substr(0, next))) return word;
    if (next == std::string_view::npos) return std::nullopt;
    rest.remove_prefix(next + 1);
  }
}

void PrintAnalysedNouns(const std::vector<std::string>& inputs, Disk& disk, std::ostream& out) {
  for (const std::string& input : inputs.empty() ? std::vector<std::string>{kStandardInput} : inputs) {
    const std::unique_ptr<InputStream> stream = OpenInputList(disk, input);
    LineReader lines(*stream);
    std::string_view line;
    while (lines.Next(line)) {
      if (const std::optional<std::string_view> noun = AnalysedNoun(line)) out << *noun << '\n';
    }
  }
}

}  // namespace slovar
