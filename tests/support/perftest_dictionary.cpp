/*
 * Loads one dictionary for all benchmarks in the process and hands it out in several forms. Load
 * takes it from a folder of record files or builds the same layout from a word list, then totals
 * the records and letters. Dictionary keeps the result, and both Words and LoadInto start from it.
 */
#include "tests/support/perftest_dictionary.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>

#include "src/dictionary/dictionary_format.h"
#include "src/dictionary/word_count_file.h"
#include "tests/support/dictionary_fixture.h"

namespace slovar::perftest {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

BenchDictionary FromFolder(const std::string& folder) {
  BenchDictionary dictionary;
  std::istringstream index(ReadFile(folder + "/" + kWordCountFileName));
  for (int i = 1; i <= kWordCountEntries; ++i) index >> dictionary.counts[i];
  for (int n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    dictionary.files[n] = ReadFile(folder + "/" + DictionaryFileName(static_cast<std::uint8_t>(n)).data());
  }
  return dictionary;
}

BenchDictionary FromWordList(const std::string& path) {
  std::map<int, std::vector<std::string>> by_length;
  std::istringstream lines(ReadFile(path));
  for (std::string line; std::getline(lines, line);) {
    const std::string word = ToCp866(line);
    // The length is measured after conversion, when a Russian letter is one byte; in UTF-8 it
    // would be two. Words outside the range of the record files are dropped.
    if (word.size() >= kFirstLengthIndex && word.size() <= kLastLengthIndex) {
      by_length[static_cast<int>(word.size())].push_back(word);
    }
  }
  BenchDictionary dictionary;
  // Lengths with no words keep an empty file and a count of 0.
  for (const auto& [n, words] : by_length) {
    for (const std::string& word : words) dictionary.files[n] += Record(word);
    dictionary.counts[n] = static_cast<std::int32_t>(words.size());
  }
  return dictionary;
}

BenchDictionary Load() {
  // A variable that is set but empty counts as unset and selects the word list.
  const char* folder = std::getenv("SLOVAR_BENCH_DICT");
  BenchDictionary dictionary = folder != nullptr && *folder != '\0'
                                   ? FromFolder(folder)
                                   : FromWordList(std::string(SLOVAR_SOURCE_DIR) + "/data/words.txt");
  for (int n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    const std::string& file = dictionary.files[n];
    for (std::int32_t k = 0; k < dictionary.counts[n]; ++k) {
      // at() throws when a count leads past the end of its file, so a folder whose index promises
      // too much stops here, before Words reads through a bare pointer.
      const auto length = static_cast<unsigned char>(file.at(static_cast<std::size_t>(k) * kRecordSize));
      // A length byte above the limit counts as the limit: 30 adds 21 letters, the same cut that
      // Words makes.
      dictionary.letters += length < kMaxWordLength ? length : kMaxWordLength;
      ++dictionary.records;
    }
  }
  return dictionary;
}

}  // namespace

const BenchDictionary& Dictionary() {
  // Loaded on the first call and shared afterwards. If loading throws, the next call tries again.
  static const BenchDictionary dictionary = Load();
  return dictionary;
}

const std::vector<std::string>& Words() {
  static const std::vector<std::string> words = [] {
    std::vector<std::string> all;
    const BenchDictionary& dictionary = Dictionary();
    for (int n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
      for (std::int32_t k = 0; k < dictionary.counts[n]; ++k) {
        const char* record = dictionary.files[n].data() + static_cast<std::size_t>(k) * kRecordSize;
        const auto length = static_cast<unsigned char>(record[0]);
        all.emplace_back(record + 1, length < kMaxWordLength ? length : kMaxWordLength);
      }
    }
    return all;
  }();
  return words;
}

void LoadInto(MemoryStore& store) {
  const BenchDictionary& dictionary = Dictionary();
  for (int n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    store.memory.files.Put(DictionaryFileName(static_cast<std::uint8_t>(n)).data(), dictionary.files[n]);
  }
  // The index is rebuilt from the counts, and must be in place before the counts are loaded below.
  store.memory.files.Put(kWordCountFileName, IndexText(dictionary.counts));
  LoadWordCounts(store.io, store.dictionary.word_count_file, store.dictionary.word_counts);
}

}  // namespace slovar::perftest
