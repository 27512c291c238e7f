// The charset of a terminal as iconv(3) knows it, worked out once into the tables of src/platform/charset.h.
#pragma once

#include "src/platform/charset.h"

namespace slovar::posix {

// For a terminal speaking `codeset`, as iconv names it. Plain ASCII is taken as UTF-8: a terminal that
// runs in the "C" locale today shows UTF-8. A charset iconv does not know keeps ASCII alone.
Charset CharsetOf(const char* codeset);
// For the terminal of the current locale.
Charset LocaleCharset();

}  // namespace slovar::posix
