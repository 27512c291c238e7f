// The dictionary store as the tasks see it: the index and its table of counts, the 18 record files, and
// the record buffer that a record read on its own fills.
#pragma once

#include "src/dictionary/dictionary_files.h"
#include "src/dictionary/word_count_file.h"
#include "src/platform/platform.h"

namespace slovar {

struct Dictionary {
  Dictionary(FileSystem& file_system, IoError& pending_io_error)
      : word_count_file(file_system, pending_io_error), files(file_system, pending_io_error) {}
  Dictionary(const Dictionary&) = delete;
  Dictionary& operator=(const Dictionary&) = delete;

  WordCountFile word_count_file;
  // Loaded anew in every menu cycle; unchanged while a task runs.
  WordCountTable word_counts;
  DictionaryFiles files;
  RecordBuffer record{};
};

}  // namespace slovar
