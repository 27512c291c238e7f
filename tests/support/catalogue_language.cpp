/*
 * Saves LANGUAGE and LC_ALL, switches the process to the test's language, and restores both on
 * destruction, so nested objects must end in reverse order of creation.
 */
#include "tests/support/catalogue_language.h"

#include <stdlib.h>

#include <clocale>

#include "src/platform/posix/catalogue.h"

namespace slovar::testing {
namespace {

std::optional<std::string> Variable(const char* name) {
  const char* value = getenv(name);
  // Unset stays apart from empty: nullopt makes PutBack remove the variable.
  return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

void PutBack(const char* name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

}  // namespace

CatalogueLanguage::CatalogueLanguage(const char* language)
    : language_before_(Variable("LANGUAGE")), lc_all_before_(Variable("LC_ALL")) {
  setenv("LANGUAGE", language, 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  posix::UseTheUsersLanguage();
  posix::TranslateIntoUtf8();
}

CatalogueLanguage::~CatalogueLanguage() {
  PutBack("LANGUAGE", language_before_);
  PutBack("LC_ALL", lc_all_before_);
  // Putting the variables back does not change a locale already set; this call does.
  std::setlocale(LC_ALL, "C");
}

}  // namespace slovar::testing
