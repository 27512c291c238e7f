/*
 * Looks messages up with gettext and puts values into them in one pass over the format, so a %s
 * inside a value is copied, not filled.
 */
#include "src/platform/translation.h"

#include <libintl.h>

namespace slovar {

const char* Translated(const char* message) { return gettext(message); }

const char* TranslatedPlural(const char* singular, const char* plural, unsigned long count) {
  return ngettext(singular, plural, count);
}

std::string Filled(std::string_view format, std::initializer_list<std::string_view> values) {
  std::string text;
  const std::string_view* value = values.begin();
  for (std::size_t at = 0; at < format.size(); ++at) {
    // Once the values run out, a %s is copied like other text.
    if (format.substr(at, 2) == "%s" && value != values.end()) {
      text += *value++;
      ++at;
    } else {
      text += format[at];
    }
  }
  return text;
}

}  // namespace slovar
