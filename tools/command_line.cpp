/*
 * Turns the program's arguments into a CommandLine, or throws UsageError with a message for the
 * user. ParseCommandLine looks for a help request first, then lets the first argument pick the
 * command and hands the rest to that command's parser. The parsers walk their arguments through
 * ForEachArgument, giving it one callback that tries options and another that takes operands. Both
 * sides share the index `at`: an option whose value is a separate argument moves it forward, so
 * the walk does not see that value as an operand. Checks that need the whole line, such as a
 * folder and a list both given, run after the walk.
 */
#include "tools/command_line.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

#include "src/platform/translation.h"

namespace slovar::tool {
namespace {

using Args = std::span<const std::string_view>;

constexpr std::string_view kEndOfOptions = "--";

bool IsHelp(std::string_view arg) { return arg == "-h" || arg == "--help"; }

// An argument is an option only when it begins with '-' and is more than that: the empty argument and
// "-" (standard input) are operands, whatever options a command has.
bool IsOption(std::string_view arg) { return arg.size() > 1 && arg.front() == '-'; }

// The quotes keep an empty argument visible in a message, as in "unexpected argument ''".
std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// The value of the option at args[at] when it is the option of these names, given as "-o VALUE",
// "-oVALUE", "--output VALUE" or "--output=VALUE"; `at` then stands on the option's last argument. The
// argument after the option is its value as typed, even when it looks like an option.
std::optional<std::string_view> OptionValue(Args args, std::size_t& at, std::string_view short_name,
                                            std::string_view long_name) {
  const std::string_view arg = args[at];
  // Also keeps the empty argument from matching an empty `short_name` below: without this, in
  // "words '' 5" the "" would pass for --from-charset and take "5" as its value.
  if (!IsOption(arg)) return std::nullopt;
  std::optional<std::string_view> value;
  if (arg == short_name || arg == long_name) {
    // Names the option as typed, '-o' or '--output'; the message for an empty value below names
    // the long form whichever was used.
    if (at + 1 == args.size()) throw UsageError(Filled(Translated("option %s needs a value"), {Quoted(arg)}));
    value = args[++at];
  } else if (!short_name.empty() && arg.starts_with(short_name)) {
    // "-oout" gives "out", and "-o=out" gives "=out". An empty `short_name` has to be ruled out
    // first, because every string starts with "".
    value = arg.substr(short_name.size());
  } else if (arg.starts_with(long_name) && arg.size() > long_name.size() && arg[long_name.size()] == '=') {
    // "--output=" gives an empty value, refused below; "--from-charsets=X" does not get here for
    // --from-charset, since an 's' stands where the '=' must be.
    value = arg.substr(long_name.size() + 1);
  }
  if (value && value->empty())
    throw UsageError(Filled(Translated("option %s needs a value that is not empty"), {Quoted(long_name)}));
  // Without a match this is nullopt and `at` has not moved, so the caller can try the next option
  // on the same argument.
  return value;
}

// Walks the arguments: `option(at)` takes the option at args[at], moving `at` onto its value, and says
// whether it knew it; every other argument, and every one after "--", goes to `operand`.
template <typename Option, typename Operand>
void ForEachArgument(Args args, Option&& option, Operand&& operand) {
  bool options_ended = false;
  for (std::size_t at = 0; at < args.size(); ++at) {
    const std::string_view arg = args[at];
    if (!options_ended) {
      // Tested before `option`, because "--" is itself an option by IsOption and would be refused
      // as unknown. A "--" that is an option's value does not come here: OptionValue has already
      // stepped over it.
      if (arg == kEndOfOptions) {
        options_ended = true;
        continue;
      }
      // Called for operands too, so `option` must return false, with `at` unmoved, for whatever it
      // does not know.
      if (option(at)) continue;
      if (IsOption(arg)) throw UsageError(Filled(Translated("unknown option %s"), {Quoted(arg)}));
    }
    operand(arg);
  }
}

// Matches the whole argument only: "--quiet=yes" is not --quiet and ends as an unknown option. The
// flag is left alone on a mismatch, so a switch once on stays on.
bool Flag(std::string_view arg, std::string_view name, bool& flag) {
  if (arg != name) return false;
  flag = true;
  return true;
}

// No inputs is accepted here and leaves the list empty; BuildDictionary then reads standard input.
// The charset and the --days value are stored without a look at what they name.
BuildOptions ParseBuild(Args args) {
  BuildOptions options;
  ForEachArgument(
      args,
      [&](std::size_t& at) {
        if (const auto dir = OptionValue(args, at, "-o", "--output")) {
          options.output_dir = *dir;
        } else if (const auto charset = OptionValue(args, at, "", "--from-charset")) {
          options.charset = *charset;
        } else if (const auto days = OptionValue(args, at, "", "--days")) {
          options.days = *days;
        } else {
          // None of the OptionValue calls matched, so args[at] is still the argument being tried.
          return Flag(args[at], "--skip-capitalised", options.skip_capitalised) ||
                 Flag(args[at], "--quiet", options.quiet);
        }
        return true;
      },
      [&](std::string_view input) {
        if (input.empty()) throw UsageError(Translated("the name of a word list is empty"));
        options.inputs.emplace_back(input);
      });
  return options;
}

// Knows no option, so the walk refuses "nouns --quiet", while "nouns -- --quiet" names a file. No
// operand at all gives an empty list, not an error.
std::vector<std::string> ParseNouns(Args args) {
  std::vector<std::string> inputs;
  ForEachArgument(
      args, [](std::size_t&) { return false; },
      [&](std::string_view input) {
        if (input.empty()) throw UsageError(Translated("the name of a word list is empty"));
        inputs.emplace_back(input);
      });
  return inputs;
}

// At most one folder, "." when none is given. The optional records that one was seen, so a second
// is refused even when it repeats the first.
std::filesystem::path ParseDir(Args args) {
  std::optional<std::string_view> dir;
  ForEachArgument(
      args, [](std::size_t&) { return false; },
      [&](std::string_view arg) {
        if (dir) throw UsageError(Filled(Translated("one folder only, not also %s"), {Quoted(arg)}));
        if (arg.empty()) throw UsageError(Translated("the folder's name is empty"));
        dir = arg;
      });
  return dir.value_or(".");
}

std::size_t ParseNumber(std::string_view value, std::string_view option) {
  std::size_t number = 0;
  // For an unsigned number from_chars takes neither a sign nor leading space, so "-1" fails at
  // once, and a value too large for size_t sets `error`. It stops at the first character that is
  // no digit: "3x" reads 3 without an error, and only the check of `end` refuses it.
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size()) {
    throw UsageError(Filled(Translated("option %s needs a whole number, not %s"), {Quoted(option), Quoted(value)}));
  }
  return number;
}

// -d DIR, -f LIST and --from-charset CHARSET, of every query.
bool SourceOption(Args args, std::size_t& at, WordSource& source) {
  if (const auto dir = OptionValue(args, at, "-d", "--dictionary")) {
    source.dir = *dir;
  } else if (const auto list = OptionValue(args, at, "-f", "--word-list")) {
    source.list = *list;
  } else if (const auto charset = OptionValue(args, at, "", "--from-charset")) {
    source.charset = *charset;
  } else {
    return false;
  }
  return true;
}

// Must run after all arguments are read, since -d and -f may come in either order. Empty means not
// given, which holds because OptionValue refuses empty values.
void CheckSource(const WordSource& source) {
  if (!source.dir.empty() && !source.list.empty())
    throw UsageError(Translated("a dictionary folder or a word list, not both"));
}

// --min-length N, --max-length N, --count and --fold.
bool ListingOption(Args args, std::size_t& at, ListingOptions& listing) {
  if (const auto length = OptionValue(args, at, "", "--min-length")) {
    listing.lengths.min = ParseNumber(*length, "--min-length");
  } else if (const auto longest = OptionValue(args, at, "", "--max-length")) {
    listing.lengths.max = ParseNumber(*longest, "--max-length");
  } else {
    return Flag(args[at], "--count", listing.count) || Flag(args[at], "--fold", listing.fold);
  }
  return true;
}

// The operands of a query, at least one, with its source and the options that `option(at)` knows.
template <typename Option>
std::vector<std::string> ParseQuery(Args args, WordSource& source, Option&& option, const char* none_given) {
  // `option` is tried only after SourceOption, so a command's own options must not reuse the names
  // -d, -f or --from-charset. Empty operands are kept, and count as given.
  std::vector<std::string> operands;
  ForEachArgument(
      args, [&](std::size_t& at) { return SourceOption(args, at, source) || option(at); },
      [&](std::string_view operand) { operands.emplace_back(operand); });
  CheckSource(source);
  if (operands.empty()) throw UsageError(none_given);
  return operands;
}

WordQuery ParseWords(Args args, WordSource& source) {
  WordQuery query;
  // The option callback fills other fields of `query` during the walk; only the operands come back
  // as the result.
  query.base_words = ParseQuery(
      args, source,
      [&](std::size_t& at) { return ListingOption(args, at, query.listing) || Flag(args[at], "--exact", query.exact); },
      Translated("no base word given"));
  return query;
}

MatchQuery ParseMatch(Args args, WordSource& source) {
  MatchQuery query;
  query.patterns = ParseQuery(
      args, source, [&](std::size_t& at) { return ListingOption(args, at, query.listing); },
      Translated("no pattern given"));
  return query;
}

std::size_t ParseWordCount(std::string_view value) {
  const std::size_t words = ParseNumber(value, "--words");
  if (words == 0 || words > kMostAnagramWords) {
    throw UsageError(Filled(Translated("option '--words' takes 1 to %s, not %s"),
                            {std::to_string(kMostAnagramWords), Quoted(value)}));
  }
  return words;
}

// No limit at all is no --limit, not --limit 0.
std::size_t ParseLimit(std::string_view value) {
  const std::size_t limit = ParseNumber(value, "--limit");
  // Compares the number, not the text, so "00" is refused as well; the message still shows it as
  // typed.
  if (limit == 0) {
    throw UsageError(Filled(Translated("option '--limit' takes 1 or more, not %s"), {Quoted(value)}));
  }
  return limit;
}

// Has its own --min-length, --count and --fold instead of ListingOption, so --max-length is
// unknown here.
AnagramQuery ParseAnagrams(Args args, WordSource& source) {
  AnagramQuery query;
  const auto option = [&](std::size_t& at) {
    if (const auto words = OptionValue(args, at, "", "--words")) {
      query.search.max_words = ParseWordCount(*words);
    } else if (const auto length = OptionValue(args, at, "", "--min-length")) {
      query.min_length = ParseNumber(*length, "--min-length");
    } else if (const auto word = OptionValue(args, at, "", "--contains")) {
      query.search.contains = *word;
    } else if (const auto limit = OptionValue(args, at, "", "--limit")) {
      query.search.limit = ParseLimit(*limit);
    } else {
      return Flag(args[at], "--count", query.count) || Flag(args[at], "--fold", query.fold);
    }
    return true;
  };
  query.phrase = ParseQuery(args, source, option, Translated("no phrase given"));
  return query;
}

// Takes no operands, so it cannot go through ParseQuery, which demands one, and has to call
// CheckSource itself. Whatever reaches the operand callback is refused, also after "--".
LetterQuery ParseLetters(Args args, WordSource& source) {
  LetterQuery query;
  ForEachArgument(
      args,
      [&](std::size_t& at) {
        if (SourceOption(args, at, source)) return true;
        if (args[at] == "--tsv") {
          query.tsv = true;
        } else {
          return false;
        }
        return true;
      },
      [](std::string_view arg) { throw UsageError(Filled(Translated("unexpected argument %s"), {Quoted(arg)})); });
  CheckSource(source);
  return query;
}

PrintoutQuery ParsePrintout(Args args) {
  PrintoutQuery query;
  std::optional<std::string_view> file;
  ForEachArgument(
      args, [&](std::size_t& at) { return Flag(args[at], "--follow", query.follow); },
      [&](std::string_view arg) {
        if (file) throw UsageError(Filled(Translated("one printer file only, not also %s"), {Quoted(arg)}));
        if (arg.empty()) throw UsageError(Translated("the printer file's name is empty"));
        file = arg;
      });
  // Unlike the folder of check and dump, the file has no default.
  if (!file) throw UsageError(Translated("no printer file given"));
  query.file = *file;
  return query;
}

}  // namespace

CommandLine ParseCommandLine(Args args) {
  // Help counts only up to the first "--": "words --help" asks for help, "words -- --help" looks
  // up a word.
  const auto options_end = std::find(args.begin(), args.end(), kEndOfOptions);
  CommandLine line;
  // `line` still holds its default command, kHelp. This comes before the command is looked at, so
  // "nonsense --help" is answered and not refused.
  if (std::any_of(args.begin(), options_end, IsHelp)) return line;
  if (args.empty()) throw UsageError(Translated("no command given"));
  const std::string_view command = args.front();
  const Args rest = args.subspan(1);
  if (command == "--version") {
    if (!rest.empty()) throw UsageError(Filled(Translated("unexpected argument %s"), {Quoted(rest.front())}));
    line.command = Command::kVersion;
  } else if (command == "build") {
    line.command = Command::kBuild;
    line.build = ParseBuild(rest);
  } else if (command == "check" || command == "dump") {
    line.command = command == "check" ? Command::kCheck : Command::kDump;
    line.dir = ParseDir(rest);
  } else if (command == "words") {
    line.command = Command::kWords;
    // The query and its source are separate fields of `line`; the parser fills the source through
    // the reference.
    line.words = ParseWords(rest, line.source);
  } else if (command == "match") {
    line.command = Command::kMatch;
    line.match = ParseMatch(rest, line.source);
  } else if (command == "anagrams") {
    line.command = Command::kAnagrams;
    line.anagrams = ParseAnagrams(rest, line.source);
  } else if (command == "letters") {
    line.command = Command::kLetters;
    line.letters = ParseLetters(rest, line.source);
  } else if (command == "nouns") {
    line.command = Command::kNouns;
    line.nouns = ParseNouns(rest);
  } else if (command == "printout") {
    line.command = Command::kPrintout;
    line.printout = ParsePrintout(rest);
  } else {
    // "--verbose" is called an unknown option and "make" an unknown command; so are "-" and "",
    // which IsOption does not take for options.
    throw UsageError(Filled(IsOption(command) ? Translated("unknown option %s") : Translated("unknown command %s"),
                            {Quoted(command)}));
  }
  return line;
}

}  // namespace slovar::tool
