// Standard output and standard error of the programs, for what they say outside their console: help,
// versions, refusals and the tools' messages.
#pragma once

#include <string_view>

#include "src/platform/platform.h"

namespace slovar::posix {

inline constexpr int kStandardOutputFd = 1;

// A standard descriptor as a sink of bytes, each write passed on whole; a failure is the program's error
// number of a screen write.
class StandardStream final : public ByteSink {
 public:
  explicit StandardStream(int fd) : fd_(fd) {}
  IoError Write(Bytes bytes) override;

 private:
  int fd_;
};

StandardStream& StandardOutput();
StandardStream& StandardError();

// All of `text` to standard error; one that takes nothing is left as it is, as a message has nowhere else
// to go.
void WriteStandardError(std::string_view text);

}  // namespace slovar::posix
