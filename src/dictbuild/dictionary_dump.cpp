/*
 * Writes out a dictionary's words by the counts of its index, and throws at the first thing that
 * is wrong instead of gathering problems. The counts are read before any record file, and each
 * record is checked before its word is converted. Lines written before a failure stay in the
 * stream.
 */
#include "src/dictbuild/dictionary_dump.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "src/dictionary/dictionary_format.h"
#include "src/dictionary/dictionary_reader.h"
#include "src/platform/charset.h"

namespace fs = std::filesystem;

namespace slovar {

void DumpDictionary(Disk& disk, const fs::path& path, std::ostream& out) {
  std::unique_ptr<Folder> dir;
  try {
    dir = disk.OpenFolder(path);
  } catch (const std::system_error& error) {
    // As the index's own: it is the first file a dump reads.
    throw std::system_error(error.code(), (path / kWordCountFileName).string());
  }
  const WordCounts counts = ReadWordCounts(*dir);
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    const std::string name = DictionaryFileName(n).data();
    const fs::path file = dir->PathOf(name);
    // Needed even for a count of 0: a missing file stops the dump though no record would be read
    // from it.
    RecordFileReader reader(*dir, name);
    // The count sets the end, so records beyond it are neither read nor reported.
    for (std::size_t record_number = 1; record_number <= counts[n]; ++record_number) {
      const std::optional<ConstRecordBytes> record = reader.Next();
      if (!record) {
        throw std::runtime_error(file.string() + ": ends before record " + std::to_string(record_number) + " of the " +
                                 std::to_string(counts[n]) + " that " + kWordCountFileName + " counts");
      }
      if (const std::optional<std::string> problem = RecordProblem(*record, n)) {
        throw std::runtime_error(RecordPlace(file, record_number) + ": " + *problem);
      }
      out << Charset::Utf8().EncodeText(WellFormedWord(*record)) << '\n';
    }
  }
}

}  // namespace slovar
