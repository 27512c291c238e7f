/*
 * Passes action 1 or 2 on a file numbered 4 to 21 to DictionaryFiles, then checks the outcome.
 */
#include "src/dictionary/dictionary_walk.h"

namespace slovar {

void DictionaryFileAction(StepCheck& check, DictionaryFiles& files, std::uint8_t action, std::uint8_t n) {
  if (!IsLengthIndex(n)) return;
  if (action == kOpenAction) {
    files.Open(n);
    CheckedIo(check);
  } else if (action == kCloseAction) {
    files.Close(n);
    CheckedIo(check);
  }
}

}  // namespace slovar
