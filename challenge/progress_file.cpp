/*
 * Keeps one game's found words in a text file: a heading, the base word, then the words in the
 * order found. No points are stored; loading replays the words through ChallengeGame::Restore.
 * Loading and saving both take the path that ProgressFile builds, which differs by dictionary mark
 * and base word.
 */
#include "challenge/progress_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "challenge/charset_text.h"
#include "tools/make_folder.h"
#include "tools/synced_files.h"

namespace slovar::challenge {
namespace {

constexpr char kHeading[] = "slovar-challenge progress 1";

std::string Hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (const char c : bytes) {
    // The cast comes before the shift because a CP866 letter may be a negative char: 0xEF gives e,
    // then f.
    hex += kDigits[static_cast<std::uint8_t>(c) >> 4];
    hex += kDigits[static_cast<std::uint8_t>(c) & 0xF];
  }
  return hex;
}

// Why the file is no progress of this game; empty when its words are restored.
std::string Restored(std::istream& in, ChallengeGame& game) {
  std::string line;
  if (!std::getline(in, line) || line != kHeading) return "no game file";
  if (!std::getline(in, line) || ToCp866(line, Utf8Charset()) != game.base()) return "another base word";
  while (std::getline(in, line))
    if (!game.Restore(ToCp866(line, Utf8Charset()))) return "a word that is not one to find: " + line;
  if (in.bad()) return "a failed read";
  return "";
}

}  // namespace

std::filesystem::path ProgressFolder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  std::filesystem::path folder;
  // A relative or empty XDG_DATA_HOME counts as unset.
  if (data_home != nullptr && data_home[0] == '/') {
    folder = data_home;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') throw std::runtime_error("HOME is not an absolute path");
    folder = std::filesystem::path(home) / ".local" / "share";
  }
  folder = folder / "slovar" / "challenge";
  tool::MakeFolder(folder);
  return folder;
}

std::filesystem::path ProgressFile(const std::filesystem::path& folder, std::uint64_t mark, std::string_view base) {
  char mark_digits[17];
  std::snprintf(mark_digits, sizeof mark_digits, "%016llx", static_cast<unsigned long long>(mark));
  return folder / (std::string(mark_digits) + "-" + Hex(base) + ".progress");
}

LoadedProgress LoadProgress(const std::filesystem::path& file, ChallengeGame& game) {
  std::ifstream in(file, std::ios::binary);
  std::string reason;
  if (!in) {
    // No file yet means a fresh game. Any other failure to open goes on to the renaming below,
    // with the system's message as the reason.
    if (errno == ENOENT) return {};
    reason = std::error_code(errno, std::generic_category()).message();
  } else {
    // The words go into a copy, so a file that fails at its fifth word leaves none of the first
    // four in game.
    ChallengeGame restored = game;
    reason = Restored(in, restored);
    if (reason.empty()) {
      game = std::move(restored);
      return {};
    }
  }
  std::filesystem::path aside = file;
  // The time in seconds tells this file from ones set aside earlier.
  aside += ".damaged-" + std::to_string(std::time(nullptr));
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  if (error)
    throw std::runtime_error(file.string() + ": " + reason + ", and it cannot be set aside: " + error.message());
  return {true, aside, reason};
}

void SaveProgress(const std::filesystem::path& file, const ChallengeGame& game) {
  std::string text = std::string(kHeading) + "\n" + Utf8Charset().EncodeText(game.base()) + "\n";
  for (const std::size_t word : game.found_order()) text += Utf8Charset().EncodeText(game.words()[word]) + "\n";
  // The temporary file stands beside the real one because a rename replaces a file in one step
  // only within a file system.
  std::filesystem::path temporary = file;
  temporary += ".new-" + std::to_string(getpid());
  std::filesystem::remove(temporary);  // left by a run of the same number that was killed while saving
  tool::NewFile written(temporary);
  written.Write(text);
  // The order matters: the new content is complete before it takes the name, so the name stands
  // for either the old words or the new, never a half. The folder is synced last, so that the
  // rename itself lasts.
  written.Finish();
  std::filesystem::rename(temporary, file);
  tool::SyncedFolder(file.parent_path()).Sync();
}

}  // namespace slovar::challenge
