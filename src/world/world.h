#pragma once
// One open database in memory: the 207 country slots (1..206 used), the registry of every
// person attached to a club, and the identifiers that tie records together.

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "competitions/competitionregistry.h"
#include "competitions/competitionscripts.h"
#include "competitions/scriptfiles.h"
#include "world/country.h"
#include "world/countrylist.h"
#include "world/ids.h"
#include "world/player.h"
#include "world/randomsource.h"
#include "world/rules.h"

namespace kadrex {

class CKLFile;
class CPendingEntries;

// The game's current date, the program-wide reference date of the game: day 3 of its 2005/06
// season, after the contracts' default start (1 July 2005) and before the day up to which a
// dated contract counts as ended (10 July 2005).
inline constexpr uint32_t kGameStartDate = DayNumber(2005, 7, 3);

class CWorld {
public:
    // A world with the 206 countries of `countryList` (countries without an entry get only
    // their number) and no further content.
    explicit CWorld(std::vector<CountryListEntry> countryList = {});
    CWorld(const CWorld&) = delete;
    CWorld& operator=(const CWorld&) = delete;
    ~CWorld();

    // Back to the created state: countries as the country list made them, no persons.
    void Reset();
    // Country slot n alone back to its created state (its persons stay in the registry).
    void ResetCountry(int n);
    // Country n, read away from the world from `file` (CCountry::ReadTextAway, true), enters
    // the world as CCountry::ReadText would have read it now. Country files read side by side
    // are entered this way in country order.
    void EnterCountryReadAway(int n, CKLFile& file, CPendingEntries& pending);

    // Country slot 0..206; 0 is never a real country.
    CCountry& Country(int index) { return *countries_.at(static_cast<size_t>(index)); }
    const CCountry& Country(int index) const { return *countries_.at(static_cast<size_t>(index)); }

    // --- the person registry, ordered by id ---
    using PersonMap = std::map<PersonId, std::unique_ptr<CPlayer>>;
    const PersonMap& Persons() const { return persons_; }
    size_t PersonCount() const { return persons_.size(); }
    CPlayer* FindPerson(PersonId id) const;
    // Counting up from person count + 1, the first id not in the registry.
    PersonId NewPersonId() const;
    // Creates a person with the record defaults. With `remap`, a requested id that is 0 or
    // already taken is replaced by a new one and the pair is remembered in the id remap;
    // without it the requested id is used as it is (an existing person with it is replaced).
    CPlayer* CreatePerson(PersonId requested, bool remap, uint8_t kind, uint8_t nationality);
    // Enters a person made away from the registry (CPlayer::MakeAway) as CreatePerson with
    // remapping would have created it now: under `requested` or the id that replaces it, with
    // the default names the registry gives now where it has none of its own.
    CPlayer* EnterPerson(std::unique_ptr<CPlayer> person, PersonId requested);
    // Removes the person from the registry and frees it; squads are the caller's business.
    void DeletePerson(PersonId id);
    // Takes the person out of the registry and hands it over (nullptr when there is none), so
    // whoever removed it can put it back as it was; squads are the caller's business.
    std::unique_ptr<CPlayer> ExtractPerson(PersonId id);
    // Puts a person back under its own id; false (the person is freed) when it is null, its id
    // is 0 or the id is taken.
    bool InsertPerson(std::unique_ptr<CPlayer> person);
    // Old person id to the id given, over the whole import (for an id read twice, the id given
    // the last time; persons discarded while they were read left out), gathered from the
    // import scopes.
    std::map<PersonId, PersonId> IdRemap() const;
    // Empties the id remap and forgets every import scope.
    void ClearIdRemap();
    // Starts a new import scope: the persons created with remapping from now on, up to the next
    // scope, are read together (the persons of one club record) and the references they carry
    // are translated through the pairs of their own scope only. `key` names the scope (the club
    // id a club record is read under) for ScopedPersonId.
    void BeginImportScope(uint32_t key);
    // The person id a reference to `id` carried by person `referrer` stands for: the id given
    // for `id` in the import scope `referrer` was read in, else `id` unchanged. A person read in
    // another scope that got a new id for a duplicate does not move references of this one.
    PersonId RemappedReference(PersonId referrer, PersonId id) const;
    // The id given to the person read as `id` in the import scope `key` of the last import;
    // 0 when that scope read no person with that id.
    PersonId ScopedPersonId(uint32_t key, PersonId id) const;

    // --- club references ---
    CClub* FindClub(ClubRef ref) const;
    // A club reference as the text stream stores it: (country << 16) | text number, bit 24
    // kept; 0xFFFF stays as it is; an unknown club gives 0.
    ClubRef ToTextReference(ClubRef ref) const;
    // The reverse, through the same numbering; an unknown text number gives 0.
    ClubRef FromTextReference(ClubRef textRef) const;
    // The binary stream's form: the text form, and 0 for a country byte of 0 or above 206.
    ClubRef ToStoredReference(ClubRef ref) const;
    void RebuildTextNumbering();

    // --- the database's own settings ---
    int language = 0;                   // 0..4, the name variant written in single-language builds
    std::filesystem::path folder;       // the database folder
    std::filesystem::path badgeFolder;  // folder/Badge
    // The program's "script" folder, whose cup formats and international competitions each load
    // reads before the country files; empty for a world made without a program folder.
    std::filesystem::path scriptFolder;
    // The cup formats the cups of the last load named but the world's cup formats lack: those
    // cups read none of their matchdays, round money and script, so the world must not be
    // saved over its files (the save refuses it). Empty for a world that lacks nothing.
    std::vector<uint16_t> missingCupFormats;
    // The game's current date: 3 July 2005, early in the game's 2005/06 season (see the
    // README's developer notes). New persons take their joined and second years from its year,
    // and the load repairs judge joined and second years against it.
    uint32_t currentDate = kGameStartDate;
    std::vector<PersonId> clubless;  // players without a club, in list order
    CRules rules;                    // "RULES_AND_MISC", shared by the whole world

    const std::vector<CountryListEntry>& CountryList() const { return countryList_; }

    // The running number of the "Club %d" name of every club created in this world.
    int NextNewClubNumber() { return ++newClubNumber_; }
    // Starts that running number again from 1, as in a new world. Reset keeps it; a world that
    // is reset to be used as if it were new (the fuzz targets keep one per process) restarts it.
    void RestartNewClubNumbers() { newClubNumber_ = 0; }

    // Where records draw their random values (staff random byte, repaired shirt numbers). A
    // seeded generator unless one was set; tests set a fixed source.
    CRandomSource& Random() const { return *random_; }
    void SetRandomSource(std::unique_ptr<CRandomSource> source) {
        random_ = source ? std::move(source) : std::make_unique<CStdRandomSource>();
    }
    // Puts `source` in place (a seeded generator when null) and hands the previous one back,
    // for work that draws from a source of its own for a while.
    std::unique_ptr<CRandomSource> ExchangeRandomSource(std::unique_ptr<CRandomSource> source) {
        std::unique_ptr<CRandomSource> previous = std::move(random_);
        SetRandomSource(std::move(source));
        return previous;
    }

    // Every competition node of the world (all country trees and the international tree).
    CompetitionRegistry& Competitions() { return competitions_; }
    const CompetitionRegistry& Competitions() const { return competitions_; }
    // The qualification scripts of every node and the cup formats (CupAlloc.txt), attached to
    // the registry. Reset empties the script pool and keeps the cup formats.
    CCompetitionScripts& Scripts() { return scripts_; }
    const CCompetitionScripts& Scripts() const { return scripts_; }
    // The day marks of the four continental files, filled when they are read.
    InternationalCalendars internationalCalendars;

private:
    // Keeps byId_ in step with persons_ after the person under `id` became `person` (nullptr
    // when it left).
    void IndexPerson(PersonId id, CPlayer* person);
    // The id a person created now under `requested` gets, with its place in the import scopes
    // noted (see CreatePerson).
    PersonId TakePersonId(PersonId requested, bool remap);
    // Puts the person in the registry under its id, replacing one already there.
    CPlayer* Register(std::unique_ptr<CPlayer> person);

    std::vector<CountryListEntry> countryList_;
    std::array<std::unique_ptr<CCountry>, kCountrySlots> countries_;
    PersonMap persons_;
    // The persons again by id, for ids up to a few times the person count (ids run from 1
    // upwards almost everywhere): a lookup is one load instead of a walk down the map. Ids
    // beyond it are found in the map.
    std::vector<CPlayer*> byId_;
    // Import scopes: the pairs (id read, id given) of each, by scope number; the scope of each
    // person created with remapping; the scope numbers by key. Scope 0 holds the persons
    // created before any scope began.
    std::vector<std::map<PersonId, PersonId>> scopeRemaps_{1};
    std::unordered_map<PersonId, uint32_t> scopeOfPerson_;  // looked up, never walked in order
    std::map<uint32_t, size_t> scopeByKey_;
    int newClubNumber_ = 0;
    std::unique_ptr<CRandomSource> random_ = std::make_unique<CStdRandomSource>();
    CCompetitionScripts scripts_;  // before the registry, which uses it
    CompetitionRegistry competitions_{this};
};

// A new world named by the program's country list "database/countries.sav" of `programFolder`.
std::unique_ptr<CWorld> CreateWorld(const std::filesystem::path& programFolder);

}  // namespace kadrex
