// The comparison of two worlds: records matched by identity, each change named with the field
// the views show and its old and new value, the three output forms.
#include "admin/databasediff.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "support/completeworld.h"
#include "world/staff.h"
#include "world/world.h"

namespace kadrex {
namespace {

using test::kHomeCountry;
using test::kOtherCountry;
using ::testing::HasSubstr;

// Dereferences FindClub directly, so only clubs that the complete world holds may be named.
CClub& Club(CWorld& world, int country, uint16_t local) {
    return *world.Country(country).FindClub(MakeClubId(country, local));
}
// index is a position in the club's squad list, which holds both players and staff.
CPlayer& Player(CWorld& world, int country, uint16_t local, size_t index) {
    return *world.FindPerson(Club(world, country, local).squad[index]);
}

// The text form is used in failure messages, so a failing case shows the whole diff.
std::string Describe(const SDiffResult& result) {
    return DiffAsText(result);
}

// Two separately built worlds compare equal. Then the text form is empty and the JSON "equal" flag
// is true.
TEST(DatabaseDiff, IdenticalCopiesCompareEqual) {
    const auto a = test::MakeCompleteWorld();
    const auto b = test::MakeCompleteWorld();
    const SDiffResult result = CompareWorlds(*a, *b);
    EXPECT_TRUE(result.Equal()) << Describe(result);
    EXPECT_EQ(DiffAsText(result), "");
    EXPECT_EQ(nlohmann::json::parse(DiffAsJson(result))["equal"], true);
}

struct SFieldCase {
    const char* what;
    std::function<void(CWorld&)> edit;
    // Only a substring is compared, because labels also carry ids and names that differ per
    // record.
    const char* record;  // a part of the record's label
    const char* field;
    const char* oldValue;
    const char* newValue;
};

// Each case changes one field and expects exactly one kChanged entry, with the French field label
// and the old and new values as text. For example, latitude -(48 * 65536 + 7) prints "-48 7":
// degrees above the low 16 bits and minutes in them, with the sign in front. The favourite club
// with kSecondTeamBit prints "45 3 R", and dates print as YYYY-MM-DD.
TEST(DatabaseDiff, OneChangedFieldOfEachKindOfRecordIsFoundWithItsNameAndValues) {
    const SFieldCase cases[] = {
        {"player salary", [](CWorld& w) { Player(w, 14, 2, 1).baseSalary = 125000; }, "Joueur",
         "Salaire de base", "0", "125000"},
        {"player nationality", [](CWorld& w) { Player(w, 14, 1, 0).nationality = 45; },
         "Jean Verein 1 1", "Pays d'origine", "14", "45"},
        {"player birth date",
         [](CWorld& w) { Player(w, 45, 1, 0).birthDate = DayNumber(1990, 2, 28); }, "Jean Real 1",
         "Date de naissance", "1980-01-01", "1990-02-28"},
        {"player attribute", [](CWorld& w) { Player(w, 14, 3, 2).attributes[35] = 77; }, "Joueur",
         "Centres (gardien)", "40", "77"},
        {"player trait", [](CWorld& w) { Player(w, 14, 3, 2).SetTrait(4); }, "Joueur", "Fair-play",
         "0", "1"},
        {"player favourite club",
         [](CWorld& w) { Player(w, 14, 4, 0).favouriteClub = MakeClubId(45, 3) | kSecondTeamBit; },
         "Joueur", "Club préféré", "", "45 3 R"},
        {"player comment", [](CWorld& w) { Player(w, 14, 4, 0).comment = "un\r\ndeux"; }, "Joueur",
         "Commentaires", "", "un\r\ndeux"},
        {"staff ability", [](CWorld& w) { Player(w, 14, 5, 3).staffAbilities[2] = 9; }, "Personnel",
         "Qualités de négociateur", "0", "9"},
        {"additional manager",
         [](CWorld& w) { w.Country(14).additionalManagers.begin()->second->experience = 3; },
         "Otto Frei", "Expérience", "0", "3"},
        {"player without a club", [](CWorld& w) { w.FindPerson(w.clubless[1])->surname = "Fest"; },
         "Ohne Fest", "Nom", "Frei", "Fest"},
        {"club city", [](CWorld& w) { Club(w, 14, 2).cities[2] = "Neustadt"; }, "Club 14 2",
         "Ville (français)", "", "Neustadt"},
        {"club capital", [](CWorld& w) { Club(w, 45, 1).initialCapital = 3000000; }, "Club 45 1",
         "Capital initial", "0", "3000000"},
        {"club position", [](CWorld& w) { Club(w, 14, 6).latitude = -(48 * 65536 + 7); },
         "Club 14 6", "Latitude", "0 0", "-48 7"},
        {"club record",
         [](CWorld& w) { Club(w, 14, 6).records[kRecordAttendance].opponent = "FC Nord"; },
         "Club 14 6", "Affluence record : contre", "", "FC Nord"},
        {"national team",
         [](CWorld& w) { Club(w, 14, kNationalTeamLocal).stadiumCapacity = 60000; },
         "Club 14 65535", "Capacité du stade", "0", "60000"},
        {"country", [](CWorld& w) { w.Country(14).associationName = "DFV"; }, "Pays 14",
         "Nom de l'Association", "DFB", "DFV"},
        {"national coach", [](CWorld& w) { w.Country(14).nationalCoach.surname = "Bundestrainer"; },
         "Pays 14", "Sélectionneur : nom", "Trainer", "Bundestrainer"},
        {"referee", [](CWorld& w) { w.Country(14).referees.at(2).particularity = 5; }, "Arbitre 2",
         "Particularités", "2", "5"},
        {"stadium", [](CWorld& w) { w.Country(14).stadiums.at(3).stands[2].seats = 900; },
         "Stade 3", "Tribune Nord : Sièges", "0", "900"},
        {"junior", [](CWorld& w) { w.Country(14).playerPool[2].aptitude = 12; }, "Junior 3",
         "Aptitude", "0", "12"},
    };
    // The reference world is built once and only read.
    const auto before = test::MakeCompleteWorld();
    for (const SFieldCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world per case keeps each edit from showing up in later cases.
        const auto after = test::MakeCompleteWorld();
        c.edit(*after);
        const SDiffResult result = CompareWorlds(*before, *after);
        ASSERT_EQ(result.entries.size(), 1u) << Describe(result);
        const SDiffEntry& e = result.entries[0];
        EXPECT_EQ(e.change, EDiffChange::kChanged);
        EXPECT_THAT(e.record, HasSubstr(c.record));
        EXPECT_EQ(e.field, c.field);
        EXPECT_EQ(e.oldValue, c.oldValue);
        EXPECT_EQ(e.newValue, c.newValue);
    }
}

// The expected order is the removed club followed by its people, then the added club followed by
// its people. Every entry carries the country of the club concerned.
TEST(DatabaseDiff, AnAddedAndARemovedClubWithTheirPeople) {
    const auto before = test::MakeCompleteWorld();
    const auto after = test::MakeCompleteWorld();
    test::AddClub(*after, kOtherCountry, "Nuevo", 1);
    after->Country(kOtherCountry).DeleteClub(MakeClubId(kOtherCountry, 2));
    const SDiffResult result = CompareWorlds(*before, *after);

    std::vector<std::string> lines;
    for (const SDiffEntry& e : result.entries) {
        lines.push_back(std::string(ChangeName(e.change)) + ' ' + e.record);
        EXPECT_EQ(e.country, kOtherCountry);
    }
    // The deleted club's people stay in the registry but in no squad: gone from the lists.
    EXPECT_THAT(lines, ::testing::ElementsAre(
                           "supprimé Club 45 2 Betis", "supprimé Joueur 52 Jean Betis 1",
                           "supprimé Joueur 53 Jean Betis 2",
                           "supprimé Personnel 54 Paul Coach Betis", "ajouté Club 45 4 Nuevo",
                           "ajouté Joueur 60 Jean Nuevo 1", "ajouté Personnel 61 Paul Coach Nuevo"))
        << Describe(result);
}

// Persons are matched by id first. A person whose id changed is matched by name and birth date and
// gives one "ID" entry. A move between clubs gives one "Club" entry, counted under the new
// country.
TEST(DatabaseDiff, PersonsAreMatchedByIdThenByNameAndBirthDate) {
    const auto before = test::MakeCompleteWorld();
    const auto after = test::MakeCompleteWorld();
    // A player moved to another club keeps his id: one change of his club.
    CClub& from = Club(*after, 14, 1);
    CClub& to = Club(*after, 45, 3);
    const PersonId moved = from.squad[1];
    from.RemovePerson(moved);
    to.AddPerson(moved);
    // A player given a new id by a load is found by his name and birth date.
    CClub& club = Club(*after, 14, 7);
    const PersonId old = club.squad[0];
    // The copy is taken before DeletePerson, because the record leaves the registry.
    CPlayer copy = *after->FindPerson(old);
    after->DeletePerson(old);
    club.RemovePerson(old);
    // The copy gets the new id before it is assigned over the new record, so that record keeps id
    // 900.
    copy.id = 900;
    *after->CreatePerson(900, false, 0, 14) = copy;
    club.AddPerson(900);

    const SDiffResult result = CompareWorlds(*before, *after);
    ASSERT_EQ(result.entries.size(), 2u) << Describe(result);
    EXPECT_EQ(result.entries[0].field, "ID");
    EXPECT_EQ(result.entries[0].oldValue, std::to_string(old));
    EXPECT_EQ(result.entries[0].newValue, "900");
    EXPECT_EQ(result.entries[1].field, "Club");
    EXPECT_EQ(result.entries[1].oldValue, "14 1");
    EXPECT_EQ(result.entries[1].newValue, "45 3");
    EXPECT_EQ(result.entries[1].country, 45);
}

// Passing a country keeps only that country's entries; here only the caps change in 45 remains.
TEST(DatabaseDiff, OneCountryAndTheThreeOutputForms) {
    const auto before = test::MakeCompleteWorld();
    const auto after = test::MakeCompleteWorld();
    Player(*after, 14, 2, 0).surname = "Tab\there";
    Player(*after, 45, 1, 0).caps = 4;
    EXPECT_EQ(CompareWorlds(*before, *after).entries.size(), 2u);
    const SDiffResult spain = CompareWorlds(*before, *after, kOtherCountry);
    ASSERT_EQ(spain.entries.size(), 1u);
    EXPECT_EQ(spain.entries[0].field, "Sélections");

    const SDiffResult both = CompareWorlds(*before, *after);
    const std::string text = DiffAsText(both);
    // Text groups entries by country, then club, and indents each level by two spaces.
    EXPECT_THAT(text, HasSubstr("Deutschland (14)\n  Verein 2 (14 2)\n    modifié Joueur"));
    // The text and TSV forms write a tab in a value as a backslash and t, while JSON holds the raw
    // tab.
    EXPECT_THAT(text, HasSubstr(" : Nom : Verein 2 1 -> Tab\\there\n"));
    const std::string tsv = DiffAsTsv(both);
    EXPECT_THAT(tsv, ::testing::StartsWith("Pays\tClub\tEnregistrement\tChangement\tChamp\t"
                                           "Ancienne valeur\tNouvelle valeur\n14\t14 2\t"));
    EXPECT_THAT(tsv, HasSubstr("\tmodifié\tNom\tVerein 2 1\tTab\\there\n"));
    const nlohmann::json json = nlohmann::json::parse(DiffAsJson(both));
    EXPECT_EQ(json["equal"], false);
    ASSERT_EQ(json["differences"].size(), 2u);
    EXPECT_EQ(json["differences"][0]["club"], "14 2");
    EXPECT_EQ(json["differences"][0]["new"], "Tab\there");
    // JSON names the change in English ("changed"), while text and TSV use the French ChangeName
    // ("modifié").
    EXPECT_EQ(json["differences"][1]["change"], "changed");
    EXPECT_EQ(json["differences"][1]["country"], 45);
}

}  // namespace
}  // namespace kadrex
