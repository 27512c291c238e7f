/*
 * Checks the letter analysis against dictionaries held in memory, from counting through dividing
 * to ordering. Analysis sets up the files and counts and runs the steps, which must go in that
 * order because OrderByFrequency replaces the counts by letter indexes. A table of small
 * dictionaries covers ties, foreign characters and odd counts; further tests cover the stops on
 * error. Two random tests compare the ordering with a standard stable sort and the counting, in
 * each usable vector unit, with a plain count made here.
 */
#include "src/frequency/letter_tally.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "src/io/checked_io.h"
#include "src/platform/memory/memory_platform.h"
#include "tests/support/dictionary_fixture.h"
#include "tests/support/memory_store.h"
#include "tests/support/program_stops.h"
#include "tests/support/vector_units.h"

namespace slovar {
namespace {

// A letter's position here plus 1 is its letter index. The letter ё is absent, so a search for it
// finds nothing.
const std::string kAlphabet = ToCp866("абвгдежзийклмнопрстуфхцчшщъыьэюя");

TEST(LetterCode, IsTheLetterOfEachIndexInAlphabeticalOrderWithoutYo) {
  ASSERT_EQ(kAlphabet.size(), 32u);
  for (int index = 1; index <= 32; ++index) {
    EXPECT_EQ(LetterCode(index), static_cast<std::uint8_t>(kAlphabet[static_cast<std::size_t>(index - 1)]))
        << "index " << index;
  }
}

using Words = std::map<int, std::vector<std::string>>;  // UTF-8 words by file

// A dictionary in memory; the counts are the numbers of words unless set otherwise.
struct Analysis : MemoryStore {
  // The words come in as UTF-8, two bytes for a Russian letter, and must become CP866 first, where
  // one byte is one character.
  explicit Analysis(const Words& words, const std::map<int, std::int32_t>& counts = {}) {
    Words cp866;
    for (const auto& [n, list] : words) {
      for (const std::string& word : list) cp866[n].push_back(ToCp866(word));
    }
    PutDictionary(memory.files, cp866);
    for (int n = 4; n <= 21; ++n) {
      dictionary.word_counts[n] = cp866.count(n) ? static_cast<int>(cp866[n].size()) : 0;
    }
    // Applied last, so a count given here replaces the number of words; this is how a test makes
    // the index disagree with the file.
    for (const auto& [n, count] : counts) dictionary.word_counts[n] = count;
  }

  // Count fills letters.tally and Divide reads it, so Divide is meaningful only after Count.
  void Count(VectorUnit unit = BestVectorUnit()) { CountLetters(io, dictionary, letters.tally, unit); }
  void Divide() { ComputeFrequencies(io, letters.tally, letters.frequencies); }

  LetterAnalysis letters;
};

// The log of a complete walk: 18 files in ascending order, each closed before the next is opened.
// It is expected even where a count is 0 or negative, so such files are still opened.
std::vector<std::string> FullLog() {
  std::vector<std::string> log;
  for (int n = 4; n <= 21; ++n) {
    const std::string name = DictionaryFileName(static_cast<std::uint8_t>(n)).data();
    log.insert(log.end(), {"open " + name, "close " + name});
  }
  return log;
}

// Occurrences of each letter in a text, by letter index.
std::array<int, 33> CountsOf(const std::string& cp866) {
  std::array<int, 33> counts{};
  for (const char c : cp866) {
    const std::size_t place = kAlphabet.find(c);
    // Position 0 is letter 1. Characters outside the alphabet are skipped, and entry 0 stays 0 for
    // the caller to fill.
    if (place != std::string::npos) ++counts[place + 1];
  }
  return counts;
}

// The letters а..я, each `i`-th one `i` times, in words of at most 21.
std::vector<std::string> RisingCounts() {
  const std::string letters[] = {"а", "б", "в", "г", "д", "е", "ж", "з", "и", "й", "к", "л", "м", "н", "о", "п",
                                 "р", "с", "т", "у", "ф", "х", "ц", "ч", "ш", "щ", "ъ", "ы", "ь", "э", "ю", "я"};
  // Starts with one empty word, so that back() has something to refer to from the first letter on.
  std::vector<std::string> words(1);
  // Counted separately because the words are UTF-8 and size() would give bytes, not letters.
  int in_word = 0;
  for (int i = 0; i < 32; ++i) {
    for (int time = 0; time <= i; ++time) {
      // The letters number 1 + 2 + ... + 32 = 528, which makes 25 words of 21 and a last one of 3.
      if (in_word == 21) {
        words.emplace_back();
        in_word = 0;
      }
      words.back() += letters[i];
      ++in_word;
    }
  }
  return words;
}

// An empty counts map leaves each file's count at its number of words. A null letters pointer
// stands for the tally of RisingCounts, where letter i occurs i times.
struct TallyCase {
  const char* what;
  Words words;
  std::map<int, std::int32_t> counts;
  std::int32_t total;
  const char* letters;  // UTF-8: every letter counted, each as often as it was
  const char* order;    // UTF-8: the 32 letters, most frequent first
};

TEST(LetterTally, CountsOrdersAndDividesTheLettersOfTheDictionary) {
  // In the second case "абвб", "ббвав" and "аб" add up to 3, 5 and 3 of 11 letters; а and в tie,
  // so а stays ahead of в. In the case of other characters, 5 and 2 characters give a total of 7,
  // of which only one is a counted letter. Several words are shorter or longer than their file
  // number, so the count has to follow each record's length byte.
  const TallyCase cases[] = {
      {"абба", {{4, {"абба"}}}, {}, 4, "абба", "абвгдежзийклмнопрстуфхцчшщъыьэюя"},
      {"а 3, б 5, в 3",
       {{4, {"абвб"}}, {5, {"ббвав"}}, {6, {"аб"}}},
       {},
       11,
       "ааабббббввв",
       "бавгдежзийклмнопрстуфхцчшщъыьэюя"},
      {"every letter equally often",
       {{16, {"понмлкйизжедгвба", "яюэьыъщшчцхфутср"}}},
       {},
       32,
       "абвгдежзийклмнопрстуфхцчшщъыьэюя",
       "абвгдежзийклмнопрстуфхцчшщъыьэюя"},
      {"one letter repeated",
       {{4, {"оооо"}}, {7, {"ооооооо"}}},
       {},
       11,
       "ооооооооооо",
       "оабвгдежзийклмнпрстуфхцчшщъыьэюя"},
      {"letters that never occur come last",
       {{4, {"яяяэ"}}, {5, {"юэяюя"}}},
       {},
       9,
       "яяяяяээюю",
       "яэюабвгдежзийклмнопрстуфхцчшщъыь"},
      {"more of each later letter", {{21, RisingCounts()}}, {}, 528, nullptr, "яюэьыъщшчцхфутсрпонмлкйизжедгвба"},
      {"ties among others", {{5, {"бгдбг", "абгдв"}}}, {}, 10, "бббгггддав", "бгдавежзийклмнопрстуфхцчшщъыьэюя"},
      {"other characters count only in the total",
       {{4, {"Аё0 а", "A?"}}},
       {},
       7,
       "а",
       "абвгдежзийклмнопрстуфхцчшщъыьэюя"},
      {"a word is cut to 21 characters",
       {{4, {"яяяяяяяяяяяяяяяяяяяяяяяяя"}}},
       {},
       21,
       "яяяяяяяяяяяяяяяяяяяяя",
       "яабвгдежзийклмнопрстуфхцчшщъыьэю"},
      {"counts of 0 and below read nothing",
       {{4, {"аааа"}}, {5, {"бббб"}}, {6, {"вввв"}}},
       {{5, 0}, {6, -2}},
       4,
       "аааа",
       "абвгдежзийклмнопрстуфхцчшщъыьэюя"},
      {"a count below the records",
       {{4, {"гггг", "аааа", "бббб"}}},
       {{4, 2}},
       8,
       "ггггаааа",
       "агбвдежзийклмнопрстуфхцчшщъыьэюя"},
      {"empty words add nothing", {{4, {"", "вв", ""}}, {21, {""}}}, {}, 2, "вв", "вабгдежзийклмнопрстуфхцчшщъыьэюя"},
  };
  for (const TallyCase& c : cases) {
    Analysis analysis(c.words, c.counts);
    LetterAnalysis& letters = analysis.letters;
    // A CountLetters that added to the tally, or left out the letters that never occur, would show
    // the 77.
    letters.tally.fill(77);  // whatever an earlier analysis left
    ASSERT_FALSE(StopOf([&] { analysis.Count(); })) << c.what;
    EXPECT_EQ(analysis.memory.files.log(), FullLog()) << c.what;
    EXPECT_EQ(letters.tally[0], c.total) << c.what;

    std::array<int, 33> counts{};
    if (c.letters != nullptr) {
      counts = CountsOf(ToCp866(c.letters));
    } else {
      for (int i = 1; i <= 32; ++i) counts[i] = i;
    }
    for (int l = 1; l <= 32; ++l) EXPECT_EQ(letters.tally[l], counts[l]) << c.what << ": letter " << l;

    // Must run before the ordering, which overwrites the counts it divides.
    ASSERT_FALSE(StopOf([&] { analysis.Divide(); })) << c.what;
    for (int l = 1; l <= 32; ++l) {
      EXPECT_DOUBLE_EQ(letters.frequencies[l], static_cast<double>(counts[l]) / c.total) << c.what << ": letter " << l;
    }
    OrderByFrequency(letters.tally, letters.frequencies);
    // The ordering uses entry 0 of the frequencies as its scratch place, but entry 0 of the tally
    // has to keep the total.
    EXPECT_EQ(letters.tally[0], c.total) << c.what;
    std::string order;
    // After the ordering each tally entry is a letter index, so reading the places in turn spells
    // out the order.
    for (int place = 1; place <= 32; ++place) order += static_cast<char>(LetterCode(letters.tally[place]));
    EXPECT_EQ(order, ToCp866(c.order)) << c.what;
    for (int place = 1; place <= 32; ++place) {
      // Goes from a place to the letter expected there and on to that letter's count, because the
      // frequencies are now sorted by place.
      const int letter = static_cast<int>(kAlphabet.find(ToCp866(c.order)[static_cast<std::size_t>(place - 1)])) + 1;
      EXPECT_DOUBLE_EQ(letters.frequencies[place], static_cast<double>(counts[letter]) / c.total)
          << c.what << ": place " << place;
    }
  }
}

// The frequencies start as 3/11, 5/11, 3/11. Letter 2 is larger than letter 1 and moves before it;
// letter 3 is not larger than the equal letter 1 and stays, which gives the order 2, 1, 3.
TEST(LetterTally, FrequenciesOfTheWorkedExample) {
  Analysis analysis({{4, {"абвб"}}, {5, {"ббвав"}}, {6, {"аб"}}});
  LetterAnalysis& letters = analysis.letters;
  ASSERT_FALSE(StopOf([&] {
    analysis.Count();
    analysis.Divide();
  }));
  OrderByFrequency(letters.tally, letters.frequencies);
  EXPECT_DOUBLE_EQ(letters.frequencies[1], 5.0 / 11.0);
  EXPECT_DOUBLE_EQ(letters.frequencies[2], 3.0 / 11.0);
  EXPECT_DOUBLE_EQ(letters.frequencies[3], 3.0 / 11.0);
  for (int place = 4; place <= 32; ++place) EXPECT_EQ(letters.frequencies[place], 0.0) << place;
  EXPECT_EQ(letters.tally[1], 2);
  EXPECT_EQ(letters.tally[2], 1);
  EXPECT_EQ(letters.tally[3], 3);
  // Letters that never occur tie at 0 and follow all others here, so each keeps its own index as
  // its place.
  for (int place = 4; place <= 32; ++place) EXPECT_EQ(letters.tally[place], place) << place;
}

// Counting nothing is no error in itself: the walk runs to its end, and only the division by the
// total of 0 stops the program.
TEST(LetterTally, NothingToDivideByIsError200) {
  struct Case {
    const char* what;
    Words words;
    std::map<int, std::int32_t> counts;
  };
  std::map<int, std::int32_t> none;
  // Odd files get 0 and even files their negated number, such as -4, so both kinds of count that
  // read nothing occur.
  for (int n = 4; n <= 21; ++n) none[n] = n % 2 ? 0 : -n;
  const Case cases[] = {
      {"every count below 1", {{4, {"слон"}}, {9, {"абвгдежзи"}}}, none},
      {"only empty words", {{4, {"", ""}}, {13, {""}}}, {}},
      {"an empty dictionary", {}, {}},
  };
  for (const Case& c : cases) {
    Analysis analysis(c.words, c.counts);
    ASSERT_FALSE(StopOf([&] { analysis.Count(); })) << c.what;
    EXPECT_EQ(analysis.memory.files.log(), FullLog()) << c.what;
    const auto stop = StopOf([&] { analysis.Divide(); });
    ASSERT_TRUE(stop) << c.what;
    EXPECT_EQ(stop->status, kErrorDivisionByZero) << c.what;
    EXPECT_TRUE(IsRuntimeErrorMessage(Text(stop->text()), kErrorDivisionByZero)) << c.what;
  }
}

TEST(LetterTally, DictionaryFailureStopsTheCount) {
  // File 6 holds one record but its count says 2, so the walk runs out of file at the second.
  Analysis analysis({{4, {"аааа"}}, {6, {"бббббб"}}}, {{6, 2}});
  const auto stop = StopOf([&] { analysis.Count(); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->status, kErrorRecordCutShort);
}

// The order of a stable sort by count, largest first, as a second opinion.
std::vector<int> ModelOrder(const std::array<int, 33>& counts) {
  std::vector<int> letters(32);
  std::iota(letters.begin(), letters.end(), 1);
  // Ties keep ascending letter order under a stable sort, which is the rule OrderByFrequency has
  // to follow too.
  std::stable_sort(letters.begin(), letters.end(), [&](int a, int b) { return counts[a] > counts[b]; });
  return letters;
}

TEST(LetterTally, OrderingAgreesWithAStableSortOnManyTallies) {
  // The fixed seed repeats the same tallies on each run, so a failing round can be looked at
  // again.
  std::mt19937 random(7);
  for (int round = 0; round < 2000; ++round) {
    // Few distinct counts, so that ties are everywhere.
    const int spread = 1 + round % 5;
    // The counts take at most 6 different values, 0 to 5, so among 32 letters some must be equal.
    std::array<int, 33> counts{};
    int total = 0;
    // The assignment on the right happens first, and its value is then added to the total.
    for (int l = 1; l <= 32; ++l) total += counts[l] = std::uniform_int_distribution<int>(0, spread)(random);
    // A total of 0 would make each frequency 0/0, which is not a number and has no order.
    if (total == 0) continue;
    LetterTally tally{};
    FrequencyTable frequencies{};
    tally[0] = total;
    for (int l = 1; l <= 32; ++l) {
      tally[l] = counts[l];
      frequencies[l] = static_cast<double>(counts[l]) / total;
    }
    OrderByFrequency(tally, frequencies);
    const std::vector<int> expected = ModelOrder(counts);
    for (int place = 1; place <= 32; ++place) {
      const int letter = expected[static_cast<std::size_t>(place - 1)];
      ASSERT_EQ(tally[place], letter) << "round " << round << ", place " << place;
      // Exact equality is right here: the ordering only moves the values, and the same division
      // gives the same double.
      ASSERT_EQ(frequencies[place], static_cast<double>(counts[letter]) / total) << "round " << round;
    }
    ASSERT_EQ(tally[0], total);
  }
}

TEST(LetterTally, LargeFilesCountedThroughViewsGiveTheCountsOfOneReadPerRecord) {
  // Stretches of one length broken by others, as in the files of the real dictionary and around them:
  // empty words, words cut to 21, bytes that are no letter, and records with letters past their length.
  std::mt19937 random(7);
  // Gives 0 to most - 1.
  const auto pick = [&](int most) { return static_cast<int>(random() % static_cast<unsigned>(most)); };
  std::string file;
  std::array<int, 33> expected{};
  int records = 0;
  while (records < 5 * 13104 + 321) {
    // About nine records in ten have length 9; the others take any length from 0 to 39 and break
    // up the stretches.
    const int length = pick(10) == 0 ? pick(40) : 9;
    std::string bytes;
    // 39 bytes fill the record behind its length byte. Roughly one in four is an arbitrary byte,
    // the rest are letters, so a count that ran past the word would come out too high.
    for (int k = 0; k < 39; ++k)
      bytes.push_back(static_cast<char>(pick(4) == 0 ? pick(256) : kAlphabet[static_cast<std::size_t>(pick(32))]));
    file += Record(static_cast<std::uint8_t>(length), bytes);
    // The model cuts as the walk does: a length byte of 30 counts 21 characters.
    const std::string word = bytes.substr(0, static_cast<std::size_t>(std::min(length, 21)));
    const std::array<int, 33> counts = CountsOf(word);
    for (int l = 1; l <= 32; ++l) expected[static_cast<std::size_t>(l)] += counts[static_cast<std::size_t>(l)];
    // The total takes in every byte of the cut word, letter or not, which CountsOf does not
    // provide.
    expected[0] += static_cast<int>(word.size());
    ++records;
  }
  // Views of a byte show no whole record: each is read on its own. Views of an odd number of records end
  // in one looked at alone, in every form of the processor.
  for (const VectorUnit unit : UsableVectorUnits()) {
    // A view of 1000 bytes is 25 records and one of 41 * 40 bytes is 41, both odd; SIZE_MAX leaves
    // the views uncut.
    for (const std::size_t window : {std::size_t{1}, std::size_t{1000}, std::size_t{41 * 40}, SIZE_MAX}) {
      Analysis analysis({});
      analysis.memory.files.EndViewsEvery(window);
      // The file is put in as raw records and its count set by hand, because a list of words could
      // not express bytes past a word's length.
      analysis.memory.files.Put(FileNameOf(9), file);
      analysis.dictionary.word_counts[9] = records;
      ASSERT_FALSE(StopOf([&] { analysis.Count(unit); })) << window;
      // Starts at 0, so the total is compared along with the 32 letters.
      for (int l = 0; l <= 32; ++l) {
        EXPECT_EQ(analysis.letters.tally[static_cast<std::size_t>(l)], expected[static_cast<std::size_t>(l)])
            << "letter " << l << ", views ending every " << window << ", unit " << static_cast<int>(unit);
      }
    }
  }
}

}  // namespace
}  // namespace slovar
