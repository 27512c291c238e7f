// The composition root: the real platform under the program, and the terminal put back on the way out.
#include "src/platform/posix/charset.h"
#include "src/platform/posix/files.h"
#include "src/platform/posix/printer.h"
#include "src/platform/posix/signals.h"
#include "src/platform/posix/terminal.h"
#include "src/platform/posix/terminal_state.h"
#include "src/shell/program.h"

int main() {
  // First, so that no way out can leave the terminal changed.
  slovar::posix::InstallSignalHandlers();
  const slovar::posix::Charset charset = slovar::posix::Charset::ForLocale();
  slovar::posix::Terminal console(charset);
  slovar::posix::Files files;
  slovar::posix::Printer printer;
  slovar::Platform platform{console, files, printer};
  const int status = slovar::RunProgram(platform);
  slovar::posix::RestoreTerminals();
  return status;
}
