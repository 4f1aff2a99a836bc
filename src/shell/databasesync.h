#pragma once
// The synchronisation of databases ("Synchroniser bases de données") without any window: the
// four-level tree of an open database (the database, its continents, their countries, their
// clubs), the two option sets kept for the life of a view, and the drop of one tree entry onto
// another, which copies a continent, a country or a club into the target database as one
// undoable edit of that database. The source database is only read.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/mainmenumodel.h"
#include "world/ids.h"

namespace kadrex {

class CDatabaseList;
class CUserInterface;

enum class ESyncLevel { kDatabase = 0, kContinent = 1, kCountry = 2, kClub = 3 };

// An entry of a synchronisation tree: its database, a place value whose low 16 bits are the
// continent and whose high 16 bits the country (0xFFFF in a half: none), and a club reference
// (0xFFFFFFFF: none). Its level follows from which of them are none.
struct SSyncEntry {
    static constexpr uint32_t kNone = 0xFFFF;
    static constexpr ClubRef kNoClub = 0xFFFFFFFF;

    size_t database = 0;  // position in the list of open databases
    uint32_t place = 0xFFFFFFFF;
    ClubRef club = kNoClub;

    static SSyncEntry Database(size_t database) { return {database}; }
    static SSyncEntry Continent(size_t database, int continent) {
        return {database, (kNone << 16) | static_cast<uint32_t>(continent)};
    }
    static SSyncEntry Country(size_t database, int continent, int country) {
        return {database,
                (static_cast<uint32_t>(country) << 16) | static_cast<uint32_t>(continent)};
    }
    static SSyncEntry Club(size_t database, int continent, ClubRef club) {
        return {database,
                (static_cast<uint32_t>(CountryOf(club)) << 16) | static_cast<uint32_t>(continent),
                club};
    }

    int ContinentNumber() const { return static_cast<int>(place & 0xFFFF); }
    int CountryNumber() const { return static_cast<int>(place >> 16); }
    ESyncLevel Level() const {
        if ((place & 0xFFFF) == kNone) {
            return ESyncLevel::kDatabase;
        }
        if ((place >> 16) == kNone) {
            return ESyncLevel::kContinent;
        }
        return club == kNoClub ? ESyncLevel::kCountry : ESyncLevel::kClub;
    }
    friend bool operator==(const SSyncEntry&, const SSyncEntry&) = default;
};

// A node of the tree as a pane shows it; labels are UTF-8.
struct SSyncNode {
    SSyncEntry entry;
    std::string label;
    std::vector<SSyncNode> children;
};

// The tree of the open database at `position` (a root without children when there is none):
// the database ("Base de données %d : %s"), the six continents, the countries of each with
// their names in the database's language sorted by `less`, and the clubs of each country
// sorted by name (the national team first).
SSyncNode SyncTree(const CDatabaseList& databases, size_t position, const NameLess& less);

// The node of `entry` in `tree`, or nullptr.
const SSyncNode* FindSyncNode(const SSyncNode& tree, const SSyncEntry& entry);

// The two option views, answered by the editor's views, a script or the command line.
class CSyncPrompts {
public:
    virtual ~CSyncPrompts() = default;
    // "Copier données pays" / "Copier propriétés club" with the boxes of `current` checked:
    // the bits checked on confirmation, nullopt when cancelled.
    virtual std::optional<uint32_t> AskCountryOptions(uint32_t current) = 0;
    virtual std::optional<uint32_t> AskClubOptions(uint32_t current) = 0;
};

enum class ESyncOutcome {
    kNothing,    // same entry, or a database dropped onto a database: nothing to copy
    kRefused,    // levels or continents differ, or a new club found no room (said to the user)
    kCancelled,  // the options view was cancelled
    kCopied,     // one edit pushed to the target database
};

struct SSyncDrop {
    ESyncOutcome outcome = ESyncOutcome::kNothing;
    // The entry whose branch the target tree shows expanded afterwards: the target, or the
    // club a club dropped onto a country was copied onto or added as.
    SSyncEntry expand;
    ClubId addedClub = 0;  // the new club of a club dropped onto a country; 0 for none
};

class CDatabaseSync {
public:
    // Both option sets start with every bit set.
    static constexpr uint32_t kAllCountryOptions = 0x7E;
    static constexpr uint32_t kAllClubOptions = 0x7FFE;

    // The databases, the user interface for messages and the option views must outlive this.
    CDatabaseSync(CDatabaseList& databases, CUserInterface& ui, CSyncPrompts& prompts)
        : databases_(databases), ui_(ui), prompts_(prompts) {}

    // Drops `source` onto `target`:
    //  1. the same entry: nothing;
    //  2. a club onto a country: onto the target country's club whose name (in the target
    //     database's language) is the source club's name in that language, as a club onto a
    //     club; with no such club a new club of the country takes a copy with every option,
    //     without a question;
    //  3. other differing levels: string 846;
    //  4. continent onto continent: the country options, then CopyCountry of each country
    //     that both databases place on that continent (string 847 for different continents);
    //     country onto country: the country options, then CopyCountry; club onto club: the
    //     club options, then CopyClub; database onto database: nothing.
    // An options view confirmed keeps its bits for the next drop; cancelled, it changes nothing.
    // Entries of databases that are not open do nothing.
    SSyncDrop Drop(const SSyncEntry& source, const SSyncEntry& target);

    uint32_t CountryOptions() const { return countryOptions_; }
    uint32_t ClubOptions() const { return clubOptions_; }

private:
    SSyncDrop CopyClubOnto(const SSyncEntry& source, const SSyncEntry& target);

    CDatabaseList& databases_;
    CUserInterface& ui_;
    CSyncPrompts& prompts_;
    uint32_t countryOptions_ = kAllCountryOptions;
    uint32_t clubOptions_ = kAllClubOptions;
};

}  // namespace kadrex
