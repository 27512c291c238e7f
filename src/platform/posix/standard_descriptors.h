// Standard input, output and error as the program finds them: a closed one stays closed in effect, but
// its number is never given to a descriptor of the program's own.
#pragma once

namespace slovar::posix {

// Puts /dev/null, opened to read, on each of descriptors 0, 1 and 2 that is closed: input that has ended,
// and output that cannot be written, as on the closed descriptor. Call it before anything opens a file.
void OccupyClosedStandardDescriptors();

}  // namespace slovar::posix
