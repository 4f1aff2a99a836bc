/*
 * Keeps what an away read of a country file collected and replays it later, in read order. Clubs
 * and their persons are recorded club by club as they are read. EnterInto draws a club number for
 * each club and enters every person under its requested id, deleting those not kept. It then gives
 * each additional manager a fresh id and empties both buffers.
 */
#include "world/pendingentries.h"

#include "world/club.h"
#include "world/country.h"
#include "world/player.h"
#include "world/squadlist.h"
#include "world/world.h"

namespace kadrex {

void CPendingEntries::AddClub(const CClub& club) {
    clubs_.push_back(SClub{.id = club.id});
}

void CPendingEntries::BeginPersons() {
    // Requires an earlier AddClub, since it works on the last club added; AddPerson has the same
    // requirement.
    clubs_.back().personsBegun = true;
}

void CPendingEntries::AddPerson(std::unique_ptr<CPlayer> person, PersonId requested, bool read) {
    SClub& club = clubs_.back();
    // A person counts toward the squad only if read whole and fewer than CSquadList::kCapacity are
    // already kept for this club. The person past that count is entered and then deleted.
    const bool kept = read && club.kept < CSquadList::kCapacity;
    club.kept += kept ? 1 : 0;
    club.persons.push_back(SPerson{std::move(person), requested, kept});
}

void CPendingEntries::AddManager(std::unique_ptr<CPlayer> person) {
    managers_.push_back(std::move(person));
}

void CPendingEntries::EnterInto(CCountry& country) {
    CWorld& world = *country.Owner();
    for (SClub& entry : clubs_) {
        CClub* club = country.FindClub(entry.id);
        // The number is drawn even when the club is no longer found, so every later club gets the
        // same number a one-by-one read would give it.
        const int number = world.NextNewClubNumber();
        if (club != nullptr) {
            club->GiveDefaultName(number);
        }
        if (!entry.personsBegun) {
            continue;
        }
        world.BeginImportScope(entry.id);
        for (SPerson& read : entry.persons) {
            // Discarded persons are entered too, because entering uses up ids and person counts
            // just as the one-by-one read does.
            const PersonId given = world.EnterPerson(std::move(read.person), read.requested)->id;
            if (!read.kept) {
                world.DeletePerson(given);
            } else if (club != nullptr) {
                club->squad.Add(given);
            }
        }
    }
    // As the one-by-one read gives them: behind every person of the country's clubs, the
    // first id free in the registry and among the managers before.
    for (std::unique_ptr<CPlayer>& manager : managers_) {
        // Starts at the registry's next new id and steps past ids already held by earlier
        // additional managers or by registered persons.
        PersonId id = world.NewPersonId();
        while (country.additionalManagers.contains(id) || world.FindPerson(id) != nullptr) {
            ++id;
        }
        manager->id = id;
        manager->GiveDefaultNames(world.PersonCount());
        country.AddAdditionalManager(std::move(manager));
    }
    clubs_.clear();
    managers_.clear();
}

}  // namespace kadrex
