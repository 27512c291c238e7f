// Where the queries take their words from: a dictionary folder (-d), a plain word list (-f), or by default
// the current folder when it holds a dictionary, else the folder that slovar-play keeps.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "src/dictbuild/dictionary_build.h"
#include "src/dictionary/dictionary_folder.h"
#include "src/platform/folders.h"
#include "src/platform/held_files.h"
#include "src/platform/platform.h"
#include "src/platform/text_converter.h"

namespace slovar {

struct WordSource {
  std::filesystem::path dir;      // empty when not given
  std::string list;               // empty when not given; kStandardInput for standard input
  std::string charset = "UTF-8";  // the list's
};

// What a query finds its words on: the disk of the word lists and of the player's folder, the converters
// of the lists' charsets, and the files of dictionaries, read as the game reads them.
struct QueryPlatform {
  Disk& disk;
  TextConverters& converters;
  FileSystem& files;
};

// The dictionary a query walks, and the files of a word list when it is one.
class QueriedDictionary {
 public:
  // The folder `dir` of `files`.
  QueriedDictionary(FileSystem& files, const std::filesystem::path& dir) : folder_(files, dir) {}
  // The words of a list, as the files of a folder they were built into.
  explicit QueriedDictionary(const DictionaryWords& words) : folder_(Hold(words, list_files_), "") {}

  DictionaryFolder& folder() { return folder_; }

 private:
  static FileSystem& Hold(const DictionaryWords& words, HeldFiles& files);

  HeldFiles list_files_;
  DictionaryFolder folder_;
};

// The dictionary of the source, its index loaded, or the words of its list read as build takes them (with
// its warnings) and nothing written. Throws DictionaryError when no folder of the default holds a
// dictionary, and what ReadWordLists and DictionaryFolder throw.
std::unique_ptr<QueriedDictionary> OpenWordSource(const WordSource& source, const QueryPlatform& platform,
                                                  const Warn& warn);

}  // namespace slovar
