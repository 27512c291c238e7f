#include "src/dictionary/dictionary_reader.h"

#include <cstring>
#include <stdexcept>
#include <system_error>

#include "src/dictionary/dictionary_format.h"
#include "src/platform/translation.h"

namespace fs = std::filesystem;

namespace slovar {
namespace {

constexpr std::size_t kRecordsABlock = 4096;
// Far more than 22 counts with blanks around them: a longer file is no index, and is not read whole.
constexpr std::size_t kMaxIndexSize = 1 << 16;

std::string IndexText(Folder& folder) {
  const std::unique_ptr<InputStream> stream = folder.Read(kWordCountFileName);
  std::string text(kMaxIndexSize + 1, '\0');
  std::size_t size = 0;
  while (size < text.size()) {
    const std::size_t got = stream->Read(std::span(text.data() + size, text.size() - size));
    if (got == 0) break;
    size += got;
  }
  if (size > kMaxIndexSize) {
    throw std::runtime_error(Filled(TranslatedPlural("%s: longer than %s byte, which no index is",
                                                     "%s: longer than %s bytes, which no index is", kMaxIndexSize),
                                    {folder.PathOf(kWordCountFileName).string(), std::to_string(kMaxIndexSize)}));
  }
  text.resize(size);
  return text;
}

}  // namespace

WordCounts ReadWordCounts(Folder& folder) {
  WordCounts counts;
  if (const std::optional<IndexProblem> problem = ParseWordCounts(IndexText(folder), counts)) {
    throw std::runtime_error(folder.PathOf(kWordCountFileName).string() + ":" + std::to_string(problem->line) + ": " +
                             problem->message);
  }
  return counts;
}

std::string RecordPlace(const fs::path& file, std::size_t record_number) {
  return Filled(Translated("%s: record %s"), {file.string(), std::to_string(record_number)});
}

RecordFileReader::RecordFileReader(Folder& folder, const std::string& name)
    : path_(folder.PathOf(name)), stream_(folder.Read(name)), block_(kRecordsABlock * kRecordSize) {}

std::size_t RecordFileReader::ReadSome() {
  for (;;) {
    const std::size_t wanted = record_by_record_ ? kRecordSize - end_ : block_.size() - end_;
    try {
      return stream_->Read(std::span(block_.data() + end_, wanted));
    } catch (const std::system_error& error) {
      // A failed read moves nothing on: the records before a bad sector of the block are read again
      // one by one, so that each of them is delivered and the failure names the record it is in.
      if (record_by_record_) throw std::system_error(error.code(), RecordPlace(path_, records_ + 1));
      record_by_record_ = true;
    }
  }
}

std::optional<ConstRecordBytes> RecordFileReader::Next() {
  if (end_ - next_ < kRecordSize) {
    // A record cut by the end of the block gets its rest from the next read.
    const std::size_t rest = end_ - next_;
    std::memmove(block_.data(), block_.data() + next_, rest);
    next_ = 0;
    end_ = rest;
    while (end_ < kRecordSize) {
      const std::size_t got = ReadSome();
      if (got == 0) break;
      end_ += got;
      bytes_read_ += got;
    }
    if (end_ < kRecordSize) return std::nullopt;
  }
  const ConstRecordBytes record(block_.data() + next_, kRecordSize);
  next_ += kRecordSize;
  ++records_;
  return record;
}

}  // namespace slovar
