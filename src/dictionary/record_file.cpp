#include "src/dictionary/record_file.h"

#include <algorithm>

#include "src/shell/failure.h"
#include "src/shell/program_state.h"

namespace slovar {

void DictionaryFiles::Open(std::uint8_t n) {
  if (pending_io_error_ != 0) return;
  FileObject& file = object(n);
  if (file.handle != kNoFile) Close(n);
  block_file_ = 0;
  file.position = 0;
  FileHandle handle = kNoFile;
  const FileName name = DictionaryFileName(n);
  // Read-write, as the format demands, although nothing is ever written.
  pending_io_error_ = files_.Open(name.data(), OpenMode::kReadWrite, handle);
  if (pending_io_error_ == 0) file.handle = handle;
}

void DictionaryFiles::Close(std::uint8_t n) {
  if (pending_io_error_ != 0) return;
  FileObject& file = object(n);
  if (file.handle == kNoFile) {
    Fail(kErrorFileNotOpen);
    return;
  }
  block_file_ = 0;
  pending_io_error_ = files_.Close(file.handle);
  file.handle = kNoFile;
}

void DictionaryFiles::Seek(std::uint8_t n, std::uint32_t position) {
  if (pending_io_error_ != 0) return;
  FileObject& file = object(n);
  if (file.handle == kNoFile) {
    Fail(kErrorFileNotOpen);
    return;
  }
  file.position = position;
}

bool DictionaryFiles::FillBlock(FileObject& file, std::uint8_t n) {
  block_file_ = 0;
  std::size_t got = 0;
  const IoError error = files_.ReadAt(file.handle, file.position, block_, got);
  if (error != 0) return Fail(error);
  block_file_ = n;
  block_start_ = file.position;
  block_size_ = got;
  return true;
}

void DictionaryFiles::Read(std::uint8_t n, RecordBuffer& record) {
  if (pending_io_error_ != 0) return;
  FileObject& file = object(n);
  if (file.handle == kNoFile) {
    Fail(kErrorFileNotOpen);
    return;
  }
  const bool in_block = block_file_ == n && file.position >= block_start_ &&
                        file.position + kRecordSize <= block_start_ + block_size_;
  if (!in_block) {
    if (!FillBlock(file, n)) return;
    if (block_size_ < kRecordSize) {
      Fail(kErrorRecordCutShort);
      return;
    }
  }
  std::copy_n(block_.begin() + static_cast<std::ptrdiff_t>(file.position - block_start_), kRecordSize,
              record.begin());
  file.position += kRecordSize;
}

void DictionaryFileAction(ProgramState& state, std::uint8_t action, std::uint8_t n) {
  if (!IsLengthIndex(n)) return;
  if (action == kOpenAction) {
    state.dictionary.Open(n);
    CheckedIo(state);
  } else if (action == kCloseAction) {
    state.dictionary.Close(n);
    CheckedIo(state);
  }
}

void ReadWordRecord(ProgramState& state, std::uint8_t n, std::int32_t k, RecordBuffer& record) {
  if (!IsLengthIndex(n)) return;
  // The position is a 32-bit unsigned byte offset, as the format has it.
  state.dictionary.Seek(n, (static_cast<std::uint32_t>(k) - 1u) * static_cast<std::uint32_t>(kRecordSize));
  CheckedIo(state);
  state.dictionary.Read(n, record);
  CheckedIo(state);
}

}  // namespace slovar
