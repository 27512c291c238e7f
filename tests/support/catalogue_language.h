// The catalogue's texts in a language of the test's choice, whatever the environment the tests run in.
#pragma once

#include <optional>
#include <string>

namespace slovar::testing {

// While it lives, the translations are those of `language` ("ru"; "en" has none, so the texts are the
// messages themselves), in UTF-8, as the challenge takes them: LANGUAGE names the language under the
// locale C.UTF-8, which every machine has and which, unlike C, lets LANGUAGE choose. The environment
// and the locale are put back after.
class CatalogueLanguage {
 public:
  explicit CatalogueLanguage(const char* language);
  ~CatalogueLanguage();
  CatalogueLanguage(const CatalogueLanguage&) = delete;
  CatalogueLanguage& operator=(const CatalogueLanguage&) = delete;

 private:
  std::optional<std::string> language_before_;
  std::optional<std::string> lc_all_before_;
};

}  // namespace slovar::testing
