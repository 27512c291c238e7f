#include "src/challenge/challenge_dictionary.h"

#include <gtest/gtest.h>

#include "src/platform/memory/memory_disk.h"

namespace slovar::challenge {
namespace {

TEST(ChallengeDictionaryTest, TheFolderNamedElseTheCurrentOneElseTheLaunchers) {
  MemoryDisk disk;
  EXPECT_EQ(ChallengeDictionary(disk, "elsewhere"), "elsewhere");
  EXPECT_EQ(ChallengeDictionary(disk, ""), std::nullopt);
  disk.PutFile("/home/player/.local/share/slovar/nouns/slovar.nnn", "");
  EXPECT_EQ(ChallengeDictionary(disk, ""), "/home/player/.local/share/slovar/nouns");
  disk.PutFile("slovar.nnn", "");
  EXPECT_EQ(ChallengeDictionary(disk, ""), ".");
  disk.SetDataFolder("");
  EXPECT_EQ(ChallengeDictionary(disk, ""), ".");
}

}  // namespace
}  // namespace slovar::challenge
