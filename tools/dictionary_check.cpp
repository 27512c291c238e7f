/*
 * Checks a dictionary folder and reports everything wrong with it in one pass. CheckDictionary
 * first finds out what state the folder is in, then reads the counts of the index and compares
 * each record file with them, record by record. What it finds goes into one CheckReport, and an
 * unreadable file becomes a problem in it instead of ending the check. PrintCheckReport turns the
 * report into text and a verdict, for which IsFine demands both an index and a report without
 * problems.
 */
#include "tools/dictionary_check.h"

#include <optional>
#include <stdexcept>
#include <system_error>

#include "src/dictionary/dictionary_format.h"
#include "tools/build_lock.h"
#include "tools/dictionary_file_names.h"
#include "tools/dictionary_reader.h"

namespace fs = std::filesystem;

namespace slovar::tool {
namespace {

// Enough to show what is wrong with a file without burying the other files' problems.
constexpr std::size_t kRecordProblemsShown = 5;

// Reads the file to its end even after many bad records, so that the totals are right: with 8 bad
// records, five are described and a last line says "3 more bad records". The reader delivers whole
// records only, so a partial one at the end does not show here but in CheckSize.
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
  // Adds to the sum over all files, and bad records count too.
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

// Does not follow links, so a link that leads nowhere counts as there. So does a file whose status
// cannot be read: only a definite "not found" gives false.
bool IsThere(const fs::path& file) {
  std::error_code ignored;
  return fs::symlink_status(file, ignored).type() != fs::file_type::not_found;
}

// What the folder holds of a dictionary, and what builds left there or are writing now.
FolderState StateOf(const fs::path& dir, CheckReport& report) {
  bool any_file = false;
  for (const std::string& name : DictionaryFileNames()) any_file = any_file || IsThere(dir / name);
  // A folder that cannot be listed is one more problem; the checks of the single files still go
  // ahead, with no leftovers known.
  try {
    report.leftovers = StagingFoldersIn(dir);
  } catch (const std::system_error& error) {
    report.problems.push_back(error.what());
  }
  report.build_running = BuildHoldsTheLock(dir);
  // The index alone decides here, because a build removes it first and puts the new one in place
  // last. Record files missing beside an index come up later, when they cannot be opened.
  if (IsThere(dir / kWordCountFileName)) return FolderState::kIndexed;
  // Record files without an index, or nothing but staging folders, are the traces of a build that
  // has not finished.
  return any_file || !report.leftovers.empty() ? FolderState::kIncomplete : FolderState::kNoDictionary;
}

// Joins the names with commas: "a" and "b" give "a, b", and no names give an empty string.
std::string Listed(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
}

}  // namespace

CheckReport CheckDictionary(const fs::path& dir) {
  CheckReport report;
  // One problem for a missing folder, and one line for a folder without a dictionary, rather than one
  // for each file.
  std::error_code error;
  if (!fs::is_directory(dir, error)) {
    // When the path exists but is a file, the call reports no error, so the reason has to be
    // supplied for the message.
    if (!error) error = std::make_error_code(std::errc::not_a_directory);
    report.state = FolderState::kNoFolder;
    report.problems.push_back(dir.string() + ": " + error.message());
    return report;
  }
  report.state = StateOf(dir, report);
  if (report.state == FolderState::kNoDictionary) return report;
  // Stays empty when the index is missing or malformed. The record files are still checked then,
  // with their sizes tested only for whole records.
  std::optional<WordCounts> counts;
  try {
    counts = ReadWordCounts(dir);
  } catch (const std::runtime_error& error) {
    report.problems.push_back(error.what());
  }
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    const fs::path file = dir / DictionaryFileName(n).data();
    // One try for each file, so that a missing or unreadable one does not keep the others from
    // being checked. The reader's std::system_error is a std::runtime_error and is caught here as
    // well.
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

// The state has to be asked too: a folder without a dictionary can have an empty list of problems.
// Leftovers and a running build do not count against a dictionary.
bool IsFine(const CheckReport& report) { return report.state == FolderState::kIndexed && report.problems.empty(); }

bool PrintCheckReport(const CheckReport& report, const fs::path& dir, std::ostream& out) {
  for (const std::string& problem : report.problems) out << problem << '\n';
  const std::string folder = dir.string() + ": ";
  // While a build runs, the staging folders found may be its own, so they are not called
  // leftovers.
  if (report.build_running) {
    out << folder << "a build is writing a new dictionary here now\n";
  } else if (!report.leftovers.empty()) {
    out << folder << "left by an interrupted build: " << Listed(report.leftovers) << "; the next build removes them\n";
  }
  switch (report.state) {
    case FolderState::kNoFolder:
      return false;
    case FolderState::kNoDictionary:
      out << folder << "no dictionary here (none of slovar.4 to slovar.21 and " << kWordCountFileName << ")\n";
      return false;
    case FolderState::kIncomplete:
      // A running build has the index out of the folder for a moment while it switches files, so
      // advice to run build again would be wrong here.
      if (report.build_running) {
        out << folder << "the dictionary is incomplete while the build puts the new one in place; check again "
            << "when it is done\n";
        return false;
      }
      out << folder << "the dictionary is incomplete, as an interrupted build leaves it; running build again "
          << "repairs it\n";
      return false;
    case FolderState::kIndexed:
      break;
  }
  // An index is there, but its counts, a size or some records are not right; the problems
  // themselves were printed at the top.
  if (!IsFine(report)) {
    out << folder << "the dictionary has problems\n";
    return false;
  }
  out << folder << "the dictionary is fine, " << report.records << " words\n";
  return true;
}

}  // namespace slovar::tool
