// The dictionary record files "slovar.4" to "slovar.21": 40-byte records, one word each.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>

#include "src/dictionary/dictionary_format.h"
#include "src/platform/platform.h"

namespace slovar {

using RecordBuffer = std::array<std::uint8_t, kRecordSize>;

// A length and at most 21 CP866 characters.
struct DictWord {
  std::uint8_t length = 0;
  std::array<std::uint8_t, kMaxWordLength> chars{};

  std::span<const std::uint8_t> view() const { return {chars.data(), length}; }
};

// The DictWord of the record at `record`: its characters where they stand, cut to 21. Read in place, not
// copied: a copy of bytes just stored would wait for the store to land.
inline std::span<const std::uint8_t> RecordWord(const std::uint8_t* record) {
  return {record + 1, record[0] < kMaxWordLength ? record[0] : kMaxWordLength};
}
inline std::span<const std::uint8_t> RecordWord(const RecordBuffer& record) { return RecordWord(record.data()); }

// Whole records one after another, where they stand in the block.
struct RecordRun {
  const std::uint8_t* first = nullptr;
  std::size_t count = 0;

  const std::uint8_t* record(std::size_t i) const { return first + i * kRecordSize; }
};

// The records read at once: just under 128 KiB.
inline constexpr std::size_t kBlockRecords = 3276;
using RecordBlock = std::array<std::uint8_t, kBlockRecords * kRecordSize>;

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
  void Seek(std::uint8_t n, std::uint32_t position) {
    if (FileObject* file = OpenObject(n)) file->position = position;
  }

  // Reads 40 bytes at file n's position; fewer is error 100.
  void Read(std::uint8_t n, RecordBuffer& record) {
    FileObject& file = object(n);
    // The block belongs to an open file only: opening and closing forget it.
    if (pending_io_error_ == 0 && block_file_ == n && file.position >= block_start_ &&
        file.position + kRecordSize <= block_start_ + block_size_) [[likely]] {
      std::memcpy(record.data(), block_.data() + (file.position - block_start_), kRecordSize);
      file.position += kRecordSize;
      return;
    }
    ReadThroughNewBlock(n, record);
  }

  // File n's handle while it is open, and the file system it is open in: for reads beside the walk's own,
  // which leave the position and the block alone.
  FileHandle handle(std::uint8_t n) { return object(n).handle; }
  FileSystem& file_system() { return files_; }

  // At most `wanted` of the records that follow file n's position in the block, to be taken where they
  // stand; the position moves past them. Reading them could not fail, so they need no check. Nothing when
  // an operation has failed or the position is outside the block.
  RecordRun TakeHeld(std::uint8_t n, std::int32_t wanted) {
    FileObject& file = object(n);
    if (pending_io_error_ != 0 || block_file_ != n || wanted < 1 || file.position < block_start_) return {};
    // Up to the block's end, and never across the 32-bit wrap of the position: that is left to Seek.
    const std::uint64_t end = std::min<std::uint64_t>(block_start_ + block_size_, std::uint64_t{1} << 32);
    if (file.position >= end) return {};
    const std::size_t held = (end - file.position) / kRecordSize;
    const std::size_t count = std::min(held, static_cast<std::size_t>(wanted));
    const RecordRun run{block_.data() + (file.position - block_start_), count};
    file.position += static_cast<std::uint32_t>(count * kRecordSize);
    return run;
  }

 private:
  struct FileObject {
    FileHandle handle = kNoFile;
    std::uint32_t position = 0;
  };
  FileObject& object(std::uint8_t n) { return objects_[n - kFirstLengthIndex]; }
  // File n for an operation that needs it open; none once an operation has failed, or when it is
  // not open (error 103).
  FileObject* OpenObject(std::uint8_t n) {
    if (pending_io_error_ != 0) return nullptr;
    FileObject& file = object(n);
    if (file.handle != kNoFile) return &file;
    pending_io_error_ = kErrorFileNotOpen;
    return nullptr;
  }
  void ReadThroughNewBlock(std::uint8_t n, RecordBuffer& record);

  FileSystem& files_;
  IoError& pending_io_error_;
  std::array<FileObject, kLastLengthIndex - kFirstLengthIndex + 1> objects_{};
  // Cleared once: all of it is in memory from the start, so a run takes as much memory for a small
  // dictionary as for a large one.
  RecordBlock block_{};
  std::uint8_t block_file_ = 0;  // 0: the block holds nothing
  std::uint64_t block_start_ = 0;
  std::size_t block_size_ = 0;
};

inline bool IsLengthIndex(std::uint8_t n) { return n >= kFirstLengthIndex && n <= kLastLengthIndex; }

}  // namespace slovar
