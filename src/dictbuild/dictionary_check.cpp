/*
 * Checks a dictionary folder without stopping at the first problem, gathers what it finds in one
 * report, and prints that report. The check opens the folder and settles its state, ending early
 * when there is no folder or no dictionary in it; otherwise it reads the counts and then the
 * record files one by one. The helpers are handed the report and add to it as they go, so the
 * order of the calls is also the order of the problems in print. Printing works from the report
 * alone and reads nothing from the folder.
 */
#include "src/dictbuild/dictionary_check.h"

#include <optional>
#include <stdexcept>
#include <system_error>

#include "src/dictbuild/build_files.h"
#include "src/dictionary/dictionary_format.h"
#include "src/dictionary/dictionary_reader.h"
#include "src/platform/translation.h"

namespace fs = std::filesystem;

namespace slovar {
namespace {

// Enough to show what is wrong with a file without burying the other files' problems.
constexpr std::size_t kRecordProblemsShown = 5;

// The problems of the records of the file, in order; the number of records is added to the report.
std::vector<std::string> RecordProblems(const fs::path& file, std::uint8_t n, RecordFileReader& reader,
                                        CheckReport& report) {
  std::vector<std::string> problems;
  std::size_t record_number = 0;
  std::size_t bad_records = 0;
  // Reads on after the shown limit is reached, since the total of records and the size check that
  // follows both need the whole file.
  while (const std::optional<ConstRecordBytes> record = reader.Next()) {
    ++record_number;
    if (const std::optional<std::string> problem = RecordProblem(*record, n)) {
      if (++bad_records <= kRecordProblemsShown) problems.push_back(RecordPlace(file, record_number) + ": " + *problem);
    }
  }
  // With 8 bad records, 5 have their own lines and this one says 3 more; with exactly 5 there is
  // no such line.
  if (bad_records > kRecordProblemsShown) {
    const std::size_t more = bad_records - kRecordProblemsShown;
    problems.push_back(Filled(TranslatedPlural("%s: %s more bad record", "%s: %s more bad records", more),
                              {file.string(), std::to_string(more)}));
  }
  // An exception from the reader skips this, so a file that can't be read through adds nothing to
  // the total.
  report.records += record_number;
  return problems;
}

// Without usable counts the size can only be checked for whole records.
void CheckSize(const fs::path& file, std::uintmax_t size, const std::optional<WordCounts>& counts, std::uint8_t n,
               CheckReport& report) {
  const std::string name = file.string();
  const std::string bytes = std::to_string(size);
  if (!counts) {
    // 41 bytes leave 1 over and are reported; an empty file leaves 0 and passes.
    if (size % kRecordSize != 0) {
      report.problems.push_back(Filled(TranslatedPlural("%s: %s byte, not whole records of %s bytes",
                                                        "%s: %s bytes, not whole records of %s bytes", size),
                                       {name, bytes, std::to_string(kRecordSize)}));
    }
  } else if (const std::uintmax_t expected = std::uintmax_t{(*counts)[n]} * kRecordSize; size != expected) {
    // One message serves missing, surplus and partial records: a count of 3 expects 3 * 40 = 120
    // bytes, so 80 are reported. The count is widened before it is multiplied, so that the product
    // can't wrap in a narrower type.
    report.problems.push_back(
        Filled(TranslatedPlural("%s: %s byte, expected %s for the count %s in %s",
                                "%s: %s bytes, expected %s for the count %s in %s", size),
               {name, bytes, std::to_string(expected), std::to_string((*counts)[n]), kWordCountFileName}));
  }
}

bool IsThere(Folder& folder, const std::string& name) {
  try {
    return folder.KindOf(name) != EntryKind::kMissing;
  } catch (const std::system_error&) {
    // Taking it as missing could turn the state into kNoDictionary, which ends the check before
    // any file is read.
    return true;  // something stands there, that the check of the file will name
  }
}

// What the folder holds of a dictionary, and what builds left there or are writing now.
FolderState StateOf(Folder& dir, CheckReport& report) {
  bool any_file = false;
  for (const FileName& name : DictionaryFileNames()) any_file = any_file || IsThere(dir, name.data());
  // A failure to list the staging folders becomes a problem of the report, and the check goes on.
  try {
    report.leftovers = StagingFoldersIn(dir);
  } catch (const std::system_error& error) {
    report.problems.push_back(error.what());
  }
  report.build_running = dir.IsLocked(kBuildLockName);
  // The index decides first: with it, leftovers don't change the state. Without it, one other file
  // or one staging folder is enough for kIncomplete.
  if (IsThere(dir, kWordCountFileName)) return FolderState::kIndexed;
  return any_file || !report.leftovers.empty() ? FolderState::kIncomplete : FolderState::kNoDictionary;
}

std::string Listed(const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return list;
}

}  // namespace

CheckReport CheckDictionary(Disk& disk, const fs::path& path) {
  CheckReport report;
  // One problem for a missing folder, and one line for a folder without a dictionary, rather than one
  // for each file.
  std::unique_ptr<Folder> dir;
  try {
    dir = disk.OpenFolder(path);
  } catch (const std::system_error& error) {
    report.state = FolderState::kNoFolder;
    report.problems.push_back(error.what());
    return report;
  }
  report.state = StateOf(*dir, report);
  if (report.state == FolderState::kNoDictionary) return report;
  std::optional<WordCounts> counts;
  // On failure the counts stay empty, and the record files are still checked, their sizes only for
  // whole records. A std::system_error is a std::runtime_error too, so this catch also takes a
  // missing file.
  try {
    counts = ReadWordCounts(*dir);
  } catch (const std::runtime_error& error) {
    report.problems.push_back(error.what());
  }
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    const std::string name = DictionaryFileName(n).data();
    // Caught inside the loop, so that a file that can't be read costs only its own checks and the
    // next lengths still get theirs.
    try {
      RecordFileReader reader(*dir, name);
      // The records have to be read first, because the size check uses the bytes read by then.
      // Their problems are held back and appended after it, so that a file's size is reported
      // before its records.
      const std::vector<std::string> problems = RecordProblems(dir->PathOf(name), n, reader, report);
      CheckSize(dir->PathOf(name), reader.bytes_read(), counts, n, report);
      report.problems.insert(report.problems.end(), problems.begin(), problems.end());
    } catch (const std::runtime_error& error) {
      report.problems.push_back(error.what());
    }
  }
  return report;
}

// Leftovers and a running build don't count against the dictionary.
bool IsFine(const CheckReport& report) { return report.state == FolderState::kIndexed && report.problems.empty(); }

bool PrintCheckReport(const CheckReport& report, const fs::path& dir, std::ostream& out) {
  for (const std::string& problem : report.problems) out << problem << '\n';
  const std::string folder = dir.string();
  // Each line names the folder first.
  const auto say = [&](const char* message, std::initializer_list<std::string_view> values = {}) {
    out << folder << ": " << Filled(message, values) << '\n';
  };
  // The leftovers of a running build are its own, so they are not called interrupted.
  if (report.build_running) {
    say(Translated("a build is writing a new dictionary here now"));
  } else if (!report.leftovers.empty()) {
    say(Translated("left by an interrupted build: %s; the next build removes them"), {Listed(report.leftovers)});
  }
  switch (report.state) {
    // No verdict is added here: the problem printed above already says why the folder can't be
    // opened.
    case FolderState::kNoFolder:
      return false;
    case FolderState::kNoDictionary:
      say(Translated("no dictionary here (none of slovar.4 to slovar.21 and %s)"), {kWordCountFileName});
      return false;
    case FolderState::kIncomplete:
      if (report.build_running) {
        say(
            Translated("the dictionary is incomplete while the build puts the new one in place; check again when "
                       "it is done"));
        return false;
      }
      say(
          Translated("the dictionary is incomplete, as an interrupted build leaves it; running build again repairs "
                     "it"));
      return false;
    case FolderState::kIndexed:
      break;
  }
  // Only kIndexed gets this far, so the problems alone decide.
  if (!IsFine(report)) {
    say(Translated("the dictionary has problems"));
    return false;
  }
  say(TranslatedPlural("the dictionary is fine, %s word", "the dictionary is fine, %s words", report.records),
      {std::to_string(report.records)});
  return true;
}

}  // namespace slovar
