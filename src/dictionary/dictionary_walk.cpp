#include "src/dictionary/dictionary_walk.h"

namespace slovar {

void OpenDictionary(StepCheck& check, DictionaryFiles& files, std::uint8_t n) {
  if (!IsLengthIndex(n)) return;
  files.Open(n);
  CheckedIo(check);
}

void CloseDictionary(StepCheck& check, DictionaryFiles& files, std::uint8_t n) {
  if (!IsLengthIndex(n)) return;
  files.Close(n);
  CheckedIo(check);
}

void ReadWordRecord(StepCheck& check, DictionaryFiles& files, std::uint8_t n, std::int32_t k, RecordBuffer& record) {
  if (!IsLengthIndex(n)) return;
  // The position is a 32-bit unsigned byte offset, as the format has it.
  files.Seek(n, (static_cast<std::uint32_t>(k) - 1u) * static_cast<std::uint32_t>(kRecordSize));
  CheckedIo(check);
  files.Read(n, record);
  CheckedIo(check);
}

}  // namespace slovar
