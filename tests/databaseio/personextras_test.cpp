// The person extras file: the values of persons that the game's records have no place for go
// into a file of the database folder of their own, come back on load to the persons its keys
// name, and never to anybody else.
#include "databaseio/personextras.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "base/progress.h"
#include "base/userinterface.h"
#include "databaseio/database.h"
#include "support/completeworld.h"
#include "support/tempdir.h"
#include "world/repairlog.h"
#include "world/staff.h"
#include "world/world.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using test::kHomeCountry;
using test::kOtherCountry;
using test::ReadFile;
using test::TempDir;

// Save writes into world.folder, so the folder is created and assigned first. Only the status of
// the result is returned, which callers compare with ESaveStatus::kSaved.
ESaveStatus SaveTo(CWorld& world, const fs::path& folder) {
    fs::create_directories(folder);
    world.folder = folder;
    CNullProgress progress;
    return Save(world, progress).status;
}

// Each load starts from an empty world with a fixed random source, so a value the load draws comes
// out the same in every load. A null log leaves the load's repairs unrecorded.
std::unique_ptr<CWorld> LoadFrom(const fs::path& folder, CRepairLog* log = nullptr) {
    auto world = std::make_unique<CWorld>();
    world->SetRandomSource(std::make_unique<CFixedRandomSource>(7));
    Load(*world, folder, log);
    return world;
}

// Files are keyed by file name only, so the map lists them sorted by name. Only the folder's top
// level is read.
std::map<std::string, std::string> FolderFiles(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] = ReadFile(entry.path());
    }
    return files;
}

// The names of the files that differ between two folders' files (or that only one has).
std::vector<std::string> Differing(const std::map<std::string, std::string>& a,
                                   const std::map<std::string, std::string>& b) {
    // First come the names of `a` whose bytes differ in `b` or that `b` lacks, then the names only
    // `b` has. For example, a = {x:1, y:2} and b = {x:1, z:3} give {y, z}. An empty result means
    // the folders match file for file.
    std::vector<std::string> names;
    for (const auto& [name, bytes] : a) {
        const auto other = b.find(name);
        if (other == b.end() || other->second != bytes) {
            names.push_back(name);
        }
    }
    for (const auto& [name, bytes] : b) {
        if (!a.contains(name)) {
            names.push_back(name);
        }
    }
    return names;
}

// The persons of the complete world that get extra values: the manager and a player of the
// first club, the additional manager and the second player without a club.
struct SPersons {
    CPlayer* manager = nullptr;
    CPlayer* player = nullptr;
    CPlayer* additional = nullptr;
    CPlayer* clubless = nullptr;
};

// Every staff member in the first club's squad is assigned to manager and every other person to
// player, so the last of each kind in squad order wins. A kind the squad lacks leaves its field
// null.
SPersons PersonsOf(CWorld& world) {
    SPersons persons;
    const CClub& club = *world.Country(kHomeCountry).Clubs().begin()->second;
    for (size_t i = 0; i < club.squad.Count(); ++i) {
        CPlayer* person = club.PersonAt(i);
        (person->IsStaff() ? persons.manager : persons.player) = person;
    }
    // The first additional manager of the home country is taken, and below it the second id in the
    // clubless list.
    persons.additional = world.Country(kHomeCountry).additionalManagers.begin()->second.get();
    persons.clubless = world.FindPerson(world.clubless[1]);
    return persons;
}

TEST(PersonExtras, ValuesTheGameRecordsCannotHoldSurviveSaveAndLoad) {
    TempDir dir;
    // A world as a load leaves it (the built one still has values the load repairs).
    auto built = test::MakeCompleteWorld();
    ASSERT_EQ(SaveTo(*built, dir / "a"), ESaveStatus::kSaved);
    // The extra values are set on a loaded world rather than the built one, so the save, load and
    // save below start from a state the load has nothing left to repair in.
    auto world = LoadFrom(dir / "a");
    SPersons set = PersonsOf(*world);
    // The manager carries most values, including a club id with the second-team bit and a comment
    // with CR LF and non-ASCII bytes. The other three persons check that entries for an additional
    // manager and a clubless player find their persons as well as a club player's does.
    set.manager->favouriteClub = MakeClubId(kOtherCountry, 3);
    set.manager->neverSignsFor = MakeClubId(kHomeCountry, 4) | kSecondTeamBit;
    set.manager->favouritePlayerClub = MakeClubId(kHomeCountry, 2);
    set.manager->favouritePlayer =
        world->Country(kHomeCountry).Clubs().at(MakeClubId(kHomeCountry, 2))->squad[0];
    set.manager->specialBonus = 4;
    set.manager->leagueExperience = 6;
    set.manager->internationalExperience = 4;
    set.manager->statusFlags = CPlayer::kStatusStaffView;
    set.manager->team = 1;
    set.manager->comment = "Premi\xE8re ligne\r\ndeuxi\xE8me";
    set.player->neverSignsFor = MakeClubId(kOtherCountry, 1);
    set.player->favouriteCountry = 45;
    set.additional->neverSignsFor = MakeClubId(kHomeCountry, kNationalTeamLocal);
    set.additional->favouriteCountry = 206;
    set.clubless->neverSignsFor = MakeClubId(kHomeCountry, 12);
    set.clubless->favouriteCountry = 1;

    ASSERT_EQ(SaveTo(*world, dir / "a"), ESaveStatus::kSaved);
    // The manager's key is written as a place word followed by numbers and the forename and
    // surname, each on its own CR LF line.
    const std::string text = ReadFile(dir / "a" / kPersonExtrasFileName);
    EXPECT_TRUE(text.starts_with("; Kadrex")) << text;
    EXPECT_NE(text.find("%INDEX%PERSON\r\nMANAGER\r\n14\r\n1\r\n0\r\nOtto\r\nFrei\r\n"),
              std::string::npos);

    // An empty repair log shows the loaded extras fit their persons without a change. The streamed
    // message, and with it front(), is evaluated only when the expectation fails.
    CRepairLog log;
    auto loaded = LoadFrom(dir / "a", &log);
    EXPECT_TRUE(log.changes.empty()) << FormatLoadChange(log.changes.front());
    SPersons got = PersonsOf(*loaded);
    for (const auto& [a, b] : {std::pair{set.manager, got.manager},
                               {set.player, got.player},
                               {set.additional, got.additional},
                               {set.clubless, got.clubless}}) {
        // The trace names the surname, so a failing field shows which of the four persons it
        // belongs to.
        SCOPED_TRACE(b->surname.str());
        EXPECT_EQ(b->neverSignsFor, a->neverSignsFor);
        EXPECT_EQ(b->favouriteCountry, a->favouriteCountry);
        EXPECT_EQ(b->favouriteClub, a->favouriteClub);
        EXPECT_EQ(b->favouritePlayerClub, a->favouritePlayerClub);
        EXPECT_EQ(b->favouritePlayer, a->favouritePlayer);
        EXPECT_EQ(b->specialBonus, a->specialBonus);
        EXPECT_EQ(b->leagueExperience, a->leagueExperience);
        EXPECT_EQ(b->internationalExperience, a->internationalExperience);
        EXPECT_EQ(b->statusFlags, a->statusFlags);
        EXPECT_EQ(b->team, a->team);
        EXPECT_EQ(b->comment, a->comment);
    }
    // The loaded world saved again must give folder b exactly the files of folder a, the extras
    // file included, so load then save is byte for byte a round trip.
    ASSERT_EQ(SaveTo(*loaded, dir / "b"), ESaveStatus::kSaved);
    EXPECT_EQ(Differing(FolderFiles(dir / "a"), FolderFiles(dir / "b")),
              std::vector<std::string>{});
}

TEST(PersonExtras, AWorldWithoutExtraValuesHasNoFileAndLeavesNoOldOne) {
    TempDir dir;
    auto world = test::MakeCompleteWorld();
    ASSERT_EQ(SaveTo(*world, dir.Path()), ESaveStatus::kSaved);
    EXPECT_FALSE(fs::exists(dir / kPersonExtrasFileName));
    // The complete world without extras saves to exactly this many files. The same count appears
    // in the master build test's save comparison.
    EXPECT_EQ(FolderFiles(dir.Path()).size(), 208u);

    // A file left from an earlier save would give its values back on the next load.
    PersonsOf(*world).player->favouriteCountry = 45;
    // Setting one value makes the save write the file. Clearing it again must make the next save
    // remove the file; otherwise the following load would give 45 back.
    ASSERT_EQ(SaveTo(*world, dir.Path()), ESaveStatus::kSaved);
    ASSERT_TRUE(fs::exists(dir / kPersonExtrasFileName));
    PersonsOf(*world).player->favouriteCountry = 0;
    ASSERT_EQ(SaveTo(*world, dir.Path()), ESaveStatus::kSaved);
    EXPECT_FALSE(fs::exists(dir / kPersonExtrasFileName));
    // The temporary world from LoadFrom lives until the end of this full expression, so the
    // pointer read from it stays valid for the comparison.
    EXPECT_EQ(PersonsOf(*LoadFrom(dir.Path())).player->favouriteCountry, 0);
}

// An entry is given only to the person its key names, and only when the names agree.
TEST(PersonExtras, AnEntryThatDoesNotFitItsPersonIsDropped) {
    // The world is saved once, and each case below copies that folder into a fresh directory, so
    // one case's extras file never reaches another case's load.
    TempDir saved;
    auto world = test::MakeCompleteWorld();
    ASSERT_EQ(SaveTo(*world, saved.Path()), ESaveStatus::kSaved);
    const CPlayer& player = *PersonsOf(*world).player;
    const std::string id = std::to_string(player.id);
    // The key's names are the forename "Jean" and the player's surname, which the first case must
    // match.
    const std::string names = "Jean\r\n" + player.surname.str();

    struct Case {
        const char* what;
        std::string key;
        bool applies;
    };
    // The first key names the player exactly. Each other key changes one part, such as the
    // surname, club, id, country or place word, or names a person the fixture lacks.
    const Case cases[] = {
        {"the person", "CLUB\r\n14\r\n1\r\n" + id + "\r\n" + names, true},
        {"another surname", "CLUB\r\n14\r\n1\r\n" + id + "\r\nJean\r\nSomebody", false},
        {"another club", "CLUB\r\n14\r\n2\r\n" + id + "\r\n" + names, false},
        {"no such id", "CLUB\r\n14\r\n1\r\n999\r\n" + names, false},
        {"no such club", "CLUB\r\n14\r\n40\r\n" + id + "\r\n" + names, false},
        {"no country", "CLUB\r\n0\r\n1\r\n" + id + "\r\n" + names, false},
        {"unknown place", "TEAM\r\n14\r\n1\r\n" + id + "\r\n" + names, false},
        {"no such manager", "MANAGER\r\n14\r\n2\r\n0\r\nOtto\r\nFrei", false},
        {"no such player without a club", "WITHOUT\r\n0\r\n3\r\n0\r\nOhne\r\nFrei", false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        fs::copy(saved.Path(), dir.Path(), fs::copy_options::recursive);
        // The value lines after the key end with 21, and the checks below look for 21 as a
        // favourite country.
        test::WriteFile(dir / kPersonExtrasFileName,
                        "%INDEX%PERSON_EXTRAS\r\n1\r\n%INDEX%PERSON\r\n" + c.key +
                            "\r\n0\r\n0\r\n21\r\n%INDEXEND%PERSON\r\n%INDEXEND%PERSON_EXTRAS\r\n");
        auto loaded = LoadFrom(dir.Path());
        int given = 0;
        // Every person with 21 is counted, so an entry given to a wrong person fails as surely as
        // a missing one. Additional managers are walked on their own as well.
        for (const auto& [personId, person] : loaded->Persons()) {
            given += person->favouriteCountry == 21 ? 1 : 0;
        }
        for (const auto& [personId, person] : loaded->Country(kHomeCountry).additionalManagers) {
            given += person->favouriteCountry == 21 ? 1 : 0;
        }
        EXPECT_EQ(given, c.applies ? 1 : 0) << c.what;
        // Beyond the count, the value must reach exactly the player the key names, and no one
        // else.
        EXPECT_EQ(loaded->FindPerson(player.id)->favouriteCountry, c.applies ? 21 : 0) << c.what;
    }
}

// The entry count is the file's word, not the truth: a count far beyond the entries that
// follow reads the entries there are, and takes no room for the rest.
TEST(PersonExtras, ACountBeyondTheEntriesReadsTheEntriesThereAre) {
    TempDir dir;
    const std::string entry =
        "%INDEX%PERSON\r\nCLUB\r\n14\r\n1\r\n5\r\nJean\r\nDupont\r\n0\r\n0\r\n21\r\n"
        "%INDEXEND%PERSON\r\n";
    // Each count is followed by the same two entries. The largest 32-bit signed value and 3 both
    // exceed the two entries present, and -5 is negative.
    for (const char* count : {"2147483647", "-5", "3"}) {
        test::WriteFile(dir / kPersonExtrasFileName, "%INDEX%PERSON_EXTRAS\r\n" +
                                                         std::string(count) + "\r\n" + entry +
                                                         entry + "%INDEXEND%PERSON_EXTRAS\r\n");
        const std::vector<SPersonExtras> entries = ReadPersonExtras(dir.Path());
        // A negative count yields no entries. Both counts beyond the two entries yield the two
        // that are there.
        EXPECT_EQ(entries.size(), count[0] == '-' ? 0U : 2U) << count;
    }
}

}  // namespace
}  // namespace kadrex
