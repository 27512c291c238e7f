#include "src/shell/queries/printout_query.h"

#include <array>
#include <memory>
#include <string>

namespace slovar {
namespace {

// A line is shown once it ends, or once it is this long: a file without line ends is shown in pieces, so
// that memory stays small whatever it holds.
constexpr std::size_t kLongestLineHeld = 4096;

// The bytes of the printer file turned into the terminal's lines.
class PrintedLines {
 public:
  PrintedLines(const Charset& charset, std::ostream& out) : charset_(charset), out_(out) {}

  void Take(std::span<const char> bytes) {
    for (const char c : bytes) {
      if (c == '\r') continue;  // the printer's CR LF is the terminal's LF
      line_.push_back(c);
      if (c == '\n' || line_.size() == kLongestLineHeld) ShowLine();
    }
  }

  // What is held of a line that has not ended.
  void ShowLine() {
    out_ << charset_.EncodeText(line_);
    line_.clear();
  }

 private:
  const Charset& charset_;
  std::ostream& out_;
  std::string line_;
};

void Show(InputStream& file, PrintedLines& lines) {
  std::array<char, 4096> block;
  while (const std::size_t got = file.Read(block)) lines.Take(std::span(block.data(), got));
}

}  // namespace

void ShowPrintout(const PrintoutQuery& query, Disk& disk, const Charset& charset, std::ostream& out,
                  const FollowWait& wait) {
  PrintedLines lines(charset, out);
  if (!query.follow) {
    Show(*disk.Read(query.file), lines);
  } else {
    const std::unique_ptr<FollowedFile> file = disk.Follow(query.file);
    for (;;) {
      Show(*file, lines);
      // The file emptied, as the launchers empty it, or another in its place: it is shown from its top,
      // after what was held of the old one's last line.
      if (file->StartAgainIfChanged()) {
        lines.ShowLine();
        continue;
      }
      // What has come so far is shown at once; a line still being written waits for its end.
      out.flush();
      if (!wait()) break;
    }
  }
  lines.ShowLine();
  out.flush();
}

}  // namespace slovar
