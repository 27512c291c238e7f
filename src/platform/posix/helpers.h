// Helper threads for the walk: started at the first job, so that a run that never walks a large file has
// none, and deaf to every signal, which the main thread alone handles. Each has a small stack and nothing
// is allocated for them; where a thread cannot be had (a limit on memory or on processes) there are fewer
// helpers, and the walk reads more itself.
#pragma once

#include <pthread.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "src/platform/platform.h"

namespace slovar::posix {

class Helpers final : public slovar::Helpers {
 public:
  // One helper for each processor this process may run on beyond the first.
  Helpers();
  ~Helpers() override;
  Helpers(const Helpers&) = delete;
  Helpers& operator=(const Helpers&) = delete;

  std::size_t count() const override { return count_; }
  void Start(HelperJob& job, std::size_t jobs) override;
  void Wait() override;

 private:
  struct Worker {
    HelperJob* job = nullptr;
    std::size_t index = 0;
    std::atomic<std::uint32_t> posted{0};    // rounds handed to the worker; kStop to end it
    std::atomic<std::uint32_t> finished{0};  // rounds it has ended
    pthread_t thread{};
  };
  static constexpr std::uint32_t kStop = 0xFFFFFFFFu;

  static void* Serve(void* worker);
  void StartWorkers(std::size_t wanted);

  static constexpr std::size_t kMostHelpers = 16;

  std::size_t count_;
  std::array<Worker, kMostHelpers> workers_;
  std::size_t started_ = 0;  // workers whose threads run
  std::size_t busy_ = 0;     // workers of the current round
};

}  // namespace slovar::posix
