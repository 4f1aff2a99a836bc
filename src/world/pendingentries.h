#pragma once
// What a country file read away from the world leaves for the world to enter: the persons of
// its clubs, its additional managers and the running numbers of its clubs. Each depends on
// everything the world took in before it (a person read under a taken id gets the next free
// one, default names count the persons and clubs made before), so country files read side by
// side each fill one of these, and the world enters them in country order: the load ends
// exactly as a one-by-one read of the files would.

#include <cstddef>
#include <memory>
#include <vector>

#include "world/ids.h"

namespace kadrex {

struct CClub;
class CCountry;
struct CPlayer;
class CWorld;

class CPendingEntries {
public:
    // A club was made: it draws the next running club number when entered.
    void AddClub(const CClub& club);
    // The persons of the club last made begin: an import scope under the club's id.
    void BeginPersons();
    // A person read for the club last made (CPlayer::MakeAway), under the id its record
    // requested. A person that was read whole and finds room joins the squad; any other is
    // entered and discarded at once, as a one-by-one read does.
    void AddPerson(std::unique_ptr<CPlayer> person, PersonId requested, bool read);
    // An additional manager read whole (CPlayer::MakeAway); its id is given when entered.
    void AddManager(std::unique_ptr<CPlayer> person);

    // Enters everything, in the order it was read, into `country` and its world, the way the
    // one-by-one read does it as it goes.
    void EnterInto(CCountry& country);

    // Where the away read found the competitions and where it took up the rest of the record.
    size_t competitionsAt = 0;
    size_t restAt = 0;

private:
    struct SPerson {
        std::unique_ptr<CPlayer> person;
        PersonId requested;
        bool kept;  // joins the squad
    };
    struct SClub {
        ClubId id;
        bool personsBegun = false;
        size_t kept = 0;
        std::vector<SPerson> persons;
    };
    std::vector<SClub> clubs_;
    std::vector<std::unique_ptr<CPlayer>> managers_;
};

}  // namespace kadrex
