#include "src/challenge/progress_file.h"

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "src/platform/charset.h"

namespace slovar::challenge {
namespace {

constexpr char kHeading[] = "slovar-challenge progress 1";
constexpr char kFolder[] = "challenge";

std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    hex += kDigits[static_cast<std::uint8_t>(c) >> 4];
    hex += kDigits[static_cast<std::uint8_t>(c) & 0xF];
  }
  return hex;
}

std::unique_ptr<Folder> ProgressFolder(Disk& disk) {
  const std::filesystem::path data = disk.DataFolder();
  if (data.empty()) throw std::runtime_error("HOME is not an absolute path");
  disk.MakeFolders(data / kFolder);
  return disk.OpenFolder(data / kFolder);
}

std::string WholeText(InputStream& stream) {
  std::string text;
  char block[4096];
  while (const std::size_t got = stream.Read(block)) text.append(block, got);
  return text;
}

// The lines of a text, as std::getline finds them: a last line without its line end counts.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

// Why the text is no progress of this game; empty when its words are restored.
std::string Restored(const std::string& text, ChallengeGame& game) {
  const std::vector<std::string> lines = Lines(text);
  if (lines.empty() || lines[0] != kHeading) return "no game file";
  if (lines.size() < 2 || Charset::Utf8().DecodeText(lines[1]) != game.base()) return "another base word";
  for (std::size_t at = 2; at < lines.size(); ++at) {
    if (!game.Restore(Charset::Utf8().DecodeText(lines[at]))) return "a word that is not one to find: " + lines[at];
  }
  return "";
}

}  // namespace

std::string ProgressFileName(std::uint64_t mark, std::string_view base) {
  char mark_digits[17];
  std::snprintf(mark_digits, sizeof mark_digits, "%016llx", static_cast<unsigned long long>(mark));
  return std::string(mark_digits) + "-" + Hex(base) + ".progress";
}

ProgressFile::ProgressFile(Disk& disk, std::uint64_t mark, std::string_view base)
    : folder_(ProgressFolder(disk)), name_(ProgressFileName(mark, base)) {}

LoadedProgress ProgressFile::Load(ChallengeGame& game, Clock& clock) {
  std::string reason;
  try {
    const std::string text = [&] {
      const std::unique_ptr<InputStream> stream = folder_->Read(name_);
      try {
        return WholeText(*stream);
      } catch (const std::system_error&) {
        throw std::runtime_error("a failed read");
      }
    }();
    ChallengeGame restored = game;
    reason = Restored(text, restored);
    if (reason.empty()) {
      game = std::move(restored);
      return {};
    }
  } catch (const std::system_error& error) {
    if (error.code() == std::errc::no_such_file_or_directory) return {};
    reason = error.code().message();
  } catch (const std::runtime_error& error) {
    reason = error.what();
  }
  const std::string aside = name_ + ".damaged-" + std::to_string(clock.Seconds());
  try {
    folder_->Rename(name_, aside);
  } catch (const std::system_error& error) {
    throw std::runtime_error(path().string() + ": " + reason +
                             ", and it cannot be set aside: " + error.code().message());
  }
  return {true, folder_->PathOf(aside), reason};
}

void ProgressFile::Save(const ChallengeGame& game) {
  std::string text = std::string(kHeading) + "\n" + Charset::Utf8().EncodeText(game.base()) + "\n";
  for (const std::size_t word : game.found_order()) text += Charset::Utf8().EncodeText(game.words()[word]) + "\n";
  std::string temporary;
  std::unique_ptr<NewFile> written = folder_->MakeUniqueFile(name_ + ".new-", temporary);
  try {
    written->Write(text);
    written->Finish();
    written.reset();
    folder_->Rename(temporary, name_);
  } catch (...) {
    // A file of this game's alone, of no use to anyone.
    written.reset();
    try {
      folder_->Remove(temporary);
    } catch (const std::system_error&) {
    }
    throw;
  }
  folder_->Sync();
}

}  // namespace slovar::challenge
