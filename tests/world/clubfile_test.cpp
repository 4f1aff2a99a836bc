/*
 * Tests saving a club into a club file and loading such a file into another club of the same small
 * world. The ClubFile fixture builds club 1 as a source with a partner, a rival, a stadium, a kit
 * and three persons, and club 5 as a target with one person of its own. A load must keep the
 * target's own id, replace its data and squad with copies under new person ids, and run the
 * consistency pass. Damaged or foreign text, a missing file or an unwritable path must leave the
 * target as it was.
 */
#include "world/clubfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/tempdir.h"
#include "world/club.h"
#include "world/clubtestutil.h"
#include "world/player.h"

namespace kadrex {
namespace {

using clubtest::ClubWorld;
using clubtest::kCountry;
using clubtest::Lines;
using clubtest::WrittenText;

class ClubFile : public ClubWorld {
protected:
    // Club 1 with two players and a manager, a partner and a rival.
    CClub& Source() {
        CClub& club = Club(1);
        club.SetName(0, "Saved");
        club.partner = MakeClubId(kCountry, 5);
        club.rivals[0] = MakeClubId(kCountry, 3);
        club.stadium = 4;
        club.stadiumCapacity = 20000;
        club.kit.clubKitId = 3;
        // Persons 21 and 22 are created with 0 as the third argument and person 23 with 1, so the
        // squad holds both values.
        for (PersonId id : {21u, 22u, 23u}) {
            CPlayer* p = world.CreatePerson(id, false, id == 23 ? 1 : 0, kCountry);
            p->surname = "Person" + std::to_string(id);
            club.AddPerson(id);
        }
        return club;
    }
    // Club 5 with one person of its own.
    CClub& Target() {
        CClub& club = Club(5);
        club.SetName(0, "Target");
        world.CreatePerson(30, false, 0, kCountry)->surname = "Former";
        club.AddPerson(30);
        return club;
    }
    // Lists the squad in its stored order, so comparing lists also checks that loading keeps that
    // order.
    std::vector<std::string> Surnames(const CClub& club) {
        std::vector<std::string> out;
        for (size_t i = 0; i < club.squad.Count(); ++i) {
            out.push_back(club.PersonAt(i)->surname.str());
        }
        return out;
    }

    // Every file a test writes goes under this temporary directory.
    test::TempDir dir;
};

TEST_F(ClubFile, ASavedClubLoadsIntoAnotherClubWithItsPeople) {
    const CClub& source = Source();
    const auto file = dir / "saved.clb";
    ASSERT_EQ(SaveClubFile(source, file), EClubFileResult::kOk);
    // rfind with start 0 can only match at the beginning, so this checks that the file opens with
    // the CLUB0 index and the version line.
    EXPECT_EQ(test::ReadFile(file).rfind("%INDEX%CLUB0\r\n%INDEX%VERSION\r\n537264132\r\n", 0), 0u);

    CClub& target = Target();
    // The id is taken before loading, so the check below shows that the load keeps the target's
    // own id rather than the saved one.
    const ClubId id = target.id;
    ASSERT_EQ(LoadClubFile(target, file), EClubFileResult::kOk);
    EXPECT_EQ(target.id, id);
    EXPECT_EQ(target.names[0], "Saved");
    // The partner is copied as saved, even though club 5 is now the target itself.
    EXPECT_EQ(target.partner, MakeClubId(kCountry, 5));
    EXPECT_EQ(target.rivals[0], MakeClubId(kCountry, 3));
    EXPECT_EQ(target.stadium, 4u);
    EXPECT_EQ(target.kit.clubKitId, 3u);
    EXPECT_EQ(Surnames(target), (std::vector<std::string>{"Person21", "Person22", "Person23"}));
    // The ids were taken by the source's persons: the copies have new ones, remembered.
    for (PersonId id : target.squad.Ids()) {
        EXPECT_FALSE(source.HasPerson(id));
    }
    EXPECT_EQ(world.IdRemap().size(), 3u);
    EXPECT_EQ(world.FindPerson(30), nullptr);  // the former squad is gone with the club's old data
    EXPECT_EQ(Surnames(source), (std::vector<std::string>{"Person21", "Person22", "Person23"}));
    // The consistency pass ran: country 14 without the extra value 13 does not play the IT cup.
    EXPECT_NE(target.flags & CClub::kFlagNoItCup, 0);
}

// Every case is fed as text through LoadClubText. Besides the expected result, the target's
// written record, the world's person count and the squad must all equal what they were before the
// load.
TEST_F(ClubFile, FilesThatAreDamagedOrOfAnotherKindLeaveTheClubUnchanged) {
    const std::string good = WrittenText([&](CKLFile& f) { return Source().WriteText(f, 0); });
    struct Case {
        const char* what;
        std::string bytes;
        EClubFileResult result;
    };
    const Case cases[] = {
        {"no end marker", good.substr(0, good.rfind("%INDEXEND%CLUB0")), EClubFileResult::kDamaged},
        {"cut inside a person", good.substr(0, good.find("%INDEXEND%PLAYER")),
         EClubFileResult::kDamaged},
        {"a club of a country file", Lines({"%INDEX%CLUB7", "%INDEXEND%CLUB7"}),
         EClubFileResult::kNotAClubFile},
        {"a country file", Lines({"%INDEX%COUNTRY", "1", "%INDEXEND%COUNTRY"}),
         EClubFileResult::kNotAClubFile},
        {"empty", "", EClubFileResult::kNotAClubFile},
        {"binary garbage", std::string("\x10\xFB\0\0\x01%INDEX%", 12),
         EClubFileResult::kNotAClubFile},
    };
    CClub& target = Target();
    // The target's record as written before any load is the reference that each case is compared
    // against.
    const std::string before = WrittenText([&](CKLFile& f) { return target.WriteText(f, 0); });
    const size_t persons = world.PersonCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(LoadClubText(target, c.bytes), c.result);
        EXPECT_EQ(WrittenText([&](CKLFile& f) { return target.WriteText(f, 0); }), before);
        EXPECT_EQ(world.PersonCount(), persons);
        EXPECT_EQ(Surnames(target), (std::vector<std::string>{"Former"}));
    }
}

// Neither failure touches the target: its name is still the one Target gave it.
TEST_F(ClubFile, MissingAndUnwritableFilesAreReported) {
    CClub& target = Target();
    EXPECT_EQ(LoadClubFile(target, dir / "missing.clb"), EClubFileResult::kCannotOpen);
    EXPECT_EQ(SaveClubFile(target, dir / "no-such-folder" / "x.clb"),
              EClubFileResult::kCannotWrite);
    EXPECT_EQ(target.names[0], "Target");
}

}  // namespace
}  // namespace kadrex
