/*
 * Opens and closes the record files and refills the one block they share, putting each failure
 * into the pending error that stops later operations.
 */
#include "src/dictionary/record_file.h"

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
  FileObject* file = OpenObject(n);
  if (file == nullptr) return;
  block_file_ = 0;
  pending_io_error_ = files_.Close(file->handle);
  // Forgotten even when closing failed, so the file counts as closed either way.
  file->handle = kNoFile;
}

void DictionaryFiles::ReadThroughNewBlock(std::uint8_t n, RecordBuffer& record) {
  FileObject* file = OpenObject(n);
  if (file == nullptr) return;
  block_file_ = 0;
  std::size_t got = 0;
  pending_io_error_ = files_.ReadAt(file->handle, file->position, block_, got);
  if (pending_io_error_ != 0) return;
  if (got < kRecordSize) {
    pending_io_error_ = kErrorRecordCutShort;
    return;
  }
  block_file_ = n;
  block_start_ = file->position;
  block_size_ = got;
  // Served from the block, which now starts at the position and holds at least one whole record,
  // so this does not come back here.
  Read(n, record);
}

}  // namespace slovar
