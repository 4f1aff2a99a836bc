/*
 * Writes the "VERSION" sub-record and reads it back, mapping every value of an older generation
 * onto the top value of that generation.
 */
#include "world/versionrecord.h"

#include <string_view>

#include "persistence/klfile.h"
#include "persistence/recordversion.h"
#include "world/recordio.h"

namespace kadrex {

namespace {
constexpr std::string_view kTag = "VERSION";
}

bool WriteVersionRecord(CKLFile& file) {
    bool ok = file.WriteBegin(kTag);
    ok &= file.WriteInt(static_cast<int32_t>(kTextFormatVersion));
    ok &= file.WriteEnd(kTag);
    return ok;
}

uint32_t NormaliseVersion(uint32_t value) {
    if (VersionGeneration(value) < VersionGeneration(kTextFormatVersion)) {
        // Older generations get all their low 16 bits set: 0x20050003 becomes 0x2005FFFF, while a
        // current-generation value passes unchanged.
        return value | 0xFFFFu;
    }
    return value;
}

uint32_t ReadVersionRecord(CKLFile& file) {
    if (!BeginRecord(file, kTag)) {
        return kTextVersionMissing;
    }
    int32_t value = 0;
    file.ReadInt(value);
    file.SeekEnd(kTag);
    // The raw int is reinterpreted as unsigned before the generation test.
    return NormaliseVersion(static_cast<uint32_t>(value));
}

}  // namespace kadrex
