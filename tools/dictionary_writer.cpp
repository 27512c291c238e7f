#include "tools/dictionary_writer.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "src/dictionary/dictionary_format.h"
#include "tools/make_folder.h"
#include "tools/open_file.h"
#include "tools/word_count_index.h"
#include "tools/word_record.h"

namespace fs = std::filesystem;

namespace slovar::tool {
namespace {

struct OutputFile {
  fs::path path;
  fs::path temporary;
};

OutputFile InDir(const fs::path& dir, const char* name) { return {dir / name, dir / (std::string(name) + ".tmp")}; }

// Files written under temporary names and renamed into place together; those not yet renamed when
// the write stops early are removed.
class StagedFiles {
 public:
  StagedFiles() = default;
  StagedFiles(const StagedFiles&) = delete;
  StagedFiles& operator=(const StagedFiles&) = delete;
  ~StagedFiles() {
    for (const OutputFile& file : files_) {
      std::error_code ignored;
      fs::remove(file.temporary, ignored);
    }
  }

  void Write(const OutputFile& file, const std::string& bytes) {
    // A stale file of an interrupted build goes first; creating exclusively never follows a link.
    std::error_code error;
    fs::remove(file.temporary, error);
    if (error) throw std::system_error(error, file.temporary.string());
    File stream = OpenFile(file.temporary, "wbx");
    files_.push_back(file);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size();
    const int write_error = errno;
    const bool closed = std::fclose(stream.release()) == 0;  // a full disk may show only here
    if (!written || !closed) {
      throw std::system_error(written ? errno : write_error, std::generic_category(), file.temporary.string());
    }
  }

  void RenameIntoPlace() {
    for (const OutputFile& file : files_) {
      std::error_code error;
      fs::rename(file.temporary, file.path, error);
      if (error) throw std::system_error(error, file.temporary.string() + " to " + file.path.string());
    }
    files_.clear();
  }

 private:
  std::vector<OutputFile> files_;
};

std::string RecordFileBytes(const std::vector<std::string>& words) {
  std::string bytes(words.size() * kRecordSize, '\0');
  for (std::size_t k = 0; k < words.size(); ++k) {
    EncodeRecord(words[k], RecordBytes(bytes.data() + k * kRecordSize, kRecordSize));
  }
  return bytes;
}

}  // namespace

void WriteDictionary(const DictionaryWords& words, const fs::path& dir) {
  MakeFolder(dir);

  StagedFiles files;
  WordCounts counts{};
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    const std::vector<std::string>& of_length = words.OfLength(n);
    counts[n] = static_cast<std::uint32_t>(of_length.size());
    files.Write(InDir(dir, DictionaryFileName(n).data()), RecordFileBytes(of_length));
  }
  // The index last, so that it never counts records that are not in place yet.
  files.Write(InDir(dir, kWordCountFileName), FormatWordCounts(counts));
  files.RenameIntoPlace();
}

}  // namespace slovar::tool
