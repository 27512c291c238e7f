/*
 * Reads the index as text, pulling bytes from the file through Fill as the numbers are parsed.
 * Failures collect in one shared error variable: Open and Close do nothing while it is set, so a
 * load checks it after each step before going on.
 */
#include "src/dictionary/word_count_file.h"

#include "src/io/step_check.h"

namespace slovar {

void WordCountFile::Open() {
  if (pending_io_error_ != 0) return;
  input_.Discard();
  offset_ = 0;
  pending_io_error_ = files_.Open(kWordCountFileName, OpenMode::kReadOnly, handle_);
}

void WordCountFile::Close() {
  if (pending_io_error_ != 0) return;
  if (handle_ == kNoFile) {
    pending_io_error_ = kErrorFileNotOpen;
    return;
  }
  pending_io_error_ = files_.Close(handle_);
  handle_ = kNoFile;
}

std::size_t WordCountFile::Fill(std::span<std::uint8_t> buffer) {
  if (handle_ == kNoFile) {
    pending_io_error_ = kErrorFileNotOpen;
    return 0;
  }
  std::size_t got = 0;
  pending_io_error_ = files_.ReadAt(handle_, offset_, buffer, got);
  if (pending_io_error_ != 0) return 0;
  // ReadAt takes an explicit position, so without this advance the next refill would deliver the
  // same bytes again.
  offset_ += got;
  return got;
}

void LoadWordCounts(StepCheck& check, WordCountFile& file, WordCountTable& word_counts) {
  file.Open();
  CheckedIo(check);
  for (int entry = 1; entry <= kWordCountEntries; ++entry) {
    word_counts[entry] = file.input().ReadNumber();
    file.input().SkipLine();
    CheckedIo(check);
  }
  file.Close();
  CheckedIo(check);
}

}  // namespace slovar
