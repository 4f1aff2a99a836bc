// What a load changes: a folder written from the record descriptions loads and saves back byte
// for byte with nothing listed; values planted out of range are each listed once, by file,
// record and field; and the comparison pairs records and values as the reader reads them.
#include "databaseio/loadcheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/progress.h"
#include "base/userinterface.h"
#include "databaseio/database.h"
#include "support/tempdir.h"
#include "world/randomsource.h"
#include "world/repairlog.h"
#include "world/world.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;

const fs::path& HandMade() {
    static const fs::path folder = fs::path(KADREX_TEST_DATA_DIR) / "databases" / "hand-made";
    return folder;
}

std::unique_ptr<CWorld> LoadFrom(const fs::path& folder, CRepairLog* log = nullptr) {
    auto world = std::make_unique<CWorld>();
    world->SetRandomSource(std::make_unique<CFixedRandomSource>(7));
    Load(*world, folder, log);
    return world;
}

std::vector<std::string> Formatted(const CRepairLog& log) {
    std::vector<std::string> lines;
    for (const SLoadChange& change : log.changes) {
        lines.push_back(FormatLoadChange(change));
    }
    return lines;
}

// Sets value `index` (counting the value lines of the record itself) of the first record
// `tag` that follows the line `anchor` of `text`; with a sub-record tag, of the `ordinal`-th
// such sub-record of that record.
void Plant(std::string& text, const std::string& anchor, const std::string& tag, size_t index,
           const std::string& value, const std::string& subTag = {}, size_t ordinal = 0) {
    size_t at = text.find("\r\n" + anchor + "\r\n%INDEX%" + tag + "\r\n");
    ASSERT_NE(at, std::string::npos) << anchor;
    at = text.find("%INDEX%" + tag, at) + tag.size() + 9;
    if (!subTag.empty()) {
        for (size_t k = 0; k <= ordinal; ++k) {
            at = text.find("%INDEX%" + subTag + "\r\n", at) + subTag.size() + 9;
        }
    }
    int depth = 0;
    size_t seen = 0;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        const std::string line = text.substr(at, end - at);
        if (line.starts_with("%INDEXEND%")) {
            ASSERT_GT(depth, 0) << "record ends before value " << index;
            --depth;
        } else if (line.starts_with("%INDEX%")) {
            ++depth;
        } else if (depth == 0 && seen++ == index) {
            text.replace(at, line.size(), value);
            return;
        }
        at = end + 2;
    }
    FAIL() << "no value " << index;
}

TEST(LoadCheck, AHandMadeFolderLoadsAndSavesBackByteForByte) {
    CRepairLog log;
    auto world = LoadFrom(HandMade(), &log);
    EXPECT_TRUE(log.changes.empty()) << FormatLoadChange(log.changes.front());

    TempDir dir;
    world->folder = dir.Path();
    CNullProgress progress;
    ASSERT_EQ(Save(*world, progress).status, ESaveStatus::kSaved);
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(HandMade())) {
        ++files;
        EXPECT_TRUE(ReadFile(entry.path()) == ReadFile(dir / entry.path().filename().string()))
            << entry.path().filename();
    }
    EXPECT_EQ(files, 3u);  // Country3.sav, Without.sav, PersonExtras.sav

    // What the folder holds came into the records.
    const CPlayer& travelled = *world->FindPerson(78);
    ASSERT_EQ(travelled.history.size(), 3u);
    EXPECT_EQ(travelled.history[0].club, MakeClubId(3, 2));
    EXPECT_EQ(travelled.history[0].matches, 65535);
    EXPECT_EQ(travelled.history[1].club, MakeClubId(3, kNationalTeamLocal));
    EXPECT_EQ(travelled.history[2].club, MakeClubId(3, 1) | kSecondTeamBit);
    EXPECT_EQ(travelled.history[2].joined, DayNumber(2004, 2, 29));
    EXPECT_EQ(travelled.joinedYear, 2003);
    EXPECT_EQ(world->FindPerson(82)->joinedYear, 2005);
    const CPlayer& counted = *world->FindPerson(84);
    EXPECT_EQ(counted.ContractType(), EContractType::kMatches);
    EXPECT_EQ(counted.matchCount, 10);
    EXPECT_EQ(counted.termClass, 19);
    EXPECT_EQ(world->FindPerson(85)->firstName,
              "\x8E"
              "arko");

    const CPlayer& manager = *world->FindPerson(98);
    EXPECT_EQ(manager.neverSignsFor, MakeClubId(3, 2));
    EXPECT_EQ(manager.favouriteCountry, 14);
    EXPECT_EQ(manager.favouriteClub, MakeClubId(3, 2));
    EXPECT_EQ(manager.favouritePlayerClub, MakeClubId(3, 2));
    EXPECT_EQ(manager.favouritePlayer, 101u);
    EXPECT_EQ(manager.specialBonus, 4);  // qualification
    EXPECT_EQ(manager.leagueExperience, 6);
    EXPECT_EQ(manager.internationalExperience, 4);
    EXPECT_EQ(manager.statusFlags, CPlayer::kStatusStaffView);
    EXPECT_EQ(manager.team, 1);
    EXPECT_EQ(manager.comment, "Aime le jeu offensif\r\nContrat jusqu'en 2007");
    EXPECT_EQ(world->FindPerson(79)->neverSignsFor, MakeClubId(3, 2));
    const CPlayer& additional = *world->Country(3).additionalManagers.begin()->second;
    EXPECT_EQ(additional.neverSignsFor, MakeClubId(3, kNationalTeamLocal));
    EXPECT_EQ(additional.favouriteCountry, 45);
    ASSERT_EQ(world->clubless.size(), 1u);
    const CPlayer& clubless = *world->FindPerson(world->clubless[0]);
    EXPECT_EQ(clubless.neverSignsFor, MakeClubId(3, 1));
    EXPECT_EQ(clubless.favouriteCountry, 21);
}

TEST(LoadCheck, PlantedValuesAreEachListedOnce) {
    TempDir dir;
    fs::copy(HandMade(), dir.Path(), fs::copy_options::recursive);
    std::string country = ReadFile(dir / "Country3.sav");
    // Values of player records by their place among the record's values (first name 0,
    // talent and foot 9, joined year 79, first language 90, favourite player 98).
    Plant(country, "79", "PLAYER", 0, "  Arman  ");
    Plant(country, "80", "PLAYER", 79, "2010");
    Plant(country, "80", "PLAYER", 98, "79");            // read before the duplicate below: stays
    Plant(country, "81", "PLAYER", 9, "69");             // talent 5 (with the junior bit)
    Plant(country, "82", "PLAYER", 1, "13", "DATE", 0);  // birth month 13
    Plant(country, "78", "PLAYER", 3, "196617", "HIST", 0);         // a club that is not there
    Plant(country, "83", "PLAYER", 90, "200");                      // a language beyond the groups
    Plant(country, "101", "PLAYER", 1, "Petrosyan Ter-Grigoryan");  // a surname too long
    // The id of a person of club 2 that a person of club 1 already has.
    const std::string idLine = "\r\n102\r\n%INDEX%PLAYER\r\n";
    ASSERT_NE(country.find(idLine), std::string::npos);
    country.replace(country.find(idLine), idLine.size(), "\r\n79\r\n%INDEX%PLAYER\r\n");
    const std::string languages = "\r\nARM FA\r\n33,20,0,0\r\n";
    ASSERT_NE(country.find(languages), std::string::npos);
    country.replace(country.find(languages), languages.size(), "\r\nARM FA\r\n233,20,0,0\r\n");
    test::WriteFile(dir / "Country3.sav", country);
    // An entry of the extras whose person is not there.
    std::string extras = ReadFile(dir / "PersonExtras.sav");
    extras.replace(extras.find("\r\n\xD6"
                               "d\xF6n\r\n"),
                   7, "\r\nOdon\r\n");
    test::WriteFile(dir / "PersonExtras.sav", extras);

    CRepairLog log;
    auto world = LoadFrom(dir.Path(), &log);
    // The duplicate in club 2 got an id of its own; the reference read before it in club 1
    // still names the person of club 1.
    EXPECT_FALSE(world->Country(3).FindClub(MakeClubId(3, 2))->HasPerson(79));
    EXPECT_EQ(world->FindPerson(80)->favouritePlayer, 79u);
    EXPECT_EQ(world->FindPerson(79)->firstName, "Arman");
    const PersonId givenId = world->IdRemap().at(79);
    const std::string given = std::to_string(givenId);
    const CPlayer& renumbered = *world->FindPerson(givenId);
    const std::string duplicateName = renumbered.firstName.str() + " " + renumbered.surname.str();

    const std::string club1 = "Country3.sav, club 1 (Mazeko City), ";
    const std::string club2 = "Country3.sav, club 2 (Sporting Dizevar), ";
    const std::vector<std::string> expected = {
        club1 + "player Tigran Hakobyan (id 78), history entry 1 club country: 3 \u2192 0",
        club1 + "player Tigran Hakobyan (id 78), history entry 1 club: 196617 \u2192 0",
        club1 + "player Arman Ghazaryan (id 79), first name:   Arman   \u2192 Arman",
        club1 + "player Vahe Avagyan (id 80), joined year: 2010 \u2192 1990",
        club1 + "player Gevorg Vardanyan (id 81), talent and foot: 69 \u2192 67",
        club1 + "player Levon Mkrtchyan (id 82), birth date month: 13 \u2192 1",
        club1 + "player Vahe Simonyan (id 83), language 1: 200 \u2192 0",
        club2 + "player Hovhannes Petrosyan Ter-Grigo (id 101), surname: Petrosyan " +
            "Ter-Grigoryan \u2192 Petrosyan Ter-Grigo",
        club2 + "player " + duplicateName + " (id 79), person id: 79 \u2192 " + given,
        "Country3.sav, languages: 233,20,0,0 \u2192 0,20,0,0",
        "PersonExtras.sav, number of entries: 4 \u2192 3",
        "PersonExtras.sav, entry 4 (WITHOUT 1, Fran\u00E7ois Odon): (record) \u2192 (none)",
    };
    EXPECT_EQ(Formatted(log), expected);
}

// The comparison reads as the reader does (line ends, comments), pairs a record with its own
// when another one is gone, and names records and fields.
TEST(LoadCheck, ComparesRecordsAndValuesAsTheReaderReadsThem) {
    const std::string without =
        "%INDEX%WITHOUT\r\n2\r\n"
        "%INDEX%PLAYER\r\nAnna\r\nBerg\r\n%INDEXEND%PLAYER\r\n"
        "%INDEX%PLAYER\r\nCarl\r\nDahl\r\n%INDEXEND%PLAYER\r\n"
        "%INDEXEND%WITHOUT\r\n";
    struct Case {
        const char* what;
        std::string before;
        std::string after;
        std::vector<std::string> changes;
    };
    std::string lf = without;
    std::erase(lf, '\r');
    std::string commented = without;
    commented.insert(commented.find("Anna"), "; a comment\r\n");
    std::string renamed = without;
    renamed.replace(renamed.find("Carl"), 4, "Karl");
    std::string dropped = without;
    dropped.erase(dropped.find("%INDEX%PLAYER\r\nAnna"), 45);
    dropped.replace(dropped.find("\r\n2\r\n"), 5, "\r\n1\r\n");
    std::string cut = without;
    cut.erase(cut.find("Dahl\r\n"), 6);
    const Case cases[] = {
        {"same", without, without, {}},
        {"line ends", lf, without, {}},
        {"comment", commented, without, {}},
        {"value",
         without,
         renamed,
         {"f, player without a club Karl Dahl, first name: Carl \u2192 Karl"}},
        {"dropped",
         without,
         dropped,
         {"f, number of players: 2 \u2192 1",
          "f, player without a club Anna Berg: (record) \u2192 (none)"}},
        {"missing value",
         cut,
         without,
         {"f, player without a club Carl Dahl, surname: (none) \u2192 Dahl"}},
    };
    for (const Case& c : cases) {
        CRepairLog log;
        CompareSavedText("f", c.before, c.after, log);
        EXPECT_EQ(Formatted(log), c.changes) << c.what;
    }
}

}  // namespace
}  // namespace kadrex
