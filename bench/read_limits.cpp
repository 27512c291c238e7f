// The limits of reading the record files on one thread, beside the floor of `cat`: every record of
// slovar.4 to slovar.21 of the current folder touched once, by a loop of 128 KiB reads or through mapped
// windows of 2 MiB, with nothing else done. The benchmark times it as a whole process.
//
//   slovar_read_limits read|map
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr std::size_t kRecordSize = 40;
std::uint64_t touched = 0;

// The length byte of every record, so that each record's line is fetched.
void Touch(const std::uint8_t* bytes, std::size_t size) {
  for (std::size_t at = 0; at + kRecordSize <= size; at += kRecordSize) touched += bytes[at];
}

void ByReads(int fd) {
  static std::array<std::uint8_t, 3276 * kRecordSize> block;
  for (off_t offset = 0;;) {
    const ssize_t got = pread(fd, block.data(), block.size(), offset);
    if (got <= 0) return;
    Touch(block.data(), static_cast<std::size_t>(got));
    offset += got;
  }
}

void ByMappedWindows(int fd) {
  constexpr std::size_t kWindow = std::size_t{2} << 20;
  struct stat status {};
  if (fstat(fd, &status) != 0) return;
  const auto size = static_cast<std::size_t>(status.st_size);
  for (std::size_t offset = 0; offset < size; offset += kWindow) {
    const std::size_t length = size - offset < kWindow ? size - offset : kWindow;
    void* mapped = mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, static_cast<off_t>(offset));
    if (mapped == MAP_FAILED) return;
    Touch(static_cast<const std::uint8_t*>(mapped), length);
    munmap(mapped, length);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool map = argc == 2 && std::strcmp(argv[1], "map") == 0;
  if (argc != 2 || (!map && std::strcmp(argv[1], "read") != 0)) {
    std::fputs("usage: slovar_read_limits read|map\n", stderr);
    return 2;
  }
  for (int n = 4; n <= 21; ++n) {
    const int fd = open(("slovar." + std::to_string(n)).c_str(), O_RDONLY);
    if (fd < 0) return 1;
    map ? ByMappedWindows(fd) : ByReads(fd);
    close(fd);
  }
  // Printed, so that the touches are not left out.
  std::printf("%llu\n", static_cast<unsigned long long>(touched));
  return 0;
}
