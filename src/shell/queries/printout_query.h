// The printer file as a person reads it: CP866 with CR LF turned into the terminal's charset with its own
// line ends, by the game's own conversion, and, when asked, followed as it grows.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>

#include "src/platform/charset.h"
#include "src/platform/folders.h"

namespace slovar {

struct PrintoutQuery {
  std::filesystem::path file;
  bool follow = false;  // go on with what is appended, line by line, until interrupted; from the top again
                       // when the file is emptied or replaced
};

// Waits between two looks at a followed file that has not grown; a test makes it return false to end.
using FollowWait = std::function<bool()>;

// Throws std::system_error "FILE: reason" when the file of `disk` cannot be read.
void ShowPrintout(const PrintoutQuery& query, Disk& disk, const Charset& charset, std::ostream& out,
                  const FollowWait& wait);

}  // namespace slovar
