// The index "slovar.nnn": 22 whole numbers, one a line, the record counts of the dictionary files.
#pragma once

#include <array>
#include <cstdint>

#include "src/dictionary/dictionary_format.h"
#include "src/io/text_input.h"
#include "src/platform/platform.h"

namespace slovar {

class StepCheck;

// Entries 1 to 22; entry n, for n from 4 to 21, is the number of records to read from file n.
class WordCountTable {
 public:
  std::int32_t& operator[](int index) { return entries_[static_cast<std::size_t>(index)]; }
  std::int32_t operator[](int index) const { return entries_[static_cast<std::size_t>(index)]; }

 private:
  std::array<std::int32_t, kWordCountEntries + 1> entries_{};  // [0] is not used
};

// The WordCountFile: read sequentially through a small buffer while a load runs.
class WordCountFile : public TextSource {
 public:
  WordCountFile(FileSystem& files, IoError& pending_io_error)
      : files_(files), pending_io_error_(pending_io_error), input_(*this, buffer_, pending_io_error) {}

  void Open();
  void Close();
  TextInput& input() { return input_; }

  std::size_t Fill(std::span<std::uint8_t> buffer) override;

 private:
  FileSystem& files_;
  IoError& pending_io_error_;
  FileHandle handle_ = kNoFile;
  std::uint64_t offset_ = 0;
  std::array<std::uint8_t, 128> buffer_{};
  TextInput input_;
};

// Opens "slovar.nnn" read-only, sets entries 1 to 22 of the table from it in order, and closes it again.
void LoadWordCounts(StepCheck& check, WordCountFile& file, WordCountTable& word_counts);

}  // namespace slovar
