// The program's error numbers, named once: what a failed operation records and the program exits with.
// The platform maps its own failures onto them; the logic raises the few of its own.
#pragma once

#include <cstdint>

namespace slovar {

// The program's error number of a failed operation; 0 means success.
using IoError = std::uint16_t;

inline constexpr IoError kErrorFileNotFound = 2;
inline constexpr IoError kErrorTooManyOpenFiles = 4;
inline constexpr IoError kErrorAccessDenied = 5;
// A record cut short by the end of its file.
inline constexpr IoError kErrorRecordCutShort = 100;
inline constexpr IoError kErrorFileNotOpen = 103;
inline constexpr IoError kErrorInvalidNumber = 106;
// The device faults, 150 and up.
inline constexpr IoError kErrorNotReady = 152;
inline constexpr IoError kErrorSeek = 156;
inline constexpr IoError kErrorOutOfPaper = 159;
inline constexpr IoError kErrorWriteFault = 160;
inline constexpr IoError kErrorReadFault = 161;
inline constexpr IoError kErrorGeneralFailure = 162;
inline constexpr IoError kErrorDivisionByZero = 200;
// Memory the program needs at start-up cannot be had.
inline constexpr IoError kErrorOutOfMemory = 203;

// No error number: a wait that the break key cut short. The check that follows ends the program as the
// break key does.
inline constexpr IoError kInterruptedByBreak = 0x100;

// The exit status after the break key, which is no error number.
inline constexpr int kExitBreak = 255;

}  // namespace slovar
