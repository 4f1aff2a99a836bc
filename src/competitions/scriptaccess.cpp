/*
 * Supplies one shared do-nothing implementation of the script interface, returned by NoScripts,
 * for use while no script module is attached.
 */
#include "competitions/scriptaccess.h"

#include <array>

#include "persistence/klfile.h"
#include "persistence/memstream.h"

namespace kadrex {

namespace {

class CNoScripts final : public CScriptAccess {
public:
    uint32_t ReadScript(CKLFile&, int) override { return 0; }
    bool WriteScript(CKLFile& file, uint32_t) const override { return file.WriteInt(0); }
    void WriteScriptBinary(CMemStream& stream, uint32_t) const override {
        // Twelve zero bytes form one entry with op 0, which ends a script.
        const std::array<uint8_t, 12> terminator{};
        stream.PutBlock(terminator);
    }
    int AllocationRounds(uint16_t) const override { return 0; }
    uint32_t AllocationRoundLegs(uint16_t, int) const override { return 0; }
    int AllocationRoundKind(uint16_t, int) const override { return 0; }
    uint32_t AllocationScriptCopy(uint16_t, int, int) override { return 0; }
};

}  // namespace

CScriptAccess& NoScripts() {
    static CNoScripts instance;
    return instance;
}

}  // namespace kadrex
