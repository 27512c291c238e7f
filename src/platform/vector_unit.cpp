#include "src/platform/vector_unit.h"

// The C library's answer; a system without one gets the plain path.
#if defined(__x86_64__) && __has_include(<sys/platform/x86.h>)
// The header speaks C's _Bool, which clang's C++ does not know.
#define _Bool bool
#include <sys/platform/x86.h>
#undef _Bool
#define SLOVAR_X86_FEATURES 1
#endif

namespace slovar {
namespace {

VectorUnit Found() {
#ifdef SLOVAR_X86_FEATURES
  const bool avx2 = CPU_FEATURE_ACTIVE(AVX2) && CPU_FEATURE_ACTIVE(BMI2) && CPU_FEATURE_ACTIVE(POPCNT);
  if (avx2 && CPU_FEATURE_ACTIVE(AVX512F) && CPU_FEATURE_ACTIVE(AVX512BW) && CPU_FEATURE_ACTIVE(AVX512CD) &&
      CPU_FEATURE_ACTIVE(AVX512_VBMI) && CPU_FEATURE_ACTIVE(AVX512_VPOPCNTDQ)) {
    return VectorUnit::kAvx512;
  }
  return avx2 ? VectorUnit::kAvx2 : VectorUnit::kNone;
#else
  return VectorUnit::kNone;
#endif
}

}  // namespace

VectorUnit BestVectorUnit() {
  static const VectorUnit unit = Found();
  return unit;
}

}  // namespace slovar
