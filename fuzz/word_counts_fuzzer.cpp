// LoadWordCounts over a "slovar.nnn" of random bytes: either all 22 entries are set as the text reads
// and the file is closed again, or the program stops with 106 at the first entry that is no whole
// number, having set the entries before it. A missing file stops it with 2, a failing read with the
// read's own error, whatever the bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/text_model.h"
#include "src/dictionary/word_count_file.h"
#include "src/platform/memory/memory_platform.h"
#include "tests/support/dictionary_fixture.h"
#include "tests/support/memory_store.h"
#include "tests/support/program_stops.h"

namespace {

constexpr int kEntries = 22;
constexpr slovar::IoError kFileMissing = 2;
// Read failures the file system may report: read fault, general failure, access denied.
constexpr slovar::IoError kReadErrors[] = {161, 162, 5};

enum class Mode : std::uint8_t { kPresent, kReadOnly, kMissing, kReadFails };

struct Expected {
  std::array<std::int32_t, kEntries + 1> entries{};
  std::optional<slovar::IoError> stop;
};

// The entries as an earlier load left them; a load must overwrite every one it gets to.
Expected Untouched() {
  Expected expected;
  for (int entry = 1; entry <= kEntries; ++entry) expected.entries[entry] = -entry;
  return expected;
}

// What a load must give: the entries read one a line, up to the first token that is no number.
Expected ExpectedLoad(const std::string& text) {
  Expected expected = Untouched();
  slovar::fuzz::TextModel model(text);
  for (int entry = 1; entry <= kEntries; ++entry) {
    expected.entries[entry] = model.ReadNumber();
    model.SkipLine();
    if (model.error() != 0) {
      expected.stop = model.error();
      break;
    }
  }
  return expected;
}

void CheckLoad(slovar::MemoryStore& store, const Expected& expected) {
  const std::optional<slovar::ProgramStop> stop =
      slovar::StopOf([&] { slovar::LoadWordCounts(store.io, store.dictionary.word_count_file, store.dictionary.word_counts); });
  if (expected.stop) {
    FUZZ_CHECK(stop.has_value());
    FUZZ_CHECK(stop->status == *expected.stop);
    FUZZ_CHECK(slovar::IsRuntimeErrorMessage({reinterpret_cast<const char*>(stop->message.data()), stop->message_size},
                                     *expected.stop));
  } else {
    FUZZ_CHECK(!stop.has_value());
    FUZZ_CHECK(store.io.pending_io_error == 0);
    FUZZ_CHECK(store.memory.files.open_count() == 0);
  }
  for (int entry = 1; entry <= kEntries; ++entry)
    FUZZ_CHECK(store.dictionary.word_counts[entry] == expected.entries[entry]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider choices(data, size);
  const auto mode = static_cast<Mode>(choices.ConsumeIntegralInRange<std::uint8_t>(0, 3));
  const slovar::IoError read_error = choices.PickValueInArray(kReadErrors);
  const std::string text = choices.ConsumeRemainingBytesAsString();

  slovar::MemoryStore store;
  slovar::MemoryFileSystem& files = store.memory.files;
  for (int entry = 1; entry <= kEntries; ++entry) store.dictionary.word_counts[entry] = Untouched().entries[entry];

  Expected expected = Untouched();
  switch (mode) {
    case Mode::kPresent:
    case Mode::kReadOnly:
      // Read-only or not, the index loads: it is opened for reading alone.
      files.Put(slovar::kWordCountFileName, text, mode == Mode::kPresent);
      expected = ExpectedLoad(text);
      break;
    case Mode::kMissing:
      expected.stop = kFileMissing;
      break;
    case Mode::kReadFails:
      files.Put(slovar::kWordCountFileName, text);
      files.faults(slovar::kWordCountFileName).read_error = read_error;
      expected.entries[1] = 0;  // the first read fails and yields 0
      expected.stop = read_error;
      break;
  }
  CheckLoad(store, expected);
  // The next menu cycle opens the file anew and reads it from its start: the same table.
  if (!expected.stop) CheckLoad(store, expected);
  return 0;
}
