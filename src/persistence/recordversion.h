#pragma once
// The version of the text save format. "COUNTRY" and "RULES_AND_MISC" carry it in their
// "VERSION" sub-record; record readers choose between the current and older field orders by
// the version of the file they read. Versions compare by their upper 16 bits (the format
// generation: 8196, 8197, 8198 = 0x2006) and, where a record says so, the lower 16 bits.

#include <cstdint>

namespace kadrex {

// The version every file is written with.
inline constexpr uint32_t kTextFormatVersion = 0x20060004;
// The version taken for a file whose record carries no "VERSION" sub-record.
inline constexpr uint32_t kTextVersionMissing = 1;

// The format generation: the upper 16 bits.
constexpr uint32_t VersionGeneration(uint32_t version) {
    return version >> 16;
}

}  // namespace kadrex
