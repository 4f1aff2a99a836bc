// Languages as name groups: a language beyond the name pool's 128 groups (a damaged record) is
// repaired on load, and the binary writers never leave a name without a table.
#include "world/namegroups.h"

#include <gtest/gtest.h>

#include <memory>

#include "persistence/memstream.h"
#include "persistence/namepool.h"
#include "world/player.h"
#include "world/playerio.h"
#include "world/recordtestutil.h"
#include "world/world.h"

namespace kadrex {
namespace {

TEST(NameGroups, ALanguageBeyondTheGroupsFallsBackToTheNationality) {
    CWorld world({CountryListEntry{}, CountryListEntry{}, CountryListEntry{}});
    world.Country(3).languages = {33, 20, 0, 0};
    world.Country(2).languages = {200, 0, 0, 0};
    struct Case {
        uint8_t motherTongue;
        int nationality;
        uint8_t group;
    };
    const Case cases[] = {
        {5, 3, 5},                   // the mother tongue
        {0, 3, 33},                  // none: the nationality's default language
        {200, 3, 33},                // beyond the groups: the same
        {127, 3, 127}, {128, 2, 0},  // the nationality's language is no group either
        {0, 0, 0},                   // no nationality
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameGroupOf(&world, c.motherTongue, c.nationality), c.group)
            << int{c.motherTongue} << " " << c.nationality;
    }
    EXPECT_EQ(CountryNameGroup(world.Country(2)), 0);
    EXPECT_EQ(CountryNameGroup(world.Country(3)), 33);
}

TEST(NameGroups, LoadRepairsLanguagesOfCountriesAndPersons) {
    CountryListEntry listed;
    listed.n2 = 33;
    CWorld world({CountryListEntry{}, CountryListEntry{}, listed});
    struct CountryCase {
        std::array<uint8_t, 4> languages;
        std::array<uint8_t, 4> repaired;
    };
    const CountryCase countries[] = {
        {{33, 20, 0, 0}, {33, 20, 0, 0}},
        {{200, 20, 0, 0}, {33, 20, 0, 0}},   // the country list's default language
        {{33, 255, 128, 7}, {33, 0, 0, 7}},  // further ones: none
    };
    for (const CountryCase& c : countries) {
        world.Country(3).languages = c.languages;
        RepairCountryLanguages(world.Country(3));
        EXPECT_EQ(world.Country(3).languages, c.repaired);
    }
    // Without a country list entry the default language becomes 0.
    world.Country(1).languages = {150, 0, 0, 0};
    RepairCountryLanguages(world.Country(1));
    EXPECT_EQ(world.Country(1).languages[0], 0);

    world.Country(3).languages = {33, 20, 0, 0};
    struct PersonCase {
        std::array<uint8_t, 4> languages;
        std::array<uint8_t, 4> repaired;
    };
    const PersonCase persons[] = {
        {{5, 33, 0, 0}, {5, 33, 0, 0}},
        {{200, 5, 0, 0}, {33, 5, 0, 0}},  // the nationality's default language
        {{5, 200, 0, 0}, {5, 33, 0, 0}},
        {{33, 200, 0, 0}, {33, 0, 0, 0}},  // it stands there already
    };
    for (const PersonCase& c : persons) {
        CPlayer* person = world.CreatePerson(world.NewPersonId(), false, 0, 3);
        person->languages = c.languages;
        RepairPlayer(*person, 3);
        EXPECT_EQ(person->languages, c.repaired);
    }
}

TEST(NameGroups, TheBinaryRecordNeverWritesANameAsIndexZero) {
    CWorld world;
    world.Country(3).languages = {200, 0, 0, 0};  // not repaired: written as it stands
    CPlayer* person = world.CreatePerson(1, false, 0, 3);
    person->languages = {0, 0, 0, 0};
    person->firstName = "Aram";
    person->surname = "Petrosyan";
    CNamePool names;
    const testing::Bytes bytes =
        testing::TwoPass([&](CMemStream& s) { WritePlayerBinary(s, names, *person, 0); });
    ASSERT_GE(bytes.size(), 5u);
    EXPECT_EQ(bytes[0], 0);             // name group 0 rather than 200
    EXPECT_NE(bytes[1] | bytes[2], 0);  // the first name has an index
    EXPECT_NE(bytes[3] | bytes[4], 0);  // and the surname
    EXPECT_EQ(names.Table(0, 1).Name(1), "Aram");
}

}  // namespace
}  // namespace kadrex
