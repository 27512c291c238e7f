#include "tools/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace slovar::tool {
namespace {

using Args = std::vector<std::string_view>;

CommandLine Parsed(const Args& args) { return ParseCommandLine(args); }

std::string UsageProblem(const Args& args) {
  try {
    ParseCommandLine(args);
  } catch (const UsageError& error) {
    return error.what();
  }
  return "accepted";
}

TEST(CommandLineTest, ReadsBuildWithItsOptionsInEveryForm) {
  struct Case {
    Args args;
    std::string dir;
    std::string charset;
    std::vector<std::string> inputs;
  };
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

TEST(CommandLineTest, ReadsCheckAndDumpWithTheirFolder) {
  struct Case {
    Args args;
    Command command;
    std::string dir;
  };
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
  const CommandLine words = Parsed({"words", "-d", "dict", "--min-length", "6", "--max-length=8", "--count",
                                    "--exact", "--fold", "кот", "--", "-x"});
  EXPECT_EQ(words.command, Command::kWords);
  EXPECT_EQ(words.source.dir, "dict");
  EXPECT_EQ(words.words.listing.lengths.min, 6u);
  EXPECT_EQ(words.words.listing.lengths.max, 8u);
  EXPECT_TRUE(words.words.listing.count);
  EXPECT_TRUE(words.words.exact);
  EXPECT_TRUE(words.words.listing.fold);
  EXPECT_EQ(words.words.base_words, (std::vector<std::string>{"кот", "-x"}));
  const CommandLine plain = Parsed({"words", "кот", "слон"});
  EXPECT_EQ(plain.source.dir, "");
  EXPECT_EQ(plain.source.list, "");
  EXPECT_EQ(plain.words.listing.lengths.min, 0u);
  EXPECT_TRUE(plain.words.listing.lengths.Holds(kMaxWordLength));
  EXPECT_FALSE(plain.words.listing.count || plain.words.exact || plain.words.listing.fold);

  const CommandLine match = Parsed({"match", "-f", "-", "--from-charset", "KOI8-R", "--fold", "к?т*"});
  EXPECT_EQ(match.command, Command::kMatch);
  EXPECT_EQ(match.source.list, "-");
  EXPECT_EQ(match.source.charset, "KOI8-R");
  EXPECT_TRUE(match.match.listing.fold);
  EXPECT_EQ(match.match.patterns, (std::vector<std::string>{"к?т*"}));

  const CommandLine anagrams = Parsed({"anagrams", "--words", "2", "--min-length=3", "--contains", "кот", "--limit",
                                       "10", "--count", "ток", "кот"});
  EXPECT_EQ(anagrams.command, Command::kAnagrams);
  EXPECT_EQ(anagrams.anagrams.search.max_words, 2u);
  EXPECT_EQ(anagrams.anagrams.min_length, 3u);
  EXPECT_EQ(anagrams.anagrams.search.contains, "кот");
  EXPECT_EQ(anagrams.anagrams.search.limit, 10u);
  EXPECT_TRUE(anagrams.anagrams.count);
  EXPECT_EQ(anagrams.anagrams.phrase, (std::vector<std::string>{"ток", "кот"}));
  const CommandLine phrase = Parsed({"anagrams", "кот"});
  EXPECT_EQ(phrase.anagrams.search.max_words, 3u);
  EXPECT_EQ(phrase.anagrams.min_length, 4u);

  const CommandLine letters = Parsed({"letters", "--dictionary=dict", "--tsv"});
  EXPECT_EQ(letters.command, Command::kLetters);
  EXPECT_EQ(letters.source.dir, "dict");
  EXPECT_TRUE(letters.letters.tsv);
  EXPECT_FALSE(Parsed({"letters"}).letters.tsv);
}

TEST(CommandLineTest, AnswersHelpAnywhereBeforeTheEndOfOptionsAndVersionFirst) {
  for (const Args& args : {Args{"--help"}, Args{"-h"}, Args{"build", "-o", "x", "--help"}, Args{"check", "-h"},
                           Args{"nonsense", "--help"}}) {
    EXPECT_EQ(Parsed(args).command, Command::kHelp);
  }
  EXPECT_EQ(Parsed({"--version"}).command, Command::kVersion);
}

TEST(CommandLineTest, RefusesWhatItDoesNotUnderstand) {
  struct Case {
    Args args;
    std::string problem;
  };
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
      {{"letters", "x"}, "unexpected argument 'x'"},
      {{"letters", "--count"}, "unknown option '--count'"},
  };
  for (const Case& c : cases) EXPECT_EQ(UsageProblem(c.args), c.problem);
}

}  // namespace
}  // namespace slovar::tool
