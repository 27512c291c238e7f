#include "tools/printout_query.h"

#include <chrono>
#include <string>
#include <thread>

#include "tools/file_error.h"
#include "tools/open_file.h"

namespace slovar::tool {

void ShowPrintout(const PrintoutQuery& query, const posix::Charset& charset, std::ostream& out,
                  const FollowWait& wait) {
  const File file = OpenFile(query.file, "rb");
  std::string line;
  for (;;) {
    const int c = std::fgetc(file.get());
    if (c == EOF) {
      if (std::ferror(file.get())) ThrowFileError(query.file);
      // What has come so far is shown at once; a line still being written waits for its end.
      out.flush();
      if (!query.follow || !wait()) break;
      std::clearerr(file.get());
      continue;
    }
    if (c == '\r') continue;  // the printer's CR LF is the terminal's LF
    line.push_back(static_cast<char>(c));
    if (c == '\n') {
      out << charset.EncodeText(line);
      line.clear();
    }
  }
  out << charset.EncodeText(line);
  out.flush();
}

bool WaitAWhile() {
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  return true;
}

}  // namespace slovar::tool
