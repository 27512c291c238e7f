/*
 * Checks ParseCommandLine from outside, by the CommandLine it returns or the message of the
 * UsageError it throws. Most tests are tables of argument lists with the expected result, run in
 * one loop. Outcome writes a whole result as one line of text, so that accepted and refused lines
 * can share a table; other tests compare the fields directly through Parsed, or only the message
 * through UsageProblem. The expected messages are the English texts given to Translated, so the
 * tests hold only while no translation replaces them.
 */
#include "tools/command_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace slovar::tool {
namespace {

using Args = std::vector<std::string_view>;

// For lines that must be accepted: a UsageError is not caught here, so it leaves the test body and
// GoogleTest reports a failure.
CommandLine Parsed(const Args& args) { return ParseCommandLine(args); }

// The message of the refusal, or "accepted" when there is none. No expected message reads
// "accepted", so a line that is wrongly let through fails its comparison. Exceptions of other
// types are not caught.
std::string UsageProblem(const Args& args) {
  try {
    ParseCommandLine(args);
  } catch (const UsageError& error) {
    return error.what();
  }
  return "accepted";
}

// Quotes every item, so that empty ones and the borders between items show: {"", "5"} gives [''
// '5'], and no items give [].
std::string Listed(const std::vector<std::string>& items) {
  std::string list;
  // An empty `list` means the first item. That holds even when the first item is "", because its
  // two quotes are already in `list` when the second one comes.
  for (const std::string& item : items) list += (list.empty() ? "'" : " '") + item + "'";
  return "[" + list + "]";
}

// What a command line comes to, in one line: the command, its options and its operands, or the refusal.
std::string Outcome(const Args& args) {
  // Declared outside the try block because the switch below needs it after a successful parse.
  CommandLine line;
  try {
    line = ParseCommandLine(args);
  } catch (const UsageError& error) {
    return std::string("refused: ") + error.what();
  }
  switch (line.command) {
    case Command::kHelp:
      return "help";
    case Command::kVersion:
      return "version";
    case Command::kBuild:
      // The folder and the charset are printed each time, the switches and --days only when set.
      // Each optional part brings its own trailing space, so "build a" gives "build -o '.' charset
      // UTF-8 ['a']" with single spaces throughout.
      return "build -o '" + line.build.output_dir.string() + "' charset " + line.build.charset + " " +
             (line.build.skip_capitalised ? "skip-capitalised " : "") + (line.build.quiet ? "quiet " : "") +
             (line.build.days.empty() ? "" : "days '" + line.build.days + "' ") + Listed(line.build.inputs);
    case Command::kNouns:
      return "nouns " + Listed(line.nouns);
    case Command::kCheck:
    case Command::kDump:
      return std::string(line.command == Command::kCheck ? "check" : "dump") + " '" + line.dir.string() + "'";
    case Command::kWords:
      // No folder given: '' (the default folder's rule).
      return "words -d '" + line.source.dir.string() + "' min " + std::to_string(line.words.listing.lengths.min) +
             (line.words.listing.count ? " count " : " ") + Listed(line.words.base_words);
    case Command::kLetters:
      return "letters -d '" + line.source.dir.string() + "'" + (line.letters.tsv ? " tsv" : "");
    case Command::kMatch:
    case Command::kAnagrams:
      // Only the command's name, with no options or operands: a row for match or anagrams in the
      // table below would prove little more than that the line is accepted.
      return line.command == Command::kMatch ? "match" : "anagrams";
    case Command::kPrintout:
      return "printout '" + line.printout.file.string() + "'" + (line.printout.follow ? " follow" : "");
  }
  // Every enumerator of Command returns above, so this is reached only by a value that is none of
  // them. A new command needs its own case, or its rows compare with "?".
  return "?";
}

// An argument is an option only when it begins with '-' and is not "-" or empty; an option's value is the
// argument after it as typed; "--" ends the options; an option given again replaces its value.
TEST(CommandLineTest, TakesOddArgumentsAsTyped) {
  // The arguments are string_views of string literals, which live as long as the program, so the
  // rows may hold them.
  struct Case {
    Args args;
    std::string outcome;
  };
  // The expected text must match Outcome to the space. To trace one row: in {"build",
  // "--from-charset", "-o", "x"} the charset takes "-o" as its value, and "x" is left as an input,
  // so the folder stays '.'.
  const Case cases[] = {
      // The empty argument is an operand, never an option, and the next one is no value of it.
      {{"words", "--count", "", "5", "кот"}, "words -d '' min 0 count ['' '5' 'кот']"},
      {{"words", "", "мама"}, "words -d '' min 0 ['' 'мама']"},
      {{"build", "-o", "D", "", "list.txt"}, "refused: the name of a word list is empty"},
      {{"check", ""}, "refused: the folder's name is empty"},
      {{"letters", ""}, "refused: unexpected argument ''"},
      // "-" is an operand: standard input for build, a base word or a folder otherwise.
      {{"build", "-", "a.txt"}, "build -o '.' charset UTF-8 ['-' 'a.txt']"},
      {{"words", "-"}, "words -d '' min 0 ['-']"},
      {{"dump", "-"}, "dump '-'"},
      // "--" ends the options, once: a second one is an operand.
      {{"words", "--", "--count", "--"}, "words -d '' min 0 ['--count' '--']"},
      {{"build", "--", ""}, "refused: the name of a word list is empty"},
      {{"dump", "--"}, "dump '.'"},
      // The value of an option is the next argument, even when it looks like an option.
      {{"words", "-d", "--count", "кот"}, "words -d '--count' min 0 ['кот']"},
      {{"words", "-d", "-", "кот"}, "words -d '-' min 0 ['кот']"},
      {{"build", "-o", "--", "a"}, "build -o '--' charset UTF-8 ['a']"},
      {{"build", "--from-charset", "-o", "x"}, "build -o '.' charset -o ['x']"},
      {{"words", "--min-length", "--count", "кот"},
       "refused: option '--min-length' needs a whole number, not '--count'"},
      {{"words", "-d", "", "кот"}, "refused: option '--dictionary' needs a value that is not empty"},
      // Help is asked for wherever -h or --help stands before "--", even where a value would be.
      {{"build", "-o", "--help"}, "help"},
      {{"words", "--", "--help"}, "words -d '' min 0 ['--help']"},
      // An option given again: the last value counts, a switch stays on.
      {{"words", "-d", "a", "--dictionary=b", "--min-length", "3", "--min-length=5", "кот"},
       "words -d 'b' min 5 ['кот']"},
      {{"words", "--count", "--count", "кот"}, "words -d '' min 0 count ['кот']"},
      {{"letters", "--tsv", "--tsv", "-d", "x", "-dy"}, "letters -d 'y' tsv"},
      {{"build", "-o", "a", "--output", "b", "--from-charset", "KOI8-R", "--from-charset=CP1251"},
       "build -o 'b' charset CP1251 []"},
      {{"build", "--skip-capitalised", "a", "--skip-capitalised"}, "build -o '.' charset UTF-8 skip-capitalised ['a']"},
      {{"build", "--", "--skip-capitalised"}, "build -o '.' charset UTF-8 ['--skip-capitalised']"},
      {{"build", "--skip-capitalised=yes"}, "refused: unknown option '--skip-capitalised=yes'"},
      {{"build", "a", "--quiet", "--skip-capitalised"}, "build -o '.' charset UTF-8 skip-capitalised quiet ['a']"},
      {{"words", "--quiet", "кот"}, "refused: unknown option '--quiet'"},
      {{"words", "--skip-capitalised", "кот"}, "refused: unknown option '--skip-capitalised'"},
      // A number is whole only to its end.
      {{"words", "--min-length", "3x", "кот"}, "refused: option '--min-length' needs a whole number, not '3x'"},
      {{"words", "--min-length", "3", "кот"}, "words -d '' min 3 ['кот']"},
      // The printer file: one, not empty, --follow anywhere before "--".
      {{"printout", "LPT1"}, "printout 'LPT1'"},
      {{"printout", "LPT1", "--follow"}, "printout 'LPT1' follow"},
      {{"printout", "--", "--follow"}, "printout '--follow'"},
      {{"printout"}, "refused: no printer file given"},
      {{"printout", ""}, "refused: the printer file's name is empty"},
      {{"printout", "a", "b"}, "refused: one printer file only, not also 'b'"},
      // The words of the day: a list named, as a word list is.
      {{"build", "--days", "common.txt", "nouns.txt"}, "build -o '.' charset UTF-8 days 'common.txt' ['nouns.txt']"},
      {{"build", "--days=-", "nouns.txt"}, "build -o '.' charset UTF-8 days '-' ['nouns.txt']"},
      {{"build", "--days"}, "refused: option '--days' needs a value"},
      // The analyser's output: files, "-" and none for standard input.
      {{"nouns"}, "nouns []"},
      {{"nouns", "a.txt", "-"}, "nouns ['a.txt' '-']"},
      {{"nouns", "--quiet"}, "refused: unknown option '--quiet'"},
  };
  // EXPECT_EQ does not stop at a failure, so one run shows every row that differs.
  for (const Case& c : cases) EXPECT_EQ(Outcome(c.args), c.outcome);
}

// Compares the fields themselves, one by one. The four spellings "-o out", "-oout", "--output out"
// and "--output=out" must all come to the same folder.
TEST(CommandLineTest, ReadsBuildWithItsOptionsInEveryForm) {
  struct Case {
    Args args;
    std::string dir;
    std::string charset;
    std::vector<std::string> inputs;
  };
  // Options and inputs may be mixed, and the inputs keep their order: "a --from-charset=CP1251 -o
  // x b" leaves {"a", "b"}. After "--" even "-o" and "--help" are inputs.
  const Case cases[] = {
      {{"build"}, ".", "UTF-8", {}},
      {{"build", "-o", "out", "a.txt"}, "out", "UTF-8", {"a.txt"}},
      {{"build", "-oout"}, "out", "UTF-8", {}},
      {{"build", "--output", "out"}, "out", "UTF-8", {}},
      {{"build", "--output=out"}, "out", "UTF-8", {}},
      {{"build", "--from-charset", "KOI8-R", "a", "-", "b"}, ".", "KOI8-R", {"a", "-", "b"}},
      {{"build", "a", "--from-charset=CP1251", "-o", "x", "b"}, "x", "CP1251", {"a", "b"}},
      {{"build", "-o", "x", "-o", "y"}, "y", "UTF-8", {}},
      {{"build", "--", "-o", "--help"}, ".", "UTF-8", {"-o", "--help"}},
  };
  for (const Case& c : cases) {
    const CommandLine line = Parsed(c.args);
    EXPECT_EQ(line.command, Command::kBuild);
    EXPECT_EQ(line.build.output_dir, c.dir);
    EXPECT_EQ(line.build.charset, c.charset);
    EXPECT_EQ(line.build.inputs, c.inputs);
  }
}

// Both commands share one parser, so the rows check that the command is still told apart and that
// the folder defaults to ".".
TEST(CommandLineTest, ReadsCheckAndDumpWithTheirFolder) {
  struct Case {
    Args args;
    Command command;
    std::string dir;
  };
  // In the last row "-dict" is a folder only because "--" stands before it; without that it would
  // be refused as an unknown option.
  const Case cases[] = {
      {{"check"}, Command::kCheck, "."},
      {{"check", "dict"}, Command::kCheck, "dict"},
      {{"dump"}, Command::kDump, "."},
      {{"dump", "dict"}, Command::kDump, "dict"},
      {{"dump", "--", "-dict"}, Command::kDump, "-dict"},
  };
  for (const Case& c : cases) {
    const CommandLine line = Parsed(c.args);
    EXPECT_EQ(line.command, c.command);
    EXPECT_EQ(line.dir, c.dir);
  }
}

TEST(CommandLineTest, ReadsTheQueriesWithTheirOptions) {
  // Both forms of a long option and all the switches in one line; "-x" is a base word because it
  // follows "--".
  const CommandLine words = Parsed({"words", "-d", "dict", "--min-length", "6", "--max-length=8", "--count", "--exact",
                                    "--fold", "кот", "--", "-x"});
  EXPECT_EQ(words.command, Command::kWords);
  // The folder lands in `source`, which the query commands share, and not in `words`.
  EXPECT_EQ(words.source.dir, "dict");
  EXPECT_EQ(words.words.listing.lengths.min, 6u);
  EXPECT_EQ(words.words.listing.lengths.max, 8u);
  EXPECT_TRUE(words.words.listing.count);
  EXPECT_TRUE(words.words.exact);
  EXPECT_TRUE(words.words.listing.fold);
  EXPECT_EQ(words.words.base_words, (std::vector<std::string>{"кот", "-x"}));
  const CommandLine plain = Parsed({"words", "кот", "слон"});
  // With neither -d nor -f both names stay empty, and that is how CheckSource tells that they were
  // not given.
  EXPECT_EQ(plain.source.dir, "");
  EXPECT_EQ(plain.source.list, "");
  EXPECT_EQ(plain.words.listing.lengths.min, 0u);
  // Asks only that the default upper bound lets the longest word through, without fixing its
  // value.
  EXPECT_TRUE(plain.words.listing.lengths.Holds(kMaxWordLength));
  // One expectation for three switches: it fails when any of them is on by default.
  EXPECT_FALSE(plain.words.listing.count || plain.words.exact || plain.words.listing.fold);

  const CommandLine match = Parsed({"match", "-f", "-", "--from-charset", "KOI8-R", "--fold", "к?т*"});
  EXPECT_EQ(match.command, Command::kMatch);
  // "-" after -f is the value of the option, not an operand, so the only pattern is the one at the
  // end.
  EXPECT_EQ(match.source.list, "-");
  // For a query --from-charset goes to `source`; for build the option of the same name goes to
  // `build`.
  EXPECT_EQ(match.source.charset, "KOI8-R");
  EXPECT_TRUE(match.match.listing.fold);
  EXPECT_EQ(match.match.patterns, (std::vector<std::string>{"к?т*"}));

  const CommandLine anagrams = Parsed(
      {"anagrams", "--words", "2", "--min-length=3", "--contains", "кот", "--limit", "10", "--count", "ток", "кот"});
  EXPECT_EQ(anagrams.command, Command::kAnagrams);
  EXPECT_EQ(anagrams.anagrams.search.max_words, 2u);
  EXPECT_EQ(anagrams.anagrams.min_length, 3u);
  // The first "кот" is the value of --contains and must not turn up in the phrase, which holds
  // only "ток" and the last "кот", in the order typed.
  EXPECT_EQ(anagrams.anagrams.search.contains, "кот");
  EXPECT_EQ(anagrams.anagrams.search.limit, 10u);
  EXPECT_TRUE(anagrams.anagrams.count);
  EXPECT_EQ(anagrams.anagrams.phrase, (std::vector<std::string>{"ток", "кот"}));
  const CommandLine phrase = Parsed({"anagrams", "кот"});
  // These values are the defaults of AnagramQuery, since the parser sets only what is given. The
  // limit of 0 stands for no limit, which is why "--limit 0" is refused when typed.
  EXPECT_EQ(phrase.anagrams.search.max_words, 3u);
  EXPECT_EQ(phrase.anagrams.min_length, 4u);
  EXPECT_EQ(phrase.anagrams.search.limit, 0u);
  // The bounds given are taken: the most words, the largest limit.
  const CommandLine bounds = Parsed({"anagrams", "--words", "8", "--limit", "18446744073709551615", "кот"});
  EXPECT_EQ(bounds.anagrams.search.max_words, 8u);
  // 18446744073709551615 is 2^64 - 1, so this row needs a size_t of 64 bits. One more no longer
  // fits and is refused, as RefusesWhatItDoesNotUnderstand checks.
  EXPECT_EQ(bounds.anagrams.search.limit, SIZE_MAX);
  // The lower bound; 0 and 9, just outside the range of 1 to 8, are among the refusals below.
  EXPECT_EQ(Parsed({"anagrams", "--words=1", "кот"}).anagrams.search.max_words, 1u);

  const CommandLine letters = Parsed({"letters", "--dictionary=dict", "--tsv"});
  EXPECT_EQ(letters.command, Command::kLetters);
  EXPECT_EQ(letters.source.dir, "dict");
  EXPECT_TRUE(letters.letters.tsv);
  // Parsed afresh without the switch, to show that --tsv is off unless asked for.
  EXPECT_FALSE(Parsed({"letters"}).letters.tsv);
}

TEST(CommandLineTest, AnswersHelpAnywhereBeforeTheEndOfOptionsAndVersionFirst) {
  // Each list is spelled out as Args because a range-for over a braced list needs elements of one
  // type. In the last one the command does not exist: help is found before the command is looked
  // up.
  for (const Args& args : {Args{"--help"}, Args{"-h"}, Args{"build", "-o", "x", "--help"}, Args{"check", "-h"},
                           Args{"nonsense", "--help"}}) {
    EXPECT_EQ(Parsed(args).command, Command::kHelp);
  }
  // --version counts only as the first argument, in the place of a command.
  EXPECT_EQ(Parsed({"--version"}).command, Command::kVersion);
}

// The whole message is compared, so rewording one in the parser means changing its row here. The
// rows also fix how an option is named: a missing value after "-o" names '-o', while an empty one
// names '--output'.
TEST(CommandLineTest, RefusesWhatItDoesNotUnderstand) {
  struct Case {
    Args args;
    std::string problem;
  };
  // The first row has no arguments at all, which is refused and not taken as a request for help.
  // "--min-length=-1" fails as a number, since no sign is read, and "--limit=00" as a zero.
  const Case cases[] = {
      {{}, "no command given"},
      {{"make"}, "unknown command 'make'"},
      {{"--verbose"}, "unknown option '--verbose'"},
      {{"--version", "build"}, "unexpected argument 'build'"},
      {{"build", "-x"}, "unknown option '-x'"},
      {{"build", "--output"}, "option '--output' needs a value"},
      {{"build", "a", "-o"}, "option '-o' needs a value"},
      {{"build", "--output="}, "option '--output' needs a value that is not empty"},
      {{"build", "-o", ""}, "option '--output' needs a value that is not empty"},
      {{"build", "--from-charset"}, "option '--from-charset' needs a value"},
      {{"build", "--from-charsets=X"}, "unknown option '--from-charsets=X'"},
      {{"check", "a", "b"}, "one folder only, not also 'b'"},
      {{"dump", "-o", "x"}, "unknown option '-o'"},
      {{"dump", ""}, "the folder's name is empty"},
      {{"words"}, "no base word given"},
      {{"words", "-d", "x"}, "no base word given"},
      {{"words", "--min-length", "six", "a"}, "option '--min-length' needs a whole number, not 'six'"},
      {{"words", "--min-length=-1", "a"}, "option '--min-length' needs a whole number, not '-1'"},
      {{"words", "--tsv", "a"}, "unknown option '--tsv'"},
      {{"words", "--max-length", "x", "a"}, "option '--max-length' needs a whole number, not 'x'"},
      {{"words", "-d", "x", "-f", "y", "a"}, "a dictionary folder or a word list, not both"},
      {{"match"}, "no pattern given"},
      {{"match", "--exact", "a"}, "unknown option '--exact'"},
      {{"anagrams"}, "no phrase given"},
      {{"anagrams", "--words", "0", "a"}, "option '--words' takes 1 to 8, not '0'"},
      {{"anagrams", "--words", "9", "a"}, "option '--words' takes 1 to 8, not '9'"},
      {{"anagrams", "--limit", "many", "a"}, "option '--limit' needs a whole number, not 'many'"},
      {{"anagrams", "--limit", "0", "a"}, "option '--limit' takes 1 or more, not '0'"},
      {{"anagrams", "--limit=00", "a"}, "option '--limit' takes 1 or more, not '00'"},
      {{"anagrams", "--limit", "18446744073709551616", "a"},
       "option '--limit' needs a whole number, not '18446744073709551616'"},
      {{"letters", "x"}, "unexpected argument 'x'"},
      {{"letters", "--count"}, "unknown option '--count'"},
  };
  // A row reading "accepted" on the left means that the parser let the line through.
  for (const Case& c : cases) EXPECT_EQ(UsageProblem(c.args), c.problem);
}

}  // namespace
}  // namespace slovar::tool
