// The widest vector instructions that the processor and its system let the program use, for the scans of
// the records that have a form for them.
#pragma once

#include <cstdint>

namespace slovar {

enum class VectorUnit : std::uint8_t {
  kNone,
  kAvx2,    // x86-64 with AVX2 and BMI2: 32 bytes at once
  kAvx512,  // and AVX-512 with its byte permutes (VBMI), conflict detection (CD) and counts (VPOPCNTDQ)
};

// What this processor has, found once. The C library has asked the processor at its start: asking again
// would cost microseconds in a virtual machine, which traps every such question.
VectorUnit BestVectorUnit();

}  // namespace slovar
