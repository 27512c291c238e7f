#include "src/challenge/words_to_find.h"

#include <algorithm>
#include <span>

#include "src/challenge/scoring.h"
#include "src/dictionary/dictionary_walk.h"
#include "src/wordgame/sub_word_filter.h"

namespace slovar::challenge {
namespace {

class LongWords {
 public:
  explicit LongWords(std::vector<Cp866>& words) : words_(words) {}

  void BeginFile(std::uint8_t) {}
  void EndFile(std::uint8_t) {}
  void Accepted(std::span<const std::uint8_t> word) {
    if (word.size() >= kShortestWord) words_.emplace_back(word.begin(), word.end());
  }

 private:
  std::vector<Cp866>& words_;
};

}  // namespace

std::vector<Cp866> WordsToFind(DictionaryFolder& folder, const DictWord& base_word) {
  std::vector<Cp866> words;
  LongWords long_words(words);
  SubWordFilter filter(base_word, long_words);
  folder.Walk(filter);
  return words;
}

Cp866 RecordWordOf(DictionaryFolder& folder, std::uint8_t n, std::int32_t k) {
  Dictionary& dictionary = folder.dictionary();
  OpenDictionary(folder.check(), dictionary.files, n);
  ReadWordRecord(folder.check(), dictionary.files, n, k, dictionary.record);
  const std::span<const std::uint8_t> word = RecordWord(dictionary.record);
  CloseDictionary(folder.check(), dictionary.files, n);
  return Cp866(word.begin(), word.end());
}

DictWord AsDictWord(std::string_view word) {
  DictWord dict_word;
  dict_word.length = static_cast<std::uint8_t>(std::min<std::size_t>(word.size(), kMaxWordLength));
  std::copy_n(word.begin(), dict_word.length, dict_word.chars.begin());
  return dict_word;
}

}  // namespace slovar::challenge
