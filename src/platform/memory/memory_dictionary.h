// Dictionaries for tests: record files and the index written into a MemoryFileSystem.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "src/dictionary/record_file.h"
#include "src/platform/memory/memory_platform.h"
#include "src/shell/failure.h"

namespace slovar {

// CP866 bytes of UTF-8 text made of ASCII and Russian letters.
std::string ToCp866(std::string_view utf8);

// One 40-byte record: the length byte, the CP866 word, zeros.
std::string Record(std::string_view cp866_word);
std::string Record(std::uint8_t length_byte, std::string_view bytes);

// "slovar.nnn" with entries 1 to 22, one a line, CR LF.
std::string IndexText(const std::array<std::int32_t, 23>& entries);

// Files 4 to 21 from CP866 words by length index (missing lengths get empty files), and an index
// whose entry n is the number of words of file n.
void PutDictionary(MemoryFileSystem& files, const std::map<int, std::vector<std::string>>& words);

// Bytes as a string, for comparing and printing.
std::string Text(std::span<const std::uint8_t> bytes);

// A DictWord of at most 21 CP866 characters.
DictWord WordOf(std::string_view cp866);

// Runs a step of the program and returns the stop it ended with, if it stopped.
template <typename Step>
std::optional<ProgramStop> StopOf(Step&& step) {
  try {
    step();
  } catch (const ProgramStop& stop) {
    return stop;
  }
  return std::nullopt;
}

// The screen as the memory console records it: the cleared screen with the menu and its prompt, and
// the highlighted printer prompt.
std::string MenuScreen();
std::string PrinterPromptScreen();

// True when the stop's message is "Runtime error NNN at XXXX:XXXX." and CR LF for this number.
bool IsRuntimeErrorMessage(std::string_view message, IoError number);

}  // namespace slovar
