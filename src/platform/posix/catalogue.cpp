#include "src/platform/posix/catalogue.h"

#include <libintl.h>

#include <clocale>
#include <filesystem>
#include <system_error>

namespace slovar::posix {
namespace {

constexpr char kDomain[] = "slovar";

std::filesystem::path CatalogueFolder() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const std::filesystem::path folder = executable.parent_path();
  const std::filesystem::path installed = folder.parent_path() / "share" / "locale";
  if (std::filesystem::is_directory(installed, error)) return installed;
  return folder / "locale";
}

}  // namespace

void UseTheUsersLanguage() {
  // Only what the messages need, their language and the charset they are shown in: loading every category
  // of the locale would cost a tenth of a query.
  std::setlocale(LC_CTYPE, "");
  std::setlocale(LC_MESSAGES, "");
  const std::filesystem::path folder = CatalogueFolder();
  if (!folder.empty()) bindtextdomain(kDomain, folder.c_str());
  textdomain(kDomain);
}

void TranslateIntoUtf8() { bind_textdomain_codeset(kDomain, "UTF-8"); }

}  // namespace slovar::posix
