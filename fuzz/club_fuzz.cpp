// Reads a club's text record "CLUB%d" (with its players and staff) from arbitrary bytes, runs
// the passes that follow loading, and writes the club back as text and in both binary forms.
// The first byte picks the club number looked for: 0 (a club file), 1 or 65535.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "persistence/klfile.h"
#include "persistence/memstream.h"
#include "persistence/namepool.h"
#include "world/club.h"
#include "world/clubfile.h"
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

void CheckWidths(const CClub& club) {
    for (int k = 0; k < kLanguageCount; ++k) {
        Check(club.names[static_cast<size_t>(k)].size() < CClub::kNameWidth);
        Check(club.abbreviations[static_cast<size_t>(k)].size() < CClub::kAbbreviationWidth);
        Check(club.shortCodes[static_cast<size_t>(k)].size() < CClub::kShortCodeWidth);
    }
    Check(club.fanSites.size() < CClub::kFanSitesWidth);
    Check(club.badgePath.size() < kBadgePathWidth);
    Check(club.squad.Count() <= CSquadList::kCapacity);
}

void WriteBinaryBothPasses(CClub& club, int language, uint32_t mode) {
    static fuzz::CReusableNamePool reusable;
    fuzz::CNamePoolLease lease(reusable);
    SClubBinaryContext context;
    context.names = &lease.Get();
    context.leagueLevel = [](const CClub& c) { return c.penaltyPoints % 7 - 1; };
    // Whether a badge exists is answered from the path, not from the disk: both answers come
    // up, and the input runs the same wherever the fuzzer is started.
    context.badgeExists = [](std::string_view path) { return path.size() % 2 == 0; };
    CMemStream stream;
    club.WriteBinary(stream, language, mode, context);
    Check(stream.Allocate());
    club.WriteBinary(stream, language, mode, context);
    Check(stream.Complete());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    static constexpr int kNumbers[] = {0, 1, 65535};
    const int number = kNumbers[data[0] % 3];
    const uint16_t local = number == 0 ? 1 : static_cast<uint16_t>(number);

    // One world per process, as new for every input (see CWorldLease).
    static fuzz::CReusableWorld reused;
    fuzz::CWorldLease lease(reused);
    CWorld& world = lease.Get();
    world.SetRandomSource(std::make_unique<CFixedRandomSource>(3));
    CCountry& country = world.Country(kCountry);
    for (uint16_t l : {uint16_t{1}, uint16_t{2}, uint16_t{7}, kNationalTeamLocal}) {
        country.InsertClub(std::make_unique<CClub>(&world, MakeClubId(kCountry, l)));
    }
    for (uint32_t n : {1u, 3u}) {
        country.stadiums[n] = NewStadium(n);
    }
    world.RebuildTextNumbering();
    CClub& club = *country.FindClub(MakeClubId(kCountry, local));

    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    CKLFile in;
    in.OpenReadBuffer(bytes);
    club.ReadText(in, number);
    club.ResolveTextReferences();
    club.Repair();
    CheckWidths(club);

    CKLFile out;
    out.OpenWriteBuffer();
    club.WriteText(out, number);
    out.Close();
    WriteBinaryBothPasses(club, 1, 0);
    WriteBinaryBothPasses(club, 3, 1);

    // What was written reads back as a whole record.
    CClub again(&world, MakeClubId(kCountry, 2));
    CKLFile back;
    back.OpenReadBuffer(out.Written());
    Check(again.ReadText(back, number));
    CheckWidths(again);

    // The club-file path: a scratch read, applied only when whole.
    LoadClubText(*country.FindClub(MakeClubId(kCountry, 7)), bytes);
    return 0;
}
