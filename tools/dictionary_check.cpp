#include "tools/dictionary_check.h"

#include <optional>
#include <stdexcept>
#include <system_error>

#include "src/dictionary/dictionary_format.h"
#include "tools/dictionary_reader.h"

namespace fs = std::filesystem;

namespace slovar::tool {
namespace {

// Enough to show what is wrong with a file without burying the other files' problems.
constexpr std::size_t kRecordProblemsShown = 5;

void CheckRecords(const fs::path& file, std::uint8_t n, RecordFileReader& reader, CheckReport& report) {
  std::size_t record_number = 0;
  std::size_t bad_records = 0;
  while (const std::optional<ConstRecordBytes> record = reader.Next()) {
    ++record_number;
    if (const std::optional<std::string> problem = RecordProblem(*record, n)) {
      if (++bad_records <= kRecordProblemsShown) {
        report.problems.push_back(RecordPlace(file, record_number) + ": " + *problem);
      }
    }
  }
  if (bad_records > kRecordProblemsShown) {
    report.problems.push_back(file.string() + ": " + std::to_string(bad_records - kRecordProblemsShown) +
                              " more bad records");
  }
  report.records += record_number;
}

// Without usable counts the size can only be checked for whole records.
void CheckSize(const fs::path& file, std::uintmax_t size, const std::optional<WordCounts>& counts, std::uint8_t n,
               CheckReport& report) {
  const std::string bytes = file.string() + ": " + std::to_string(size) + " bytes";
  const std::string record_size = std::to_string(kRecordSize);
  if (!counts) {
    if (size % kRecordSize != 0) report.problems.push_back(bytes + ", not whole records of " + record_size + " bytes");
  } else if (const std::uintmax_t expected = std::uintmax_t{(*counts)[n]} * kRecordSize; size != expected) {
    report.problems.push_back(bytes + ", expected " + std::to_string(expected) + " for the count " +
                              std::to_string((*counts)[n]) + " in " + kWordCountFileName);
  }
}

}  // namespace

CheckReport CheckDictionary(const fs::path& dir) {
  CheckReport report;
  // One problem for a missing folder rather than one for each of its files.
  std::error_code error;
  if (!fs::is_directory(dir, error)) {
    if (!error) error = std::make_error_code(std::errc::not_a_directory);
    report.problems.push_back(dir.string() + ": " + error.message());
    return report;
  }
  std::optional<WordCounts> counts;
  try {
    counts = ReadWordCounts(dir);
  } catch (const std::runtime_error& error) {
    report.problems.push_back(error.what());
  }
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    const fs::path file = dir / DictionaryFileName(n).data();
    try {
      RecordFileReader reader(file);
      CheckSize(file, reader.size(), counts, n, report);
      CheckRecords(file, n, reader, report);
    } catch (const std::runtime_error& error) {
      report.problems.push_back(error.what());
    }
  }
  return report;
}

}  // namespace slovar::tool
