/*
 * Picks the source of the words and opens it, the first choice that applies ending the search. A
 * list wins over a folder when both are set. Only the default folders are probed for the word
 * count file; a named folder goes to QueriedFolder unprobed.
 */
#include "tools/word_source.h"

#include <cstdlib>
#include <system_error>

#include "tools/translation.h"

namespace slovar::tool {
namespace {

// As slovar-play finds it: a relative XDG_DATA_HOME is ignored, and without an absolute HOME there is none.
std::filesystem::path DataHome() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // An empty value fails this test too, its first character being the terminator, and HOME is
  // tried next.
  if (data_home != nullptr && data_home[0] == '/') return data_home;
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return std::filesystem::path(home) / ".local" / "share";
  return {};
}

bool HoldsDictionary(const std::filesystem::path& dir) {
  std::error_code error;
  // With the error_code overload a folder that cannot be examined gives false instead of an
  // exception, so the search goes on.
  return std::filesystem::exists(dir / kWordCountFileName, error);
}

std::string NoDictionaryMessage(const std::filesystem::path& play_folder) {
  const std::string where = play_folder.empty()
                                ? Filled(Translated("the current folder does not hold %s"), {kWordCountFileName})
                                : Filled(Translated("neither the current folder nor %s holds %s"),
                                         {play_folder.string(), kWordCountFileName});
  return Filled(Translated("no dictionary: %s; name one with -d DIR or a word list with -f LIST, build one with "
                           "'slovar-dict build -o DIR LIST', or start slovar-play once, which builds its own"),
                {where});
}

}  // namespace

std::filesystem::path PlayFolder() {
  const std::filesystem::path data_home = DataHome();
  // Appending to an empty path would give the relative "slovar", a folder under the current one.
  return data_home.empty() ? data_home : data_home / "slovar";
}

std::unique_ptr<QueriedFolder> OpenWordSource(const WordSource& source, std::FILE* standard_input, const Warn& warn) {
  if (!source.list.empty()) {
    return std::make_unique<QueriedFolder>(
        ReadWordLists(source.charset, false, {source.list}, standard_input, warn).words);
  }
  if (!source.dir.empty()) return std::make_unique<QueriedFolder>(source.dir);
  if (HoldsDictionary(".")) return std::make_unique<QueriedFolder>(".");
  const std::filesystem::path play_folder = PlayFolder();
  // An empty path is ruled out first, as probing it would look in the current folder again.
  if (!play_folder.empty() && HoldsDictionary(play_folder)) return std::make_unique<QueriedFolder>(play_folder);
  throw QueryError(NoDictionaryMessage(play_folder));
}

}  // namespace slovar::tool
