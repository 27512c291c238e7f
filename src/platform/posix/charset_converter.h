// Conversion between any two charsets that iconv(3) knows.
#pragma once

#include "src/platform/text_converter.h"

namespace slovar::posix {

class IconvConverters final : public TextConverters {
 public:
  std::unique_ptr<TextConverter> Open(const std::string& to, const std::string& from) override;
};

}  // namespace slovar::posix
