#pragma once
// A club of a country; the country's national team is the club with local number 0xFFFF.
// The club holds its names in five languages, contact and media data, finances, attendance,
// facilities, its stadium, honours and records, rivals, kit and badge, and the list of its
// people. It does not own its people: its squad list names persons of the world registry.
//
// Stored forms: the text record "CLUB%d" (the number is the club's text club number, 65535
// for the national team, 0 for a club saved alone) and the binary record of the master data
// and the export chunks. Text fields are fixed-width (CFixedText): a field of n bytes never
// holds more than n - 1 characters, in memory or in either stored form.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "assets/badges.h"
#include "assets/kit.h"
#include "base/buildflags.h"
#include "world/clubrecord.h"
#include "world/fixedtext.h"
#include "world/ids.h"
#include "world/squadlist.h"
#include "world/staffentry.h"

namespace kadrex {

class CPendingEntries;
class CWorld;
class CKLFile;
class CMemStream;
class CBuildReportSink;
class CNamePool;
struct CPlayer;
struct CClub;

template <size_t Width>
using CLanguageTexts = std::array<CFixedText<Width>, kLanguageCount>;

// The eight title lists, in the order the record keeps them.
enum EClubTitle {
    kTitleChampionships = 0,  // "Championnats"
    kTitleCups,               // "Coupe"
    kTitleSuperCups,          // "Supercoupe"
    kTitleLeagueCups,         // "Coupe de la Ligue"
    kTitleChampionsCups,      // "Coupe des Champions"
    kTitleEuropeanCups,       // "Coupe d'Europe"
    kTitleClubWorldCups,      // "Mondial des clubs"
    kTitleWorldCups,          // "Coupe du Monde"
    kTitleCount
};
// Both stored forms write the titles in this order (European cups before champions cups).
inline constexpr std::array<int, kTitleCount> kStoredTitleOrder = {
    kTitleChampionships, kTitleCups,          kTitleSuperCups,     kTitleLeagueCups,
    kTitleEuropeanCups,  kTitleChampionsCups, kTitleClubWorldCups, kTitleWorldCups};

// The five club records.
enum EClubRecordSlot {
    kRecordHomeWin = 0,
    kRecordHomeDefeat,
    kRecordAwayWin,
    kRecordAwayDefeat,
    kRecordAttendance,
    kRecordSlotCount
};

// The seven facility levels, in the order the record keeps them.
enum EClubFacility {
    kFacilityHeadquarters = 0,  // "Siège du club"
    kFacilityMerchandise,       // "Produits dérivés"
    kFacilityMedical,           // "Département médical"
    kFacilityJuniors,           // "Section Juniors"
    kFacilityTraining,          // "Terrains d'entraînement"
    kFacilityMedia,             // "Médias"
    kFacilityResearch,          // "Recherche"
    kFacilityCount
};
// Both stored forms write the facilities in this order (medical before merchandise).
inline constexpr std::array<int, kFacilityCount> kStoredFacilityOrder = {
    kFacilityHeadquarters, kFacilityMedical, kFacilityMerchandise, kFacilityJuniors,
    kFacilityTraining,     kFacilityMedia,   kFacilityResearch};

// Option bits of CopyClub: each copies one group of fields.
namespace clubcopy {
inline constexpr uint32_t kGeneral = 0x0002;     // "Général : général"
inline constexpr uint32_t kFinances = 0x0004;    // "Général : finances"
inline constexpr uint32_t kAddress = 0x0008;     // "Général : adresse et journal local"
inline constexpr uint32_t kAttendance = 0x0010;  // "Général : affluence potentielle"
inline constexpr uint32_t kBadge = 0x0020;       // "Logo et couleurs"
inline constexpr uint32_t kKit = 0x0040;         // "Equipement"
inline constexpr uint32_t kStadium = 0x0080;     // "Stade : stade"
inline constexpr uint32_t kLocation = 0x0100;    // "Stade : adresse"
inline constexpr uint32_t kFacilities = 0x0200;  // "Stade : environnement"
inline constexpr uint32_t kTransfers = 0x0400;   // "Transferts favoris"
inline constexpr uint32_t kHistory = 0x0800;     // "Historique"
inline constexpr uint32_t kFirstTeam = 0x1000;   // "Equipe 1"
inline constexpr uint32_t kSecondTeam = 0x2000;  // "Réserve"
inline constexpr uint32_t kStaff = 0x4000;       // "Entraîneur et manager"
inline constexpr uint32_t kAll = 0x7FFE;
}  // namespace clubcopy

// What the binary record needs from outside the club.
struct SClubBinaryContext {
    // The world's name pool: person and staff names become indexes. Required.
    CNamePool* names = nullptr;
    // Where the badge existence check looks (a badge that does not exist is written as the
    // pattern badge of the team colour).
    SBadgePlaces badges;
    // When set, answers that existence check in place of BadgeExists(badges, path): the master
    // data build asks once per badge path for both of its passes.
    std::function<bool(std::string_view)> badgeExists;
    // The level of the league of the club's country that contains the club (the country's
    // competitions searched in order 0..19), or a negative value when none does. Unset: none.
    std::function<int(const CClub&)> leagueLevel;
    // The side reports of a master data build, given only in the pass that fills the buffer
    // (each line is then written once); none otherwise.
    CBuildReportSink* reports = nullptr;
};

// Team figures shown by the club view: players (kind 0) of a team, and the average rating of
// those of them that are not juniors (0 when there is none).
struct SClubTeamFigures {
    int players = 0;
    double averageRating = 0.0;
};

struct CClub {
    // Field widths in bytes, terminator included.
    static constexpr size_t kNameWidth = 30;
    static constexpr size_t kAbbreviationWidth = 12;
    static constexpr size_t kShortCodeWidth = 5;
    static constexpr size_t kCityWidth = 30;
    static constexpr size_t kSupportersWidth = 20;
    static constexpr size_t kAddressWidth = 119;
    static constexpr size_t kPhoneWidth = 19;
    static constexpr size_t kInternetWidth = 128;
    static constexpr size_t kFanSitesWidth = 256;
    static constexpr size_t kNewspaperWidth = 29;
    static constexpr size_t kStadiumNameWidth = 30;

    static constexpr int kRivalCount = 4;
    static constexpr int kKitColourCount = 15;
    static constexpr int kColourPairCount = 5;
    static constexpr uint8_t kMaxFacilityLevel = 5;
    static constexpr uint8_t kMaxTeamColourId = 23;
    static constexpr uint8_t kMaxMerchandiseColourId = 4;
    static constexpr uint8_t kMaxPrestige = 20;
    static constexpr int32_t kCapitalStep = 100000;
    static constexpr int32_t kMinCapital = -200 * kCapitalStep;
    // The binary record keeps at most this many characters of a title list.
    static constexpr size_t kMaxTitleLength = 511;
    // The first year a title list may hold; a smaller one ends the list.
    static constexpr int kFirstTitleYear = 1800;

    // Bits of `flags`.
    static constexpr uint8_t kFlagNoItCup = 0x01;  // "Ne joue pas en Coupe IT"
    // Bits of `stadiumFlags`.
    static constexpr uint8_t kStadiumMainStand = 0x01;        // "Tribune principale"
    static constexpr uint8_t kStadiumNationalMatches = 0x02;  // used for the national team
    static constexpr uint8_t kStadiumCreatedInEditor = 0x80;
    // Indexes of `colourBytes`.
    static constexpr int kTeamColour = 0;         // team colour id 0..23; picks the pattern badge
    static constexpr int kMerchandiseColour = 2;  // merchandise colour id 0..4

    // A new club: names "Club %d" with a number shared by all new clubs of the owner (1 without
    // one), the badge of a new
    // club, a new kit, located in the country of its id; everything else 0 or empty.
    CClub(CWorld* owner, ClubId id);
    // A club as CClub(owner, id) makes it, without drawing the running number: its names and
    // second names are kNameToCome until it draws one (GiveDefaultName).
    static std::unique_ptr<CClub> MakeAway(CWorld* owner, ClubId id);
    // Gives each name and second name still marked kNameToCome the default "Club <number>".
    void GiveDefaultName(int number);

    uint16_t Local() const { return LocalNumber(id); }
    int Country() const { return CountryOf(id); }
    bool IsNationalTeam() const { return Local() == kNationalTeamLocal; }

    // --- names ---
    // The name in a language 0..4 (other values give language 0).
    const std::string& Name(int language) const;
    // Sets the name and the second name of a language.
    void SetName(int language, std::string_view name);
    // Sets the abbreviation and the second abbreviation of a language.
    void SetAbbreviation(int language, std::string_view abbreviation);
    // The name shown for the club, or for its second team: the name with the suffix of the
    // club's country ("%s 2" for 21, "%s (B)" for 45, "%s (RES)" for 14, else "%s (A)").
    std::string DisplayName(int language, bool secondTeam) const;
    static std::string SecondTeamName(std::string_view name, int country);

    // --- fields with rules ---
    // Sets the initial capital and the half capital (HalfCapital).
    void SetInitialCapital(int32_t capital);
    // The half capital that goes with a capital: capital / 2, 0 when the capital is below 1.
    static constexpr int32_t HalfCapital(int32_t capital) { return capital < 1 ? 0 : capital / 2; }
    // Sets the team flags; a set bit 0 clears bit 2 and a set bit 1 clears bit 3.
    void SetTeamFlags(uint16_t value);

    // --- squad ---
    // Appends a person; false (nothing changes) when the squad holds 256 entries.
    bool AddPerson(PersonId person) { return squad.Add(person); }
    void RemovePerson(PersonId person) { squad.Remove(person); }
    bool HasPerson(PersonId person) const { return squad.Contains(person); }
    // The person at a squad index, or nullptr when the index is out of range or names no person.
    CPlayer* PersonAt(size_t index) const;
    // Squad entries whose person exists and is a player (kind 0).
    int CountPlayers() const;
    // Players of the first (0) or second (1) team.
    int CountPlayers(int team) const;
    SClubTeamFigures TeamFigures(int team) const;

    // --- stored forms ---
    // Writes "CLUB<number>" with its players and staff. The world's text club numbering must be
    // current (the save rebuilds it first). False when a write failed.
    bool WriteText(CKLFile& file, int number) const;
    // Reads "CLUB<number>" into this club, creating its persons in the world with id remapping
    // and appending them to the squad (whose earlier entries are dropped from the list; their
    // persons stay in the registry). Values missing from the record read as the stream's
    // primitives leave them; a person whose record is missing or unreadable is discarded. The
    // partner, the rivals, the stadium and the persons' club references are held in their text
    // form until ResolveTextReferences. False, nothing read, when the record is not found;
    // false too when its end marker is missing (what was read stays, persons included).
    // With `pending`, the persons are made away from the world and left there for it to enter
    // (the squad is filled then), and nothing outside this club is changed.
    bool ReadText(CKLFile& file, int number, CPendingEntries* pending = nullptr);
    // Translates what ReadText left in text form back: the partner and the rivals through the
    // text numbering of the club's country, the stadium through the country's stadium list,
    // and the club references of the squad's persons (ResolvePlayerReferences). Run once, when
    // the clubs of every country and the country's stadiums are known.
    void ResolveTextReferences();

    // Writes the binary record. Bit 0 of `mode` selects the single-language form in language
    // `language`; the other bits belong to the reports. A national team with a capacity of 10
    // or less is written with its country's default capacity and stadium names. The club and
    // its persons are left as they are; only the stream position is noted (the staff persons'
    // random bytes come from the world's random source).
    void WriteBinary(CMemStream& stream, int language, uint32_t mode,
                     const SClubBinaryContext& context) const;

    // The consistency pass after loading (see the record's rules): abbreviations, transfer
    // regions, colour ids, default badge, persons, facilities, kit, partner and rivals, map
    // position, stadium capacity, national-team values, the IT-cup flag of country 14.
    void Repair();

    // The years of a title list as the binary record writes them (without the closing 0).
    static std::vector<uint16_t> TitleYears(std::string_view titles);
    // A map position limited as the record allows: degrees 0..maxDegrees, minutes 0..59,
    // minutes 0 at maxDegrees; with `longitude`, 180 degrees on the negative side become 179.
    static int32_t LimitMapPosition(int32_t value, int maxDegrees, bool longitude);
    // A map position in signed minutes: +-(degrees * 60 + minutes), negative when the stored
    // value is not positive.
    static int32_t MapPositionMinutes(int32_t value);
    // The capacity a national team's stadium gets for a country with `clubCount` clubs.
    static uint32_t NationalStadiumCapacity(int clubCount);

    // --- fields ---
    CWorld* owner;
    ClubId id;
    uint32_t extraValue = 0;  // kept and written unchanged
    CLanguageTexts<kNameWidth> names;
    CLanguageTexts<kNameWidth> secondNames;
    CLanguageTexts<kAbbreviationWidth> abbreviations;
    CLanguageTexts<kAbbreviationWidth> secondAbbreviations;
    std::array<uint8_t, kKitColourCount> kitColours{};
    std::array<uint8_t, kColourPairCount> colourPairA{};
    std::array<uint8_t, kColourPairCount> colourPairB{};
    CLanguageTexts<kShortCodeWidth> shortCodes;
    CLanguageTexts<kCityWidth> cities;
    CFixedText<kSupportersWidth> supporters;
    CFixedText<kSupportersWidth> nickname;
    CFixedText<kSupportersWidth> mascot;
    ClubRef partner = 0;                        // a club of the same country
    std::array<ClubRef, kRivalCount> rivals{};  // clubs of the same country, filled ones first
    uint16_t yearFounded = 0;
    uint16_t teamFlags = 0;
    uint8_t flags = 0;
    int32_t initialCapital = 0;
    int32_t halfCapital = 0;
    uint8_t listed = 0;         // 0 or 1
    uint8_t extraByte = 0;      // kept and written unchanged
    uint8_t penaltyPoints = 0;  // 0, 3 or 6
    CFixedText<kAddressWidth> address;
    CFixedText<kPhoneWidth> phone;
    CFixedText<kInternetWidth> internet;
    CFixedText<kFanSitesWidth> fanSites;
    CFixedText<kNewspaperWidth> localNewspaper;
    uint32_t potentialSupporters = 0;
    uint32_t averageAttendance = 0;
    uint32_t seasonTickets = 0;
    // Points, matches, goals, goals against, weeks as leader in the first division.
    std::array<uint32_t, 5> firstDivisionStats{};
    std::array<std::string, kTitleCount> titles;  // comma-separated years ("1950,1951")
    std::array<CClubRecord, kRecordSlotCount> records{};
    CFixedText<kBadgePathWidth> badgePath{kNewClubBadgePath};
    std::array<uint8_t, 3> colourBytes{};  // team colour id, unused, merchandise colour id
    uint32_t stadium = 0;                  // number in the country's stadium list; 0 = none
    uint32_t stadiumCapacity = 0;
    CLanguageTexts<kStadiumNameWidth> stadiumNames;
    uint8_t stadiumType = 0;
    uint8_t stadiumFlags = 0;
    std::array<uint8_t, kFacilityCount> facilities{};  // levels 0..5
    CSquadList squad;
    std::vector<CStaffEntry> staffList;  // written in the binary record only
    int32_t latitude = 0;                // +-(degrees * 65536 + minutes), degrees 0..90
    int32_t longitude = 0;               // the same, degrees 0..180
    CKit kit;
    std::array<uint8_t, 2> prestige{};         // national, international: 0..20
    std::string cityPhoto;                     // "Photo de la ville" file name
    std::array<uint8_t, 2> transferRegions{};  // juniors from, prefers players from
    uint8_t locationCountry = 0;               // country index
    // Bookkeeping of the binary writer, not record data (never saved, shown or compared): where
    // the measuring pass put the record, which the writing pass writes in front of it.
    mutable uint32_t streamPosition = 0;
    uint32_t textVersion = 0;  // the version of the last record ReadText read
};

// Copies the groups of fields selected by `options` (clubcopy bits) from `source` to `target`.
// The people groups (first team, second team, staff) first delete the target's persons of the
// selected groups, then create copies of the source's persons of those groups in the target's
// world (keeping the source's id when it is free there) and append them; a copy that does not
// fit a full squad is discarded.
void CopyClub(CClub& target, const CClub& source, uint32_t options);

}  // namespace kadrex
