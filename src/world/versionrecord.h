#pragma once
// The "VERSION" sub-record that "COUNTRY" and "RULES_AND_MISC" carry directly behind their
// begin marker: one WriteInt value, the text format version.

#include <cstdint>

namespace kadrex {

class CKLFile;

// Writes "VERSION" with kTextFormatVersion.
bool WriteVersionRecord(CKLFile& file);
// Reads the "VERSION" sub-record at the stream's position, up to its end marker. Without one
// the version is kTextVersionMissing (1) and the position is unchanged. A value whose upper 16
// bits are below the current generation (0x2006) is taken with its lower 16 bits set to
// 0xFFFF.
uint32_t ReadVersionRecord(CKLFile& file);
// The version rule above applied to a value read.
uint32_t NormaliseVersion(uint32_t value);

}  // namespace kadrex
