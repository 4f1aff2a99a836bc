// The ID mapping against the Zest tables: the club table's hits and report, the player table's
// searches, report and stored ids, and the tables' files refused as a whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "admin/facemapping.h"
#include "admin/zestclubmapping.h"
#include "admin/zestplayermapping.h"
#include "persistence/basetextfile.h"
#include "world/club.h"
#include "world/player.h"
#include "world/world.h"

namespace kadrex {
namespace {

// Country indexes passed to MakeClubId, CWorld::Country and CreatePerson.
constexpr int kGermany = 14;
constexpr int kSpain = 45;

// Gives the club one name and abbreviation in every language, so lookups in any world language see
// them, and moves it into its country.
CClub& AddClub(CWorld& world, int country, uint16_t local, std::string_view name,
               std::string_view abbreviation = "") {
    auto club = std::make_unique<CClub>(&world, MakeClubId(country, local));
    for (int language = 0; language < kLanguageCount; ++language) {
        club->SetName(language, name);
        club->SetAbbreviation(language, abbreviation);
    }
    // Taken before the move, since `club` is empty once InsertClub owns the club.
    CClub& added = *club;
    world.Country(country).InsertClub(std::move(club));
    return added;
}

TEST(ZestClubMapping, CountsHitsByNameOrAbbreviationAndReportsUnmappedAndOvermapped) {
    CWorld world;
    AddClub(world, kGermany, 1, "FC Alpha", "FCA");
    AddClub(world, kGermany, 2, "FC Alpha", "FCA2");  // the same name: both hit one entry
    AddClub(world, kGermany, 3, "Beta Club", "BET");  // found by its abbreviation
    AddClub(world, kGermany, kNationalTeamLocal, "Deutschland");

    CZestClubMapping table;
    // The header is not an entry, so four rows give Size 4; CRLF line ends are accepted and the
    // blanks of Delta Club are tidied on load.
    ASSERT_FALSE(
        table.LoadCsv("name,second,id\r\n"
                      "fc alpha,Alphatown,100\r\n"
                      "BET,Betaville,200\r\n"
                      "Gamma,Gammaland,300\r\n"
                      "  Delta   Club ,Alphatown,400\r\n"));
    EXPECT_EQ(table.Size(), 4u);
    ASSERT_NE(table.Find("DELTA CLUB"), nullptr) << "blanks tidied, letter case not counting";

    for (const bool overwrite : {false, true}) {
        const SClubMappingResult result = table.Map(world, overwrite);
        // Overwrite adds one success; the single failure stays in both runs.
        EXPECT_EQ(result.successes, overwrite ? 4 : 3);
        EXPECT_EQ(result.failures, 1);
        EXPECT_EQ(table.Find("FC Alpha")->hits, 2u) << "hits start again at 0 every run";
        ASSERT_EQ(table.Overmapped().size(), 1u);
        EXPECT_EQ(table.Overmapped()[0]->zestId, 100u);
    }
    const SClubMappingResult result = table.Map(world, false);
    // Unmapped counts table entries without a hit, while Failure counts clubs; Delta Club comes
    // before Gamma though it is later in the file, and the overmapped line keeps the name as
    // loaded.
    EXPECT_EQ(table.Report(result),
              "Club mapping statistics\r\n"
              "Success: 3, Failure: 1\r\n"
              "Unmapped: 2, Too much mapped: 1\r\n"
              "\r\n"
              "Unmapped:\r\n"
              "Delta Club (Alphatown) - ZestID: 400\r\n"
              "Gamma (Gammaland) - ZestID: 300\r\n"
              "\r\n"
              "Overmapped:\r\n"
              "fc alpha (Alphatown) (2 Times)- ZestID: 100\r\n");

    // The names are looked up in the world's language.
    world.FindClub(MakeClubId(kGermany, 3))->SetName(2, "Gamma");
    world.language = 2;
    table.Map(world, false);
    // Club 3 is Gamma in language 2 but is still abbreviated BET there; its name wins, so BET gets
    // no hit.
    EXPECT_EQ(table.Find("Gamma")->hits, 1u);
    EXPECT_EQ(table.Find("BET")->hits, 0u);
}

TEST(ZestClubMapping, AnEmptyTableLeavesEveryClubAFailure) {
    CWorld world;
    AddClub(world, kGermany, 1, "FC Alpha");
    AddClub(world, kSpain, 1, "Real");
    CZestClubMapping table;
    // A header alone, with LF line ends, loads as an empty table, so both clubs fail.
    ASSERT_FALSE(table.LoadCsv("name,second,id\n"));
    const SClubMappingResult result = table.Map(world, false);
    EXPECT_EQ(result.successes, 0);
    EXPECT_EQ(result.failures, 2);
}

TEST(ZestClubMapping, ARefusedTableChangesNothing) {
    struct Case {
        const char* bytes;
        size_t line;
    };
    const Case cases[] = {
        {"name,second,id\nA,x,1\n B ,x,2\nb,y,3\n", 4},  // the same name again
        {"name,second,id\nA,x,1\n ,x,2\n", 3},           // no name
        {"name,second,id\nA,x,one\n", 2},                // no number
        {"name,id\nA,1\n", 1},                           // another header
    };
    for (const Case& c : cases) {
        CZestClubMapping table;
        // Size 1 afterwards shows that this entry was not dropped and that no valid row before the
        // bad one was kept.
        ASSERT_TRUE(table.Add("Kept", "x", 9));
        const auto error = table.LoadCsv(c.bytes);
        ASSERT_TRUE(error) << c.bytes;
        EXPECT_EQ(error->line, c.line) << c.bytes << error->Text();
        EXPECT_EQ(table.Size(), 1u);
        EXPECT_NE(table.Find("Kept"), nullptr);
    }
}

// One ordinary Spanish club and the Spanish national team, whose players the mapping skips.
class ZestPlayerMapping : public ::testing::Test {
protected:
    ZestPlayerMapping() {
        club = &AddClub(world, kSpain, 1, "Club");
        // The name literal is split after the hex escape, since a letter a right after it would be
        // read as one more hex digit of the escape.
        national = &AddClub(world, kSpain, kNationalTeamLocal,
                            "Espa\xF1"
                            "a");
    }
    CPlayer& Add(CClub& to, std::string_view first, std::string_view surname,
                 std::string_view nickname = "", std::string_view pseudonym = "") {
        CPlayer* person = world.CreatePerson(0, true, 0, kSpain);
        person->firstName = first;
        person->surname = surname;
        person->nickname = nickname;
        person->pseudonym = pseudonym;
        // 999 lets the test tell a person the apply left alone from one it wrote, 0 included.
        person->reserved2 = 999;
        to.AddPerson(person->id);
        return *person;
    }

    CWorld world;
    CClub* club = nullptr;
    CClub* national = nullptr;
};

// Ids 11 to 16: 11 and 15 share a name in different letter case, 13 has no first name, and 13 and
// 16 share a nickname in different case.
constexpr const char* kPlayerTable =
    "first_name,surname,nickname,id\n"
    "Juan,P\xE9rez,,11\n"
    "Pedro,Garc\xED"
    "a,,12\n"
    ",Ronaldinho Ga\xFA"
    "cho,Ronaldinho,13\n"
    "Ricardo,Leite,Kaka,14\n"
    "juan,p\xC9REZ,Juanito,15\n"
    "Other,One,ronaldinho,16\n";

TEST_F(ZestPlayerMapping, FindsByFullNameThenNicknameThenPseudonymAndWritesTheReport) {
    CPlayer& juan = Add(*club, "Juan", "P\xE9rez");
    // Still found as 12, but listed in the report as unnormalised.
    CPlayer& pedro = Add(*club, "Pedro ",
                         "Garc\xED"
                         "a");  // stray blank: unnormalised
    // Matches rows 13 and 16 whatever their case; the result is 13.
    CPlayer& ronaldinho = Add(*club, "Ronaldo", "de Assis", "RONALDINHO");
    // With no nickname, the pseudonym is matched against the table's nicknames, giving 14.
    CPlayer& kaka = Add(*club, "R.", "Izecson", "", "Kaka");
    CPlayer& nobody = Add(*club, "Nobody", "Here", "Nix");
    CPlayer& nationalOnly = Add(*national, "Juan", "P\xE9rez");

    CZestPlayerMapping table;
    ASSERT_FALSE(table.LoadCsv(kPlayerTable, "players.csv"));
    EXPECT_EQ(table.PlayerCount(), 6u);
    EXPECT_EQ(table.FindByName("JUAN P\xC9REZ"), 11u) << "the first in the file of a double name";
    EXPECT_EQ(table.FindByName("Ronaldinho Ga\xFA"
                               "cho"),
              13u)
        << "no first name, no blank";
    // Rows 11 and 12 have an empty nickname, yet an empty search finds none.
    EXPECT_EQ(table.FindByNickname(""), std::nullopt);
    // The pair 11 and 15 gives one entry, spelled as row 11 has it; the nicks list keeps both
    // spellings.
    EXPECT_EQ(table.DoubleNames(), std::vector<std::string>{"Juan P\xE9rez"});
    EXPECT_EQ(table.DoubleNicks(), (std::vector<std::string>{"Ronaldinho", "ronaldinho"}));

    const SPlayerMappingRun run = table.Map(world);
    ASSERT_EQ(run.visits.size(), 5u) << "the national team is skipped";
    EXPECT_EQ(run.successes, 4);
    EXPECT_EQ(run.visits[0].zestId, 11u);
    EXPECT_EQ(run.visits[1].zestId, 12u);
    EXPECT_EQ(run.visits[2].zestId, 13u);
    EXPECT_EQ(run.visits[3].zestId, 14u);
    EXPECT_EQ(run.visits[4].zestId, std::nullopt);
    // Pedro's line has two blanks before [nick: because his first name keeps its trailing blank.
    EXPECT_EQ(table.Report(run),
              "Zest ID Report - Set complete world from file players.csv\r\n"
              "Number of Zest Players: 6\r\n"
              "Stat:\r\n"
              "Success: 4\r\n"
              "Failed: 1\r\n"
              "Unnormalized players: 1\r\n"
              "Same names: 1, Same nicks: 2\r\n"
              "Failures:\r\n"
              "   Here, Nobody [nick: Nix]\r\n"
              "Unnormalized Players in the QX-Database\r\n"
              "   Garc\xED"
              "a, Pedro  [nick: ]\r\n"
              "\r\n"
              "Double names:\r\n"
              "   Juan P\xE9rez\r\n"
              "\r\n"
              "Double nicks:\r\n"
              "   Ronaldinho\r\n"
              "   ronaldinho\r\n");

    // Without overwrite a person not found keeps its id; with it, it gets 0.
    EXPECT_EQ(ZestIdTargets(world, run, false),
              (std::vector<PersonId>{juan.id, pedro.id, ronaldinho.id, kaka.id}));
    // Without overwrite the target list is the four found persons; nobody is left out and keeps
    // 999.
    ApplyZestIds(world, run, false);
    EXPECT_EQ(juan.reserved2, 11u);
    EXPECT_EQ(kaka.reserved2, 14u);
    EXPECT_EQ(nobody.reserved2, 999u);
    EXPECT_EQ(nationalOnly.reserved2, 999u);
    // The found persons already hold their ids, so only nobody remains, whose 999 overwrite turns
    // into 0; after that apply no one is left.
    EXPECT_EQ(ZestIdTargets(world, run, true), std::vector<PersonId>{nobody.id});
    ApplyZestIds(world, run, true);
    EXPECT_EQ(nobody.reserved2, 0u);
    EXPECT_TRUE(ZestIdTargets(world, run, true).empty());
}

TEST_F(ZestPlayerMapping, AnEmptyTableMapsNothing) {
    Add(*club, "Juan", "P\xE9rez");
    CZestPlayerMapping table;
    ASSERT_FALSE(table.LoadCsv("first_name,surname,nickname,id\n", "empty.csv"));
    EXPECT_TRUE(table.Empty());
    // With no entries Map visits no person, so there are no failures either.
    const SPlayerMappingRun run = table.Map(world);
    EXPECT_TRUE(run.visits.empty());
    EXPECT_TRUE(run.failures.empty());
}

TEST_F(ZestPlayerMapping, ARefusedTableChangesNothing) {
    CZestPlayerMapping table;
    ASSERT_FALSE(table.LoadCsv(kPlayerTable, "players.csv"));
    // Bad files: a row with neither first name nor surname, a negative id, and a header without a
    // nickname column.
    for (const char* bad :
         {"first_name,surname,nickname,id\nA,B,,1\n , ,Nick,2\n",
          "first_name,surname,nickname,id\nA,B,,-1\n", "first_name,surname,id\nA,B,1\n"}) {
        EXPECT_TRUE(table.LoadCsv(bad, "bad.csv")) << bad;
        // A refused file keeps the six players and the earlier file name.
        EXPECT_EQ(table.PlayerCount(), 6u);
        EXPECT_EQ(table.FileName(), "players.csv");
    }
}

TEST(FaceMapping, EveryEntryOfTheFaceTableIsListedAsUnmapped) {
    // Three entries load, as Count confirms, and with nothing mapped the report lists each of them
    // as unmapped.
    CBaseTextFile faces(10, false);
    faces.LoadText("3\r\nface_a\r\n1\r\nface_b\r\n2\r\nface_c\r\n3\r\n");
    ASSERT_EQ(faces.Count(), 3u);
    EXPECT_EQ(FaceMappingReport(faces),
              "Face mapping statistics:\r\n"
              "Successful: 0:\r\n"
              "Unmapped: 3:\r\n"
              "Overmapped: 0\r\n"
              "\r\n"
              "Unmapped:\r\n"
              "face_a\r\nface_b\r\nface_c\r\n"
              "\r\n"
              "Overmapped:\r\n");
}

}  // namespace
}  // namespace kadrex
