// A country's competitions inside its records: the text sections, the binary block and
// summary, and completeness.
#include "competitions/countrycompetitions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "competitions/competitionregistry.h"
#include "competitions/dbcup.h"
#include "competitions/dbleague.h"
#include "competitions/dbpool.h"
#include "competitions/dbroot.h"
#include "competitions/dbround.h"
#include "competitions/fixturetemplates.h"
#include "persistence/klfile.h"
#include "persistence/memstream.h"
#include "world/world.h"

namespace kadrex {
namespace {

constexpr int kCountry = 14;
constexpr CompetitionId kRoot(kCountry, kKindRoot, 0);

// A world whose country 14 has `clubs` clubs with the even local numbers 2, 4, ... (so their
// text numbers 1, 2, ... differ from their local numbers) and a national team.
std::unique_ptr<CWorld> MakeWorld(int clubs) {
    // Clubs get the local numbers 2 * n, so with 10 clubs the locals run 2..20 while their text
    // numbers run 1..10.
    auto world = std::make_unique<CWorld>();
    CCountry& country = world->Country(kCountry);
    for (int n = 1; n <= clubs; ++n) {
        country.InsertClub(std::make_unique<CClub>(
            world.get(), MakeClubId(kCountry, static_cast<uint16_t>(2 * n))));
    }
    // The national team counts among the country's clubs; the completeness test relies on this
    // when it counts 9 clubs for MakeWorld(8).
    country.InsertClub(
        std::make_unique<CClub>(world.get(), MakeClubId(kCountry, kNationalTeamLocal)));
    // Text numbers are rebuilt only after every club is inserted, so the writers below can map
    // local 2 to text 1, local 4 to text 2 and so on.
    world->RebuildTextNumbering();
    return world;
}

// Builds league `number` with the same value as its level and fills it with the clubs of local
// numbers 2, 4, ..., 2 * teams. maxTeams is set before the fixtures are resized, and both happen
// before any team is added. The registry takes ownership, and the returned pointer is the
// registry's node cast back to its league type.
CDBLeague* AddLeague(CompetitionRegistry& registry, int number, int teams) {
    auto league = std::make_unique<CDBLeague>(CompetitionId(kCountry, kKindLeague, number), kRoot);
    league->maxTeams = static_cast<uint32_t>(teams);
    league->level = static_cast<int8_t>(number);
    league->ResizeFixtures();
    for (int n = 1; n <= teams; ++n) {
        league->AddTeam(MakeClubId(kCountry, static_cast<uint16_t>(2 * n)));
    }
    return static_cast<CDBLeague*>(registry.Add(std::move(league)));
}

std::string WriteSections(const CWorld& world) {
    // Writes into a memory buffer and closes it before taking the text, so tests can compare whole
    // outputs byte for byte.
    CKLFile file;
    file.OpenWriteBuffer();
    EXPECT_TRUE(WriteCountryCompetitions(file, world, kCountry));
    file.Close();
    return file.Written();
}

// The type and id lines of the records "COMP%d", in order.
std::vector<std::string> WrittenIds(const std::string& text) {
    std::vector<std::string> ids;
    CKLFile file;
    file.OpenReadBuffer(text);
    // Steps over the summary section when it is there, so the following search for the COMPETITION
    // section starts after it.
    if (file.SeekBegin("COMPETITIONPART")) {
        file.SeekEnd("COMPETITIONPART");
    }
    file.SeekBegin("COMPETITION");
    // Reads COMP0, COMP1, ... until the first missing record; each record begins with its type
    // string and then its id string, and only the id is kept.
    for (int i = 0;; ++i) {
        if (!file.SeekBegin("COMP" + std::to_string(i))) {
            return ids;
        }
        std::string type;
        std::string id;
        file.ReadString(type);
        file.ReadString(id);
        ids.push_back(id);
        file.SeekEnd("COMP" + std::to_string(i));
    }
}

// CreateCountryCompetitions supplies the root and the national cup; the three leagues, a pool, a
// relegation round and a super cup are added by hand. The expected ids show the written order: the
// leagues in number order, then relegation, pool, the national cup and the super cup, six records
// in all, which is the count after the COMPETITION header.
TEST(CountryCompetitions, TextSectionsHoldTheSummaryAndTheNodesInTheirOrder) {
    auto world = MakeWorld(10);
    CompetitionRegistry& registry = world->Competitions();
    CreateCountryCompetitions(registry, kCountry);
    CDBLeague* top = AddLeague(registry, 0, 10);
    top->names = {"Bundesliga", "Bundesliga", "Bundesliga", "Bundesliga", "Bundesliga"};
    AddLeague(registry, 1, 2);
    AddLeague(registry, 3, 2);  // behind a gap: not written
    registry.Add(std::make_unique<CDBPool>(CompetitionId(kCountry, kKindPool, 0), kRoot));
    registry.Add(std::make_unique<CDBRound>(CompetitionId(kCountry, kKindRelegation, 0), kRoot));
    auto superCup = std::make_unique<CDBCup>(CompetitionId(kCountry, kKindSuperCup, 0), kRoot);
    registry.Add(std::move(superCup));
    registry.Find(NationalCupId(kCountry))->names.fill("Pokal");

    const std::string text = WriteSections(*world);
    const std::string summary =
        "%INDEX%COMPETITIONPART\r\n"
        "\"Bundesliga\",\"Bundesliga\",\"Bundesliga\",\"Bundesliga\",\"Bundesliga\"\r\n"
        "\"Pokal\",\"Pokal\",\"Pokal\",\"Pokal\",\"Pokal\"\r\n"
        "e0001\r\ne0002\r\ne0003\r\ne0004\r\ne0005\r\ne0006\r\ne0007\r\ne0008\r\n"
        "%INDEXEND%COMPETITIONPART\r\n"
        "%INDEX%COMPETITION\r\n6\r\n";
    EXPECT_EQ(text.substr(0, summary.size()), summary);
    EXPECT_EQ(
        WrittenIds(text),
        (std::vector<std::string>{"{ 14, LEAGUE, 0 }", "{ 14, LEAGUE, 1 }", "{ 14, RELEGATION, 0 }",
                                  "{ 14, POOL, 0 }", "{ 14, FA_CUP, 0 }", "{ 14, SUPERCUP, 0 }"}));

    // Read into a fresh world with the same clubs: the teams come back as club ids once the
    // text references are translated, and the sections are written the same again.
    auto loaded = MakeWorld(10);
    CKLFile in;
    in.OpenReadBuffer(text);
    // The return value is the number of records read, six here, matching the count in the written
    // text.
    EXPECT_EQ(ReadCountryCompetitions(in, *loaded, kCountry, 0x20060004), 6);
    ASSERT_NE(loaded->Competitions().Find(kRoot), nullptr);
    const auto* read = loaded->Competitions().FindAs<CDBLeague>(TopLeagueId(kCountry));
    ASSERT_NE(read, nullptr);
    // Right after reading, a team holds its text reference: country 14 in the high half and text
    // number 10 in the low half, not local club 20.
    EXPECT_EQ(read->Teams()[9], 0x000E0000u | 10);  // still the text reference
    TeamsFromTextReferences(*loaded, kCountry);
    // The second call must leave the already translated club ids unchanged.
    TeamsFromTextReferences(*loaded, kCountry);  // only once
    EXPECT_EQ(std::vector<ClubRef>(read->Teams().begin(), read->Teams().end()),
              std::vector<ClubRef>(top->Teams().begin(), top->Teams().end()));
    // Written again from the loaded world, the text matches the original byte for byte.
    EXPECT_EQ(WriteSections(*loaded), text);
}

TEST(CountryCompetitions, SmallCountriesWriteNoSummary) {
    struct Case {
        int clubs;  // besides the national team
        bool summary;
    };
    // With 7 clubs plus the national team, no summary is written; with 8 plus the national team,
    // it is. In both cases the COMPETITION section is still written, with a count of 0 and its end
    // marker.
    for (const Case c : {Case{7, false}, Case{8, true}}) {
        auto world = MakeWorld(c.clubs);
        const std::string text = WriteSections(*world);
        EXPECT_EQ(text.find("COMPETITIONPART") != std::string::npos, c.summary) << c.clubs;
        EXPECT_NE(text.find("%INDEX%COMPETITION\r\n0\r\n%INDEXEND%COMPETITION\r\n"),
                  std::string::npos);
    }
    // Without a top league the summary names the default competitions and the first clubs
    // by local number (only 2, 4, 6 and 8 exist).
    auto world = MakeWorld(8);
    EXPECT_NE(WriteSections(*world).find("%INDEX%COMPETITIONPART\r\n1. Division\r\nCoupe "
                                         "nationale\r\n0\r\ne0001\r\n0\r\ne0002\r\n0\r\ne0003\r\n"
                                         "0\r\ne0004\r\n%INDEXEND%COMPETITIONPART\r\n"),
              std::string::npos);
}

// The pools come first in number order. Then each league, in league order, starts a walk: from
// league 0 the walk reaches league 1 through nextId before league 0's own link rel0, and goes from
// league 1 on to rel1. rel1's link back to league 0 and league 1's link to pool0 add nothing,
// because each node is listed only once. League 2 is reached by nothing, so it starts its own walk
// last.
TEST(CountryCompetitions, BinaryNodesStartWithGroupsThenWalkFromEachLeague) {
    CompetitionRegistry registry;
    CDBLeague* l0 = AddLeague(registry, 0, 2);
    CDBLeague* l1 = AddLeague(registry, 1, 2);
    AddLeague(registry, 2, 2);
    const CompetitionId pool0(kCountry, kKindPool, 0);
    const CompetitionId pool2(kCountry, kKindPool, 2);
    const CompetitionId rel0(kCountry, kKindRelegation, 0);
    const CompetitionId rel1(kCountry, kKindRelegation, 1);
    registry.Add(std::make_unique<CDBPool>(pool0, kRoot));
    registry.Add(std::make_unique<CDBPool>(pool2, kRoot));
    registry.Add(std::make_unique<CDBRound>(rel0, kRoot));
    registry.Add(std::make_unique<CDBRound>(rel1, kRoot));
    l0->nextId = l1->Id();
    registry.Link(l0->Id(), rel0);
    registry.Link(l1->Id(), rel1);
    registry.Link(l1->Id(), pool0);
    registry.Link(rel1, l0->Id());  // a cycle back to the first league

    EXPECT_EQ(CountryBinaryNodes(registry, kCountry),
              (std::vector<CompetitionId>{pool0, pool2, l0->Id(), l1->Id(), rel1, rel0,
                                          CompetitionId(kCountry, kKindLeague, 2)}));
}

// Runs the writer twice, once before Allocate and once after it, so the writer must produce the
// same output on both runs for Complete to succeed.
std::vector<uint8_t> Bytes(const std::function<void(CMemStream&)>& write) {
    CMemStream stream;
    write(stream);
    EXPECT_TRUE(stream.Allocate());
    write(stream);
    EXPECT_TRUE(stream.Complete());
    return {stream.Bytes().begin(), stream.Bytes().end()};
}

TEST(CountryCompetitions, BinarySummaryAndBlock) {
    auto world = MakeWorld(9);
    // No top league: default names, the clubs with local numbers 1..8, factors 1.0 and 0.5.
    std::vector<uint8_t> expected = {9, 0, 0, 0};
    for (int language = 0; language < 5; ++language) {
        for (const char* name : {"1. Division", "Coupe nationale"}) {
            expected.insert(expected.end(), name, name + std::strlen(name) + 1);
        }
    }
    for (uint8_t local = 1; local <= 8; ++local) {
        // Clubs 2, 4, 6 and 8 are text numbers 1 to 4; the odd ones do not exist.
        const uint8_t text = local % 2 == 0 ? local / 2 : 0;
        if (text == 0) {
            expected.insert(expected.end(), {0, 0, 0, 0});
        } else {
            // A club's reference is little-endian 0x000E0000 | text number, so local 6 (text 3)
            // gives the bytes 3, 0, 14, 0.
            expected.insert(expected.end(), {text, 0, kCountry, 0});
        }
    }
    // These are the little-endian IEEE floats 1.0f and 0.5f.
    expected.insert(expected.end(), {0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x00, 0x3F});
    EXPECT_EQ(
        Bytes([&](CMemStream& s) { WriteCountryCompetitionSummaryBinary(s, *world, kCountry); }),
        expected);

    // With a top league: its factors.
    CDBLeague* top = AddLeague(world->Competitions(), 0, 8);
    // The last eight bytes should start with 1.5f, which is this value divided by 100.
    top->attendanceFactor = 150;
    const auto withLeague =
        Bytes([&](CMemStream& s) { WriteCountryCompetitionSummaryBinary(s, *world, kCountry); });
    ASSERT_GE(withLeague.size(), 8u);
    EXPECT_EQ(LoadLE32(withLeague.data() + withLeague.size() - 8), std::bit_cast<uint32_t>(1.5f));
    // The dword just before the factors is the league's eighth team, local 16, written as text
    // number 8.
    EXPECT_EQ(LoadLE32(withLeague.data() + withLeague.size() - 12), 0x000E0008u);  // team 8

    // The block: every node once, then the closing zeros.
    const auto block =
        Bytes([&](CMemStream& s) { WriteCountryCompetitionsBinary(s, *world, kCountry, 0); });
    const auto league = Bytes([&](CMemStream& s) { top->WriteBinary(s, 0, std::nullopt); });
    std::vector<uint8_t> expectedBlock = league;
    expectedBlock.insert(expectedBlock.end(), {0, 0, 0, 0, 0, 0});
    // The league is the only node in the block, so the block is its own binary followed by six
    // closing zero bytes.
    EXPECT_EQ(block, expectedBlock);

    auto small = MakeWorld(7);
    AddLeague(small->Competitions(), 0, 8);
    // With only 7 clubs plus the national team, the block holds just the closing zeros even though
    // a top league exists.
    EXPECT_EQ(Bytes([&](CMemStream& s) { WriteCountryCompetitionsBinary(s, *small, kCountry, 0); }),
              (std::vector<uint8_t>{0, 0, 0, 0, 0, 0}));
}

TEST(CountryCompetitions, TheLeagueOfAClubIsTheFirstThatListsIt) {
    CompetitionRegistry registry;
    AddLeague(registry, 0, 4);  // clubs 2, 4, 6, 8
    // League number 7 lists club 10 and the second team of club 2. Neither is in the top league,
    // which lists the first teams of clubs 2, 4, 6 and 8.
    CDBLeague* second = AddLeague(registry, 7, 2);
    second->ClearTeams();
    second->AddTeam(MakeClubId(kCountry, 10));
    second->AddTeam(MakeClubId(kCountry, 2) | kSecondTeamBit);
    EXPECT_EQ(LeagueOfClub(registry, kCountry, MakeClubId(kCountry, 4)),
              registry.Find(TopLeagueId(kCountry)));
    // The second-team bit makes this a different team from club 2, which the top league lists, so
    // the match falls to league 7.
    EXPECT_EQ(LeagueOfClub(registry, kCountry, MakeClubId(kCountry, 2) | kSecondTeamBit), second);
    // Passing 6 as the extra argument gives no league, although league 7 lists club 10.
    EXPECT_EQ(LeagueOfClub(registry, kCountry, MakeClubId(kCountry, 10), 6), nullptr);
    EXPECT_EQ(LeagueOfClub(registry, kCountry, MakeClubId(kCountry, 12)), nullptr);
}

TEST(CountryCompetitions, CompletenessNeedsClubsATopLeagueAndValidCompetitions) {
    auto world = MakeWorld(10);
    CompetitionRegistry& registry = world->Competitions();
    EXPECT_FALSE(IsCountryComplete(*world, kCountry, 1));  // no top league

    CDBLeague* top = AddLeague(registry, 0, 10);
    // The fixtures come from the template for 10 teams; both calendar variants then get matchday n
    // + 1 on day 10 + 7n, so the days run 10, 17, 24 and on.
    ASSERT_TRUE(FillFromTemplate(top->fixtures, 10, 2));
    for (int variant = 0; variant < 2; ++variant) {
        for (int n = 0; n < top->MatchdayCount(); ++n) {
            top->SetMatchday(variant, 10 + 7 * n, n + 1);
        }
    }
    EXPECT_TRUE(IsCountryComplete(*world, kCountry, 1));

    // Every competition of kinds 1..23, numbers 0..5 must validate.
    auto* round = static_cast<CDBRound*>(registry.Add(
        std::make_unique<CDBRound>(CompetitionId(kCountry, kKindRelegation, 5), kRoot)));
    // A relegation round with no matchdays fails validation, which makes the whole country
    // incomplete.
    EXPECT_FALSE(IsCountryComplete(*world, kCountry, 1));
    round->SetMatchday(0, 300, 1);
    EXPECT_FALSE(IsCountryComplete(*world, kCountry, 1));  // the other calendar
    round->SetMatchday(1, 300, 1);
    EXPECT_TRUE(IsCountryComplete(*world, kCountry, 1));
    registry.Add(std::make_unique<CDBRound>(CompetitionId(kCountry, kKindRelegation, 6), kRoot));
    EXPECT_TRUE(IsCountryComplete(*world, kCountry, 1));  // number 6 is not checked

    auto fewClubs = MakeWorld(8);  // 9 clubs with the national team
    AddLeague(fewClubs->Competitions(), 0, 8);
    // A top league alone is not enough when the country has 9 clubs counting the national team.
    EXPECT_FALSE(IsCountryComplete(*fewClubs, kCountry, 1));
}

}  // namespace
}  // namespace kadrex
