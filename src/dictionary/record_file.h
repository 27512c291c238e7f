// The dictionary record files "slovar.4" to "slovar.21": 40-byte records, one word each.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "src/dictionary/dictionary_format.h"
#include "src/platform/platform.h"

namespace slovar {

struct ProgramState;

using RecordBuffer = std::array<std::uint8_t, kRecordSize>;

// A length and at most 21 CP866 characters.
struct DictWord {
  std::uint8_t length = 0;
  std::array<std::uint8_t, kMaxWordLength> chars{};

  std::span<const std::uint8_t> view() const { return {chars.data(), length}; }
};

// The word of a record, cut to 21 characters.
inline void TakeDictWord(const RecordBuffer& record, DictWord& word) {
  word.length = record[0] < kMaxWordLength ? record[0] : kMaxWordLength;
  std::copy_n(record.begin() + 1, kMaxWordLength, word.chars.begin());
}

inline constexpr std::uint8_t kOpenAction = 1;
inline constexpr std::uint8_t kCloseAction = 2;

// The 18 file objects, and a block of whole records read at once so that a walk costs one system
// call per block rather than per record. The block never outlives the file's opening.
class DictionaryFiles {
 public:
  DictionaryFiles(FileSystem& files, IoError& pending_io_error) : files_(files), pending_io_error_(pending_io_error) {}
  DictionaryFiles(const DictionaryFiles&) = delete;
  DictionaryFiles& operator=(const DictionaryFiles&) = delete;

  void Open(std::uint8_t n);
  void Close(std::uint8_t n);
  // Sets file n's position; the file must be open.
  void Seek(std::uint8_t n, std::uint32_t position);
  // Reads 40 bytes at file n's position; fewer is error 100.
  void Read(std::uint8_t n, RecordBuffer& record);

 private:
  struct FileObject {
    FileHandle handle = kNoFile;
    std::uint32_t position = 0;
  };
  static constexpr std::size_t kBlockRecords = 3276;  // just under 128 KiB

  FileObject& object(std::uint8_t n) { return objects_[n - kFirstLengthIndex]; }
  bool Fail(IoError number) {
    pending_io_error_ = number;
    return false;
  }
  bool FillBlock(FileObject& file, std::uint8_t n);

  FileSystem& files_;
  IoError& pending_io_error_;
  std::array<FileObject, kLastLengthIndex - kFirstLengthIndex + 1> objects_{};
  std::array<std::uint8_t, kBlockRecords * kRecordSize> block_{};
  std::uint8_t block_file_ = 0;  // 0: the block holds nothing
  std::uint64_t block_start_ = 0;
  std::size_t block_size_ = 0;
};

inline bool IsLengthIndex(std::uint8_t n) { return n >= kFirstLengthIndex && n <= kLastLengthIndex; }

// The one entry point for opening (action 1) and closing (action 2) file n; other actions and other
// n do nothing. Checked.
void DictionaryFileAction(ProgramState& state, std::uint8_t action, std::uint8_t n);
inline void OpenDictionary(ProgramState& state, std::uint8_t n) { DictionaryFileAction(state, kOpenAction, n); }
inline void CloseDictionary(ProgramState& state, std::uint8_t n) { DictionaryFileAction(state, kCloseAction, n); }

// Record k (from 1) of file n into the buffer: the position and the read each checked. Other n do
// nothing.
void ReadWordRecord(ProgramState& state, std::uint8_t n, std::int32_t k, RecordBuffer& record);

}  // namespace slovar
