/*
 * Picks the dictionary that a query walks. A word list comes first, then a named folder, then the
 * current folder and last the platform's data folder, these two only if they hold a dictionary. If
 * none of these serves, a DictionaryError tells the user how to name or build one.
 */
#include "src/shell/queries/word_source.h"

#include "src/dictbuild/dictionary_writer.h"
#include "src/platform/translation.h"

namespace slovar {
namespace {

// An empty play folder cannot be named, so the message then speaks of the current folder alone.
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

// Called from the initializer of folder_: it fills list_files_, which is declared before folder_
// and so is already constructed, and returns it as the file system the folder is read from.
FileSystem& QueriedDictionary::Hold(const DictionaryWords& words, HeldFiles& files) {
  HoldAsFiles(words, files);
  return files;
}

std::unique_ptr<QueriedDictionary> OpenWordSource(const WordSource& source, const QueryPlatform& platform,
                                                  const Warn& warn) {
  if (!source.list.empty()) {
    return std::make_unique<QueriedDictionary>(
        ReadWordLists({platform.disk, platform.converters}, source.charset, false, {source.list}, warn).words);
  }
  if (!source.dir.empty()) return std::make_unique<QueriedDictionary>(platform.files, source.dir);
  if (HoldsDictionary(platform.disk, ".")) return std::make_unique<QueriedDictionary>(platform.files, ".");
  const std::filesystem::path play_folder = platform.disk.DataFolder();
  if (!play_folder.empty() && HoldsDictionary(platform.disk, play_folder)) {
    return std::make_unique<QueriedDictionary>(platform.files, play_folder);
  }
  throw DictionaryError(NoDictionaryMessage(play_folder));
}

}  // namespace slovar
