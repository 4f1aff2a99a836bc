#pragma once
// One entry of the world's country table: its settings and everything that belongs to it —
// its clubs and national team, referees, sponsors, country staff, stadiums, additional
// managers, player pool and national coach. Its competition tree lives in the world's
// competition registry under the country's root id.
//
// Stored forms: the text record "COUNTRY" (one per country file "Country%d.sav") and the
// binary records of the master data (a header record, then the full record with the clubs and
// people). Loading runs in steps, because records refer to clubs of every country:
//   ReadText            while the country's file is open (references stay in text form),
//   AfterReading        right after it (numbering, national stadium),
//   ResolveTextReferences  once every country was read (first post-load pass),
//   Repair              once every country's references are resolved (second post-load pass).

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/buildflags.h"
#include "world/club.h"
#include "world/fixedtext.h"
#include "world/ids.h"
#include "world/nationalcoach.h"
#include "world/player.h"
#include "world/poolentry.h"
#include "world/referee.h"
#include "world/sponsor.h"
#include "world/stadium.h"
#include "world/staffentry.h"

namespace kadrex {

class CKLFile;
class CPendingEntries;
class CMemStream;
class CRepairLog;
class CWorld;

// A journalist of the country ("Journalistes": "Journal", "Au stade", "Dans le studio").
struct SJournalist {
    CFixedText<16> firstName;
    CFixedText<20> surname;

    friend bool operator==(const SJournalist&, const SJournalist&) = default;
};

// Option bits of CopyCountry (the country's own fields are always copied).
namespace countrycopy {
inline constexpr uint32_t kPlayerPool = 0x04;  // "Junior"
inline constexpr uint32_t kReferees = 0x08;    // "Arbitres"
inline constexpr uint32_t kStadiums = 0x10;    // "Liste stades"
inline constexpr uint32_t kStaff = 0x20;       // "Manager et président"
inline constexpr uint32_t kClubs = 0x40;       // "Clubs / infos matchs"
}  // namespace countrycopy

class CCountry {
public:
    // Field widths in bytes, terminator included.
    static constexpr size_t kShortCodeWidth = 4;
    static constexpr size_t kAssociationWidth = 10;
    static constexpr size_t kFirstNameWidth = 16;
    static constexpr size_t kSurnameWidth = 20;
    // The league numbers (kind 1) a club of the country may play in.
    static constexpr int kLeagueNumbers = 20;
    // Bits of `flags`.
    static constexpr uint8_t kFlagCreateNames = 0x02;  // "Créer noms"
    static constexpr uint8_t kFlagNoTerraces = 0x04;   // "Pas de gradins"

    // A country in its created state: no clubs, empty collections, default settings.
    CCountry(CWorld* owner, int index) : owner_(owner), index_(index) {}
    CCountry(const CCountry&) = delete;
    CCountry& operator=(const CCountry&) = delete;
    ~CCountry();

    CWorld* Owner() const { return owner_; }
    int Index() const { return index_; }

    // Continent number 0..5 (Europe, South America, North America, Africa, Asia, Oceania),
    // kept in the low three bits of the region byte.
    int Continent() const { return regionByte & 0x07; }
    // The country's default language (language 0 of its list): new persons and the name group
    // of its pool entries and president.
    uint8_t DefaultLanguage() const { return languages[0]; }

    // --- clubs, ordered by ascending club id (the national team, local 0xFFFF, last) ---
    using ClubMap = std::map<ClubId, std::unique_ptr<CClub>>;
    const ClubMap& Clubs() const { return clubs_; }
    // Entries of the club map: the clubs and the national team.
    int ClubCount() const { return static_cast<int>(clubs_.size()); }
    // Clubs other than the national team.
    int OrdinaryClubCount() const { return ClubCount() - (NationalTeam() != nullptr ? 1 : 0); }

    // The lowest unused id (country << 16) | n, n counting up from 1.
    ClubId NewClubId() const;
    // Takes ownership of `club` under its id (bit 24 cleared); false when the id is in use.
    bool InsertClub(std::unique_ptr<CClub> club);
    // A new club with NewClubId ("Club %d" names, located here, stadium flag bit 7 set), put
    // into the map. nullptr when every local number is used.
    CClub* CreateClub();
    // The club with that id (bit 24 ignored), or nullptr.
    CClub* FindClub(ClubId id) const;
    // Takes the club out of the map and returns it (its people are the caller's business).
    std::unique_ptr<CClub> ExtractClub(ClubId id);
    // "Supprimer club" without destroying the club: refused (nullptr, nothing changed) for the
    // national team and unknown ids. Clubs of this country naming it as partner or first or
    // second rival get 0 there, its first- and second-team ids leave every league (kind 1,
    // numbers 0..19) of the country, and it leaves the club map; the caller owns it. Its
    // persons stay in the registry, in no squad.
    std::unique_ptr<CClub> RemoveClub(ClubId id);
    // RemoveClub, then the club is destroyed; false when it was refused.
    bool DeleteClub(ClubId id);
    CClub* NationalTeam() const { return FindClub(MakeClubId(index_, kNationalTeamLocal)); }

    // --- text club numbering: 1, 2, 3 ... in ascending id order, national team excluded ---
    void RebuildTextNumbering();
    // The text number of a club (0 when it has none).
    uint16_t TextNumber(ClubId id) const;
    // The club id with that text number, or 0.
    ClubId ClubAtTextNumber(uint16_t number) const;
    int TextNumberedClubs() const { return static_cast<int>(textOrder_.size()); }

    // --- referees, keyed by number 1..256 ---
    // Adds a copy under the lowest free number; that number, or 0 when 256 are held.
    int AddReferee(const CReferee& referee);
    bool RemoveReferee(int number);
    std::map<int, CReferee> referees;

    // --- sponsors, keyed by number 1..40 ---
    // Adds a copy under the lowest free number; that number, or 0 when 40 are held.
    int AddSponsor(const CSponsor& sponsor);
    bool RemoveSponsor(int number);
    std::map<int, CSponsor> sponsors;

    // --- country staff (simple staff entries), in list order ---
    std::vector<CStaffEntry> staff;

    // --- the stadium list, keyed by stadium number 1..500 ---
    // A new stadium (NewStadium) under the lowest free number; that number, or 0 when 500 are
    // held.
    uint32_t AddStadium();
    bool RemoveStadium(uint32_t number);
    std::map<uint32_t, CStadium> stadiums;
    // The text form of a stadium number: how many stadiums in use have a number from 1 up to
    // it (0 for 0).
    uint32_t StadiumTextNumber(uint32_t number) const;
    // The reverse: the number of the n-th stadium in use (1-based); 0 when there is none.
    uint32_t StadiumAtTextNumber(uint32_t textNumber) const;

    // --- additional managers: staff persons without a club, owned here, keyed by person id ---
    // Takes the person under its id; false (the person is freed) when the id is 0 or taken.
    bool AddAdditionalManager(std::unique_ptr<CPlayer> person);
    bool RemoveAdditionalManager(PersonId id);
    std::map<PersonId, std::unique_ptr<CPlayer>> additionalManagers;

    // --- the player pool ("Juniors"); only entries in use are counted and written ---
    std::vector<CPoolEntry> playerPool;
    int PoolEntriesInUse() const;

    CNationalCoach nationalCoach;

    // --- fields of the country list, editable in the country's settings ---
    std::array<std::string, kLanguageCount> names;
    std::array<std::string, kLanguageCount> shortCodes;  // at most 3 characters each
    std::array<uint8_t, 4> languages{};                  // language 0 is the default language
    std::array<uint8_t, 4> languageFrequencies{};
    uint8_t regionByte = 0;  // continent in bits 0..2, the further country-list value above

    // --- the country's own settings ---
    CFixedText<kAssociationWidth> associationName;  // "Nom de l'Association"
    CFixedText<kFirstNameWidth> presidentFirstName;
    CFixedText<kSurnameWidth> presidentSurname;
    uint32_t presidentBirthDate = kDay1Jan2000;
    std::array<SJournalist, 3> journalists;
    uint8_t climate = 0;                     // "Climat"
    uint8_t flags = 0;                       // kFlag... bits
    uint8_t foreignTransferProbability = 0;  // "Probabilité d’un transfert dans un pays étranger"
    uint32_t nationalStadium = 0;            // number in the stadium list; 0 = none
    std::array<uint32_t, 2> transferPhases{};  // "Liste des transferts" phases 1 and 2
    uint8_t generatedPlayerLevel = 0;          // "Niveau moyen des joueurs générés par le jeu"
    std::string magazine;                      // "Revue la plus importante"
    std::string notes;                         // "Notes"; line breaks are CR LF
    uint16_t continentalTitles = 0;
    uint16_t continentalFinals = 0;
    uint16_t worldTitles = 0;
    uint16_t worldFinals = 0;

    // League and cup settings, kept and written in the record's order; the country settings
    // and league views give them meaning. ruleBytes[k] is rule byte k (1..15; index 0 unused).
    std::array<uint8_t, 16> ruleBytes{};
    int16_t ruleValue1 = 0;
    std::array<int8_t, 6> ruleChars{};                 // two groups of three
    std::array<std::array<uint8_t, 5>, 3> ruleRows{};  // rows A, B, C
    std::array<int32_t, 3> cupSettings{};              // cup settings 1, 2, 3
    std::array<uint16_t, 6> ruleWords{};
    std::array<int32_t, 5> ruleValues{};

    // Bookkeeping of the binary writer, not record data (never saved, shown or compared): what
    // the measuring pass noted for the writing pass (see WriteBinary).
    mutable uint32_t firstStreamPosition = 0;
    mutable uint32_t secondStreamPosition = 0;

    // --- derived ---
    // At least 10 entries in the club map, a first league with at least 10 teams, and every
    // competition of kinds 1..23, numbers 0..5 valid in both variants with rule byte 2 as
    // limit. Computed whenever asked; never read from a file.
    bool IsComplete() const;

    // --- stored forms ---
    // Writes the "COUNTRY" record. The world's text club numbering must be current (the save
    // rebuilds it first). False when a write failed.
    bool WriteText(CKLFile& file) const;
    // The same with the completeness given, as IsComplete says it: working it out walks the
    // competition links with marks on the nodes, so the save does it for every country before
    // it writes the country files side by side.
    bool WriteText(CKLFile& file, bool complete) const;
    // Reads the next "COUNTRY" record into this country, which should be in its created state
    // (clubs are added; their ids are (country << 16) | text number, the national team 0xFFFF).
    // Persons of the clubs are created in the world with id remapping. Club references, the
    // stadium and the league teams stay in text form until the post-load passes. False when no
    // "COUNTRY" record is found. The version read is kept in `textVersion`.
    bool ReadText(CKLFile& file);
    // ReadText in two steps, for country files read side by side. The first, on any thread,
    // reads the record except its competitions, which it passes over, and leaves the persons,
    // additional managers and running club numbers in `pending`: it reads nothing of the world
    // outside this country and changes nothing outside it. False when no "COUNTRY" record is
    // found (nothing was read).
    bool ReadTextAway(CKLFile& file, CPendingEntries& pending);
    // The second, on the world's thread and in country order: reads the competitions into the
    // world and enters what is pending. False when the competitions end elsewhere than where
    // the first step took up the rest of the record (a damaged record): the rest was read from
    // the wrong place and nothing was entered; the country must be made anew and read with
    // ReadTextBehindCompetitions from the position `file` is left at.
    bool EnterAwayRead(CKLFile& file, CPendingEntries& pending);
    // ReadText of a country in its created state whose competitions were read already: the
    // start of the record, then from `restAt` on what follows the competitions.
    void ReadTextBehindCompetitions(CKLFile& file, size_t restAt);
    // Right after ReadText: rebuilds the text numbering and translates the national stadium.
    void AfterReading();
    // First post-load pass, once every country was read and numbered: translates the text
    // references of its clubs (and their persons), leagues, additional managers and pool.
    void ResolveTextReferences();
    // Second post-load pass: the repair of its clubs (with their persons) and additional
    // managers, and the country's own limits, then the text numbering is rebuilt. Running it
    // again changes nothing. Each change is reported to `log` when one is given.
    void Repair(CRepairLog* log = nullptr);

    // The header record of the master data, first of the country's binary records: PutByte 1
    // for a complete country and 0 for one that is empty for the game; then the names (PutString
    // of language L in single-language mode, mode bit 0; else the five) and PutByte the region
    // byte. Returns the completeness.
    bool WriteBinaryHeader(CMemStream& stream, int language, uint32_t mode) const;
    // The full binary record with the competition summary and block, the clubs with their
    // people, referees, staff and pool. The country, its clubs and persons are left as they
    // are; only the stream positions are noted. The frequencies are written normalised to a
    // sum of 100.
    void WriteBinary(CMemStream& stream, int language, uint32_t mode,
                     const SClubBinaryContext& context) const;

    uint32_t textVersion = 0;  // the version of the last record ReadText read

private:
    // The parts of ReadText: the record's begin marker, version and completeness (false when
    // no "COUNTRY" record is found); the competitions; everything behind them, with persons,
    // managers and new clubs left in `pending` when one is given.
    bool ReadTextStart(CKLFile& file);
    void ReadTextCompetitions(CKLFile& file);
    void ReadTextRest(CKLFile& file, CPendingEntries* pending);
    bool ReadClubs(CKLFile& file, CPendingEntries* pending);
    // A club about to be read: made with the world's running number, or away from the world.
    std::unique_ptr<CClub> NewClubToRead(ClubId id, CPendingEntries* pending) const;

    CWorld* owner_;
    int index_;
    ClubMap clubs_;
    std::map<ClubId, uint16_t> textNumbers_;
    std::vector<ClubId> textOrder_;  // text number n is textOrder_[n - 1]
};

// Copies the country's own fields (names, codes, languages, association, president,
// journalists, rule fields, climate, flags, transfer settings, titles, magazine, notes) from
// `source` to `target`, then by option bit (countrycopy): kClubs deletes every club of the
// target but its national team (DeleteClub) and copies each source club other than the
// national team into a new club of the target (CopyClub with the same option bits): with
// clubcopy::kGeneral the copies' partners and rivals name the copies of the originals' ones,
// and in each league number that both countries have the copies take their originals' places
// as far as the league has room; kReferees, kStaff, kPlayerPool and kStadiums replace the
// target's referees, country staff, player pool and stadium list by copies of the source's.
void CopyCountry(CCountry& target, const CCountry& source, uint32_t options);

}  // namespace kadrex
