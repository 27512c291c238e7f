#include "src/platform/posix/charset_converter.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

#include "src/platform/translation.h"

namespace slovar::posix {
namespace {

const iconv_t kNoDescriptor = reinterpret_cast<iconv_t>(-1);
constexpr std::size_t kIconvFailed = static_cast<std::size_t>(-1);

class IconvConverter final : public TextConverter {
 public:
  explicit IconvConverter(iconv_t descriptor) : descriptor_(descriptor) {}
  ~IconvConverter() override { iconv_close(descriptor_); }
  IconvConverter(const IconvConverter&) = delete;
  IconvConverter& operator=(const IconvConverter&) = delete;

  bool Convert(std::string_view in, std::string& out) override {
    // Every piece starts in the initial shift state, whatever the last one left.
    iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
    out.resize(4 * in.size() + 16);
    char* in_at = const_cast<char*>(in.data());  // iconv's signature; it only reads the input
    std::size_t in_left = in.size();
    std::size_t used = 0;
    bool input_done = false;
    while (true) {
      char* out_at = out.data() + used;
      std::size_t out_left = out.size() - used;
      // After the input, a call without input writes what a stateful target charset still owes.
      const std::size_t result = input_done ? iconv(descriptor_, nullptr, nullptr, &out_at, &out_left)
                                            : iconv(descriptor_, &in_at, &in_left, &out_at, &out_left);
      used = out.size() - out_left;
      if (result != kIconvFailed) {
        if (input_done) break;
        input_done = true;
      } else if (errno == E2BIG) {
        out.resize(2 * out.size());  // some charsets turn one byte into several characters
      } else {
        return false;
      }
    }
    out.resize(used);
    return true;
  }

 private:
  iconv_t descriptor_;
};

}  // namespace

std::unique_ptr<TextConverter> IconvConverters::Open(const std::string& to, const std::string& from) {
  const iconv_t descriptor = iconv_open(to.c_str(), from.c_str());
  if (descriptor == kNoDescriptor) {
    throw std::invalid_argument(Filled(Translated("iconv cannot convert from charset '%s' to '%s'"), {from, to}));
  }
  return std::make_unique<IconvConverter>(descriptor);
}

}  // namespace slovar::posix
