// Reads the files of a dictionary folder: the counts of "slovar.nnn" and the records of a record file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/open_file.h"
#include "tools/word_count_index.h"
#include "tools/word_record.h"

namespace slovar::tool {

// The counts of dir's "slovar.nnn". Throws std::runtime_error naming the file, and the line when the
// text breaks the format.
WordCounts ReadWordCounts(const std::filesystem::path& dir);

// "FILE: record K", where messages about record K of a record file begin.
std::string RecordPlace(const std::filesystem::path& file, std::size_t record_number);

// The whole records of a record file in order, a block at a time, so that memory stays small however
// large the file.
class RecordFileReader {
 public:
  // Throws std::system_error naming the file when it cannot be opened.
  explicit RecordFileReader(std::filesystem::path file);

  std::uintmax_t size() const { return size_; }

  // The next whole record, valid until the next call; none after the last. A partial record at the end
  // is never delivered. Throws std::system_error naming the file when a read fails.
  std::optional<ConstRecordBytes> Next();

 private:
  std::filesystem::path path_;
  File file_;
  std::uintmax_t size_ = 0;
  std::vector<char> block_;
  std::size_t next_ = 0;
  std::size_t end_ = 0;
};

}  // namespace slovar::tool
