// slovar-dict: builds the game's dictionary from word lists, checks it, and lists it back.
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <new>
#include <ostream>
#include <string_view>
#include <system_error>
#include <vector>

#include "src/platform/posix/charset.h"
#include "tools/command_line.h"
#include "tools/descriptor_output.h"
#include "tools/dictionary_build.h"
#include "tools/dictionary_check.h"
#include "tools/dictionary_dump.h"
#include "tools/letter_query.h"
#include "tools/printout_query.h"
#include "tools/translation.h"
#include "tools/word_pattern.h"
#include "tools/word_query.h"
#include "tools/word_source.h"

namespace {

constexpr char kProgramName[] = "slovar-dict";
constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kUsageError = 2;

const char* Usage() {
  return slovar::tool::Translated(R"(Usage: slovar-dict COMMAND [ARGUMENT...]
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
      the letters listed, any other letter itself; the options as for words.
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
  build [-o DIR] [--from-charset CHARSET] [--skip-capitalised] [--quiet]
        [FILE...]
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
      no warnings of the skipped lines.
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

SOURCE is -d DIR or -f LIST; without either, the current folder when it holds
slovar.nnn, else the folder where slovar-play keeps its dictionary,
${XDG_DATA_HOME:-~/.local/share}/slovar.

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
  return slovar::tool::Translated(R"(Usage: slovar-dict words [SOURCE] [OPTION...] WORD...
       slovar-dict match [SOURCE] [OPTION...] PATTERN...
       slovar-dict anagrams [SOURCE] [OPTION...] PHRASE...
       slovar-dict letters [SOURCE] [--tsv]
       slovar-dict build [-o DIR] [--from-charset CHARSET] [--skip-capitalised]
                         [--quiet] [FILE...]
       slovar-dict check [DIR]
       slovar-dict dump [DIR]
       slovar-dict printout [--follow] FILE
)");
}

// The width of the terminal that standard output is, for the bars of the letter table; 0 when it is none.
int TerminalColumns() {
  if (isatty(STDOUT_FILENO) == 0) return 0;
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
  return 80;
}

void PrintError(std::string_view message) { std::cerr << kProgramName << ": " << message << '\n'; }

int WrongUsage(std::string_view message) {
  PrintError(message);
  std::cerr << ShortUsage() << slovar::tool::Translated("Try 'slovar-dict --help' for more information.") << '\n';
  return kUsageError;
}

// Said when another build holds the output folder.
void SayThatTheBuildWaits(const std::filesystem::path& dir) {
  PrintError(slovar::tool::Filled(
      slovar::tool::Translated(
          "another build is writing the dictionary in %s; waiting for it to end (Ctrl-C stops waiting)"),
      {dir.string()}));
}

// A word list's warning, such as a line that is skipped.
void PrintWarning(const std::string& warning) {
  PrintError(slovar::tool::Filled(slovar::tool::Translated("warning: %s"), {warning}));
}

int Build(const slovar::tool::BuildOptions& options, std::ostream& out) {
  const slovar::tool::Warn warn =
      options.quiet ? slovar::tool::Warn([](const std::string&) {}) : slovar::tool::Warn(PrintWarning);
  const auto summary =
      slovar::tool::BuildDictionary(options, stdin, warn, [&] { SayThatTheBuildWaits(options.output_dir); });
  slovar::tool::PrintBuildSummary(summary, options, out);
  return kSuccess;
}

// The verdict is known before the report is written, so that it is the status even when the report's
// reader goes away.
int Check(const std::filesystem::path& dir, std::ostream& out, int& status_if_output_closed) {
  const slovar::tool::CheckReport report = slovar::tool::CheckDictionary(dir);
  status_if_output_closed = slovar::tool::IsFine(report) ? kSuccess : kFailure;
  slovar::tool::PrintCheckReport(report, dir, out);
  return status_if_output_closed;
}

// The words a query reads, with the warnings of a word list as build gives them.
std::unique_ptr<slovar::tool::QueriedFolder> Source(const slovar::tool::CommandLine& line) {
  return slovar::tool::OpenWordSource(line.source, stdin, PrintWarning);
}

// A query that finds nothing exits as grep does.
int Found(bool found) { return found ? kSuccess : kFailure; }

// Runs the command; `status_if_output_closed` is its status should its output be closed before it ends.
int Run(const slovar::tool::CommandLine& line, std::ostream& out, int& status_if_output_closed) {
  switch (line.command) {
    case slovar::tool::Command::kHelp:
      out << Usage();
      return kSuccess;
    case slovar::tool::Command::kVersion:
      out << kProgramName << ' ' << SLOVAR_VERSION << '\n';
      return kSuccess;
    case slovar::tool::Command::kBuild:
      return Build(line.build, out);
    case slovar::tool::Command::kCheck:
      return Check(line.dir, out, status_if_output_closed);
    case slovar::tool::Command::kDump:
      slovar::tool::DumpDictionary(line.dir, out);
      return kSuccess;
    case slovar::tool::Command::kWords:
      return Found(slovar::tool::QueryWords(line.words, *Source(line), slovar::posix::Charset::ForLocale(), out));
    case slovar::tool::Command::kMatch:
      return Found(slovar::tool::QueryMatches(line.match, *Source(line), slovar::posix::Charset::ForLocale(), out));
    case slovar::tool::Command::kAnagrams:
      return Found(slovar::tool::QueryAnagrams(line.anagrams, *Source(line), slovar::posix::Charset::ForLocale(), out));
    case slovar::tool::Command::kLetters: {
      slovar::tool::LetterQuery query = line.letters;
      query.bar_columns = TerminalColumns();
      slovar::tool::QueryLetters(query, *Source(line), slovar::posix::Charset::ForLocale(), out);
      return kSuccess;
    }
    case slovar::tool::Command::kPrintout:
      slovar::tool::ShowPrintout(line.printout, slovar::posix::Charset::ForLocale(), out, slovar::tool::WaitAWhile);
      return kSuccess;
  }
  return kFailure;
}

}  // namespace

int main(int argc, char** argv) {
  // A closed output (a pipe whose reader has gone, as with `| head`) is a failed write whether or not the
  // caller ignores SIGPIPE, and it ends every command at once and quietly: what the command would still
  // write, nobody reads. The status is then 0, or check's verdict.
  std::signal(SIGPIPE, SIG_IGN);
  // What the tool says to a person goes through the catalogue; the C++ streams, which write the numbers
  // that scripts read, keep the classic locale.
  slovar::tool::UseTheUsersLanguage();
  int status_if_output_closed = kSuccess;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  slovar::tool::DescriptorOutput standard_output(STDOUT_FILENO);
  std::ostream out(&standard_output);
  // A failed write stops the command at once: a dump into a full disk does not read on to the end.
  out.exceptions(std::ios::badbit);
  try {
    const int status = Run(slovar::tool::ParseCommandLine(args), out, status_if_output_closed);
    out.flush();
    return status;
  } catch (const slovar::tool::UsageError& error) {
    return WrongUsage(error.what());
  } catch (const slovar::tool::PatternError& error) {
    return WrongUsage(error.what());
  } catch (const slovar::tool::PhraseError& error) {
    return WrongUsage(error.what());
  } catch (const std::ios_base::failure&) {
    if (standard_output.error() == EPIPE) return status_if_output_closed;
    PrintError(slovar::tool::Filled(slovar::tool::Translated("standard output: %s"),
                                    {std::generic_category().message(standard_output.error())}));
    return kFailure;
  } catch (const std::bad_alloc&) {
    standard_output.pubsync();
    PrintError(slovar::tool::Translated("out of memory"));
  } catch (const std::exception& error) {
    // What the command wrote before it failed still goes out, such as the words of a dump up to a
    // broken record.
    standard_output.pubsync();
    PrintError(error.what());
  }
  return kFailure;
}
