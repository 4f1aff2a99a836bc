// Reads arbitrary bytes as a spreadsheet table of players, clubs or staff for a small world.
// The first byte picks the table ('0' players, '1' clubs, '2' staff, anything else: recognised
// from the header). A clean import is applied; the table exported again must then read back
// without a single change, and every text must fit its field.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

#include "admin/tableexchange.h"
#include "world/staff.h"
#include "world/world.h"
#include "reusable.h"

namespace {

using namespace kadrex;

constexpr int kCountry = 14;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Two clubs of country 14 with two players each and a manager, a club of country 45, an
// additional manager and a player without a club: ids 1..10.
// Built in a world that is as new (see CWorldLease).
void FillSmallWorld(CWorld* world) {
    for (int country : {kCountry, 45}) {
        for (int c = 0; c < (country == kCountry ? 2 : 1); ++c) {
            CClub* club = world->Country(country).CreateClub();
            for (int p = 0; p < 2; ++p) {
                CPlayer* player = world->CreatePerson(world->NewPersonId(), false, 0,
                                                      static_cast<uint8_t>(country));
                club->AddPerson(player->id);
            }
            NewStaffMember(*world, *club, staffkind::kManager);
        }
    }
    world->Country(kCountry).AddStadium();
    world->Country(kCountry).AddAdditionalManager(
        NewAdditionalManager(*world, kCountry, staffkind::kPresident));
    CPlayer* free = world->CreatePerson(world->NewPersonId(), false, 0, kCountry);
    world->clubless.push_back(free->id);
    world->RebuildTextNumbering();
}

void CheckPerson(const CPlayer& p) {
    Check(p.firstName.size() < 16 && p.surname.size() < 20 && p.nickname.size() < 20);
    Check(p.ability <= CPlayer::kMaxAbility);
    for (uint8_t position : p.positions) {
        Check(position <= CPlayer::kPositionCount);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    std::optional<ETable> table;
    if (data[0] >= '0' && data[0] <= '2') {
        table = static_cast<ETable>(data[0] - '0');
    }
    const std::string_view csv(reinterpret_cast<const char*>(data + 1), size - 1);
    static fuzz::CReusableWorld reused;
    fuzz::CWorldLease lease(reused);
    CWorld* const world = &lease.Get();
    FillSmallWorld(world);
    const STableImport import = ReadTable(*world, table, csv);
    if (!import.Ok()) {
        Check(import.Records() == 0);
        for (const STableError& error : import.errors) {
            Check(error.line >= 1 && error.column >= 0 && !error.message.empty());
        }
        return 0;
    }
    for (const CPlayer& person : import.persons) {
        CheckPerson(person);
    }
    ApplyTable(*world, import);
    const std::string again = ExportTable(*world, import.table);
    const STableImport second = ReadTable(*world, import.table, again);
    Check(second.Ok() && second.Records() == 0);
    return 0;
}
