/*
 * Carries out open, close, read and view on the record files and leaves each outcome in the shared
 * pending I/O error. While that error is set, these operations return without touching a file.
 * Each file keeps its own handle and position: Read advances the position, while View works out
 * its own from the record number.
 */
#include "src/dictionary/dictionary_files.h"

#include <algorithm>

namespace slovar {

void DictionaryFiles::Open(std::uint8_t n) {
  if (pending_io_error_ != 0) return;
  FileObject& file = object(n);
  if (file.handle != kNoFile) Close(n);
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
  pending_io_error_ = files_.Close(file->handle);
  file->handle = kNoFile;
}

void DictionaryFiles::Read(std::uint8_t n, RecordBuffer& record) {
  FileObject* file = OpenObject(n);
  if (file == nullptr) return;
  std::size_t got = 0;
  pending_io_error_ = files_.ReadAt(file->handle, file->position, record, got);
  if (pending_io_error_ == 0 && got < kRecordSize) pending_io_error_ = kErrorRecordCutShort;
  file->position += kRecordSize;
}

RecordRun DictionaryFiles::View(std::uint8_t n, std::int32_t k, std::int32_t wanted) {
  FileObject* file = OpenObject(n);
  if (file == nullptr || k < 1 || wanted < 1) return {};
  // Record 107374183 starts at 4294967280, 16 bytes below the wrap; before_wrap is then 0 and no
  // record is asked for.
  const std::uint64_t position = (static_cast<std::uint32_t>(k) - 1u) * static_cast<std::uint64_t>(kRecordSize) %
                                 (std::uint64_t{1} << 32);
  const std::uint64_t before_wrap = ((std::uint64_t{1} << 32) - position) / kRecordSize;
  const auto records = static_cast<std::size_t>(
      std::min<std::uint64_t>({static_cast<std::uint64_t>(wanted), kViewRecords, before_wrap}));
  Bytes view;
  pending_io_error_ = files_.View(file->handle, position, records * kRecordSize, view);
  if (pending_io_error_ != 0) return {};
  // A partial record at the end is dropped: 100 bytes viewed give 2 records.
  return {view.data(), view.size() / kRecordSize};
}

}  // namespace slovar
