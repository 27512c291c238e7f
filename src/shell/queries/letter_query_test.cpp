#include "src/shell/queries/letter_query.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "src/shell/queries/word_source.h"

namespace slovar {
namespace {

// The bars are as long against the width left for them as each share against the largest, to the
// nearest half column.
TEST(LetterQueryTest, BarsRoundToTheNearestHalfColumn) {
  // CP866: абаб and аабг, so а 4, б 3 and г 1 of 8 letters.
  DictionaryWords words;
  words.Add("\xA0\xA1\xA0\xA1");
  words.Add("\xA0\xA0\xA1\xA3");
  words.SortAndDropDuplicates();
  QueriedDictionary queried(words);

  // The letter, two blanks, the count of one digit, two blanks, the share of 8 and a blank: 15 columns,
  // so 18 leave 3 for the bars: а 6 halves, б 4.5 and г 1.5, which round up.
  std::ostringstream out;
  QueryLetters({false, 18}, queried.folder(), Charset::Utf8(), out);
  std::istringstream lines(out.str());
  std::string line;
  std::string first_three;
  for (int k = 0; k < 3 && std::getline(lines, line); ++k) first_three += line + "\n";
  EXPECT_EQ(first_three,
            "а  4  0.500000 ███\n"
            "б  3  0.375000 ██▌\n"
            "г  1  0.125000 █\n");
}

}  // namespace
}  // namespace slovar
