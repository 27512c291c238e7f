/*
 * Makes test data and expected results for the dictionary code. UTF-8 literals pass through
 * ToCp866, words become fixed-size records through Record, and PutDictionary joins those records
 * into one file per length, then writes the counts through IndexText. The screen texts use the
 * same markers that MemoryConsole records, so a test can compare them with its screen byte for
 * byte.
 */
#include "src/platform/memory/memory_dictionary.h"

#include <algorithm>
#include <regex>

#include "src/dictionary/dictionary_format.h"

namespace slovar {

std::string ToCp866(std::string_view utf8) {
  std::string out;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    // Only ASCII and two-byte characters have CP866 codes here; anything longer, or cut short, is '?'.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length == 1) {
      out += static_cast<char>(lead);
      ++at;
      continue;
    }
    if (length != 2 || at + 1 >= utf8.size()) {
      out += '?';
      // One '?' stands for the whole character, so the three bytes of '€' give a single '?'. For a
      // character cut short this moves past the end, which the loop's < test allows for.
      at += length;
      continue;
    }
    const char32_t code = ((lead & 0x1F) << 6) | (static_cast<unsigned char>(utf8[at + 1]) & 0x3F);
    at += 2;
    // CP866 keeps the small letters in two separate runs, hence two ranges. For example 'р'
    // arrives as D1 80, which gives code 0x440 and byte 0xE0.
    if (code >= U'А' && code <= U'Я') out += static_cast<char>(0x80 + (code - U'А'));
    else if (code >= U'а' && code <= U'п') out += static_cast<char>(0xA0 + (code - U'а'));
    else if (code >= U'р' && code <= U'я') out += static_cast<char>(0xE0 + (code - U'р'));
    else if (code == U'Ё') out += static_cast<char>(0xF0);
    else if (code == U'ё') out += static_cast<char>(0xF1);
    else out += '?';
  }
  return out;
}

// The length byte is stored as given and not checked against the bytes, so a test can build a
// record whose length disagrees with its text. Bytes that do not fit after it are dropped.
std::string Record(std::uint8_t length_byte, std::string_view bytes) {
  std::string record(kRecordSize, '\0');
  record[0] = static_cast<char>(length_byte);
  // Copied, not replaced: g++ 12 under LTO takes replace's growing path for an overflow (a false positive).
  bytes.copy(record.data() + 1, kRecordSize - 1);
  return record;
}

std::string Record(std::string_view cp866_word) {
  return Record(static_cast<std::uint8_t>(cp866_word.size()), cp866_word);
}

std::string IndexText(const std::array<std::int32_t, 23>& entries) {
  std::string text;
  // Entry 0 is never written; the array has it only so that the index equals the word length.
  for (int i = 1; i <= kWordCountEntries; ++i) text += std::to_string(entries[i]) + "\r\n";
  return text;
}

void PutDictionary(MemoryFileSystem& files, const std::map<int, std::vector<std::string>>& words) {
  std::array<std::int32_t, 23> counts{};
  // Keys of words outside this range are ignored, and their index entries stay zero. Two words
  // under key 4 give a file of two records and "2" as entry 4.
  for (int n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    std::string bytes;
    const auto found = words.find(n);
    if (found != words.end()) {
      for (const std::string& word : found->second) bytes += Record(word);
      counts[n] = static_cast<std::int32_t>(found->second.size());
    }
    // Put also resets the file's faults, so a test sets them after this call.
    files.Put(DictionaryFileName(static_cast<std::uint8_t>(n)).data(), bytes);
  }
  files.Put(kWordCountFileName, IndexText(counts));
}

std::string Text(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

DictWord WordOf(std::string_view cp866) {
  DictWord word;
  word.length = static_cast<std::uint8_t>(std::min<std::size_t>(cp866.size(), kMaxWordLength));
  std::copy_n(cp866.begin(), word.length, word.chars.begin());
  return word;
}

bool IsRuntimeErrorMessage(std::string_view message, IoError number) {
  // Always three digits, so error 2 is looked for as "002".
  char digits[4] = {static_cast<char>('0' + number / 100 % 10), static_cast<char>('0' + number / 10 % 10),
                    static_cast<char>('0' + number % 10), '\0'};
  const std::regex form(std::string("Runtime error ") + digits + " at [0-9A-F]{4}:[0-9A-F]{4}\\.\r\n");
  // The whole message has to match; text before or after it makes the result false.
  return std::regex_match(message.begin(), message.end(), form);
}

std::string MenuScreen() {
  return "<CLS>" + ToCp866("Игра в слова ...................1\r\n"
                           "Распределение по буквам ........2\r\n"
                           "\r\n"
                           "Выбран код................ ");
}

std::string PrinterPromptScreen() { return "<FG15>" + ToCp866("ВКЛЮЧИ ПРИНТЕР ") + "\r\n<FG7>"; }

}  // namespace slovar
