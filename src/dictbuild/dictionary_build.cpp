#include "src/dictbuild/dictionary_build.h"

#include <array>
#include <new>
#include <optional>
#include <stdexcept>
#include <vector>

#include "src/dictbuild/dictionary_words.h"
#include "src/dictbuild/dictionary_writer.h"
#include "src/dictbuild/line_reader.h"
#include "src/platform/translation.h"

namespace slovar {
namespace {

// Enough to find the lines of each kind, without a flood from a list in the wrong charset.
constexpr std::size_t kExamplesShown = 3;
constexpr char kStandardInputName[] = "(standard input)";
constexpr LineKind kSkipKinds[] = {LineKind::kNotCyrillic, LineKind::kHyphenated, LineKind::kInvalidInCharset,
                                   LineKind::kTooShort, LineKind::kTooLong};

// Why lines of a kind were skipped, in English, with a %s for the charset; the summary says it so, the
// warnings translate it.
const char* SkipReason(LineKind kind) {
  switch (kind) {
    case LineKind::kNotCyrillic:
      return Translatable("not Cyrillic");
    case LineKind::kHyphenated:
      return Translatable("hyphenated");
    case LineKind::kInvalidInCharset:
      return Translatable("not valid %s");
    case LineKind::kTooShort:
      return Translatable("too short");
    default:  // kTooLong; words, empty lines and capitalised words are never warned of
      return Translatable("too long");
  }
}

class WordListReading {
 public:
  WordListReading(TextConverters& converters, const std::string& charset, bool skip_capitalised, const Warn& warn)
      : parser_(converters, charset, skip_capitalised), charset_(charset), warn_(warn) {}

  void Read(InputStream& stream, const std::string& name) {
    LineReader lines(stream);
    try {
      ReadLines(lines, name);
    } catch (const std::bad_alloc&) {
      const std::size_t kept = summary_.LinesOf(LineKind::kWord);
      throw std::runtime_error(Filled(
          TranslatedPlural("%s:%s: out of memory with %s word kept", "%s:%s: out of memory with %s words kept", kept),
          {name, std::to_string(lines.line_number()), std::to_string(kept)}));
    }
  }

  // One warning for each reason lines were skipped, in the order of the summary, so that the many short
  // or hyphenated lines of a real list read as what they are.
  void WarnOfTheSkippedLines() const {
    std::size_t skipped = 0;
    for (LineKind kind : kSkipKinds) {
      const std::size_t lines = summary_.LinesOf(kind);
      skipped += lines;
      if (lines == 0) continue;
      const std::vector<std::string>& examples = examples_[static_cast<int>(kind)];
      std::string shown;
      for (std::size_t k = 0; k < examples.size(); ++k) shown += (k == 0 ? "" : ", ") + examples[k];
      if (lines > examples.size()) {
        shown += Filled(Translated(" and %s more"), {std::to_string(lines - examples.size())});
      }
      warn_(Filled(TranslatedPlural("skipped %s line, %s: %s", "skipped %s lines, %s: %s", lines),
                   {std::to_string(lines), Filled(Translated(SkipReason(kind)), {charset_}), shown}));
    }
    // A list in another charset looks like a list of broken lines.
    const std::size_t invalid = summary_.LinesOf(LineKind::kInvalidInCharset);
    const std::size_t not_empty =
        summary_.LinesOf(LineKind::kWord) + summary_.LinesOf(LineKind::kCapitalised) + skipped;
    if (2 * invalid > not_empty) {
      warn_(Filled(Translated("most lines (%s of %s) are not valid %s; name the charset of the word lists with "
                              "--from-charset, such as KOI8-R or CP1251"),
                   {std::to_string(invalid), std::to_string(not_empty), charset_}));
    }
  }

  DictionaryWords& words() { return words_; }
  BuildSummary& summary() { return summary_; }

 private:
  void ReadLines(LineReader& lines, const std::string& name) {
    std::string_view line;
    std::string word;
    while (lines.Next(line)) {
      // A line too long is no word; it counts with the words too long.
      const LineKind kind = lines.too_long() ? LineKind::kTooLong : parser_.Parse(line, word);
      // Counted once kept, so that running out of memory tells how many words were.
      if (kind == LineKind::kWord) words_.Add(word);
      ++summary_.lines_of_kind[static_cast<int>(kind)];
      std::vector<std::string>& examples = examples_[static_cast<int>(kind)];
      if (kind != LineKind::kWord && kind != LineKind::kEmpty && examples.size() < kExamplesShown) {
        examples.push_back(name + ":" + std::to_string(lines.line_number()));
      }
    }
  }

  WordListParser parser_;
  const std::string& charset_;
  const Warn& warn_;
  DictionaryWords words_;
  BuildSummary summary_;
  std::array<std::vector<std::string>, kLineKinds> examples_;  // the first lines of each kind, as FILE:LINE
};

}  // namespace

std::unique_ptr<InputStream> OpenInputList(Disk& disk, const std::string& input) {
  return input == kStandardInput ? disk.StandardInput(kStandardInputName) : disk.Read(input);
}

std::string InputListName(const std::string& input) { return input == kStandardInput ? kStandardInputName : input; }

WordLists ReadWordLists(const WordListFiles& files, const std::string& charset, bool skip_capitalised,
                        const std::vector<std::string>& inputs, const Warn& warn) {
  WordListReading reading(files.converters, charset, skip_capitalised, warn);
  for (const std::string& input : inputs.empty() ? std::vector<std::string>{kStandardInput} : inputs) {
    reading.Read(*OpenInputList(files.disk, input), InputListName(input));
  }
  reading.WarnOfTheSkippedLines();

  WordLists lists{std::move(reading.words()), reading.summary()};
  lists.summary.duplicates = lists.words.SortAndDropDuplicates();
  lists.summary.words = lists.words.Total();
  return lists;
}

std::string DayListOf(const DictionaryWords& words, const DictionaryWords& common, const DayListMaker& make,
                      std::size_t& days) {
  HeldFiles files;
  HoldAsFiles(words, files);
  DictionaryFolder dictionary(files, "");
  return make(dictionary, words.HeldOf(common), days);
}

BuildSummary BuildDictionary(const BuildOptions& options, const WordListFiles& files, const Warn& warn,
                             const std::function<void()>& on_wait, const DayListMaker& days) {
  WordLists lists = ReadWordLists(files, options.charset, options.skip_capitalised, options.inputs, warn);
  BuildSummary& summary = lists.summary;
  if (summary.words == 0) {
    throw std::runtime_error(Filled(Translated("no word of %s to %s Russian letters in the input; nothing written"),
                                    {std::to_string(kFirstLengthIndex), std::to_string(kLastLengthIndex)}));
  }
  std::optional<std::string> day_list;
  if (!options.days.empty()) {
    // The common words are a list as the others, read quietly: most of their lines are no words of the
    // dictionary.
    const WordLists common = ReadWordLists(files, options.charset, false, {options.days}, [](const std::string&) {});
    day_list = DayListOf(lists.words, common.words, days, summary.days);
  }
  WriteDictionary(lists.words, files.disk, options.output_dir, on_wait, day_list);
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    summary.words_of_length[n] = lists.words.OfLength(n).size();
  }
  return summary;
}

void PrintBuildSummary(const BuildSummary& summary, const BuildOptions& options, std::ostream& out) {
  out << "kept " << summary.words << " words in " << options.output_dir.string() << ":\n";
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    out << (n < 10 ? "   " : "  ") << int{n} << " letters: " << summary.words_of_length[n] << '\n';
  }
  std::size_t skipped = 0;
  for (LineKind kind : kSkipKinds) skipped += summary.LinesOf(kind);
  out << "skipped " << skipped << " lines:";
  const char* separator = " ";
  for (LineKind kind : kSkipKinds) {
    out << separator << summary.LinesOf(kind) << ' ' << Filled(SkipReason(kind), {options.charset});
    separator = ", ";
  }
  out << '\n';
  if (options.skip_capitalised) {
    out << "left out " << summary.LinesOf(LineKind::kCapitalised) << " capitalised words (--skip-capitalised)\n";
  }
  out << "dropped " << summary.duplicates << " repeated words\n";
  if (!options.days.empty()) out << "kept " << summary.days << " words of the day (--days)\n";
}

}  // namespace slovar
