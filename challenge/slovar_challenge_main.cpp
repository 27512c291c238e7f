// slovar-challenge: "words from a word" over a dictionary of nouns, the player finding the words, with
// points, ranks, hints and a word of the day; each game and the days played kept between games.
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "challenge/challenge_command_line.h"
#include "src/challenge/challenge_dictionary.h"
#include "src/challenge/challenge_play.h"
#include "src/challenge/challenge_screen.h"
#include "src/challenge/day_statistics.h"
#include "src/challenge/player_files.h"
#include "src/challenge/progress_file.h"
#include "src/challenge/word_of_the_day.h"
#include "src/challenge/words_to_find.h"
#include "src/dictionary/dictionary_folder.h"
#include "src/platform/cp866_letters.h"
#include "src/platform/posix/catalogue.h"
#include "src/platform/posix/clock.h"
#include "src/platform/posix/files.h"
#include "src/platform/posix/folders.h"
#include "src/platform/posix/player_terminal.h"
#include "src/platform/posix/standard_streams.h"
#include "src/platform/translation.h"

namespace {

namespace challenge = slovar::challenge;

constexpr char kProgramName[] = "slovar-challenge";
constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kUsageError = 2;
// Holds only for a word given on the command line: 9 words to find are refused, 10 are played. The
// word of the day isn't measured against it here.
constexpr std::size_t kFewestWords = 10;

// A message of the program on standard error, in the terminal's charset.
void Complain(slovar::PlayerTerminal& terminal, const std::string& message) {
  // The program's name goes in front and the line end behind, so callers pass a bare message.
  // Shown makes the text CP866 before EncodeText turns it into the terminal's charset.
  slovar::posix::WriteStandardError(
      terminal.charset().EncodeText(challenge::Shown(std::string(kProgramName) + ": " + message + "\n")));
}

// Not derived from std::exception, so handlers of that type let it pass and main needs one of its
// own. The message is already a finished text in the player's language.
struct Refusal {
  std::string message;
};

// What a game is played with.
struct Surroundings {
  // References only: the objects belong to main and must outlive the call of Play.
  slovar::PlayerTerminal& terminal;
  slovar::Disk& disk;
  slovar::FileSystem& files;
  slovar::Clock& clock;
};

// The base word of one's own, in small letters. Throws a Refusal for a word that cannot be played.
challenge::Cp866 OwnBaseWord(const std::string& typed, const Surroundings& around, const challenge::Texts& texts) {
  // CP866 has one byte a letter, so from here on size() counts letters, which it would not do on
  // the typed UTF-8.
  const challenge::Cp866 base =
      slovar::cp866::Mapped(around.terminal.charset().DecodeText(typed), slovar::cp866::LowerCase);
  // Length is judged before letters, so an overlong phrase with spaces is refused as too long, not
  // as more than one word.
  if (base.size() > slovar::kMaxWordLength)
    throw Refusal{slovar::Filled(texts.too_long, {typed, std::to_string(slovar::kMaxWordLength)})};
  for (const char c : base) {
    // CP866 letters lie above 0x7F: without the cast, а (0xA0) would be -96 rather than 160 where
    // char is signed.
    if (!slovar::cp866::IsLowerCaseLetter(static_cast<std::uint8_t>(c)))
      throw Refusal{slovar::Filled(texts.not_one_word, {typed})};
  }
  return base;
}

// The game of WORD, or of the word of the day. Throws a Refusal for a word that cannot be played.
challenge::ChallengeGame ChosenGame(const challenge::ChallengeCommandLine& line, const std::string& date,
                                    slovar::DictionaryFolder& folder, const Surroundings& around,
                                    const challenge::Texts& texts) {
  if (line.word) {
    const challenge::Cp866 base = OwnBaseWord(*line.word, around, texts);
    std::vector<challenge::Cp866> words = challenge::WordsToFind(folder, slovar::DictWordOf(base));
    if (words.size() < kFewestWords) {
      throw Refusal{slovar::Filled(texts.too_few_words,
                                   {*line.word, challenge::WordsLabel(words.size()), std::to_string(kFewestWords)})};
    }
    return challenge::ChallengeGame(base, std::move(words));
  }
  std::optional<challenge::ChosenWord> chosen = challenge::WordOfTheDay(folder, date);
  if (!chosen) throw Refusal{slovar::Filled(texts.no_word_of_the_day, {date})};
  return challenge::ChallengeGame(std::move(chosen->word), std::move(chosen->words_to_find));
}

int Play(const challenge::ChallengeCommandLine& line, const Surroundings& around, const challenge::Texts& texts) {
  const std::optional<std::filesystem::path> dictionary = challenge::ChallengeDictionary(around.disk, line.dictionary);
  if (!dictionary) {
    throw Refusal{slovar::Filled(texts.no_dictionary,
                                 {(around.disk.DataFolder() / challenge::kChallengeDictionaryFolder).string()})};
  }
  slovar::DictionaryFolder folder(around.files, *dictionary);
  // A date from the command line wins over today's local date.
  const std::string date = line.date.value_or(around.clock.LocalDate());
  challenge::ChallengeGame game = ChosenGame(line, date, folder, around, texts);
  // Optional so that it can be built inside the try, where a failure becomes a Refusal, and still
  // live to the end of Play for the two files made from it.
  std::optional<challenge::PlayerFiles> player_files;
  std::string identity;
  try {
    player_files.emplace(around.disk);
    identity = around.disk.OpenFolder(*dictionary)->Identity();
  } catch (const std::exception& error) {
    throw Refusal{slovar::Filled(texts.cannot_keep, {error.what()})};
  }
  challenge::ProgressFile progress(*player_files, identity, game.base());
  challenge::DayStatisticsFile statistics(*player_files, identity);
  // Must come before the Save below: saving the fresh game first would write over the words found
  // earlier.
  const challenge::LoadedProgress loaded = progress.Load(game, around.clock);
  try {
    // Kept at once: a folder that takes nothing is said before the first word, not after it.
    if (!game.ended()) progress.Save(game);
  } catch (const std::exception& error) {
    throw Refusal{slovar::Filled(texts.cannot_keep, {error.what()})};
  }
  challenge::Table table{around.terminal, progress, texts, around.clock};
  // A game on the player's own word gets neither date nor statistics, so it doesn't enter the
  // record of days played.
  if (!line.word) {
    table.date = date;
    table.statistics = &statistics;
  }
  table.dictionary = challenge::DictionaryLine(*dictionary, folder, texts);
  // Only a screen's clear wipes what the launcher said; through pipes it stands where it was written.
  if (!line.notice.empty() && around.terminal.screen()) {
    table.message = around.terminal.charset().DecodeText(line.notice) + "\n";
  }
  if (loaded.set_aside) {
    // Appended, so a launcher's notice set just above stays in front of it.
    table.message += challenge::Shown(slovar::Filled(
                         texts.set_aside, {progress.path().string(), loaded.reason, loaded.set_aside_as.string()})) +
                     "\n";
  }
  // Returns normally however the game went; a failure comes out as an exception, for main to
  // report.
  challenge::PlayChallenge(game, table);
  return kSuccess;
}

}  // namespace

int main(int argc, char** argv) {
  // Language and translation charset are set first, since LocaleTexts on the lines below takes the
  // texts by them.
  slovar::posix::UseTheUsersLanguage();
  slovar::posix::TranslateIntoUtf8();
  const challenge::Texts texts = challenge::LocaleTexts();
  slovar::posix::StandardPlayerTerminal terminal;
  const challenge::ChallengeCommandLine line =
      challenge::ParseChallengeCommandLine(std::vector<std::string_view>(argv + 1, argv + argc), texts);
  // Parsing reports its error in the result instead of throwing. It is looked at before help and
  // version, so a faulty command line ends with 2 even if it also asks for help.
  if (!line.error.empty()) {
    Complain(terminal, line.error);
    slovar::posix::WriteStandardError(
        terminal.charset().EncodeText(challenge::Shown(std::string(texts.usage) + texts.try_help + "\n")));
    return kUsageError;
  }
  // Help and version return before the disk is touched, so they work with no dictionary installed.
  if (line.help) {
    terminal.Show(challenge::Shown(
        std::string(texts.usage) + "\n" +
        slovar::Filled(texts.help, {challenge::RankThresholds(texts), challenge::PointsLabel(challenge::kHintPrice)})));
    return kSuccess;
  }
  if (line.version) {
    terminal.Show(std::string(kProgramName) + ' ' + SLOVAR_VERSION + '\n');
    return kSuccess;
  }
  slovar::posix::PosixDisk disk;
  static slovar::posix::Files files;
  slovar::posix::SystemClock clock;
  try {
    return Play(line, {terminal, disk, files, clock}, texts);
  } catch (const Refusal& refusal) {
    Complain(terminal, refusal.message);
  } catch (const slovar::DictionaryError& error) {
    // Stands before the std::exception handler because handlers are tried in order, and this error
    // gets a text of its own. All three handlers fall through to the exit code 1.
    Complain(terminal, slovar::Filled(texts.dictionary_error, {error.what()}));
  } catch (const std::exception& error) {
    Complain(terminal, error.what());
  }
  return kFailure;
}
