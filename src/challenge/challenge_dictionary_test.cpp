/*
 * Checks the choice of folder on a memory disk that gains files step by step, and the wording of
 * the dictionary line on small dictionaries in a memory file system.
 */
#include "src/challenge/challenge_dictionary.h"

#include <gtest/gtest.h>

#include "src/platform/charset.h"
#include "src/platform/memory/memory_disk.h"
#include "src/platform/memory/memory_platform.h"
#include "tests/support/catalogue_language.h"
#include "tests/support/dictionary_fixture.h"

namespace slovar::challenge {
namespace {

TEST(ChallengeDictionaryTest, TheFolderNamedElseTheCurrentOneElseTheLaunchers) {
  MemoryDisk disk;
  // The disk is still empty here, so a named folder comes back whether or not it holds a
  // dictionary.
  EXPECT_EQ(ChallengeDictionary(disk, "elsewhere"), "elsewhere");
  EXPECT_EQ(ChallengeDictionary(disk, ""), std::nullopt);
  disk.PutFile("/home/player/.local/share/slovar/nouns/slovar.nnn", "");
  EXPECT_EQ(ChallengeDictionary(disk, ""), "/home/player/.local/share/slovar/nouns");
  // Both folders now hold a dictionary, and the current one wins.
  disk.PutFile("slovar.nnn", "");
  EXPECT_EQ(ChallengeDictionary(disk, ""), ".");
  disk.SetDataFolder("");
  EXPECT_EQ(ChallengeDictionary(disk, ""), ".");
}

TEST(ChallengeDictionaryTest, TheFirstScreenNamesTheFolderAndCountsItsWords) {
  const testing::CatalogueLanguage english{"en"};
  const Texts texts = LocaleTexts();
  MemoryFileSystem files;
  // Two words of 4 letters and one of 9 make the 3 expected below; the other dictionary's single
  // word calls for the singular label.
  PutDictionary(files, {{4, {ToCp866("вето"), ToCp866("перо")}}, {9, {ToCp866("переворот")}}}, "nouns");
  PutDictionary(files, {{5, {ToCp866("ворот")}}}, ".");
  EXPECT_EQ(Charset::Utf8().EncodeText(DictionaryLine("nouns", DictionaryFolder(files, "nouns"), texts)),
            "Dictionary: nouns, 3 words");
  EXPECT_EQ(Charset::Utf8().EncodeText(DictionaryLine(".", DictionaryFolder(files, "."), texts)),
            "Dictionary: the current folder, 1 word");
}

}  // namespace
}  // namespace slovar::challenge
