/*
 * Builds a dictionary from word lists and prints a summary of the build. BuildDictionary passes
 * each input through one WordListReading, which parses it line by line, collects the words, counts
 * the lines by kind and warns of those skipped. The words are then sorted and stripped of
 * duplicates, and only after that counted and written. PrintBuildSummary reports the figures from
 * the BuildSummary that comes back.
 */
#include "tools/dictionary_build.h"

#include <stdexcept>

#include "tools/dictionary_words.h"
#include "tools/dictionary_writer.h"
#include "tools/line_reader.h"
#include "tools/open_file.h"

namespace slovar::tool {
namespace {

// Enough to see what goes wrong without a flood from a list in the wrong charset.
constexpr std::size_t kWarningsShown = 10;
constexpr char kStandardInputName[] = "(standard input)";
// The kinds that count as skipped, in the order the summary prints them. A new kind has to be
// added here and in SkipReason, where it would otherwise read "too long".
constexpr LineKind kSkipKinds[] = {LineKind::kNotCyrillic, LineKind::kInvalidInCharset, LineKind::kTooShort,
                                   LineKind::kTooLong};

std::string SkipReason(LineKind kind, const std::string& charset) {
  switch (kind) {
    case LineKind::kNotCyrillic:
      return "not Cyrillic";
    case LineKind::kInvalidInCharset:
      return "not valid " + charset;
    case LineKind::kTooShort:
      return "too short";
    default:  // kTooLong; words and empty lines are never skipped
      return "too long";
  }
}

// One object serves all inputs, so the words, the counts and the limit on warnings run across
// files. It keeps references to the charset and to `warn`, which must outlive it.
class WordListReading {
 public:
  WordListReading(const std::string& charset, const Warn& warn) : parser_(charset), charset_(charset), warn_(warn) {}

  void Read(std::FILE* file, const std::string& name) {
    LineReader lines(file, name);
    std::string_view line;
    std::string word;
    while (lines.Next(line)) {
      const LineKind kind = parser_.Parse(line, word);
      ++summary_.lines_of_kind[static_cast<int>(kind)];
      if (kind == LineKind::kWord) {
        words_.Add(word);
      } else if (kind != LineKind::kEmpty && ++skipped_ <= kWarningsShown) {
        // `skipped_` goes up before the comparison, so the tenth skipped line is still shown and
        // the eleventh is not. Empty lines do not count towards it.
        warn_(name + ":" + std::to_string(lines.line_number()) + ": skipped, " + SkipReason(kind, charset_));
      }
    }
  }

  // To be called once, after the last input: with 13 lines skipped, 10 were shown and this reports
  // 3 more.
  void WarnOfTheRest() const {
    if (skipped_ > kWarningsShown) warn_(std::to_string(skipped_ - kWarningsShown) + " more lines skipped");
  }

  DictionaryWords& words() { return words_; }
  BuildSummary& summary() { return summary_; }

 private:
  WordListParser parser_;
  const std::string& charset_;
  const Warn& warn_;
  DictionaryWords words_;
  BuildSummary summary_;
  std::size_t skipped_ = 0;
};

}  // namespace

BuildSummary BuildDictionary(const BuildOptions& options, std::FILE* standard_input, const Warn& warn) {
  WordListReading reading(options.charset, warn);
  const std::vector<std::string> inputs =
      options.inputs.empty() ? std::vector<std::string>{kStandardInput} : options.inputs;
  for (const std::string& input : inputs) {
    if (input == kStandardInput) {
      reading.Read(standard_input, kStandardInputName);
    } else {
      // The temporary that OpenFile returns lives until the end of this statement, so the file
      // stays open while Read uses it.
      reading.Read(OpenFile(input, "rb").get(), input);
    }
  }
  reading.WarnOfTheRest();

  BuildSummary& summary = reading.summary();
  DictionaryWords& words = reading.words();
  // Comes before Total, so that the total leaves out the repeated words.
  summary.duplicates = words.SortAndDropDuplicates();
  summary.words = words.Total();
  // Checked before WriteDictionary, so input without a usable word does not touch the output
  // folder.
  if (summary.words == 0) {
    throw std::runtime_error("no word of " + std::to_string(kFirstLengthIndex) + " to " +
                             std::to_string(kLastLengthIndex) + " Russian letters in the input; nothing written");
  }
  WriteDictionary(words, options.output_dir);
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    summary.words_of_length[n] = words.OfLength(n).size();
  }
  return summary;
}

void PrintBuildSummary(const BuildSummary& summary, const BuildOptions& options, std::ostream& out) {
  out << "kept " << summary.words << " words in " << options.output_dir.string() << ":\n";
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    // int{n} is needed because a stream prints a uint8_t as a character. The extra space lines up
    // 9 with 10.
    out << (n < 10 ? "   " : "  ") << int{n} << " letters: " << summary.words_of_length[n] << '\n';
  }
  std::size_t skipped = 0;
  for (LineKind kind : kSkipKinds) skipped += summary.LinesOf(kind);
  out << "skipped " << skipped << " lines:";
  const char* separator = " ";
  for (LineKind kind : kSkipKinds) {
    out << separator << summary.LinesOf(kind) << ' ' << SkipReason(kind, options.charset);
    separator = ", ";
  }
  out << "\ndropped " << summary.duplicates << " repeated words\n";
}

}  // namespace slovar::tool
