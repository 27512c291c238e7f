// slovar-dict: builds the game's dictionary from word lists, checks it, and lists it back.
#include <cerrno>
#include <exception>
#include <memory>
#include <new>
#include <ostream>
#include <string_view>
#include <system_error>
#include <vector>

#include "src/challenge/word_of_the_day.h"
#include "src/dictbuild/analysed_nouns.h"
#include "src/dictbuild/dictionary_build.h"
#include "src/dictbuild/dictionary_check.h"
#include "src/dictbuild/dictionary_dump.h"
#include "src/platform/posix/catalogue.h"
#include "src/platform/posix/charset.h"
#include "src/platform/posix/charset_converter.h"
#include "src/platform/posix/clock.h"
#include "src/platform/posix/descriptor_output.h"
#include "src/platform/posix/files.h"
#include "src/platform/posix/folders.h"
#include "src/platform/posix/signals.h"
#include "src/platform/posix/standard_streams.h"
#include "src/platform/posix/terminal_size.h"
#include "src/platform/translation.h"
#include "src/shell/queries/letter_query.h"
#include "src/shell/queries/printout_query.h"
#include "src/shell/queries/word_query.h"
#include "src/shell/queries/word_source.h"
#include "src/wordgame/word_pattern.h"
#include "tools/command_line.h"

namespace {

constexpr char kProgramName[] = "slovar-dict";
constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kUsageError = 2;

const char* Usage() {
  return slovar::Translated(R"(Usage: slovar-dict COMMAND [ARGUMENT...]
Makes, checks and lists the dictionary of the slovar word game: the record files
slovar.4 to slovar.21 and their index slovar.nnn.

Commands:
  words [SOURCE] [--min-length N] [--max-length N] [--exact] [--fold]
        [--count] WORD...
      For each base word, the words that the game's listing holds for it, in its
      order, one a line in the locale's charset; with several base words a line
      WORD: before each group. Capitals are taken as lower case; a ? in a base
      word is a blank that stands for any one letter. --min-length N and
      --max-length N keep words of N letters or more, or at most; --exact keeps
      the words that use every letter and blank of the base word; --fold takes
      е and ё as one letter; --count gives the number of words of each length
      and the total instead.
  match [SOURCE] [--min-length N] [--max-length N] [--fold] [--count]
        PATTERN...
      For each crossword pattern, the words it matches whole, by length, then
      alphabetical: ? one letter, * any run of letters (none too), [абв] one of
      the letters listed, [!абв] or [^абв] a letter not listed, any other
      letter itself; the options as for words.
  anagrams [SOURCE] [--words N] [--min-length N] [--contains WORD] [--limit N]
           [--fold] [--count] PHRASE...
      Every set of at most --words words (default 3), each of --min-length
      letters or more (default 4), that together use each letter of the phrase
      exactly once (blanks and hyphens in it do not count; a word may come
      twice): one a line, its words in alphabetical order, the lines in
      alphabetical order. --contains WORD: only those that hold the word;
      --limit N: the first N lines; --count: their number instead.
  letters [SOURCE] [--tsv]
      The letter table of the game's report: the 32 letters by frequency with
      their counts and shares, then the number of words, of letters and the
      average length; a bar for each letter on a terminal. --tsv: lines of
      tab-separated fields, the shares with 11 decimals.
  build [-o DIR] [--from-charset CHARSET] [--skip-capitalised] [--days LIST]
        [--quiet] [FILE...]
      Build the dictionary in DIR (default: the current folder, created when
      missing) from word lists, one word a line; standard input when no FILE is
      given or FILE is -. Words are lower-cased; lines that are not 4 to 21
      Russian letters (а..я, ё) are skipped and counted by reason (hyphenated
      ones such as кто-то apart), repeated words dropped. --skip-capitalised
      leaves out the words that begin with a capital in the lists, the names
      and abbreviations such as Петр and СССР, and counts them. CHARSET is the
      charset of the lists, UTF-8 by default; any that iconv knows and that
      ends lines with a line feed byte, such as KOI8-R or CP1251. The old
      dictionary is replaced only once the new one is written whole. --quiet:
      no warnings of the skipped lines. --days LIST: the words of the day of
      slovar-challenge, kept beside the dictionary in slovar.day: the common
      words of LIST (a word list as the others) of 8 to 14 letters that the
      dictionary holds and that hold 30 to 400 of its words to find.
  nouns [FILE...]
      The words that the output of a morphological analyser (lt-proc of
      lttoolbox, one analysed word a line) names as common nouns in the
      nominative singular, one a line; standard input when no FILE is given.
  check [DIR]
      Check the dictionary in DIR (default: the current folder): the counts in
      slovar.nnn, the size of each record file, and every record.
  dump [DIR]
      Write every word of the dictionary in DIR as UTF-8, one a line, in the
      order of the files; `dump | build` gives the same files again.
  printout [--follow] FILE
      Show the game's printer file FILE (CP866, CR LF) in the locale's charset;
      --follow goes on showing what the game prints to it, line by line, until
      Ctrl-C.

Options:
  -d, --dictionary DIR    the dictionary folder that words, match, anagrams and
                          letters read; its files are only read
  -f, --word-list LIST    a word list that they read instead, taken as build
                          takes it (- for standard input); nothing is written
  -o, --output DIR        the folder that build writes
  --from-charset CHARSET  the charset of build's word lists and of -f LIST
  -h, --help              show this help and stop
  --version               show the version and stop

SOURCE is -d DIR, or -f LIST [--from-charset CHARSET]; without either, the
current folder when it holds slovar.nnn, else the folder where slovar-play keeps
its dictionary, ${XDG_DATA_HOME:-~/.local/share}/slovar.

Exit status: 0 done, 1 failed or (words, match, anagrams) nothing found,
2 wrong command line.

The full Russian dictionary from Debian's hunspell-ru (unmunch writes UTF-8),
without its names and abbreviations:
  unmunch /usr/share/hunspell/ru_RU.dic /usr/share/hunspell/ru_RU.aff 2>/dev/null |
    slovar-dict build --skip-capitalised -o DIR
)");
}

// What a wrong command line gets, before the pointer to --help.
const char* ShortUsage() {
  return slovar::Translated(R"(Usage: slovar-dict words [SOURCE] [OPTION...] WORD...
       slovar-dict match [SOURCE] [OPTION...] PATTERN...
       slovar-dict anagrams [SOURCE] [OPTION...] PHRASE...
       slovar-dict letters [SOURCE] [--tsv]
       slovar-dict build [-o DIR] [--from-charset CHARSET] [--skip-capitalised]
                         [--days LIST] [--quiet] [FILE...]
       slovar-dict check [DIR]
       slovar-dict dump [DIR]
       slovar-dict nouns [FILE...]
       slovar-dict printout [--follow] FILE
)");
}

// The width of the terminal that standard output is, for the bars of the letter table; 0 when it is none.
int TerminalColumns() {
  const auto size = slovar::posix::TerminalSizeOf(slovar::posix::kStandardOutputFd);
  return size ? static_cast<int>(size->columns) : 0;
}

void PrintError(std::string_view message) {
  slovar::posix::WriteStandardError(std::string(kProgramName) + ": " + std::string(message) + "\n");
}

int WrongUsage(std::string_view message) {
  PrintError(message);
  slovar::posix::WriteStandardError(std::string(ShortUsage()) +
                                    slovar::Translated("Try 'slovar-dict --help' for more information.") + "\n");
  return kUsageError;
}

// Said when another build holds the output folder.
void SayThatTheBuildWaits(const std::filesystem::path& dir) {
  PrintError(slovar::Filled(
      slovar::Translated("another build is writing the dictionary in %s; waiting for it to end (Ctrl-C stops waiting)"),
      {dir.string()}));
}

// A word list's warning, such as a line that is skipped.
void PrintWarning(const std::string& warning) {
  PrintError(slovar::Filled(slovar::Translated("warning: %s"), {warning}));
}

// The system the commands run on.
struct System {
  slovar::posix::PosixDisk disk;
  slovar::posix::IconvConverters converters;
  slovar::posix::Files files;
  slovar::Charset charset = slovar::posix::LocaleCharset();
};

int Build(const slovar::BuildOptions& options, System& system, std::ostream& out) {
  const slovar::Warn warn = options.quiet ? slovar::Warn([](const std::string&) {}) : slovar::Warn(PrintWarning);
  const auto summary = slovar::BuildDictionary(
      options, {system.disk, system.converters}, warn, [&] { SayThatTheBuildWaits(options.output_dir); },
      slovar::challenge::DayListText);
  slovar::PrintBuildSummary(summary, options, out);
  return kSuccess;
}

// The verdict is known before the report is written, so that it is the status even when the report's
// reader goes away.
int Check(const std::filesystem::path& dir, System& system, std::ostream& out, int& status_if_output_closed) {
  const slovar::CheckReport report = slovar::CheckDictionary(system.disk, dir);
  status_if_output_closed = slovar::IsFine(report) ? kSuccess : kFailure;
  slovar::PrintCheckReport(report, dir, out);
  return status_if_output_closed;
}

// The words a query reads, with the warnings of a word list as build gives them.
std::unique_ptr<slovar::QueriedDictionary> Source(const slovar::tool::CommandLine& line, System& system) {
  return slovar::OpenWordSource(line.source, {system.disk, system.converters, system.files}, PrintWarning);
}

// A query that finds nothing exits as grep does.
int Found(bool found) { return found ? kSuccess : kFailure; }

// Runs the command; `status_if_output_closed` is its status should its output be closed before it ends.
int Run(const slovar::tool::CommandLine& line, System& system, std::ostream& out, int& status_if_output_closed) {
  switch (line.command) {
    case slovar::tool::Command::kHelp:
      out << Usage();
      return kSuccess;
    case slovar::tool::Command::kVersion:
      out << kProgramName << ' ' << SLOVAR_VERSION << '\n';
      return kSuccess;
    case slovar::tool::Command::kBuild:
      return Build(line.build, system, out);
    case slovar::tool::Command::kCheck:
      return Check(line.dir, system, out, status_if_output_closed);
    case slovar::tool::Command::kDump:
      slovar::DumpDictionary(system.disk, line.dir, out);
      return kSuccess;
    case slovar::tool::Command::kNouns:
      slovar::PrintAnalysedNouns(line.nouns, system.disk, out);
      return kSuccess;
    case slovar::tool::Command::kWords:
      return Found(slovar::QueryWords(line.words, Source(line, system)->folder(), system.charset, out, PrintWarning));
    case slovar::tool::Command::kMatch:
      return Found(slovar::QueryMatches(line.match, Source(line, system)->folder(), system.charset, out));
    case slovar::tool::Command::kAnagrams:
      return Found(slovar::QueryAnagrams(line.anagrams, Source(line, system)->folder(), system.charset, out));
    case slovar::tool::Command::kLetters: {
      slovar::LetterQuery query = line.letters;
      query.bar_columns = TerminalColumns();
      slovar::QueryLetters(query, Source(line, system)->folder(), system.charset, out);
      return kSuccess;
    }
    case slovar::tool::Command::kPrintout:
      slovar::ShowPrintout(line.printout, system.disk, system.charset, out, slovar::posix::WaitAWhile);
      return kSuccess;
  }
  return kFailure;
}

}  // namespace

int main(int argc, char** argv) {
  // A closed output (a pipe whose reader has gone, as with `| head`) is a failed write whether or not the
  // caller ignores SIGPIPE, and it ends every command at once and quietly: what the command would still
  // write, nobody reads. The status is then 0, or check's verdict.
  slovar::posix::IgnoreBrokenPipes();
  // What the tool says to a person goes through the catalogue; the C++ streams, which write the numbers
  // that scripts read, keep the classic locale.
  slovar::posix::UseTheUsersLanguage();
  int status_if_output_closed = kSuccess;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  slovar::posix::DescriptorOutput standard_output(slovar::posix::kStandardOutputFd);
  std::ostream out(&standard_output);
  // A failed write stops the command at once: a dump into a full disk does not read on to the end.
  out.exceptions(std::ios::badbit);
  try {
    const slovar::tool::CommandLine line = slovar::tool::ParseCommandLine(args);
    // Out of the stack: it holds a block of 128 KiB for what cannot be viewed where it stands.
    static System system;
    const int status = Run(line, system, out, status_if_output_closed);
    out.flush();
    return status;
  } catch (const slovar::tool::UsageError& error) {
    return WrongUsage(error.what());
  } catch (const slovar::PatternError& error) {
    return WrongUsage(error.what());
  } catch (const slovar::PhraseError& error) {
    return WrongUsage(error.what());
  } catch (const std::ios_base::failure&) {
    if (standard_output.error() == EPIPE) return status_if_output_closed;
    PrintError(slovar::Filled(slovar::Translated("standard output: %s"),
                              {std::generic_category().message(standard_output.error())}));
    return kFailure;
  } catch (const std::bad_alloc&) {
    standard_output.pubsync();
    PrintError(slovar::Translated("out of memory"));
  } catch (const std::exception& error) {
    // What the command wrote before it failed still goes out, such as the words of a dump up to a
    // broken record.
    standard_output.pubsync();
    PrintError(error.what());
  }
  return kFailure;
}
