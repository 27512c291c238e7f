#include "src/queries/printout_query.h"

#include <array>
#include <memory>
#include <string>

namespace slovar {

void ShowPrintout(const PrintoutQuery& query, Disk& disk, const Charset& charset, std::ostream& out,
                  const FollowWait& wait) {
  const std::unique_ptr<InputStream> file = disk.Read(query.file);
  std::array<char, 4096> block;
  std::string line;
  for (;;) {
    const std::size_t got = file->Read(block);
    if (got == 0) {
      // What has come so far is shown at once; a line still being written waits for its end.
      out.flush();
      if (!query.follow || !wait()) break;
      continue;
    }
    for (std::size_t at = 0; at < got; ++at) {
      const char c = block[at];
      if (c == '\r') continue;  // the printer's CR LF is the terminal's LF
      line.push_back(c);
      if (c == '\n') {
        out << charset.EncodeText(line);
        line.clear();
      }
    }
  }
  out << charset.EncodeText(line);
  out.flush();
}

}  // namespace slovar
