/*
 * Builds the ProgramStop values that end the program and the location text inside them.
 * SourceFileNumber hashes a check's file path to a number, LocationOf writes that and the line in
 * hex, and RuntimeErrorStop puts the result into the message. The stop is only returned here;
 * throwing it is left to the caller.
 */
#include "src/io/program_stop.h"

namespace slovar {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

void PutHex16(std::uint16_t value, char* into) {
  for (int digit = 3; digit >= 0; --digit) {
    into[digit] = kHexDigits[value & 0xF];
    value >>= 4;
  }
}

void Put(ProgramStop& stop, std::string_view text) {
  for (const char c : text) stop.message[stop.message_size++] = static_cast<std::uint8_t>(c);
}

// The source root as this file's own path has it: the folders above src/io/program_stop.cpp.
std::string_view SourceRoot() {
  // Must match this file's place in the tree: with /w/src/io/program_stop.cpp as its path, the
  // root is /w/.
  constexpr std::string_view kBelowRoot = "src/io/program_stop.cpp";
  std::string_view own = std::source_location::current().file_name();
  if (own.ends_with(kBelowRoot)) own.remove_suffix(kBelowRoot.size());
  return own;
}

}  // namespace

std::uint16_t SourceFileNumber(std::string_view path) {
  if (const std::string_view root = SourceRoot(); !root.empty() && path.starts_with(root))
    path.remove_prefix(root.size());
  while (path.starts_with("./")) path.remove_prefix(2);
  std::uint32_t hash = 2166136261u;
  for (const char c : path) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  // Both halves count: 0x12345678 gives 0x1234 ^ 0x5678 = 0x444C.
  return static_cast<std::uint16_t>((hash >> 16) ^ (hash & 0xFFFF));
}

ErrorLocation LocationOf(const std::source_location& where) { return LocationOf(where.file_name(), where.line()); }

ErrorLocation LocationOf(const char* file, std::uint_least32_t line) {
  ErrorLocation location{};
  PutHex16(SourceFileNumber(file), location.data());
  location[4] = ':';
  PutHex16(static_cast<std::uint16_t>(line), location.data() + 5);
  return location;
}

ProgramStop RuntimeErrorStop(IoError number, const ErrorLocation& location) {
  ProgramStop stop;
  stop.status = number;
  const char digits[] = {static_cast<char>('0' + number / 100 % 10), static_cast<char>('0' + number / 10 % 10),
                         static_cast<char>('0' + number % 10)};
  // Put relies on the text fitting: 14 + 3 + 4 + 9 + 3 = 33 bytes of the 40 in message.
  Put(stop, "Runtime error ");
  Put(stop, {digits, 3});
  Put(stop, " at ");
  Put(stop, {location.data(), location.size()});
  Put(stop, ".\r\n");
  return stop;
}

ProgramStop BreakStop() {
  ProgramStop stop;
  stop.status = kExitBreak;
  Put(stop, "^C\r\n");
  return stop;
}

}  // namespace slovar
