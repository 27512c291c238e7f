// The text reads, ReadNumber, ReadWord and SkipLine, in a random order over random text that the
// source hands over in random pieces, against a model that reads the whole text at once: how the
// text is cut into pieces must never change what a read yields.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "fuzz/text_model.h"
#include "src/io/keyboard.h"
#include "src/io/text_input.h"
#include "src/platform/memory/memory_platform.h"

namespace {

using slovar::IoError;
using slovar::fuzz::TextModel;

// Hands the text over in pieces of the sizes the fuzzer chose, never more than the buffer takes.
class PieceSource : public slovar::TextSource {
 public:
  PieceSource(std::string_view text, FuzzedDataProvider& choices) : text_(text), choices_(choices) {}

  std::size_t Fill(std::span<std::uint8_t> buffer) override {
    FUZZ_CHECK(!buffer.empty());
    const std::size_t left = text_.size() - given_;
    if (left == 0) return 0;
    const std::size_t wanted = choices_.ConsumeIntegralInRange<std::size_t>(1, buffer.size());
    const std::size_t size = std::min(wanted, left);
    std::copy_n(text_.begin() + given_, size, buffer.begin());
    given_ += size;
    return size;
  }

 private:
  std::string_view text_;
  FuzzedDataProvider& choices_;
  std::size_t given_ = 0;
};

enum class Read { kNumber, kWord, kSkipLine };

// One read on both, with the same answer expected.
void ReadBoth(slovar::TextInput& input, const IoError& pending, TextModel& model, Read read, std::size_t most) {
  switch (read) {
    case Read::kNumber: {
      const std::int32_t got = input.ReadNumber();
      FUZZ_CHECK(got == model.ReadNumber());
      break;
    }
    case Read::kWord: {
      std::uint8_t word[slovar::kMaxTypedLine + 2];
      const std::size_t size = input.ReadWord({word, most});
      FUZZ_CHECK(size <= most);
      const std::string_view got(reinterpret_cast<const char*>(word), size);
      FUZZ_CHECK(got.find_first_of("\r\x1A") == std::string_view::npos);
      FUZZ_CHECK(got == model.ReadWord(most));
      break;
    }
    case Read::kSkipLine:
      input.SkipLine();
      model.SkipLine();
      break;
  }
  FUZZ_CHECK(pending == model.error());
}

// Reads the rest, line by line, so that both must stand at the same place in the end.
void ReadToTheEnd(slovar::TextInput& input, const IoError& pending, TextModel& model) {
  for (;;) {
    const std::size_t before = model.at();
    ReadBoth(input, pending, model, Read::kWord, slovar::kMaxTypedLine);
    ReadBoth(input, pending, model, Read::kSkipLine, 0);
    if (model.at() == before) return;
  }
}

// The lines as typed at the keyboard, each cut to the longest line and given its CR LF.
std::string TypedText(slovar::MemoryConsole& console, std::string_view lines) {
  std::string text;
  while (!lines.empty()) {
    const std::size_t feed = lines.find('\n');
    const std::string_view line = lines.substr(0, feed);
    console.Type(std::string(line));
    text.append(line.substr(0, slovar::kMaxTypedLine));
    text += "\r\n";
    lines.remove_prefix(feed == std::string_view::npos ? lines.size() : feed + 1);
  }
  return text;
}

void RunReads(slovar::TextInput& input, const IoError& pending, TextModel& model,
              const std::vector<std::uint8_t>& reads) {
  for (const std::uint8_t choice : reads) {
    ReadBoth(input, pending, model, static_cast<Read>(choice % 3), choice / 3 % 22);
  }
  ReadToTheEnd(input, pending, model);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider choices(data, size);
  const bool keyboard = choices.ConsumeBool();
  const std::size_t buffer_size = choices.ConsumeIntegralInRange<std::size_t>(1, 160);
  const std::vector<std::uint8_t> reads = choices.ConsumeBytes<std::uint8_t>(choices.ConsumeIntegralInRange(0, 64));
  const std::string text = choices.ConsumeRandomLengthString(4096);
  IoError pending = 0;

  if (keyboard) {
    // The keyboard's own source: typed lines, the break key never pressed.
    slovar::MemoryConsole console;
    const std::string typed = TypedText(console, text);
    slovar::KeyboardSource source(console, pending);
    std::array<std::uint8_t, slovar::kKeyboardBufferSize> buffer{};
    slovar::TextInput input(source, buffer, pending);
    TextModel model(typed);
    RunReads(input, pending, model, reads);
    FUZZ_CHECK(pending != 0 || console.lines_left() == 0 || typed.find('\x1A') != std::string::npos);
    return 0;
  }

  PieceSource source(text, choices);
  std::vector<std::uint8_t> buffer(buffer_size);
  slovar::TextInput input(source, buffer, pending);
  TextModel model(text);
  RunReads(input, pending, model, reads);
  return 0;
}
