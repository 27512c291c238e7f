#include "src/shell/queries/letter_query.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "src/dictionary/dictionary_folder.h"
#include "src/frequency/frequency_report.h"
#include "src/frequency/letter_tally.h"
#include "src/io/number_format.h"
#include "src/io/step_check.h"
#include "src/platform/translation.h"

namespace slovar {
namespace {

// The report's own figures: the shares as its table prints them, the average as its last line does. The
// tab-separated lines take more decimals by the same rounding.
constexpr int kShareWidth = 8;
constexpr int kShareDecimals = 6;
constexpr int kAverageWidth = 4;
constexpr int kAverageDecimals = 2;
constexpr int kMoreDecimals = 11;

// The blocks of the bars, as CP866 has them, so that every terminal's charset shows them.
constexpr std::uint8_t kFullBlock = 0xDB;  // █
constexpr std::uint8_t kHalfBlock = 0xDD;  // ▌

struct Figures {
  LetterAnalysis ordered;  // the places, and the share at each
  LetterTally counts{};    // each letter's count, by letter index
  std::int32_t words = 0;
  double average = 0;
};

// The report's analysis, by the game's own count, division and order.
Figures FiguresOf(DictionaryFolder& folder) {
  Figures figures;
  LetterAnalysis& analysis = figures.ordered;
  CountLetters(folder.check(), folder.dictionary(), analysis.tally);
  figures.counts = analysis.tally;
  ComputeFrequencies(folder.check(), analysis.tally, analysis.frequencies);
  OrderByFrequency(analysis.tally, analysis.frequencies);
  figures.words = TotalWords(folder.word_counts());
  figures.average = CheckedDivide(folder.check(), analysis.tally[0], figures.words);
  return figures;
}

std::string Text(const FormattedNumber& number) { return {number.bytes.begin(), number.bytes.begin() + number.size}; }

std::string Shown(std::uint8_t cp866, const Charset& charset) {
  const auto shown = charset.Encode(cp866);
  return {shown.begin(), shown.end()};
}

// The columns of a text in the locale's charset: one a character.
std::size_t Columns(const std::string& text) {
  const std::size_t characters = std::mbstowcs(nullptr, text.c_str(), 0);
  return characters == static_cast<std::size_t>(-1) ? text.size() : characters;
}

std::string Letter(int index, const Charset& charset) { return Shown(LetterCode(index), charset); }

// A bar of `columns` at most, in half columns, as long against them as the share against the largest.
std::string Bar(double share, double largest, int columns, const Charset& charset) {
  if (largest <= 0 || columns <= 0) return "";
  const auto halves = static_cast<long>(share / largest * columns * 2 + 0.5);
  std::string bar;
  for (long full = halves / 2; full > 0; --full) bar += Shown(kFullBlock, charset);
  if (halves % 2 != 0) bar += Shown(kHalfBlock, charset);
  return bar;
}

void WriteTsv(const Figures& figures, const Charset& charset, std::ostream& out) {
  for (int place = 1; place <= kLetterCount; ++place) {
    const int letter = figures.ordered.tally[place];
    out << Letter(letter, charset) << '\t' << figures.counts[letter] << '\t'
        << Text(FormatReal(figures.ordered.frequencies[place], 0, kMoreDecimals)) << '\n';
  }
  out << "words\t" << figures.words << "\nletters\t" << figures.ordered.tally[0] << "\naverage\t"
      << Text(FormatReal(figures.average, 0, kMoreDecimals)) << '\n';
}

void WriteTable(const Figures& figures, int bar_columns, const Charset& charset, std::ostream& out) {
  const std::size_t count_width = std::to_string(figures.ordered.tally[0]).size();
  const double largest = figures.ordered.frequencies[1];
  for (int place = 1; place <= kLetterCount; ++place) {
    const int letter = figures.ordered.tally[place];
    const std::string count = std::to_string(figures.counts[letter]);
    std::string line = Letter(letter, charset) + "  " + std::string(count_width - count.size(), ' ') + count + "  " +
                       Text(FormatReal(figures.ordered.frequencies[place], kShareWidth, kShareDecimals));
    if (bar_columns > 0) {
      // The letter, two blanks, the count, two blanks, the share and a blank before the bar.
      const auto used = static_cast<int>(1 + 2 + count_width + 2 + kShareWidth + 1);
      line += " " + Bar(figures.ordered.frequencies[place], largest, bar_columns - used, charset);
    }
    out << line << '\n';
  }
  // The three figures in a column two blanks right of the longest label, in the user's language.
  const std::array<std::pair<std::string, std::string>, 3> figure_lines{{
      {Translated("words"), std::to_string(figures.words)},
      {Translated("letters"), std::to_string(figures.ordered.tally[0])},
      {Translated("average"), Text(FormatReal(figures.average, kAverageWidth, kAverageDecimals))},
  }};
  std::size_t label_columns = 0;
  for (const auto& [label, figure] : figure_lines) label_columns = std::max(label_columns, Columns(label));
  for (const auto& [label, figure] : figure_lines) {
    out << label << std::string(label_columns + 2 - Columns(label), ' ') << figure << '\n';
  }
}

}  // namespace

void QueryLetters(const LetterQuery& query, DictionaryFolder& folder, const Charset& charset, std::ostream& out) {
  const Figures figures = FiguresOf(folder);
  if (query.tsv) {
    WriteTsv(figures, charset, out);
  } else {
    WriteTable(figures, query.bar_columns, charset, out);
  }
}

}  // namespace slovar
