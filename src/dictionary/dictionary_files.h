// The dictionary record files "slovar.4" to "slovar.21": 40-byte records, one word each.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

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

// The DictWord of CP866 characters, cut to 21 as a record holds them.
inline DictWord DictWordOf(std::string_view cp866) {
  DictWord word;
  word.length = static_cast<std::uint8_t>(std::min<std::size_t>(cp866.size(), kMaxWordLength));
  std::copy_n(cp866.begin(), word.length, word.chars.begin());
  return word;
}

// The DictWord of the record at `record`: its characters where they stand, cut to 21. Read in place, not
// copied: a copy of bytes just stored would wait for the store to land.
inline std::span<const std::uint8_t> RecordWord(const std::uint8_t* record) {
  return {record + 1, record[0] < kMaxWordLength ? record[0] : kMaxWordLength};
}
inline std::span<const std::uint8_t> RecordWord(const RecordBuffer& record) { return RecordWord(record.data()); }

// Whole records one after another, where they stand.
struct RecordRun {
  const std::uint8_t* first = nullptr;
  std::size_t count = 0;

  const std::uint8_t* record(std::size_t i) const { return first + i * kRecordSize; }
};

// The most records a walk takes at once: just under 128 KiB, so that the break key is seen that often.
inline constexpr std::size_t kViewRecords = 3276;

// The 18 file objects: each record read at its position, and the records that follow viewed where they
// stand, so that a walk costs neither a system call nor a copy per record.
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
  void Read(std::uint8_t n, RecordBuffer& record);

  // Records k to at most k + wanted - 1 of file n where they stand, until the next operation on the file:
  // as many of them as can be read now, perhaps none; what one read of the first record of those left
  // gives is for Read to tell. Never across the 32-bit wrap of the position, which is left to Seek.
  RecordRun View(std::uint8_t n, std::int32_t k, std::int32_t wanted);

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

  FileSystem& files_;
  IoError& pending_io_error_;
  std::array<FileObject, kLastLengthIndex - kFirstLengthIndex + 1> objects_{};
};

inline bool IsLengthIndex(std::uint8_t n) { return n >= kFirstLengthIndex && n <= kLastLengthIndex; }

}  // namespace slovar
