/*
 * Lists the dictionary's file names by word length with the index last, and forms a temporary name
 * by adding ".tmp" to a given one.
 */
#include "tools/dictionary_files.h"

namespace slovar::tool {

std::array<std::string, kDictionaryFiles> DictionaryFileNames() {
  std::array<std::string, kDictionaryFiles> names;
  for (std::uint8_t n = kFirstLengthIndex; n <= kLastLengthIndex; ++n) {
    names[n - kFirstLengthIndex] = DictionaryFileName(n).data();
  }
  names.back() = kWordCountFileName;
  return names;
}

std::string TemporaryName(std::string_view name) { return std::string(name) + ".tmp"; }

}  // namespace slovar::tool
