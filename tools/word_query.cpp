#include "tools/word_query.h"

#include <algorithm>
#include <array>
#include <span>

#include "src/dictionary/dictionary_format.h"
#include "src/io/text_input.h"
#include "src/wordgame/sub_word_filter.h"
#include "tools/queried_folder.h"

namespace slovar::tool {
namespace {

// The base word as the game takes a typed one: decoded into CP866 ('?' for what CP866 lacks), the line cut
// to what the keyboard keeps, and the word read up to a line end or an end-of-text mark, at most 21.
DictWord BaseWordOf(const std::string& typed, const posix::Charset& charset) {
  posix::InputDecoder decoder(charset);
  std::array<std::uint8_t, kMaxTypedLine> line{};
  std::size_t length = 0;
  const auto put = [&](const posix::InputDecoder::Decoded& decoded) {
    for (std::size_t i = 0; i < decoded.size && length < line.size(); ++i) line[length++] = decoded.bytes[i];
  };
  for (const char c : typed) put(decoder.Feed(static_cast<std::uint8_t>(c)));
  put(decoder.Finish());
  DictWord word;
  while (word.length < std::min<std::size_t>(length, kMaxWordLength)) {
    const std::uint8_t c = line[word.length];
    if (c == '\r' || c == '\n' || c == kEndOfText) break;
    word.chars[word.length++] = c;
  }
  return word;
}

// The word and its line end in the locale's charset, in one write.
void WriteLine(std::span<const std::uint8_t> cp866, const posix::Charset& charset, std::ostream& out) {
  std::array<char, kMaxWordLength * posix::Charset::kMaxEncodedSize + 1> line;
  std::size_t size = 0;
  for (const std::uint8_t c : cp866) {
    const auto shown = charset.Encode(c);
    size = static_cast<std::size_t>(std::copy(shown.begin(), shown.end(), line.begin() + size) - line.begin());
  }
  line[size++] = '\n';
  out.write(line.data(), static_cast<std::streamsize>(size));
}

// The accepted words of a walk: written as they come, or counted by length.
class WordLines {
 public:
  WordLines(const WordQuery& query, const posix::Charset& charset, std::ostream& out)
      : query_(query), charset_(charset), out_(out) {}

  void BeginFile(std::uint8_t) {}
  void EndFile(std::uint8_t) {}
  void Accepted(std::span<const std::uint8_t> word) {
    if (word.size() < query_.min_length) return;
    if (query_.count) {
      ++of_length_[word.size()];
      return;
    }
    WriteLine(word, charset_, out_);
  }

  void WriteCounts() const {
    std::size_t total = 0;
    for (std::size_t length = 0; length < of_length_.size(); ++length) {
      if (of_length_[length] == 0) continue;
      out_ << length << '\t' << of_length_[length] << '\n';
      total += of_length_[length];
    }
    out_ << "total\t" << total << '\n';
  }

 private:
  const WordQuery& query_;
  const posix::Charset& charset_;
  std::ostream& out_;
  std::array<std::size_t, kMaxWordLength + 1> of_length_{};
};

}  // namespace

void QueryWords(const WordQuery& query, const posix::Charset& charset, std::ostream& out) {
  QueriedFolder folder(query.dir);
  for (const std::string& typed : query.base_words) {
    if (query.base_words.size() > 1) out << typed << ":\n";
    WordLines lines(query, charset, out);
    SubWordFilter filter(BaseWordOf(typed, charset), lines);
    folder.Walk(filter);
    if (query.count) lines.WriteCounts();
  }
}

}  // namespace slovar::tool
