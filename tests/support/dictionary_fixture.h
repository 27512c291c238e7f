// Dictionaries for tests: record files and the index written into a MemoryFileSystem.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "src/dictbuild/dictionary_words.h"
#include "src/dictionary/dictionary_files.h"
#include "src/platform/memory/memory_platform.h"

namespace slovar {

// CP866 bytes of UTF-8 text made of ASCII and Russian letters; any other character is "?".
std::string ToCp866(std::string_view utf8);

// One 40-byte record: the length byte, the CP866 word, zeros.
std::string Record(std::string_view cp866_word);
std::string Record(std::uint8_t length_byte, std::string_view bytes);

// "slovar.nnn" with entries 1 to 22, one a line, CR LF.
std::string IndexText(const std::array<std::int32_t, 23>& entries);

// Files 4 to 21 from CP866 words by length index (missing lengths get empty files), and an index
// whose entry n is the number of words of file n; in `folder` when one is named.
void PutDictionary(MemoryFileSystem& files, const std::map<int, std::vector<std::string>>& words,
                   const std::string& folder = "");

// "slovar.n" as a string.
std::string FileNameOf(int n);

// Files 4 to 21, all empty.
void PutEmptyFiles(MemoryFileSystem& files);

// "open slovar.4", "close slovar.4", ... up to file `last`: the file system's log of a walk.
std::vector<std::string> OpenCloseLog(int last, int first = 4);

// The record with the bytes after `from` made different from zeros and from each other.
std::string ScrambledAfter(std::string record, std::size_t from);

// A record whose word names its number, with bytes after the word that differ from record to record,
// so that a record taken from the wrong place shows; a file of records 1 to `records`, and their words.
std::string NumberedRecord(int k);
std::string NumberedFile(int records);
std::vector<std::string> NumberedWords(int from, int to);

// More records than one read of the file system fetches at once (3276).
inline constexpr int kBigFile = 2 * 3276 + 5;

// Bytes as a string, for comparing and printing, and a string's bytes.
std::string Text(std::span<const std::uint8_t> bytes);
inline Bytes AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The words of a list given in UTF-8, in CP866 as a build keeps them: sorted, each once.
DictionaryWords WordsOf(const std::vector<const char*>& utf8);

}  // namespace slovar
