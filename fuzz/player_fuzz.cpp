// Reads a "PLAYER" record from arbitrary bytes into a person of a small world, runs the load
// passes, and writes it back in both stored forms. The first byte picks the file version. A
// record written by the program must read back: a round trip of the written text that changes
// it aborts, as does a binary write that does not fill its measured size.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "persistence/klfile.h"
#include "persistence/memstream.h"
#include "persistence/namepool.h"
#include "persistence/recordversion.h"
#include "world/player.h"
#include "world/playerio.h"
#include "world/staff.h"
#include "world/world.h"
#include "reusable.h"

namespace {

using namespace kadrex;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

CWorld& World() {
    static CWorld* world = [] {
        auto* w = new CWorld();
        w->Country(3).InsertClub(std::make_unique<CClub>(w, MakeClubId(3, 1)));
        w->Country(3).InsertClub(std::make_unique<CClub>(w, MakeClubId(3, 4)));
        w->Country(3).languages = {2, 1, 0, 0};
        w->RebuildTextNumbering();
        w->SetRandomSource(std::make_unique<CFixedRandomSource>(5));
        return w;
    }();
    return *world;
}

void WriteBinary(CPlayer& person, bool staff) {
    static fuzz::CReusableNamePool reusable;
    fuzz::CNamePoolLease lease(reusable);
    CNamePool& names = lease.Get();
    CMemStream stream;
    for (uint32_t mode : {0u, kBinaryModeShort}) {
        stream.Reset();
        staff ? WriteStaffBinary(stream, names, person, 0)
              : WritePlayerBinary(stream, names, person, mode);
        Check(stream.Allocate());
        staff ? WriteStaffBinary(stream, names, person, 0)
              : WritePlayerBinary(stream, names, person, mode);
        Check(stream.Complete());
    }
}

std::string WriteText(const CPlayer& person, bool staff) {
    CKLFile file;
    file.OpenWriteBuffer();
    Check(staff ? WriteStaffText(file, person) : WritePlayerText(file, person));
    file.Close();
    return file.Written();
}

// Reads the record and runs the load passes (on the created person too when the reader
// refused the record); false when it was refused.
bool ReadInto(const std::string& text, CPlayer& person, uint32_t version, bool staff) {
    CKLFile file;
    file.OpenReadBuffer(text);
    const bool ok = staff ? ReadStaffText(file, person) : ReadPlayerText(file, person, version);
    ResolvePlayerReferences(person);
    RepairPlayer(person, 3);
    return ok;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    static constexpr uint32_t kVersions[] = {kTextFormatVersion, 0x2006FFFF, 0x2005FFFF, 1};
    const uint32_t version = kVersions[data[0] % 4];
    const bool staff = (data[0] & 0x80) != 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    CWorld& world = World();
    CPlayer& person = *world.CreatePerson(1, false, 0, 3);
    ReadInto(text, person, version, staff);
    WriteBinary(person, staff);
    const std::string first = WriteText(person, staff);

    // What the program wrote reads back. The name clean-up may still change a name read from
    // outside once more (a blank in front of a non-breaking space), so the text is settled
    // from the second write on.
    CPlayer& again = *world.CreatePerson(2, false, 0, 3);
    Check(ReadInto(first, again, kTextFormatVersion, staff));
    WriteBinary(again, staff);
    const std::string second = WriteText(again, staff);
    CPlayer& third = *world.CreatePerson(3, false, 0, 3);
    Check(ReadInto(second, third, kTextFormatVersion, staff));
    if (WriteText(third, staff) != second) {
        std::fprintf(stderr, "second:\n%s\n", second.c_str());
        std::abort();
    }

    world.DeletePerson(1);
    world.DeletePerson(2);
    world.DeletePerson(3);
    return 0;
}
