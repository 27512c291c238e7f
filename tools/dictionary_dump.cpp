/*
 * Reads the index, then goes through the record files by length, checking each counted record
 * before it is converted and written. Words go out as they are read, so when an exception stops
 * the dump the earlier ones are already in the stream.
 */
#include "tools/dictionary_dump.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "src/dictionary/dictionary_format.h"
#include "tools/charset_converter.h"
#include "tools/dictionary_reader.h"

namespace fs = std::filesystem;

namespace slovar::tool {

void DumpDictionary(const fs::path& dir, std::ostream& out) {
  const WordCounts counts = ReadWordCounts(dir);
  CharsetConverter to_utf8("UTF-8", "CP866");
  std::string utf8;
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    const fs::path file = dir / DictionaryFileName(n).data();
    // Opened even for a count of 0, so a missing file is an error although it would give no words.
    RecordFileReader reader(file);
    // The count sets the end: records beyond it are passed over without an error.
    for (std::size_t record_number = 1; record_number <= counts[n]; ++record_number) {
      const std::optional<ConstRecordBytes> record = reader.Next();
      if (!record) {
        throw std::runtime_error(file.string() + ": ends before record " + std::to_string(record_number) + " of the " +
                                 std::to_string(counts[n]) + " that " + kWordCountFileName + " counts");
      }
      if (const std::optional<std::string> problem = RecordProblem(*record, n)) {
        throw std::runtime_error(RecordPlace(file, record_number) + ": " + *problem);
      }
      to_utf8.Convert(WellFormedWord(*record), utf8);  // every CP866 letter has its UTF-8 form
      out << utf8 << '\n';
    }
  }
}

}  // namespace slovar::tool
