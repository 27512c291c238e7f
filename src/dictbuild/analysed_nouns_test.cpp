/*
 * Checks the noun filter twice: single lines go straight to AnalysedNoun with the word expected or
 * none, then whole inputs go through PrintAnalysedNouns on a disk in memory.
 */
#include "src/dictbuild/analysed_nouns.h"

#include <gtest/gtest.h>

#include <sstream>

#include "src/platform/memory/memory_disk.h"

namespace slovar {
namespace {

TEST(AnalysedNounsTest, KeepsTheWordsAnalysedAsACommonNounInTheNominativeSingular) {
  struct Case {
    const char* line;
    const char* noun;  // nullptr for none
  };
  // Most rows vary one condition. "печь" is a verb in its first analysis and a noun in its second,
  // so the search must go on past the first slash. "актер" comes back as written, not as its lemma
  // "актёр", and "мозг-" fails on its hyphen despite a fitting analysis.
  const Case cases[] = {
      {"^волк/волк<n><m><aa><sg><nom>$", "волк"},
      {"^полк/полк<n><m><nn><sg><nom>/полк<n><m><nn><sg><acc>$", "полк"},
      {"^стола/стол<n><m><nn><sg><gen>$", nullptr},
      {"^столы/стол<n><m><nn><pl><nom>/стол<n><m><nn><pl><acc>$", nullptr},
      {"^печь/печь<vblex><impf><tv><inf>/печь<n><f><nn><sg><nom>$\r", "печь"},
      {"^актер/актёр<n><m><aa><sg><nom>$", "актер"},
      {"^Москва/Москва<np><top><f><sg><nom>$", nullptr},
      {"^бежать/бежать<vblex><impf><iv><inf>$", nullptr},
      {"^ёж/*ёж$", nullptr},
      {"^дерево/дерево<n><nt><nn><sg><nom>/дерево<n><nt><nn><sg><acc>$", "дерево"},
      {"^мозг-/мозг<n><m><nn><sg><nom>$", nullptr},
      {"волк<n><m><sg><nom>", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    const std::optional<std::string_view> noun = AnalysedNoun(c.line);
    if (c.noun == nullptr) {
      EXPECT_EQ(noun, std::nullopt) << c.line;
    } else {
      EXPECT_EQ(noun, c.noun) << c.line;
    }
  }
}

TEST(AnalysedNounsTest, PrintsTheNounsOfEachInputOneALine) {
  MemoryDisk disk;
  disk.PutFile("/a.txt", "^волк/волк<n><m><aa><sg><nom>$\n^бежать/бежать<vblex><inf>$\n");
  disk.SetStandardInput("^плов/плов<n><m><nn><sg><nom>$\n");
  std::ostringstream out;
  // A named file and standard input are mixed to show that nouns come out in the order of the
  // inputs.
  PrintAnalysedNouns({"/a.txt", "-"}, disk, out);
  EXPECT_EQ(out.str(), "волк\nплов\n");
}

}  // namespace
}  // namespace slovar
