// slovar-challenge: "words from a word" over the dictionary of the current folder, the player finding the
// words, with points, ranks and a word of the day; the progress kept between games.
#include <ctime>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "challenge/challenge_command_line.h"
#include "challenge/challenge_play.h"
#include "challenge/challenge_screen.h"
#include "challenge/charset_text.h"
#include "challenge/progress_file.h"
#include "challenge/word_of_the_day.h"
#include "challenge/words_to_find.h"
#include "tools/translation.h"

namespace {

namespace challenge = slovar::challenge;

constexpr char kProgramName[] = "slovar-challenge";
// Exit statuses: 2 for a command line that cannot be used, 1 for whatever Play throws.
constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kUsageError = 2;
// The least number of words to find for a word the player gives; the word of the day does not go
// through this check in ChosenGame.
constexpr std::size_t kFewestWords = 10;

// A message of the program on standard error, in the terminal's charset.
void Complain(challenge::PlayerTerminal& terminal, const std::string& message) {
  std::cerr << terminal.charset().EncodeText(challenge::Shown(std::string(kProgramName) + ": " + message + "\n"));
}

// Carries a message already translated and filled in, which main prints as it is. It does not
// derive from std::exception, so without a handler of its own it would end the program.
struct Refusal {
  std::string message;
};

// The game of WORD, or of the word of the day. Throws a Refusal for a word that cannot be played.
challenge::ChallengeGame ChosenGame(const challenge::ChallengeCommandLine& line, slovar::tool::QueriedFolder& folder,
                                    const challenge::PlayerTerminal& terminal, const challenge::Texts& texts) {
  if (line.word) {
    // The typed word arrives in the terminal's charset. In CP866 a letter is one byte, so the size
    // checked next is a number of letters.
    const challenge::Cp866 base = challenge::InSmallLetters(challenge::ToCp866(*line.word, terminal.charset()));
    // The length is checked before AsDictWord gets the word.
    if (base.size() > slovar::kMaxWordLength)
      throw Refusal{challenge::Filled(texts.too_long, {*line.word, std::to_string(slovar::kMaxWordLength)})};
    std::vector<challenge::Cp866> words = challenge::WordsToFind(folder, challenge::AsDictWord(base));
    if (words.size() < kFewestWords) {
      throw Refusal{challenge::Filled(texts.too_few_words,
                                      {*line.word, std::to_string(words.size()), std::to_string(kFewestWords)})};
    }
    return challenge::ChallengeGame(base, std::move(words));
  }
  const std::string date = line.date.value_or(challenge::LocalDate(std::time(nullptr)));
  std::optional<challenge::ChosenWord> chosen = challenge::WordOfTheDay(folder, date);
  if (!chosen) throw Refusal{challenge::Filled(texts.no_word_of_the_day, {date})};
  return challenge::ChallengeGame(std::move(chosen->word), std::move(chosen->words_to_find));
}

// Opens the dictionary, picks the game, restores its progress and then plays. The order is bound:
// the progress file's name needs the game's base word and the dictionary's mark, and the words
// found earlier must be in the game before play begins.
int Play(const challenge::ChallengeCommandLine& line, challenge::PlayerTerminal& terminal,
         const challenge::Texts& texts) {
  slovar::tool::QueriedFolder folder(".");
  challenge::ChallengeGame game = ChosenGame(line, folder, terminal, texts);
  std::filesystem::path progress;
  // This block covers only finding the file's place. A failure here becomes a refusal that says
  // why progress cannot be kept, before any play; what LoadProgress and PlayChallenge throw goes
  // to main unchanged.
  try {
    progress = challenge::ProgressFile(challenge::ProgressFolder(), challenge::DictionaryMark(folder.word_counts()),
                                       game.base());
  } catch (const std::exception& error) {
    throw Refusal{challenge::Filled(texts.cannot_keep, {error.what()})};
  }
  // A game never saved takes this path too: with no file, nothing is set aside and game stays as
  // it was.
  const challenge::LoadedProgress loaded = challenge::LoadProgress(progress, game);
  challenge::Cp866 message;
  if (loaded.set_aside) {
    // The notice is handed to PlayChallenge instead of being shown here; it stays empty when
    // nothing was set aside.
    message = challenge::Shown(challenge::Filled(texts.set_aside,
                                                 {progress.string(), loaded.set_aside_as.string(), loaded.reason})) +
              "\n\n";
  }
  challenge::PlayChallenge(terminal, game, progress, texts, message);
  // However the play ends, short of an exception, the status is 0.
  return kSuccess;
}

}  // namespace

// Sets up the language first, because the texts depend on it, then answers the command line: an
// error goes before help, help before the version, and Play is reached only when none of them
// applies. Whatever Play throws as a Refusal or an exception becomes one message on standard error
// and status 1.
int main(int argc, char** argv) {
  slovar::tool::UseTheUsersLanguage();
  slovar::tool::TranslateIntoUtf8();
  const challenge::Texts texts = challenge::LocaleTexts();
  challenge::PlayerTerminal terminal;
  // The program's own name is skipped. The views point into argv, which lasts as long as main
  // runs, so line may keep them.
  const challenge::ChallengeCommandLine line =
      challenge::ParseChallengeCommandLine(std::vector<std::string_view>(argv + 1, argv + argc), texts);
  if (!line.error.empty()) {
    Complain(terminal, line.error);
    // The usage goes to standard error as well, so a wrong command line leaves standard output
    // empty.
    std::cerr << terminal.charset().EncodeText(challenge::Shown(std::string(texts.usage) + texts.try_help + "\n"));
    return kUsageError;
  }
  if (line.help) {
    // RankThresholds fills the ranks and their shares into the help, so a translation need not
    // repeat the numbers.
    terminal.Show(challenge::Shown(std::string(texts.usage) + "\n" +
                                   challenge::Filled(texts.help, {challenge::RankThresholds(texts)})));
    return kSuccess;
  }
  if (line.version) {
    std::cout << kProgramName << ' ' << SLOVAR_VERSION << '\n';
    return kSuccess;
  }
  try {
    return Play(line, terminal, texts);
  } catch (const Refusal& refusal) {
    Complain(terminal, refusal.message);
  } catch (const slovar::tool::QueryError& error) {
    // The first handler that matches is taken, so the one for std::exception has to stay last.
    Complain(terminal, challenge::Filled(texts.dictionary_error, {error.what()}));
  } catch (const std::exception& error) {
    Complain(terminal, error.what());
  }
  return kFailure;
}
