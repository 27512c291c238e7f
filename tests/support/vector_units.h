// Each vector unit this processor has, the plain one first: a test of a scan runs all its forms here.
#pragma once

#include <vector>

#include "src/platform/vector_unit.h"

namespace slovar {

inline std::vector<VectorUnit> UsableVectorUnits() {
  std::vector<VectorUnit> units;
  for (const VectorUnit unit : {VectorUnit::kNone, VectorUnit::kAvx2, VectorUnit::kAvx512}) {
    if (unit <= BestVectorUnit()) units.push_back(unit);
  }
  return units;
}

}  // namespace slovar
