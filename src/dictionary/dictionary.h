// The dictionary store as the tasks see it: the index and its table of counts, the 18 record files, and
// the record buffer that every read fills; the helpers and their blocks for the parts of a large file.
#pragma once

#include "src/dictionary/dictionary_parts.h"
#include "src/dictionary/record_file.h"
#include "src/dictionary/word_count_file.h"
#include "src/platform/platform.h"

namespace slovar {

struct Dictionary {
  Dictionary(FileSystem& file_system, Helpers& helpers, IoError& pending_io_error)
      : word_count_file(file_system, pending_io_error), files(file_system, pending_io_error), helpers(helpers) {}
  Dictionary(const Dictionary&) = delete;
  Dictionary& operator=(const Dictionary&) = delete;

  WordCountFile word_count_file;
  // Loaded anew in every menu cycle; unchanged while a task runs.
  WordCountTable word_counts;
  DictionaryFiles files;
  RecordBuffer record{};
  Helpers& helpers;
  // Cleared once, like the walk's own block: the memory is the same whatever is walked.
  PartBlocks part_blocks{};
  PartStores part_stores{};
};

}  // namespace slovar
