/*
 * Checks both the code and the full text of the error.
 */
#include "tools/file_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace slovar::tool {
namespace {

TEST(FileErrorTest, NamesTheFileAndTheReasonThatTheSystemReported) {
  // Set by hand, so no system call has to fail.
  errno = EACCES;
  try {
    ThrowFileError("dict/slovar.4");
    // Reached only if the call returns.
    ADD_FAILURE() << "nothing thrown";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), std::errc::permission_denied);
    EXPECT_EQ(std::string(error.what()), "dict/slovar.4: Permission denied");
  }
}

}  // namespace
}  // namespace slovar::tool
