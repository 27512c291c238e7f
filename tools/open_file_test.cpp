/*
 * Opens files in a scratch folder, once with success and then in three ways that fail, checking
 * both the error code and the full message.
 */
#include "tools/open_file.h"

#include <gtest/gtest.h>

#include <string>
#include <system_error>

#include "tests/support/test_files.h"

namespace slovar::tool {
namespace {

TEST(OpenFileTest, OpensAnExistingFile) {
  ScratchFolder folder;
  WriteFileBytes(folder / "words.txt", "abc");
  File file = OpenFile(folder / "words.txt", "rb");
  // One byte more than the file holds: fread asks for 4 and must get 3, and the zero left over
  // ends the string.
  char bytes[4] = {};
  EXPECT_EQ(std::fread(bytes, 1, sizeof bytes, file.get()), 3u);
  EXPECT_STREQ(bytes, "abc");
}

TEST(OpenFileTest, NamesTheFileAndTheReasonWhenOpeningFails) {
  ScratchFolder folder;
  WriteFileBytes(folder / "there", "");
  struct Case {
    std::string name;
    const char* mode;
    std::errc reason;
  };
  // The x in "wbx" refuses a file that exists, and "there/below" uses a plain file as a folder.
  const Case cases[] = {{"missing", "rb", std::errc::no_such_file_or_directory},
                        {"there", "wbx", std::errc::file_exists},
                        {"there/below", "rb", std::errc::not_a_directory}};
  for (const Case& c : cases) {
    try {
      OpenFile(folder / c.name, c.mode);
      ADD_FAILURE() << "no error for " << c.name;
    } catch (const std::system_error& error) {
      EXPECT_EQ(error.code(), c.reason) << c.name;
      EXPECT_EQ(std::string(error.what()),
                (folder / c.name).string() + ": " + std::make_error_code(c.reason).message());
    }
  }
}

}  // namespace
}  // namespace slovar::tool
