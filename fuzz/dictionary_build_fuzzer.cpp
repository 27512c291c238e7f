// slovar-dict's build over a random word list: each line is sorted as a word (4 to 21 Russian
// letters, upper case folded, decomposed ё and й composed, blanks around it ignored) or as skipped
// for the reason a classifier written here gives (letters joined by hyphens apart from the rest); a
// word parses back to itself; the dictionary built holds each word once, in Russian order, and reads
// back the same through the tool's check and dump and through the game's own index load and dictionary
// walk.
#include <fuzzer/FuzzedDataProvider.h>
#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "src/dictbuild/dictionary_build.h"
#include "src/dictbuild/dictionary_check.h"
#include "src/dictbuild/dictionary_dump.h"
#include "src/dictbuild/word_list.h"
#include "src/dictionary/dictionary_walk.h"
#include "src/dictionary/word_count_file.h"
#include "src/platform/memory/memory_disk.h"
#include "src/platform/memory/memory_platform.h"
#include "src/platform/posix/charset_converter.h"
#include "tests/support/dictionary_fixture.h"
#include "tests/support/memory_store.h"
#include "tests/support/program_stops.h"

namespace {

using slovar::LineKind;

constexpr const char* kCharsets[] = {"UTF-8", "KOI8-R", "CP1251"};
constexpr std::size_t kShortest = 4;
constexpr std::size_t kLongest = 21;
constexpr std::size_t kExamplesShown = 3;
constexpr char32_t kAlphabet[] = U"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";

// All of `in` converted, or false. The descriptors are kept open for the whole run (the table is never
// destroyed, so none is lost at exit): opening one costs more than converting a line.
bool Convert(const char* to, const char* from, std::string_view in, std::string& out) {
  static auto& opened = *new std::map<std::pair<std::string, std::string>, iconv_t>;
  iconv_t& descriptor = opened[{to, from}];
  if (descriptor == iconv_t{}) descriptor = iconv_open(to, from);
  FUZZ_CHECK(descriptor != reinterpret_cast<iconv_t>(-1));
  iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
  out.assign(in.size() * 4 + 16, '\0');
  char* in_next = const_cast<char*>(in.data());
  std::size_t in_left = in.size();
  char* out_next = out.data();
  std::size_t out_left = out.size();
  const bool done = iconv(descriptor, &in_next, &in_left, &out_next, &out_left) != static_cast<std::size_t>(-1) &&
                    iconv(descriptor, nullptr, nullptr, &out_next, &out_left) != static_cast<std::size_t>(-1);
  out.resize(out.size() - out_left);
  return done && in_left == 0;
}

std::u32string CodePoints(const char* charset, std::string_view line, bool& valid) {
  std::string utf32;
  valid = Convert("UTF-32LE", charset, line, utf32);
  std::u32string text;
  for (std::size_t at = 0; at + 4 <= utf32.size(); at += 4) {
    char32_t c = 0;
    for (int k = 3; k >= 0; --k) c = c << 8 | static_cast<std::uint8_t>(utf32[at + k]);
    text += c;
  }
  return text;
}

// The alphabet in CP866, from iconv rather than from the code page's layout.
const std::string& Cp866Alphabet() {
  static const std::string alphabet = [] {
    std::string utf32(reinterpret_cast<const char*>(kAlphabet), (std::size(kAlphabet) - 1) * 4);
    std::string cp866;
    FUZZ_CHECK(Convert("CP866", "UTF-32LE", utf32, cp866) && cp866.size() == 33);
    return cp866;
  }();
  return alphabet;
}

char32_t Lower(char32_t c) {
  if (c >= U'А' && c <= U'Я') return c + (U'а' - U'А');
  return c == U'Ё' ? U'ё' : c;
}

bool IsBlank(char32_t c) { return std::u32string_view(U" \t\r\v\f\uFEFF").find(c) != std::u32string_view::npos; }

LineKind Classify(const char* charset, std::string_view line, std::string& word) {
  bool valid = false;
  std::u32string text = CodePoints(charset, line, valid);
  if (!valid) return LineKind::kInvalidInCharset;
  while (!text.empty() && IsBlank(text.front())) text.erase(0, 1);
  while (!text.empty() && IsBlank(text.back())) text.pop_back();
  if (text.empty()) return LineKind::kEmpty;
  word.clear();
  bool hyphen = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == U'-') {
      hyphen = true;
      continue;
    }
    char32_t c = Lower(text[at]);
    const char32_t mark = at + 1 < text.size() ? text[at + 1] : 0;
    if ((c == U'е' && mark == U'\u0308') || (c == U'и' && mark == U'\u0306')) {
      c = c == U'е' ? U'ё' : U'й';
      ++at;
    }
    const std::size_t letter = std::u32string_view(kAlphabet).find(c);
    if (letter == std::u32string_view::npos) return LineKind::kNotCyrillic;
    word += Cp866Alphabet()[letter];
  }
  if (hyphen) return word.empty() ? LineKind::kNotCyrillic : LineKind::kHyphenated;
  if (word.size() < kShortest) return LineKind::kTooShort;
  if (word.size() > kLongest) return LineKind::kTooLong;
  return LineKind::kWord;
}

bool RussianOrder(const std::string& a, const std::string& b) {
  const auto rank = [](char c) { return Cp866Alphabet().find(c); };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](char x, char y) { return rank(x) < rank(y); });
}

std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t feed = text.find('\n');
    lines.push_back(text.substr(0, feed));
    text.remove_prefix(feed == std::string_view::npos ? text.size() : feed + 1);
  }
  return lines;
}

// The game's own reading of the dictionary: the index load and the walk over every record file.
struct WordsOfFiles {
  std::array<std::vector<std::string>, kLongest + 1> words;
  std::uint8_t file = 0;
  void BeginFile(std::uint8_t n) { file = n; }
  void Words(slovar::RecordRun run) {
    for (std::size_t i = 0; i < run.count; ++i) {
      const std::span<const std::uint8_t> word = slovar::RecordWord(run.record(i));
      words[file].emplace_back(word.begin(), word.end());
    }
  }
  void EndFile(std::uint8_t) {}
};

void CheckGameReads(const slovar::MemoryDisk& disk, const std::string& dictionary,
                    const std::array<std::vector<std::string>, kLongest + 1>& expected) {
  slovar::MemoryStore store;
  for (const std::string& name : disk.NamesIn(dictionary)) {
    store.memory.files.Put(name, *disk.FileAt(dictionary + "/" + name), true);
  }
  WordsOfFiles read;
  FUZZ_CHECK(!slovar::StopOf([&] {
                slovar::LoadWordCounts(store.io, store.dictionary.word_count_file, store.dictionary.word_counts);
                slovar::WalkDictionary(store.io, store.dictionary, read);
              }).has_value());
  for (std::size_t n = kShortest; n <= kLongest; ++n) FUZZ_CHECK(read.words[n] == expected[n]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider choices(data, size);
  const char* charset = choices.PickValueInArray(kCharsets);
  const std::string list = choices.ConsumeRemainingBytesAsString();

  // Each line on its own, by the tool's parser and by the classifier here.
  static slovar::posix::IconvConverters converters;
  slovar::WordListParser parser(converters, charset);
  std::array<std::size_t, slovar::kLineKinds> kinds{};
  std::array<std::vector<std::string>, kLongest + 1> expected;
  std::size_t word_lines = 0;
  for (const std::string_view line : LinesOf(list)) {
    std::string word;
    std::string reference_word;
    const LineKind kind = parser.Parse(line, word);
    FUZZ_CHECK(kind == Classify(charset, line, reference_word));
    ++kinds[static_cast<int>(kind)];
    if (kind != LineKind::kWord) continue;
    FUZZ_CHECK(word == reference_word);
    // The word, written in the list's charset, is a line that gives the word again.
    std::string utf8;
    std::string in_charset;
    FUZZ_CHECK(Convert("UTF-8", "CP866", word, utf8) && Convert(charset, "UTF-8", utf8, in_charset));
    std::string again;
    FUZZ_CHECK(parser.Parse(in_charset, again) == LineKind::kWord && again == word);
    expected[word.size()].push_back(word);
    ++word_lines;
  }
  std::size_t words = 0;
  for (std::vector<std::string>& of_length : expected) {
    std::sort(of_length.begin(), of_length.end(), RussianOrder);
    of_length.erase(std::unique(of_length.begin(), of_length.end()), of_length.end());
    words += of_length.size();
  }

  // The whole list, built into a folder.
  slovar::MemoryDisk disk;
  const std::string list_file = "/words.txt";
  const std::string dictionary = "/dictionary";
  disk.PutFile(list_file, list);
  slovar::BuildOptions options;
  options.output_dir = dictionary;
  options.charset = charset;
  options.inputs = {list_file};
  std::vector<std::string> warnings;
  slovar::BuildSummary summary;
  try {
    summary =
        slovar::BuildDictionary(options, {disk, converters}, [&](const std::string& w) { warnings.push_back(w); });
  } catch (const std::runtime_error&) {
    // Only a list without a word fails, and then nothing is written.
    FUZZ_CHECK(words == 0);
    FUZZ_CHECK(disk.KindOf(dictionary) == slovar::EntryKind::kMissing);
    return 0;
  }
  FUZZ_CHECK(words > 0);
  FUZZ_CHECK(summary.words == words);
  FUZZ_CHECK(summary.duplicates == word_lines - words);
  FUZZ_CHECK(summary.lines_of_kind == kinds);
  for (std::size_t n = kShortest; n <= kLongest; ++n) FUZZ_CHECK(summary.words_of_length[n] == expected[n].size());
  const std::size_t skipped = LinesOf(list).size() - word_lines - kinds[static_cast<int>(LineKind::kEmpty)];
  // Last, when most lines that are not empty are invalid in the charset, a hint to name another.
  const bool hinted = 2 * kinds[static_cast<int>(LineKind::kInvalidInCharset)] > word_lines + skipped;
  // Before it, one warning for each reason lines were skipped, naming the first of them.
  std::size_t reasons = 0;
  for (const LineKind kind : {LineKind::kNotCyrillic, LineKind::kHyphenated, LineKind::kInvalidInCharset,
                              LineKind::kTooShort, LineKind::kTooLong}) {
    const std::size_t lines = kinds[static_cast<int>(kind)];
    if (lines == 0) continue;
    FUZZ_CHECK(reasons < warnings.size());
    const std::string& warning = warnings[reasons++];
    FUZZ_CHECK(warning.starts_with("skipped " + std::to_string(lines) + (lines == 1 ? " line, " : " lines, ")));
    std::size_t named = 0;
    for (std::size_t at = warning.find(list_file + ":"); at != std::string::npos;
         at = warning.find(list_file + ":", at + 1)) {
      ++named;
    }
    FUZZ_CHECK(named == std::min(lines, kExamplesShown));
  }
  FUZZ_CHECK(warnings.size() == reasons + hinted);
  FUZZ_CHECK(!hinted || warnings.back().starts_with("most lines "));

  const slovar::CheckReport report = slovar::CheckDictionary(disk, dictionary);
  FUZZ_CHECK(report.problems.empty());
  FUZZ_CHECK(report.records == words);

  std::ostringstream dumped;
  slovar::DumpDictionary(disk, dictionary, dumped);
  std::string expected_dump;
  for (std::size_t n = kShortest; n <= kLongest; ++n) {
    for (const std::string& word : expected[n]) {
      std::string utf8;
      FUZZ_CHECK(Convert("UTF-8", "CP866", word, utf8));
      expected_dump += utf8 + "\n";
    }
  }
  FUZZ_CHECK(dumped.str() == expected_dump);

  CheckGameReads(disk, dictionary, expected);
  return 0;
}
