/*
 * Runs the open, close and record read against an in-memory store and looks at what stops the
 * program and what the files saw. Calls with an n or action outside the accepted ones must leave
 * no trace, while a valid n whose file is not open must stop with 103. StopOf turns a stop into a
 * value, so a step that stops also cuts off the steps after it.
 */
#include "src/dictionary/dictionary_access.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/support/dictionary_fixture.h"
#include "tests/support/memory_store.h"
#include "tests/support/program_stops.h"

namespace slovar {
namespace {

const std::string kOne = ToCp866("слон");

TEST(DictionaryAccess, OtherLengthIndexesDoNothing) {
  MemoryStore store;  // no file at all: any touch of a file would fail
  // 3 and 22 lie just outside the accepted range, 4 to 21.
  for (const int n : {0, 1, 2, 3, 22, 23, 100, 255}) {
    RecordBuffer buffer;
    // A nonzero fill also shows up a read that only clears the buffer.
    buffer.fill(0xAB);
    const auto stop = StopOf([&] {
      OpenDictionary(store.io, store.dictionary.files, static_cast<std::uint8_t>(n));
      ReadWordRecord(store.io, store.dictionary.files, static_cast<std::uint8_t>(n), 1, buffer);
      CloseDictionary(store.io, store.dictionary.files, static_cast<std::uint8_t>(n));
    });
    EXPECT_FALSE(stop) << "n = " << n << ": status " << stop->status;
    RecordBuffer untouched;
    untouched.fill(0xAB);
    EXPECT_EQ(buffer, untouched) << "n = " << n;
  }
  // The buffer alone would not reveal a file opened and closed again.
  EXPECT_TRUE(store.memory.files.log().empty());
  EXPECT_EQ(store.memory.files.read_calls(), 0u);
}

TEST(DictionaryAccess, ActionsOtherThanOpenAndCloseDoNothing) {
  MemoryStore store;
  // With the files present, an action wrongly taken as an open would succeed without a stop, so
  // the log and the read below have to expose it.
  PutEmptyFiles(store.memory.files);
  for (const int action : {0, 3, 4, 255}) {
    EXPECT_FALSE(StopOf([&] {
      DictionaryFileAction(store.io, store.dictionary.files, static_cast<std::uint8_t>(action), 4);
    })) << "action "
        << action;
  }
  EXPECT_TRUE(store.memory.files.log().empty());
  // The file did not get opened either: reading it is still an error.
  RecordBuffer buffer{};
  const auto stop = StopOf([&] { ReadWordRecord(store.io, store.dictionary.files, 4, 1, buffer); });
  ASSERT_TRUE(stop);
  EXPECT_EQ(stop->status, kErrorFileNotOpen);
}

TEST(DictionaryAccess, FileThatIsNotOpenIsError103) {
  struct Case {
    const char* what;
    void (*steps)(Channels&, DictionaryFiles&, RecordBuffer&);
  };
  // The lambdas capture nothing, which lets them convert to plain function pointers.
  const Case cases[] = {
      {"read, never opened",
       [](Channels& io, DictionaryFiles& files, RecordBuffer& record) { ReadWordRecord(io, files, 10, 1, record); }},
      {"close, never opened",
       [](Channels& io, DictionaryFiles& files, RecordBuffer&) { CloseDictionary(io, files, 10); }},
      {"read after close",
       [](Channels& io, DictionaryFiles& files, RecordBuffer& record) {
         OpenDictionary(io, files, 10);
         CloseDictionary(io, files, 10);
         ReadWordRecord(io, files, 10, 1, record);
       }},
      {"close twice",
       [](Channels& io, DictionaryFiles& files, RecordBuffer&) {
         OpenDictionary(io, files, 10);
         CloseDictionary(io, files, 10);
         CloseDictionary(io, files, 10);
       }},
      {"another file open",
       [](Channels& io, DictionaryFiles& files, RecordBuffer& record) {
         // Being open is a state of each file, so opening 11 must not make 10 readable.
         OpenDictionary(io, files, 11);
         ReadWordRecord(io, files, 10, 1, record);
       }},
  };
  for (const Case& c : cases) {
    // A fresh store for each case keeps a file left open by one from affecting the next.
    MemoryStore store;
    store.memory.files.Put(FileNameOf(10), Record(kOne));
    store.memory.files.Put(FileNameOf(11), Record(kOne));
    const auto stop = StopOf([&] { c.steps(store.io, store.dictionary.files, store.dictionary.record); });
    ASSERT_TRUE(stop) << c.what;
    EXPECT_EQ(stop->status, kErrorFileNotOpen) << c.what;
    EXPECT_TRUE(IsRuntimeErrorMessage(Text(stop->text()), kErrorFileNotOpen)) << c.what;
  }
}

}  // namespace
}  // namespace slovar
