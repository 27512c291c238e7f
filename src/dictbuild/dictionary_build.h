// Builds a dictionary from word lists: reads the lines, keeps the words, writes the files, and tells
// what was kept and what was skipped.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "src/dictbuild/dictionary_words.h"
#include "src/dictbuild/word_list.h"
#include "src/dictionary/dictionary_folder.h"
#include "src/dictionary/dictionary_format.h"
#include "src/platform/folders.h"
#include "src/platform/text_converter.h"

namespace slovar {

inline constexpr char kStandardInput[] = "-";

struct BuildOptions {
  std::filesystem::path output_dir = ".";
  std::string charset = "UTF-8";
  bool skip_capitalised = false;    // leave out the words that begin with a capital: names, abbreviations
  bool quiet = false;               // no warnings of the skipped lines; errors and the wait are still said
  std::vector<std::string> inputs;  // kStandardInput stands for standard input, as does no input at all
  std::string days;                 // a list of common words for the words of the day; empty for none
};

struct BuildSummary {
  std::array<std::size_t, kLastLengthIndex + 1> words_of_length{};  // indexed by length
  std::size_t words = 0;
  std::array<std::size_t, kLineKinds> lines_of_kind{};  // indexed by LineKind
  std::size_t duplicates = 0;
  std::size_t days = 0;  // words of the day written, with BuildOptions::days

  std::size_t LinesOf(LineKind kind) const { return lines_of_kind[static_cast<int>(kind)]; }
};

// Takes each warning: for each reason lines were skipped, how many and the first of them as FILE:LINE,
// or that most lines are not valid in the charset.
using Warn = std::function<void(const std::string& warning)>;

struct WordLists {
  DictionaryWords words;  // sorted, repeated words dropped
  BuildSummary summary;   // without the words of each length
};

// A list named on the command line, and how messages name it: standard input for kStandardInput.
std::unique_ptr<InputStream> OpenInputList(Disk& disk, const std::string& input);
std::string InputListName(const std::string& input);

// Where word lists come from: the files and standard input of `disk`, in a charset of `converters`.
struct WordListFiles {
  Disk& disk;
  TextConverters& converters;
};

// Reads word lists in `charset` (standard input for kStandardInput and for no input at all) as build
// takes them, leaving out the words that begin with a capital when `skip_capitalised`, and warns of the
// skipped lines. Throws std::runtime_error when an input cannot be read
// or memory runs out while reading (naming the file and line); std::invalid_argument for a charset that
// word lists cannot be in.
WordLists ReadWordLists(const WordListFiles& files, const std::string& charset, bool skip_capitalised,
                        const std::vector<std::string>& inputs, const Warn& warn);

// The text of the words of the day (kDayListFileName) of a dictionary, from the dictionary as it will be
// written and those of its words that the list BuildOptions::days names (DictionaryWords::HeldOf), and
// how many it holds: the challenge's rule, which the program hands in.
using DayListMaker = std::function<std::string(DictionaryFolder& dictionary, const std::vector<std::string>& common,
                                               std::size_t& days)>;

// The words of the day that `make` chooses for the dictionary of `words` and the list of `common` words.
std::string DayListOf(const DictionaryWords& words, const DictionaryWords& common, const DayListMaker& make,
                      std::size_t& days);

// Reads the word lists of `options` and writes their words as the dictionary in its output folder of the
// same disk, with the words of the day that `days` makes when options.days names a list,
// warning of the skipped lines. Throws std::runtime_error when an input cannot be read, when memory
// runs out while reading (naming the file and line), when no line holds a word (then nothing is
// written), or when the dictionary cannot be written; std::invalid_argument for a charset that word
// lists cannot be in.
// While another build writes the output folder, this one waits, after `on_wait`.
BuildSummary BuildDictionary(
    const BuildOptions& options, const WordListFiles& files, const Warn& warn,
    const std::function<void()>& on_wait = [] {}, const DayListMaker& days = nullptr);

void PrintBuildSummary(const BuildSummary& summary, const BuildOptions& options, std::ostream& out);

}  // namespace slovar
