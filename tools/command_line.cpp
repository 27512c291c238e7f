#include "tools/command_line.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace slovar::tool {
namespace {

using Args = std::span<const std::string_view>;

constexpr std::string_view kEndOfOptions = "--";

bool IsHelp(std::string_view arg) { return arg == "-h" || arg == "--help"; }

// An argument is an option only when it begins with '-' and is more than that: the empty argument and
// "-" (standard input) are operands, whatever options a command has.
bool IsOption(std::string_view arg) { return arg.size() > 1 && arg.front() == '-'; }

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// The value of the option at args[at] when it is the option of these names, given as "-o VALUE",
// "-oVALUE", "--output VALUE" or "--output=VALUE"; `at` then stands on the option's last argument. The
// argument after the option is its value as typed, even when it looks like an option.
std::optional<std::string_view> OptionValue(Args args, std::size_t& at, std::string_view short_name,
                                            std::string_view long_name) {
  const std::string_view arg = args[at];
  if (!IsOption(arg)) return std::nullopt;
  std::optional<std::string_view> value;
  if (arg == short_name || arg == long_name) {
    if (at + 1 == args.size()) throw UsageError("option " + Quoted(arg) + " needs a value");
    value = args[++at];
  } else if (!short_name.empty() && arg.starts_with(short_name)) {
    value = arg.substr(short_name.size());
  } else if (arg.starts_with(long_name) && arg.size() > long_name.size() && arg[long_name.size()] == '=') {
    value = arg.substr(long_name.size() + 1);
  }
  if (value && value->empty()) throw UsageError("option " + Quoted(long_name) + " needs a value that is not empty");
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
      if (arg == kEndOfOptions) {
        options_ended = true;
        continue;
      }
      if (option(at)) continue;
      if (IsOption(arg)) throw UsageError("unknown option " + Quoted(arg));
    }
    operand(arg);
  }
}

BuildOptions ParseBuild(Args args) {
  BuildOptions options;
  ForEachArgument(
      args,
      [&](std::size_t& at) {
        if (const auto dir = OptionValue(args, at, "-o", "--output")) {
          options.output_dir = *dir;
        } else if (const auto charset = OptionValue(args, at, "", "--from-charset")) {
          options.charset = *charset;
        } else {
          return false;
        }
        return true;
      },
      [&](std::string_view input) {
        if (input.empty()) throw UsageError("the name of a word list is empty");
        options.inputs.emplace_back(input);
      });
  return options;
}

std::filesystem::path ParseDir(Args args) {
  std::optional<std::string_view> dir;
  ForEachArgument(
      args, [](std::size_t&) { return false; },
      [&](std::string_view arg) {
        if (dir) throw UsageError("one folder only, not also " + Quoted(arg));
        if (arg.empty()) throw UsageError("the folder's name is empty");
        dir = arg;
      });
  return dir.value_or(".");
}

std::size_t ParseLength(std::string_view value) {
  std::size_t length = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
  if (error != std::errc() || end != value.data() + value.size()) {
    throw UsageError("option '--min-length' needs a whole number, not " + Quoted(value));
  }
  return length;
}

WordQuery ParseWords(Args args) {
  WordQuery query;
  ForEachArgument(
      args,
      [&](std::size_t& at) {
        if (const auto dir = OptionValue(args, at, "-d", "--dictionary")) {
          query.dir = *dir;
        } else if (const auto length = OptionValue(args, at, "", "--min-length")) {
          query.min_length = ParseLength(*length);
        } else if (args[at] == "--count") {
          query.count = true;
        } else {
          return false;
        }
        return true;
      },
      [&](std::string_view word) { query.base_words.emplace_back(word); });
  if (query.base_words.empty()) throw UsageError("no base word given");
  return query;
}

LetterQuery ParseLetters(Args args) {
  LetterQuery query;
  ForEachArgument(
      args,
      [&](std::size_t& at) {
        if (const auto dir = OptionValue(args, at, "-d", "--dictionary")) {
          query.dir = *dir;
        } else if (args[at] == "--tsv") {
          query.tsv = true;
        } else {
          return false;
        }
        return true;
      },
      [](std::string_view arg) { throw UsageError("unexpected argument " + Quoted(arg)); });
  return query;
}

}  // namespace

CommandLine ParseCommandLine(Args args) {
  const auto options_end = std::find(args.begin(), args.end(), kEndOfOptions);
  CommandLine line;
  if (std::any_of(args.begin(), options_end, IsHelp)) return line;
  if (args.empty()) throw UsageError("no command given");
  const std::string_view command = args.front();
  const Args rest = args.subspan(1);
  if (command == "--version") {
    if (!rest.empty()) throw UsageError("unexpected argument " + Quoted(rest.front()));
    line.command = Command::kVersion;
  } else if (command == "build") {
    line.command = Command::kBuild;
    line.build = ParseBuild(rest);
  } else if (command == "check" || command == "dump") {
    line.command = command == "check" ? Command::kCheck : Command::kDump;
    line.dir = ParseDir(rest);
  } else if (command == "words") {
    line.command = Command::kWords;
    line.words = ParseWords(rest);
  } else if (command == "letters") {
    line.command = Command::kLetters;
    line.letters = ParseLetters(rest);
  } else {
    throw UsageError((IsOption(command) ? "unknown option " : "unknown command ") + Quoted(command));
  }
  return line;
}

}  // namespace slovar::tool
