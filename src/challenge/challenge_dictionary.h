// Which dictionary the challenge plays over: the folder named, else the current folder when it holds a
// dictionary, else the one that the launchers build for it in the player's data folder (nouns/).
#pragma once

#include <filesystem>
#include <optional>

#include "src/challenge/challenge_game.h"
#include "src/challenge/challenge_texts.h"
#include "src/dictionary/dictionary_folder.h"
#include "src/platform/folders.h"

namespace slovar::challenge {

// The folder of the player's data folder where the launchers build the challenge's dictionary.
inline constexpr char kChallengeDictionaryFolder[] = "nouns";

// The folder to play over; none when no folder of the default holds a dictionary.
std::optional<std::filesystem::path> ChallengeDictionary(Disk& disk, const std::filesystem::path& named);

// "Dictionary: FOLDER, N words", for the first board.
Cp866 DictionaryLine(const std::filesystem::path& folder, const DictionaryFolder& dictionary, const Texts& texts);

}  // namespace slovar::challenge
