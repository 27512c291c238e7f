/*
 * Writes one hand-made analysis to the screen and to the printer and expects the same 23 lines
 * from both. No dictionary files are read: the tally, the frequencies and the word counts are set
 * directly.
 */
#include "src/frequency/frequency_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/memory_store.h"
#include "tests/support/program_stops.h"
#include "tests/support/screens.h"

namespace slovar {
namespace {

TEST(FrequencyReport, WriteFrequencyReportOnEitherChannel) {
  MemoryStore store;
  MemoryPlatform& memory = store.memory;
  // Places as the ordering leaves them: letter index and frequency at each place.
  LetterAnalysis analysis;
  analysis.tally[0] = 8;
  for (int place = 1; place <= 32; ++place) {
    // Reverses the alphabet, so place 1 holds letter 32 and the rows show the order of places, not
    // of letters.
    analysis.tally[place] = 33 - place;
    // Gives 0.5, 0.25 and 0.125 + 0.125 = 0.25, which add up to 1; the other places get 0.
    analysis.frequencies[place] = place <= 3 ? 1.0 / (1 << place) + (place == 3 ? 0.125 : 0.0) : 0.0;
  }
  WordCountTable& counts = store.dictionary.word_counts;
  // Entries 4 and 21 are the two ends of the summed range. Losing either would change the 4 words,
  // and with them the average of 8 / 4 = 2.00.
  counts[4] = 3;
  counts[21] = 1;
  ASSERT_FALSE(StopOf([&] {
    WriteFrequencyReport(store.io, store.io.screen, analysis, counts);
    WriteFrequencyReport(store.io, store.io.printer, analysis, counts);
  }));
  const std::vector<std::string> lines = {
      "ЧАСТОТНЫЙ АНАЛИЗ АЛФАВИТА",
      "",
      "я  0.500000        п  0.000000",
      "ю  0.250000        о  0.000000",
      "э  0.250000        н  0.000000",
      "ь  0.000000        м  0.000000",
      "ы  0.000000        л  0.000000",
      "ъ  0.000000        к  0.000000",
      "щ  0.000000        й  0.000000",
      "ш  0.000000        и  0.000000",
      "ч  0.000000        з  0.000000",
      "ц  0.000000        ж  0.000000",
      "х  0.000000        е  0.000000",
      "ф  0.000000        д  0.000000",
      "у  0.000000        г  0.000000",
      "т  0.000000        в  0.000000",
      "с  0.000000        б  0.000000",
      "р  0.000000        а  0.000000",
      "",
      "Число слов в словаре           4",
      "Число букв                     8",
      "Средняя длина слова  2.00",
      "",
  };
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(memory.console.screen(), LinesOf(lines));
  EXPECT_EQ(memory.printer.printed(), LinesOf(lines));
}

}  // namespace
}  // namespace slovar
