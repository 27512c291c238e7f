/*
 * Turns words and numbers into the bytes of a dictionary and puts them into an in-memory file
 * system. Record gives a CP866 word its length byte and padding; PutDictionary joins the records
 * into files and counts the same lists for the index, so that the two agree. The numbered helpers
 * build predictable contents and the words to compare them with.
 */
#include "tests/support/dictionary_fixture.h"

#include <algorithm>

#include "src/dictionary/dictionary_format.h"
#include "src/io/cp866_text.h"

namespace slovar {

std::string ToCp866(std::string_view utf8) {
  std::string out;
  for (std::size_t at = 0; at < utf8.size();) {
    // NextCp866 moves `at` past the character it reads, so the loop has no step of its own.
    const int code = NextCp866(utf8, at);
    out += code == kNoCp866Code ? '?' : static_cast<char>(code);
  }
  return out;
}

std::string Record(std::uint8_t length_byte, std::string_view bytes) {
  // Bytes beyond the 39 that fit are cut off, while the length byte is stored as given, even when
  // it disagrees.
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
  // Entry 0 is skipped, so an entry's index is its line number.
  for (int i = 1; i <= kWordCountEntries; ++i) text += std::to_string(entries[i]) + "\r\n";
  return text;
}

void PutDictionary(MemoryFileSystem& files, const std::map<int, std::vector<std::string>>& words,
                   const std::string& folder) {
  const auto put = [&](const std::string& name, const std::string& bytes) {
    files.Put(folder.empty() ? name : folder + "/" + name, bytes);
  };
  std::array<std::int32_t, 23> counts{};
  for (int n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    // A length without words still gets its file, empty, and keeps the count 0.
    std::string bytes;
    const auto found = words.find(n);
    if (found != words.end()) {
      for (const std::string& word : found->second) bytes += Record(word);
      counts[n] = static_cast<std::int32_t>(found->second.size());
    }
    put(DictionaryFileName(static_cast<std::uint8_t>(n)).data(), bytes);
  }
  put(kWordCountFileName, IndexText(counts));
}

std::string FileNameOf(int n) { return DictionaryFileName(static_cast<std::uint8_t>(n)).data(); }

void PutEmptyFiles(MemoryFileSystem& files) {
  for (int n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) files.Put(FileNameOf(n), "");
}

std::vector<std::string> OpenCloseLog(int last, int first) {
  std::vector<std::string> log;
  for (int n = first; n <= last; ++n) {
    log.push_back("open " + FileNameOf(n));
    log.push_back("close " + FileNameOf(n));
  }
  return log;
}

std::string ScrambledAfter(std::string record, std::size_t from) {
  // Distinct and nonzero within a record's 40 bytes: 37 is odd, so i * 37 repeats modulo 256 only
  // after 256 steps, and it first gives 0xF0 at i = 48. Byte 3 becomes 0x9F.
  for (std::size_t i = from; i < record.size(); ++i) record[i] = static_cast<char>(0xF0 ^ (i * 37));
  return record;
}

std::string NumberedRecord(int k) {
  const std::string word = ToCp866("р") + std::to_string(k);
  // For k = 12 the word takes bytes 1 to 3, 12 % 7 = 5 zeros follow in bytes 4 to 8, and the
  // scramble starts at byte 9.
  return ScrambledAfter(Record(word), word.size() + 1 + static_cast<std::size_t>(k % 7));
}

std::string NumberedFile(int records) {
  std::string bytes;
  for (int k = 1; k <= records; ++k) bytes += NumberedRecord(k);
  return bytes;
}

std::vector<std::string> NumberedWords(int from, int to) {
  std::vector<std::string> words;
  for (int k = from; k <= to; ++k) words.push_back(ToCp866("р") + std::to_string(k));
  return words;
}

std::string Text(std::span<const std::uint8_t> bytes) { return {bytes.begin(), bytes.end()}; }

DictionaryWords WordsOf(const std::vector<const char*>& utf8) {
  DictionaryWords words;
  for (const char* word : utf8) words.Add(ToCp866(word));
  words.SortAndDropDuplicates();
  return words;
}

}  // namespace slovar
