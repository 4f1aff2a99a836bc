// The squad and transfer operations on a small hand-built world: what each one changes, and
// that a refused one changes nothing.
#include "world/squadoperations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "base/uitexts.h"
#include "competitions/dbleague.h"
#include "support/completeworld.h"
#include "world/club.h"
#include "world/date.h"
#include "world/player.h"
#include "world/staff.h"
#include "world/world.h"

namespace kadrex {
namespace {

constexpr int kHome = 14;
constexpr int kAway = 45;
const ClubRef kClubA = MakeClubId(kHome, 1);
const ClubRef kClubB = MakeClubId(kHome, 2);
const ClubRef kClubC = MakeClubId(kAway, 1);
// Local 40 is never created: country 14 only gets locals 1 and 2.
const ClubRef kMissingClub = MakeClubId(kHome, 40);

// Two clubs of country 14 and one of country 45, all empty, with a current date in 2006.
struct SquadWorld {
    CWorld world;

    SquadWorld() {
        // A fixed random source, so any random choice inside the operations repeats from run to
        // run.
        world.SetRandomSource(std::make_unique<CFixedRandomSource>(5));
        world.currentDate = DayNumber(2006, 7, 1);
        // New staff copy their country's languages: the tests expect 0 and 1 for country 14, and 3
        // first for country 45.
        world.Country(kHome).languages = {0, 1, 0, 0};
        world.Country(kAway).languages = {3, 0, 0, 0};
        // CreateClub hands out locals in order, making kClubA, kClubB and kClubC.
        world.Country(kHome).CreateClub();
        world.Country(kHome).CreateClub();
        world.Country(kAway).CreateClub();
    }

    CClub& Club(ClubRef ref) { return *world.FindClub(ref); }
    CPlayer& Person(PersonId id) { return *world.FindPerson(id); }

    // A person of `kind` in `team`, appended to the club's squad.
    PersonId Add(ClubRef club, uint8_t kind = 0, uint8_t team = 0) {
        // Kind 0 is a player, and the nationality is taken from the club's country; AddPerson
        // appends the id, which is why tests look at the squad's last entry.
        CPlayer* person = world.CreatePerson(world.NewPersonId(), false, kind,
                                             static_cast<uint8_t>(CountryOf(club)));
        person->team = team;
        person->firstName = "Jean";
        person->surname = "Muster";
        EXPECT_TRUE(Club(club).AddPerson(person->id));
        return person->id;
    }
    void Fill(ClubRef club, size_t entries) {
        // Fill only ever adds; a squad already at or above `entries` is left alone.
        while (Club(club).squad.Count() < entries) {
            Add(club);
        }
    }
    // A person in the players-without-club list.
    PersonId AddClubless() {
        CPlayer* person = world.CreatePerson(world.NewPersonId(), false, 0, kHome);
        // The person is in the registry and on the list, but in no squad.
        world.clubless.push_back(person->id);
        return person->id;
    }

    // Every record the operations may touch, as text, to see that a refusal changed nothing.
    std::string Fingerprint() const {
        // The text holds squads in order, partners, additional-manager ids, the clubless list and,
        // per registry person, team, first shirt, both years and previous club; a refusal that
        // changed anything else would go unseen.
        std::string out;
        for (int c = kFirstCountry; c <= kLastCountry; ++c) {
            const CCountry& country = world.Country(c);
            for (const auto& [id, club] : country.Clubs()) {
                out += "club " + std::to_string(id) + ":";
                for (PersonId person : club->squad.Ids()) {
                    out += " " + std::to_string(person);
                }
                out += " partner " + std::to_string(club->partner) + "\n";
            }
            for (const auto& [id, manager] : country.additionalManagers) {
                out += "manager " + std::to_string(id) + "\n";
            }
        }
        out += "clubless:";
        for (PersonId id : world.clubless) {
            out += " " + std::to_string(id);
        }
        out += "\n";
        for (const auto& [id, p] : world.Persons()) {
            out += "person " + std::to_string(id) + " team " + std::to_string(p->team) + " shirt " +
                   std::to_string(p->shirtNumbers[0]) + " joined " + std::to_string(p->joinedYear) +
                   " second " + std::to_string(p->secondYear) + " previous " +
                   std::to_string(p->previousClub) + "\n";
        }
        return out;
    }
};

std::vector<PersonId> Squad(const CClub& club) {
    // A copy in squad order, so tests can check which id an operation appended last.
    return {club.squad.Ids().begin(), club.squad.Ids().end()};
}

TEST(NewPlayer, CreatesAPlayerInTheTeamShownUntilSeventyEntries) {
    struct Case {
        const char* what;
        size_t entries;      // squad entries before
        ClubRef club;        // bit 24: the list shows the second team
        int positionBefore;  // main position of the player selected before; -1: none
        ESquadResult expected;
        uint8_t team;
        uint8_t position;
    };
    // Positions 1 to 17 of the player selected before are copied, 0 and 18 fall back to 1; a new
    // player is taken while the squad has at most 69 entries.
    const Case cases[] = {
        {"first team, position copied", 10, kClubA, 7, ESquadResult::kDone, 0, 7},
        {"second team", 10, kClubA | kSecondTeamBit, 17, ESquadResult::kDone, 1, 17},
        {"no player selected before", 0, kClubC, -1, ESquadResult::kDone, 0, 1},
        {"position 0 becomes G", 3, kClubA, 0, ESquadResult::kDone, 0, 1},
        {"position 18 becomes G", 3, kClubA, 18, ESquadResult::kDone, 0, 1},
        {"69 entries take one more", 69, kClubA, 4, ESquadResult::kDone, 0, 4},
        {"70 entries are refused", 70, kClubA, 4, ESquadResult::kTooManyEntries, 0, 0},
        {"71 entries are refused", 71, kClubA, 4, ESquadResult::kTooManyEntries, 0, 0},
        {"unknown club", 0, kMissingClub, 4, ESquadResult::kNoClub, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SquadWorld w;
        PersonId before = 0;
        if (c.positionBefore >= 0) {
            // The selected player sits in another club; only his main position matters.
            before = w.Add(kClubB);
            w.Person(before).positions[0] = static_cast<uint8_t>(c.positionBefore);
        }
        // An unknown club is never filled, so the refusal is checked on an untouched world.
        if (w.world.FindClub(c.club) != nullptr) {
            w.Fill(c.club, c.entries);
        }
        const std::string unchanged = w.Fingerprint();
        const size_t persons = w.world.PersonCount();

        // NewPlayer takes the club reference with its second-team bit and the id of the player
        // selected before, 0 meaning none.
        const SNewPersonResult result = NewPlayer(w.world, c.club, before);
        EXPECT_EQ(result.result, c.expected);
        if (c.expected != ESquadResult::kDone) {
            EXPECT_EQ(result.person, 0u);
            EXPECT_EQ(w.Fingerprint(), unchanged);
            continue;
        }
        // Ids here run densely from 1, so the new id is the count before plus one.
        EXPECT_EQ(result.person, persons + 1);  // the registry's new id
        const CPlayer& player = w.Person(result.person);
        EXPECT_EQ(player.kind, 0);
        EXPECT_EQ(player.nationality, CountryOf(c.club));
        EXPECT_EQ(player.team, c.team);
        EXPECT_EQ(player.positions[0], c.position);
        // The default names count the registry with the new player in it.
        const std::string number = std::to_string(persons + 2);
        EXPECT_EQ(player.firstName.str(), "Pr\xE9nom " + number);
        EXPECT_EQ(player.surname.str(), "Nom " + number);
        const CClub& club = w.Club(c.club);
        ASSERT_EQ(club.squad.Count(), c.entries + 1);
        EXPECT_EQ(club.squad[c.entries], result.person);
    }
}

TEST(NewStaffMember, AcceptedUntilTheSquadHolds256Entries) {
    struct Case {
        const char* what;
        size_t entries;
        uint8_t kind;
        ESquadResult expected;
    };
    // Staff go past the player limit up to 255 entries; at 256 the squad is full. Kinds 0 and 19
    // lie outside the staff kinds.
    const Case cases[] = {
        {"a squad of 70 takes staff", 70, staffkind::kManager, ESquadResult::kDone},
        {"255 entries take one more", 255, staffkind::kFanClubPresident, ESquadResult::kDone},
        {"256 entries are refused", 256, staffkind::kDoctor, ESquadResult::kSquadFull},
        {"kind 0 is no staff kind", 3, 0, ESquadResult::kBadKind},
        {"kind 19 is no staff kind", 3, 19, ESquadResult::kBadKind},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SquadWorld w;
        w.Fill(kClubA, c.entries);
        const std::string unchanged = w.Fingerprint();
        // At these sizes a new player is already refused, which shows staff being held to their
        // own, higher limit.
        if (c.entries >= kNewPlayerSquadLimit) {
            EXPECT_EQ(NewPlayer(w.world, kClubA, 0).result, ESquadResult::kTooManyEntries);
        }
        // The second team of the list does not matter: staff is in team 0.
        const SNewPersonResult result =
            NewClubStaffMember(w.world, kClubA | kSecondTeamBit, c.kind);
        EXPECT_EQ(result.result, c.expected);
        if (c.expected != ESquadResult::kDone) {
            EXPECT_EQ(w.Fingerprint(), unchanged);
            continue;
        }
        const CPlayer& person = w.Person(result.person);
        EXPECT_EQ(person.kind, c.kind);
        EXPECT_EQ(person.team, 0);
        EXPECT_EQ(person.nationality, kHome);
        // Staff get position 1 and the languages of the club's country, 0 and 1 for country 14.
        EXPECT_EQ(person.positions[0], 1);
        EXPECT_EQ(person.languages[0], 0);
        EXPECT_EQ(person.languages[1], 1);
        EXPECT_EQ(w.Club(kClubA).squad[c.entries], result.person);
        // Counted after the creation, so the count already includes the new person, plus one.
        EXPECT_EQ(person.surname.str(), "Nom " + std::to_string(w.world.PersonCount() + 1));
    }
    SquadWorld w;
    EXPECT_EQ(NewClubStaffMember(w.world, kMissingClub, 1).result, ESquadResult::kNoClub);
}

TEST(NewStaffMember, AdditionalManagersInARowGetTheirOwnIds) {
    SquadWorld w;
    w.Add(kClubA);
    // Country staff go into the country's additional-manager list, not the registry, which is why
    // FindPerson finds nothing below.
    const SNewPersonResult first = NewCountryStaffMember(w.world, kAway, staffkind::kManager);
    const SNewPersonResult second = NewCountryStaffMember(w.world, kHome, staffkind::kPresident);
    ASSERT_EQ(first.result, ESquadResult::kDone);
    ASSERT_EQ(second.result, ESquadResult::kDone);
    // Two creations in a row must not share an id.
    EXPECT_NE(first.person, second.person);
    EXPECT_EQ(w.world.FindPerson(first.person), nullptr);
    const CPlayer& manager = *w.world.Country(kAway).additionalManagers.at(first.person);
    EXPECT_EQ(manager.kind, staffkind::kManager);
    EXPECT_EQ(manager.nationality, kAway);
    EXPECT_EQ(manager.languages[0], 3);
    EXPECT_TRUE(w.world.Country(kHome).additionalManagers.contains(second.person));

    const std::string unchanged = w.Fingerprint();
    // Country 0 and kind 0 are refused without adding anything.
    EXPECT_EQ(NewCountryStaffMember(w.world, 0, 1).result, ESquadResult::kNoCountry);
    EXPECT_EQ(NewCountryStaffMember(w.world, kHome, 0).result, ESquadResult::kBadKind);
    EXPECT_EQ(w.Fingerprint(), unchanged);
}

TEST(AdditionalManagers, AnIdTakenWhereTheManagerGoesIsReplacedByAFreeOne) {
    // A manager's id counts only among its country's managers.
    SquadWorld w;
    const PersonId player = w.Add(kClubA);
    // The manager reuses the id of a registry player; the country's list accepts it, as its ids
    // are kept apart from the registry's.
    auto manager = std::make_unique<CPlayer>(&w.world, player, staffkind::kManager, kHome);
    manager->surname = "Manager";
    w.world.Country(kHome).AddAdditionalManager(std::move(manager));

    PersonId registryId = 0;
    // The registry already holds that id, so the manager enters under a free one, passed back
    // through registryId, while the player keeps his own record.
    ASSERT_EQ(TransferAdditionalManager(w.world, kHome, player, kClubB, &registryId),
              ESquadResult::kDone);
    EXPECT_NE(registryId, player);
    EXPECT_EQ(w.Person(player).kind, 0) << "the registry person keeps his record";
    EXPECT_EQ(w.Person(registryId).surname, "Manager");
    EXPECT_TRUE(w.Club(kClubB).HasPerson(registryId));
    EXPECT_FALSE(w.Club(kClubB).HasPerson(player));

    // Engaged into a country whose manager has his id, he takes another one.
    auto other = std::make_unique<CPlayer>(&w.world, registryId, staffkind::kPresident, kAway);
    other->surname = "Other";
    w.world.Country(kAway).AddAdditionalManager(std::move(other));
    ASSERT_EQ(EngageAdditionalManager(w.world, kAway, kClubB, registryId), ESquadResult::kDone);
    const auto& away = w.world.Country(kAway).additionalManagers;
    ASSERT_EQ(away.size(), 2u);
    EXPECT_EQ(away.at(registryId)->surname, "Other");
    // The moved manager sits under a new key, and its id field equals that key.
    EXPECT_TRUE(std::any_of(away.begin(), away.end(), [&](const auto& entry) {
        return entry.first != registryId && entry.second->surname == "Manager" &&
               entry.second->id == entry.first;
    }));
}

TEST(AdditionalManagers, TransferEngageAndDeleteMoveThePersonBetweenListAndSquad) {
    SquadWorld w;
    w.Add(kClubA);
    const PersonId manager = NewCountryStaffMember(w.world, kHome, staffkind::kManager).person;
    // A joined year of 1999, to see the transfer overwrite it.
    w.world.Country(kHome).additionalManagers.at(manager)->joinedYear = 1999;

    // Into the second team of a club of another country, as a transfer.
    EXPECT_EQ(TransferAdditionalManager(w.world, kHome, manager, kClubC | kSecondTeamBit),
              ESquadResult::kDone);
    EXPECT_FALSE(w.world.Country(kHome).additionalManagers.contains(manager));
    ASSERT_NE(w.world.FindPerson(manager), nullptr);
    EXPECT_TRUE(w.Club(kClubC).HasPerson(manager));
    EXPECT_EQ(w.Person(manager).team, 1);
    EXPECT_EQ(w.Person(manager).joinedYear, kEarliestTransferYear);
    EXPECT_EQ(w.Person(manager).shirtNumbers[0], 0);

    // Back into the list of another country.
    EXPECT_EQ(EngageAdditionalManager(w.world, kAway, kClubC, manager), ESquadResult::kDone);
    EXPECT_EQ(w.world.FindPerson(manager), nullptr);
    EXPECT_FALSE(w.Club(kClubC).HasPerson(manager));
    ASSERT_TRUE(w.world.Country(kAway).additionalManagers.contains(manager));

    // Refusals change nothing.
    const PersonId player = w.Add(kClubB);
    // A scout in club B who is also on the clubless list cannot be engaged, though he is staff.
    const PersonId listed = w.Add(kClubB, staffkind::kScout);
    w.world.clubless.push_back(listed);
    // Club A filled to capacity, for the full-squad refusal.
    w.Fill(kClubA, CSquadList::kCapacity);
    const std::string unchanged = w.Fingerprint();
    EXPECT_EQ(EngageAdditionalManager(w.world, kHome, kClubB, player), ESquadResult::kBadKind);
    EXPECT_EQ(EngageAdditionalManager(w.world, kHome, kClubB, listed), ESquadResult::kNoPerson);
    EXPECT_EQ(EngageAdditionalManager(w.world, kHome, kClubA, manager), ESquadResult::kNoPerson);
    // Country 0 is reported even for a person who would be refused anyway, so the country is
    // checked first.
    EXPECT_EQ(EngageAdditionalManager(w.world, 0, kClubB, listed), ESquadResult::kNoCountry);
    EXPECT_EQ(TransferAdditionalManager(w.world, kAway, manager, kClubA), ESquadResult::kSquadFull);
    EXPECT_EQ(TransferAdditionalManager(w.world, kAway, manager, kMissingClub),
              ESquadResult::kNoDestination);
    // The manager now lives in country 45's list, so country 14 has no such person.
    EXPECT_EQ(TransferAdditionalManager(w.world, kHome, manager, kClubB), ESquadResult::kNoPerson);
    EXPECT_EQ(DeleteAdditionalManager(w.world, kHome, manager).result, ESquadResult::kNoPerson);
    EXPECT_EQ(w.Fingerprint(), unchanged);

    // Deleting hands the manager back as an owned object and empties the list.
    SDeletedPerson deleted = DeleteAdditionalManager(w.world, kAway, manager);
    EXPECT_EQ(deleted.result, ESquadResult::kDone);
    ASSERT_NE(deleted.person, nullptr);
    EXPECT_EQ(deleted.person->id, manager);
    EXPECT_TRUE(w.world.Country(kAway).additionalManagers.empty());
}

TEST(DeleteSquadEntry, DeletesThePersonUnlessItIsAlsoWithoutClub) {
    SquadWorld w;
    const PersonId plain = w.Add(kClubA);
    const PersonId listed = w.Add(kClubA);
    w.world.clubless.push_back(listed);
    const PersonId other = w.Add(kClubB);
    // An entry whose id names no registry person; deleting it still reports kDone and only removes
    // the entry.
    w.Club(kClubA).AddPerson(9999);  // names no person

    // The second-team bit does not hinder finding the club; the person leaves the registry and is
    // handed back.
    SDeletedPerson deleted = DeleteSquadEntry(w.world, kClubA | kSecondTeamBit, plain);
    EXPECT_EQ(deleted.result, ESquadResult::kDone);
    ASSERT_NE(deleted.person, nullptr);
    EXPECT_EQ(deleted.person->id, plain);
    EXPECT_EQ(w.world.FindPerson(plain), nullptr);

    // A person also on the clubless list only leaves the squad: nothing is handed back, and he
    // stays in the registry and on the list.
    deleted = DeleteSquadEntry(w.world, kClubA, listed);
    EXPECT_EQ(deleted.result, ESquadResult::kDone);
    EXPECT_EQ(deleted.person, nullptr);
    EXPECT_NE(w.world.FindPerson(listed), nullptr);
    EXPECT_EQ(w.world.clubless, std::vector<PersonId>{listed});

    EXPECT_EQ(DeleteSquadEntry(w.world, kClubA, 9999).result, ESquadResult::kDone);
    // All three entries of club A are gone.
    EXPECT_EQ(w.Club(kClubA).squad.Count(), 0u);

    const std::string unchanged = w.Fingerprint();
    // other is in club B, not in club A.
    EXPECT_EQ(DeleteSquadEntry(w.world, kClubA, other).result, ESquadResult::kNoPerson);
    EXPECT_EQ(DeleteSquadEntry(w.world, kMissingClub, other).result, ESquadResult::kNoClub);
    EXPECT_EQ(w.Fingerprint(), unchanged);

    // What was handed back goes back in as it was.
    SDeletedPerson again = DeleteSquadEntry(w.world, kClubB, other);
    ASSERT_NE(again.person, nullptr);
    EXPECT_TRUE(w.world.InsertPerson(std::move(again.person)));
    EXPECT_NE(w.world.FindPerson(other), nullptr);
}

TEST(TransferPerson, MovesToTheChosenClubAndTeam) {
    struct Case {
        const char* what;
        uint16_t joined;
        uint8_t team;
        ClubRef destination;
        size_t destinationEntries;
        ESquadResult expected;
        uint16_t joinedAfter;
        uint8_t teamAfter;
    };
    // The joined year 1998 becomes 2003 while 2004 and 2005 stay; the team follows the destination
    // reference's bit whatever it was before, and club A is refused as its own destination with or
    // without the bit.
    const Case cases[] = {
        {"1998 becomes 2003", 1998, 0, kClubB, 0, ESquadResult::kDone, 2003, 0},
        {"2005 stays", 2005, 0, kClubB, 0, ESquadResult::kDone, 2005, 0},
        {"second team gives team 1", 2004, 0, kClubC | kSecondTeamBit, 5, ESquadResult::kDone, 2004,
         1},
        {"first team gives team 0", 2004, 1, kClubC, 0, ESquadResult::kDone, 2004, 0},
        {"own club refused", 1998, 0, kClubA, 0, ESquadResult::kSameClub, 0, 0},
        {"own second team refused", 1998, 0, kClubA | kSecondTeamBit, 0, ESquadResult::kSameClub, 0,
         0},
        {"unknown destination", 1998, 0, kMissingClub, 0, ESquadResult::kNoDestination, 0, 0},
        {"full destination", 1998, 0, kClubB, 256, ESquadResult::kSquadFull, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SquadWorld w;
        w.Add(kClubA);
        // The moving person sits between two others, so the source squad must close the gap and
        // keep two entries.
        const PersonId moving = w.Add(kClubA, 0, c.team);
        w.Add(kClubA);
        w.Person(moving).joinedYear = c.joined;
        // Only the first shirt number is cleared; the second keeps 21.
        w.Person(moving).shirtNumbers = {9, 21};
        if (w.world.FindClub(c.destination) != nullptr) {
            w.Fill(c.destination, c.destinationEntries);
        }
        const std::string unchanged = w.Fingerprint();

        EXPECT_EQ(TransferPerson(w.world, kClubA, moving, c.destination), c.expected);
        if (c.expected != ESquadResult::kDone) {
            EXPECT_EQ(w.Fingerprint(), unchanged);
            continue;
        }
        const CPlayer& person = w.Person(moving);
        EXPECT_EQ(person.joinedYear, c.joinedAfter);
        EXPECT_EQ(person.team, c.teamAfter);
        EXPECT_EQ(person.shirtNumbers[0], 0);
        EXPECT_EQ(person.shirtNumbers[1], 21);
        EXPECT_FALSE(w.Club(kClubA).HasPerson(moving));
        EXPECT_EQ(w.Club(kClubA).squad.Count(), 2u);
        // Transfers append at the end of the destination squad.
        EXPECT_EQ(Squad(w.Club(c.destination)).back(), moving);
    }
    SquadWorld w;
    const PersonId elsewhere = w.Add(kClubB);
    // The source must hold the person; an unknown source is kNoClub, apart from kNoDestination.
    EXPECT_EQ(TransferPerson(w.world, kClubA, elsewhere, kClubC), ESquadResult::kNoPerson);
    EXPECT_EQ(TransferPerson(w.world, kMissingClub, elsewhere, kClubC), ESquadResult::kNoClub);
}

TEST(SignPerson, TakesAPlayerOfAnotherClubAndKeepsItsTeam) {
    struct Case {
        const char* what;
        ClubRef otherClub;
        bool inOtherSquad;
        size_t entries;  // squad entries of the signing club
        ESquadResult expected;
    };
    // The other club's reference may carry the second-team bit and still name club C; the own club
    // is refused even through that bit.
    const Case cases[] = {
        {"from another country", kClubC, true, 4, ESquadResult::kDone},
        {"the other club's second-team reference", kClubC | kSecondTeamBit, true, 0,
         ESquadResult::kDone},
        {"the own club", kClubA | kSecondTeamBit, true, 4, ESquadResult::kSameClub},
        {"unknown club", kMissingClub, true, 4, ESquadResult::kNoDestination},
        {"not in that squad", kClubB, false, 4, ESquadResult::kNoPerson},
        {"full squad", kClubC, true, 256, ESquadResult::kSquadFull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SquadWorld w;
        w.Fill(kClubA, c.entries);
        // The player is in club C's team 1; signing into kClubA without the bit keeps team 1.
        const PersonId player = w.Add(kClubC, 0, 1);
        if (!c.inOtherSquad) {
            // Club B gets a squad, but not this player, so looking for him there fails.
            w.Add(kClubB);
        }
        w.Person(player).joinedYear = 1998;
        w.Person(player).shirtNumbers[0] = 8;
        const std::string unchanged = w.Fingerprint();

        EXPECT_EQ(SignPerson(w.world, kClubA, c.otherClub, player), c.expected);
        if (c.expected != ESquadResult::kDone) {
            EXPECT_EQ(w.Fingerprint(), unchanged);
            continue;
        }
        EXPECT_EQ(Squad(w.Club(kClubA)).back(), player);
        EXPECT_FALSE(w.Club(kClubC).HasPerson(player));
        EXPECT_EQ(w.Person(player).team, 1);
        // As with a transfer, 1998 is raised to 2003 and the first shirt is cleared.
        EXPECT_EQ(w.Person(player).joinedYear, 2003);
        EXPECT_EQ(w.Person(player).shirtNumbers[0], 0);
    }
}

TEST(MoveToOtherTeam, FlipsTheTeamByte) {
    SquadWorld w;
    const PersonId first = w.Add(kClubA, 0, 0);
    const PersonId second = w.Add(kClubA, 0, 1);
    // The team flips from the person's own team byte; second's reference carries the bit and he
    // still goes to team 0.
    EXPECT_EQ(MoveToOtherTeam(w.world, kClubA, first), ESquadResult::kDone);
    EXPECT_EQ(MoveToOtherTeam(w.world, kClubA | kSecondTeamBit, second), ESquadResult::kDone);
    EXPECT_EQ(w.Person(first).team, 1);
    EXPECT_EQ(w.Person(second).team, 0);
    // first is not in club B, so he is refused and stays in team 1.
    EXPECT_EQ(MoveToOtherTeam(w.world, kClubB, first), ESquadResult::kNoPerson);
    EXPECT_EQ(w.Person(first).team, 1);
}

TEST(FastTransfer, SetsShirtPreviousClubAndTheCurrentYear) {
    struct Case {
        const char* what;
        int country;
        ClubRef destination;
        uint8_t shirt;
        size_t destinationEntries;
        ESquadResult expected;
    };
    // country names the source country, whose clubs are searched for the person; a move within
    // club B succeeds even when B is full, as no entry is added; shirt 0 means none chosen.
    const Case cases[] = {
        {"to another country", kHome, kClubC, 23, 3, ESquadResult::kDone},
        {"within its own club", kHome, kClubB, 5, 0, ESquadResult::kDone},
        {"its own club when full", kHome, kClubB, 5, 256, ESquadResult::kDone},
        {"full destination", kHome, kClubC, 23, 256, ESquadResult::kSquadFull},
        {"no shirt number chosen", kHome, kClubC, 0, 0, ESquadResult::kNoShirtNumber},
        {"not in that country's clubs", kAway, kClubC, 23, 0, ESquadResult::kNoPerson},
        {"unknown destination", kHome, kMissingClub, 23, 0, ESquadResult::kNoDestination},
        {"no country", 0, kClubC, 23, 0, ESquadResult::kNoCountry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SquadWorld w;
        w.Add(kClubA);
        const PersonId player = w.Add(kClubB, 0, 1);
        if (w.world.FindClub(c.destination) != nullptr) {
            w.Fill(c.destination, c.destinationEntries);
        }
        CPlayer& person = w.Person(player);
        person.joinedYear = 1999;
        person.secondYear = 2001;
        person.shirtNumbers = {9, 21};
        const std::string unchanged = w.Fingerprint();
        // A move within the same club keeps this count; otherwise the source loses one entry.
        const size_t sourceEntries = w.Club(kClubB).squad.Count();

        EXPECT_EQ(FastTransfer(w.world, c.country, player, c.destination, c.shirt), c.expected);
        if (c.expected != ESquadResult::kDone) {
            EXPECT_EQ(w.Fingerprint(), unchanged);
            continue;
        }
        EXPECT_EQ(Squad(w.Club(c.destination)).back(), player);
        EXPECT_EQ(w.Club(kClubB).squad.Count(),
                  c.destination == kClubB ? sourceEntries : sourceEntries - 1);
        EXPECT_EQ(person.shirtNumbers[0], c.shirt);
        EXPECT_EQ(person.shirtNumbers[1], 21);
        // The source club becomes the previous club, both years take the current date's 2006, and
        // the team stays 1 though the destination has no second-team bit.
        EXPECT_EQ(person.previousClub, kClubB);
        EXPECT_EQ(person.joinedYear, 2006);
        EXPECT_EQ(person.secondYear, 2006);
        EXPECT_EQ(person.team, 1);
    }
}

TEST(PlayersWithoutClub, TransferToAClubLeavesTheList) {
    struct Case {
        const char* what;
        ClubRef destination;
        size_t entries;
        ESquadResult expected;
        size_t moved;
        uint8_t team;
    };
    // Room for one moves only the first selected person in list order; no room refuses the whole
    // move; country 0 and an unknown club are both kNoDestination.
    const Case cases[] = {
        {"first team", kClubA, 0, ESquadResult::kDone, 2, 0},
        {"second team gives team 1", kClubC | kSecondTeamBit, 0, ESquadResult::kDone, 2, 1},
        {"room for one", kClubA, 255, ESquadResult::kDone, 1, 0},
        {"no room", kClubA, 256, ESquadResult::kSquadFull, 0, 0},
        {"country 0", MakeClubId(0, 1), 0, ESquadResult::kNoDestination, 0, 0},
        {"unknown club", kMissingClub, 0, ESquadResult::kNoDestination, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SquadWorld w;
        const PersonId a = w.AddClubless();
        const PersonId b = w.AddClubless();
        const PersonId c3 = w.AddClubless();
        // b is never selected; its team 1 must survive every case.
        w.Person(b).team = 1;
        // Destinations of country 0 are never filled.
        if (w.world.FindClub(c.destination) != nullptr && CountryOf(c.destination) != 0) {
            w.Fill(c.destination, c.entries);
        }
        const std::string unchanged = w.Fingerprint();

        const std::vector<PersonId> selected = {c3, a};  // rows 2 and 0
        const SClublessTransferResult result = TransferClubless(w.world, selected, c.destination);
        EXPECT_EQ(result.result, c.expected);
        if (c.expected != ESquadResult::kDone) {
            EXPECT_EQ(w.Fingerprint(), unchanged);
            continue;
        }
        // Persons move in list order, not selection order: a from row 0 before c3 from row 2, so
        // with room for one only a moves and c3 stays listed.
        const std::vector<PersonId> inOrder = {a, c3};
        const std::vector<PersonId> moved(inOrder.begin(), inOrder.begin() + c.moved);
        EXPECT_EQ(result.moved, moved);
        for (PersonId id : moved) {
            EXPECT_TRUE(w.Club(c.destination).HasPerson(id));
            EXPECT_EQ(w.Person(id).team, c.team);
        }
        std::vector<PersonId> left = {b};
        if (c.moved < 2) {
            left.push_back(c3);
        }
        EXPECT_EQ(w.world.clubless, left);
        EXPECT_EQ(w.Person(b).team, 1);
    }
    SquadWorld w;
    w.AddClubless();
    const PersonId unlisted = w.Add(kClubB);
    const std::vector<PersonId> selected = {unlisted};
    // A person in a squad but not on the list is refused.
    EXPECT_EQ(TransferClubless(w.world, selected, kClubA).result, ESquadResult::kNoPerson);
}

TEST(PlayersWithoutClub, DeleteLastRowFirstAndKeepSquadPersons) {
    SquadWorld w;
    const PersonId a = w.AddClubless();
    const PersonId b = w.AddClubless();
    const PersonId c = w.AddClubless();
    const PersonId inSquad = w.AddClubless();
    // inSquad is both on the list and in club A's squad.
    w.Club(kClubA).AddPerson(inSquad);

    const std::vector<PersonId> selected = {a, c, inSquad};
    // Rows go last first, so the objects come back as c, then a; inSquad leaves the list but,
    // being in a squad, keeps its registry record and is not handed back.
    SDeletedPersons deleted = DeleteClubless(w.world, selected);
    EXPECT_EQ(deleted.result, ESquadResult::kDone);
    ASSERT_EQ(deleted.persons.size(), 2u);
    EXPECT_EQ(deleted.persons[0]->id, c);
    EXPECT_EQ(deleted.persons[1]->id, a);
    EXPECT_EQ(w.world.clubless, std::vector<PersonId>{b});
    EXPECT_EQ(w.world.FindPerson(a), nullptr);
    EXPECT_EQ(w.world.FindPerson(c), nullptr);
    EXPECT_NE(w.world.FindPerson(inSquad), nullptr);
    EXPECT_NE(w.world.FindPerson(b), nullptr);

    const std::string unchanged = w.Fingerprint();
    // a and c are no longer listed, so the same selection is refused and nothing changes.
    EXPECT_EQ(DeleteClubless(w.world, selected).result, ESquadResult::kNoPerson);
    EXPECT_EQ(w.Fingerprint(), unchanged);
}

TEST(CreateClub, NamesTheClubInEveryLanguageWhileTheListHasRoom) {
    SquadWorld w;
    const SNewClubResult created = CreateClub(w.world, kHome, "Neustadt");
    ASSERT_EQ(created.result, ESquadResult::kDone);
    // Country 14 already has locals 1 and 2, so the new club takes 3.
    EXPECT_EQ(created.club, MakeClubId(kHome, 3));
    const CClub& club = w.Club(created.club);
    for (int k = 0; k < kLanguageCount; ++k) {
        EXPECT_EQ(club.names[static_cast<size_t>(k)].str(), "Neustadt");
        EXPECT_EQ(club.secondNames[static_cast<size_t>(k)].str(), "Neustadt");
    }
    EXPECT_EQ(club.locationCountry, kHome);
    // A new club has bit 0x80 of its stadium flags set.
    EXPECT_NE(club.stadiumFlags & 0x80, 0);

    EXPECT_EQ(CreateClub(w.world, 0, "X").result, ESquadResult::kNoCountry);

    // The club list counts the national team too: 510 entries take one more, 511 none.
    CCountry& away = w.world.Country(kAway);
    // The national team goes in first so the club count includes it.
    away.InsertClub(std::make_unique<CClub>(&w.world, MakeClubId(kAway, kNationalTeamLocal)));
    while (away.ClubCount() < kClubListLimit - 1) {
        away.CreateClub();
    }
    EXPECT_EQ(CreateClub(w.world, kAway, "Last").result, ESquadResult::kDone);
    const int clubs = away.ClubCount();
    EXPECT_EQ(clubs, kClubListLimit);
    EXPECT_EQ(CreateClub(w.world, kAway, "One too many").result, ESquadResult::kClubListFull);
    // The refused creation leaves the count as it was.
    EXPECT_EQ(away.ClubCount(), clubs);
}

TEST(DeleteClub, HandsTheClubBackAndLeavesItsPersonsInTheRegistry) {
    auto world = test::MakeCompleteWorld();
    CCountry& home = world->Country(test::kHomeCountry);
    const ClubId doomed = MakeClubId(test::kHomeCountry, 2);
    // The squad as it was, to compare with the squad of the club handed back.
    const std::vector<PersonId> persons = Squad(*home.FindClub(doomed));
    CClub& first = *home.FindClub(MakeClubId(test::kHomeCountry, 1));
    first.partner = doomed;
    // The doomed club fills the first rival slot with its second-team bit and the third slot
    // without it, showing which slots the deletion clears.
    first.rivals = {doomed | kSecondTeamBit, MakeClubId(test::kHomeCountry, 4), doomed, 0};
    auto* league = world->Competitions().FindAs<CDBLeagueBase>(
        CompetitionId(test::kHomeCountry, kKindLeague, 0));
    ASSERT_NE(league, nullptr);
    // The second team takes the place of club 12 in the full league.
    ASSERT_TRUE(league->RemoveTeam(MakeClubId(test::kHomeCountry, 12)));
    ASSERT_TRUE(league->AddTeam(doomed | kSecondTeamBit));
    const size_t teams = league->Teams().size();

    // Given with the second-team bit, the reference still deletes the club itself, handed back
    // with its squad.
    SDeletedClub deleted = DeleteClub(*world, doomed | kSecondTeamBit);
    ASSERT_EQ(deleted.result, ESquadResult::kDone);
    ASSERT_NE(deleted.club, nullptr);
    EXPECT_EQ(deleted.club->id, doomed);
    EXPECT_EQ(Squad(*deleted.club), persons);
    EXPECT_EQ(home.FindClub(doomed), nullptr);
    EXPECT_EQ(first.partner, 0u);
    // Only the first and second rival are cleared.
    EXPECT_EQ(first.rivals,
              (std::array<ClubRef, 4>{0, MakeClubId(test::kHomeCountry, 4), doomed, 0}));
    // Both the club and its second team leave the league, two teams fewer.
    EXPECT_EQ(league->Teams().size(), teams - 2);
    EXPECT_LT(league->FindTeam(doomed), 0);
    EXPECT_LT(league->FindTeam(doomed | kSecondTeamBit), 0);
    // Its persons stay in the registry, now in no squad.
    for (PersonId id : persons) {
        EXPECT_NE(world->FindPerson(id), nullptr);
    }

    EXPECT_EQ(DeleteClub(*world, doomed).result, ESquadResult::kNoClub);
    // The national team cannot be deleted and stays in place.
    EXPECT_EQ(DeleteClub(*world, MakeClubId(test::kHomeCountry, kNationalTeamLocal)).result,
              ESquadResult::kNationalTeam);
    EXPECT_NE(home.NationalTeam(), nullptr);
    EXPECT_TRUE(home.InsertClub(std::move(deleted.club)));
    EXPECT_NE(home.FindClub(doomed), nullptr);
}

TEST(RemoveAllClubPersons, EmptiesTheSquadAndKeepsThePersons) {
    SquadWorld w;
    const PersonId a = w.Add(kClubA);
    const PersonId b = w.Add(kClubA, staffkind::kManager);
    // The second-team bit is ignored; players and staff both leave the squad, nobody leaves the
    // registry.
    EXPECT_EQ(RemoveAllClubPersons(w.world, kClubA | kSecondTeamBit), ESquadResult::kDone);
    EXPECT_EQ(w.Club(kClubA).squad.Count(), 0u);
    EXPECT_NE(w.world.FindPerson(a), nullptr);
    EXPECT_NE(w.world.FindPerson(b), nullptr);
    EXPECT_EQ(RemoveAllClubPersons(w.world, kMissingClub), ESquadResult::kNoClub);
}

TEST(CheckSquad, OneLinePerBrokenRule) {
    struct Member {
        uint8_t kind;
        uint8_t team;
        int count;
    };
    struct Case {
        const char* what;
        std::vector<Member> squad;
        bool emptyName;
        std::vector<ESquadFinding> expected;
    };
    using F = ESquadFinding;
    // Kinds 1, 2 and 3 are counted as manager, committee president and president; only first-team
    // players and first-team managers count, and a president in team 1 is its own finding.
    const Case cases[] = {
        {"a good squad",
         {{0, 0, 14}, {1, 0, 1}, {2, 0, 1}, {3, 0, 1}, {4, 0, 3}, {0, 1, 5}},
         false,
         {}},
        {"13 players, two managers, a president in the second team",
         {{0, 0, 13}, {1, 0, 2}, {3, 1, 1}},
         false,
         {F::kTooFewPlayers, F::kTooManyManagers, F::kPresidentInSecondTeam}},
        {"second-team players do not count", {{0, 0, 13}, {0, 1, 10}}, false, {F::kTooFewPlayers}},
        {"two committee presidents and two presidents",
         {{0, 0, 14}, {2, 0, 2}, {3, 0, 2}},
         false,
         {F::kTooManyCommitteePresidents, F::kTooManyPresidents}},
        {"second-team managers do not count", {{0, 0, 14}, {1, 0, 1}, {1, 1, 1}}, false, {}},
        {"an empty name, one line", {{0, 0, 14}, {5, 0, 1}}, true, {F::kBadName}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SquadWorld w;
        for (const Member& m : c.squad) {
            for (int i = 0; i < m.count; ++i) {
                w.Add(kClubA, m.kind, m.team);
            }
        }
        if (c.emptyName) {
            // A missing surname and a missing first name on two persons still give a single
            // kBadName.
            w.Person(w.Club(kClubA).squad[0]).surname = "";
            w.Person(w.Club(kClubA).squad[14]).firstName = "";
        }
        // The check skips an entry that names no person.
        w.Club(kClubA).AddPerson(9999);  // names no person: skipped
        EXPECT_EQ(CheckSquad(w.world, kClubA), c.expected);
    }
    SquadWorld w;
    // An unknown club gives an empty list, not a finding.
    EXPECT_TRUE(CheckSquad(w.world, kMissingClub).empty());
}

TEST(CheckSquad, LinesAreTheMessagesShown) {
    EXPECT_EQ(SquadFindingText(ESquadFinding::kBadName),
              "Le nom d\u2019au moins un joueur est incorrect.");
    EXPECT_EQ(SquadFindingText(ESquadFinding::kTooFewPlayers),
              "Vous devez avoir au moins 14 joueurs dans votre effectif.");
    EXPECT_EQ(SquadFindingText(ESquadFinding::kTooManyManagers),
              "Vous ne pouvez avoir qu\u2019un manager.");
    EXPECT_EQ(SquadFindingText(ESquadFinding::kTooManyCommitteePresidents),
              "Vous ne pouvez avoir qu\u2019un pr\u00E9sident du comit\u00E9.");
    EXPECT_EQ(SquadFindingText(ESquadFinding::kTooManyPresidents),
              "Vous ne pouvez avoir qu\u2019un pr\u00E9sident.");
    // The second-team president finding shows the same message as too many presidents.
    EXPECT_EQ(SquadFindingText(ESquadFinding::kPresidentInSecondTeam),
              SquadFindingText(ESquadFinding::kTooManyPresidents));
}

}  // namespace
}  // namespace kadrex
