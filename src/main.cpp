// The composition root: the command line read, the real platform under the program, and the terminal put
// back on the way out.
#include <cstring>
#include <span>
#include <string>

#include "src/platform/posix/charset.h"
#include "src/platform/posix/files.h"
#include "src/platform/posix/printer.h"
#include "src/platform/posix/signals.h"
#include "src/platform/posix/standard_descriptors.h"
#include "src/platform/posix/standard_streams.h"
#include "src/platform/posix/terminal.h"
#include "src/platform/posix/terminal_state.h"
#include "src/platform/posix/wiped_text.h"
#include "src/program_options.h"
#include "src/shell/program.h"

namespace {

constexpr int kUsageStatus = 2;

// The text on standard output: status 0, or 1 when it cannot be written.
int Printed(const char* text) {
  const slovar::Bytes bytes(reinterpret_cast<const std::uint8_t*>(text), std::strlen(text));
  return slovar::posix::StandardOutput().Write(bytes) == 0 ? 0 : 1;
}

// Help, the version or a refusal, answered before anything is opened or created: the exit status, or -1
// to run the program.
int AnswerCommandLine(const slovar::CommandLine& line) {
  switch (line.action) {
    case slovar::CommandAction::kRun:
      return -1;
    case slovar::CommandAction::kHelp:
      return Printed(slovar::kUsage);
    case slovar::CommandAction::kVersion:
      return Printed("slovar " SLOVAR_VERSION "\n");
    case slovar::CommandAction::kUsageError:
      slovar::PrintUsageError(line, slovar::posix::StandardError());
      return kUsageStatus;
  }
  return kUsageStatus;
}

}  // namespace

int main(int argc, char** argv) {
  // Before any descriptor of the program's own is opened, which would take the number of a closed one.
  slovar::posix::OccupyClosedStandardDescriptors();
  const slovar::CommandLine line = slovar::ParseCommandLine(std::span<const char* const>(argv + 1, argv + argc));
  if (const int status = AnswerCommandLine(line); status >= 0) return status;

  // First, so that no way out can leave the terminal changed.
  slovar::posix::InstallSignalHandlers();
  const slovar::Charset charset = slovar::posix::LocaleCharset();
  slovar::posix::Terminal console(charset);
  // Out of the stack: each holds blocks of 16 or 128 KiB.
  static slovar::posix::WipedText wiped(slovar::posix::kStandardOutputFd, charset);
  static slovar::posix::Files files;
  // The bare program's screens are as they always were: only a printer or a notice of the command line
  // brings text back below them.
  if (line.printer_named || line.notice != nullptr) console.ShowWhatIsWipedAgain(wiped);
  if (line.notice != nullptr) {
    const std::string notice = charset.DecodeText(line.notice);
    wiped.ShownBefore({reinterpret_cast<const std::uint8_t*>(notice.data()), notice.size()});
  }
  slovar::posix::Printer printer(line.printer, charset, line.printer_named ? &wiped : nullptr);
  slovar::Platform platform{console, files, printer};
  const int status = slovar::RunProgram(platform);
  console.Leave();
  slovar::posix::RestoreTerminals();
  return status;
}
