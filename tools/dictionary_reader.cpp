/*
 * Turns the index into counts and hands out the records of a record file from a buffer that is
 * refilled a block at a time. Failures become exceptions whose text begins with the file, followed
 * by the line for a malformed index.
 */
#include "tools/dictionary_reader.h"

#include <cstring>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "src/dictionary/dictionary_format.h"
#include "tools/file_error.h"
#include "tools/translation.h"

namespace fs = std::filesystem;

namespace slovar::tool {
namespace {

constexpr std::size_t kRecordsABlock = 4096;
// Far more than 22 counts with blanks around them: a longer file is no index, and is not read whole.
constexpr std::size_t kMaxIndexSize = 1 << 16;

std::string TextOf(const fs::path& file) {
  const File stream = OpenFile(file, "rb");
  // One byte more than the limit is asked for: if that byte arrives, the file is too long, and the
  // rest need not be read.
  std::string text(kMaxIndexSize + 1, '\0');
  text.resize(std::fread(text.data(), 1, text.size(), stream.get()));
  if (std::ferror(stream.get())) ThrowFileError(file);
  if (text.size() > kMaxIndexSize) {
    throw std::runtime_error(Filled(Translated("%s: longer than %s bytes, which no index is"),
                                    {file.string(), std::to_string(kMaxIndexSize)}));
  }
  return text;
}

}  // namespace

WordCounts ReadWordCounts(const fs::path& dir) {
  const fs::path file = dir / kWordCountFileName;
  WordCounts counts;
  if (const std::optional<IndexProblem> problem = ParseWordCounts(TextOf(file), counts)) {
    throw std::runtime_error(file.string() + ":" + std::to_string(problem->line) + ": " + problem->message);
  }
  return counts;
}

std::string RecordPlace(const fs::path& file, std::size_t record_number) {
  return Filled(Translated("%s: record %s"), {file.string(), std::to_string(record_number)});
}

// path_ is declared before file_ and so is set first; opening relies on that, as the parameter has
// been moved from.
RecordFileReader::RecordFileReader(fs::path file)
    : path_(std::move(file)), file_(OpenFile(path_, "rb")), block_(kRecordsABlock * kRecordSize) {
  std::error_code error;
  size_ = fs::file_size(path_, error);
  if (error) throw std::system_error(error, path_.string());
}

std::optional<ConstRecordBytes> RecordFileReader::Next() {
  if (end_ - next_ < kRecordSize) {
    // A record cut by the end of the block gets its rest from the next read.
    const std::size_t rest = end_ - next_;
    // memmove, because the rest may overlap the place it moves to.
    std::memmove(block_.data(), block_.data() + next_, rest);
    next_ = 0;
    end_ = rest + std::fread(block_.data() + rest, 1, block_.size() - rest, file_.get());
    if (std::ferror(file_.get())) ThrowFileError(path_);
    // Less than a record after a read means the end of the file. The partial bytes stay in the
    // block, and a further call comes to the same answer.
    if (end_ < kRecordSize) return std::nullopt;
  }
  const ConstRecordBytes record(block_.data() + next_, kRecordSize);
  next_ += kRecordSize;
  return record;
}

}  // namespace slovar::tool
