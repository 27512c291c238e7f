/*
 * Binds gettext to one domain and to a catalogue folder found from the running executable, then
 * looks messages up there. UseTheUsersLanguage has to run before the lookups, since a process
 * starts in the C locale, where messages stay untranslated.
 */
#include "tools/translation.h"

#include <libintl.h>

#include <clocale>
#include <filesystem>
#include <system_error>

namespace slovar::tool {
namespace {

constexpr char kDomain[] = "slovar";

std::filesystem::path CatalogueFolder() {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  // An empty path makes the caller skip bindtextdomain, which leaves gettext's default folder in
  // place.
  if (error) return {};
  const std::filesystem::path folder = executable.parent_path();
  // For /usr/bin/tool this is /usr/share/locale; failing that, /usr/bin/locale is returned
  // unchecked.
  const std::filesystem::path installed = folder.parent_path() / "share" / "locale";
  if (std::filesystem::is_directory(installed, error)) return installed;
  return folder / "locale";
}

}  // namespace

void UseTheUsersLanguage() {
  std::setlocale(LC_ALL, "");
  const std::filesystem::path folder = CatalogueFolder();
  if (!folder.empty()) bindtextdomain(kDomain, folder.c_str());
  textdomain(kDomain);
}

void TranslateIntoUtf8() { bind_textdomain_codeset(kDomain, "UTF-8"); }

const char* Translated(const char* message) { return gettext(message); }

const char* TranslatedPlural(const char* singular, const char* plural, unsigned long count) {
  return ngettext(singular, plural, count);
}

std::string Filled(std::string_view format, std::initializer_list<std::string_view> values) {
  std::string text;
  const std::string_view* value = values.begin();
  for (std::size_t at = 0; at < format.size(); ++at) {
    // At the last character substr gives one byte, so a closing % is copied as it is.
    if (format.substr(at, 2) == "%s" && value != values.end()) {
      text += *value++;
      ++at;
    } else {
      text += format[at];
    }
  }
  return text;
}

}  // namespace slovar::tool
