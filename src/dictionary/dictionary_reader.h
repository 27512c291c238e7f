// Reads the files of a dictionary folder as the tool checks and lists them: the counts of "slovar.nnn" in
// their strict format, and every record of a record file in order, however many the index counts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/dictionary/word_count_index.h"
#include "src/dictionary/word_record.h"
#include "src/platform/folders.h"

namespace slovar {

// The counts of the folder's "slovar.nnn". Throws std::runtime_error naming the file, and the line when
// the text breaks the format.
WordCounts ReadWordCounts(Folder& folder);

// "FILE: record K", where messages about record K of a record file begin.
std::string RecordPlace(const std::filesystem::path& file, std::size_t record_number);

// The whole records of a record file in order, a block at a time, so that memory stays small however
// large the file.
class RecordFileReader {
 public:
  // Throws std::system_error naming the file when it cannot be opened.
  RecordFileReader(Folder& folder, const std::string& name);

  // The next whole record, valid until the next call; none after the last. A partial record at the end
  // is never delivered. Throws std::system_error "FILE: record K: reason" when record K cannot be read;
  // every record before it is delivered.
  std::optional<ConstRecordBytes> Next();

  // The file's size, once Next has delivered none: what was read of it, not what the file claims.
  std::uintmax_t bytes_read() const { return bytes_read_; }

 private:
  // Reads into the block from end_ on; once a read of a block has failed, a record at a time.
  std::size_t ReadSome();

  std::filesystem::path path_;
  std::unique_ptr<InputStream> stream_;
  std::vector<char> block_;
  bool record_by_record_ = false;
  std::size_t records_ = 0;  // delivered
  std::size_t next_ = 0;
  std::size_t end_ = 0;
  std::uintmax_t bytes_read_ = 0;
};

}  // namespace slovar
