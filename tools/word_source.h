// Where the queries take their words from: a dictionary folder (-d), a plain word list (-f), or by default
// the current folder when it holds a dictionary, else the folder that slovar-play keeps.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "tools/dictionary_build.h"
#include "tools/queried_folder.h"

namespace slovar::tool {

struct WordSource {
  std::filesystem::path dir;      // empty when not given
  std::string list;               // empty when not given; kStandardInput for standard input
  std::string charset = "UTF-8";  // the list's
};

// ${XDG_DATA_HOME:-~/.local/share}/slovar, where slovar-play keeps its dictionary; empty when there is none
// (no absolute HOME).
std::filesystem::path PlayFolder();

// The dictionary of the source, its index loaded, or the words of its list read as build takes them (with
// its warnings) and nothing written. Throws QueryError when no folder of the default holds a dictionary,
// and what ReadWordLists and QueriedFolder throw.
std::unique_ptr<QueriedFolder> OpenWordSource(const WordSource& source, std::FILE* standard_input, const Warn& warn);

}  // namespace slovar::tool
