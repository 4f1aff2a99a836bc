#pragma once
// A person attached to a club: a player (kind 0) or a member of its staff (kind = role 1..18,
// see world/staff.h). Persons live in the world's person registry and are referred to by id.
//
// The record is a plain structure: fields are public and keep the widths and ranges of the
// stored forms. Setters exist where a rule goes with the value (clamping, slot rules, bit
// fields). The stored forms are in world/playerio.h (player) and world/staff.h (staff).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "world/date.h"
#include "world/fixedtext.h"
#include "world/ids.h"

namespace kadrex {

class CWorld;

// One club of a person's career ("Historique"), kept in both stored forms.
struct CHistoryEntry {
    uint8_t kind = 0;      // kept and written unchanged
    uint8_t loan = 0;      // "Prêt", 0 or 1
    ClubRef club = 0;      // stored untranslated in the binary form
    uint32_t joined = 0;   // "A rejoint le club", day number
    uint32_t left = 0;     // "A quitté le club", day number
    uint16_t matches = 0;  // "Sel."
    uint16_t goals = 0;    // "Buts"

    friend bool operator==(const CHistoryEntry&, const CHistoryEntry&) = default;
};

// Contract types, kept as one of the bits 2..5 of the contract byte.
enum class EContractType : uint8_t {
    kNone = 0,
    kDated = 1,      // bit 2: contract from .. contract until (term class)
    kMatches = 2,    // bit 3: contract start and match count
    kStartOnly = 3,  // bit 4: contract start
    kLoan = 4,       // bit 5: loaned from, contract start, contract end
};

struct CPlayer {
    static constexpr int kAttributeCount = 43;
    static constexpr int kFirstGoalkeeperAttribute = 35;
    static constexpr int kPositionSlots = 6;
    static constexpr int kPositionCount = 17;  // positions 1..17; 0 is none
    static constexpr int kLanguageSlots = 4;
    static constexpr int kTraitCount = 25;  // bits 0..24 of the trait set
    static constexpr int kStyleCount = 22;  // playing styles 0..21
    static constexpr uint8_t kMaxAbility = 100;
    static constexpr int kMaxTalent = 4;
    static constexpr int kMaxFoot = 3;
    static constexpr int kMaxSpecialBonus = 10;

    // Bits of the status flags.
    static constexpr uint8_t kStatusHomeGrown = 0x01;  // played in a junior team here
    static constexpr uint8_t kStatusBasque = 0x02;
    static constexpr uint8_t kStatusStaffView = 0x04;  // shown on the manager ability view
    // Bits of the talent and foot byte: talent 0..2, foot 3..5, junior 6.
    static constexpr uint8_t kTalentMask = 0x07;
    static constexpr uint8_t kFootMask = 0x38;
    static constexpr int kFootShift = 3;
    static constexpr uint8_t kJuniorBit = 0x40;
    // Bits of the contract byte.
    static constexpr uint8_t kContractLeftNationalTeam = 0x01;  // no longer wants to play
    static constexpr uint8_t kContractInNationalTeam = 0x02;
    static constexpr uint8_t kContractTypeMask = 0x3C;
    static constexpr uint8_t kContractClubMayExtend = 0x40;
    static constexpr uint8_t kContractPlayerMayExtend = 0x80;
    // The look codes of the appearance bytes, then height and weight.
    static constexpr int kHeight = 4;
    static constexpr int kWeight = 5;

    // A person without world, id, kind or nationality, with the defaults that need no world.
    CPlayer() = default;
    // A person with every default applied (see ApplyDefaults).
    CPlayer(CWorld* owner, PersonId id, uint8_t kind, uint8_t nationality);

    // Sets every field except owner, id, kind and nationality to its default. The names are
    // "Prénom %d" and "Nom %d" with the registry's person count + 1; the joined year is the
    // world's current year - 1 and the second year the current year; the mother tongue is the
    // default language of the nationality's country.
    void ApplyDefaults();

    // A person as CPlayer(owner, 0, kind, nationality) makes it, without looking at the
    // registry: its names are kNameToCome until it is entered.
    static std::unique_ptr<CPlayer> MakeAway(CWorld* owner, uint8_t kind, uint8_t nationality);
    // Gives each name still marked kNameToCome its default with `personCount` as the
    // registry's person count.
    void GiveDefaultNames(size_t personCount);

    bool IsStaff() const { return kind != 0; }

    int Talent() const { return talentFoot & kTalentMask; }
    int Foot() const { return (talentFoot & kFootMask) >> kFootShift; }
    bool IsJunior() const { return (talentFoot & kJuniorBit) != 0; }
    // Each keeps the other bits; values are taken modulo their bit field.
    void SetTalent(int talent);
    void SetFoot(int foot);
    void SetJunior(bool junior);

    // Values above 100 become 100, below 0 become 0.
    void SetAbility(int value);

    bool HasTrait(int bit) const { return bit >= 0 && bit < 32 && ((traits >> bit) & 1) != 0; }
    void SetTrait(int bit, bool on = true);
    void ClearTrait(int bit) { SetTrait(bit, false); }

    // The main position 1..17, 0 when none.
    int MainPosition() const { return positions[0]; }
    // After the position view stores its six values: walking slots 5 down to 1, a slot equal to
    // any slot before it is removed, the later slots moving forward and slot 5 cleared.
    void CleanPositions();

    // Slot k becomes `value` unless the value is negative or already stands in a slot before k;
    // then a value repeated in a later slot is cleared there. Slots outside 0..3 are ignored.
    void SetLanguage(int slot, int value);

    // The contract type by its bit; when several bits are set (a record not yet repaired) the
    // one of highest priority counts: loan, matches, dated, start only.
    EContractType ContractType() const;
    // Clears bits 2..5 and sets the one of `type`.
    void SetContractType(EContractType type);

    // --- Fields, in the record's order ---
    CWorld* owner = nullptr;
    PersonId id = 0;
    uint32_t reserved1 = 0;  // kept and written unchanged
    uint32_t reserved2 = 0;  // kept and written unchanged
    uint8_t kind = 0;        // 0 player, else the staff role
    uint8_t team = 0;        // 0 first team, 1 second team
    uint8_t nationality = 0;
    uint8_t secondNationality = 0;  // 0 = none
    uint8_t statusFlags = 0;
    CFixedText<16> firstName;
    CFixedText<20> surname;
    CFixedText<20> nickname;
    CFixedText<20> pseudonym;
    uint32_t birthDate = DayNumber(1980, 1, 1);
    uint8_t talentFoot = 2;
    uint8_t playingStyle = 0;  // 0..21
    uint8_t ability = 100;     // 0..100
    std::array<uint8_t, kAttributeCount> attributes = FilledAttributes(40);
    uint32_t traits = 0;
    uint8_t leagueExperience = 0;         // 0..6
    uint8_t internationalExperience = 0;  // 0..4
    std::array<uint8_t, 2> shirtNumbers{10, 10};
    std::array<uint8_t, kPositionSlots> positions{};  // slot 0 main, 1..17 or 0
    // Hair colour, face type, hair style, beard type; height (cm), weight (kg).
    std::array<uint8_t, 6> appearance{2, 1, 5, 1, 180, 75};
    ClubRef firstClub = 0;
    ClubRef previousClub = 0;
    uint16_t joinedYear = 0;
    uint16_t secondYear = 0;  // kept and written unchanged
    uint32_t baseSalary = 0;
    uint32_t transferFee = 0;
    uint32_t marketValue = 0;
    uint8_t caps = 0;
    uint8_t goals = 0;
    std::array<uint8_t, 4> staffAbilities{};  // 0..15 each
    std::array<uint8_t, kLanguageSlots> languages{};
    ClubRef favouriteClub = 0;
    ClubRef favouritePlayerClub = 0;  // club of the favourite player; text form only
    PersonId favouritePlayer = 0;
    uint8_t favouriteFormation = 0;
    uint8_t experience = 0;  // staff: 0..4
    uint8_t level = 0;
    uint8_t randomValue = 0;  // staff: drawn 0..7 at each binary write
    uint8_t boardValue = 2;   // low 3 bits used
    uint8_t tacticalEducation = 3;
    uint8_t contract = 0;
    ClubRef loanedFrom = 0;
    uint32_t contractStart = DayNumber(2005, 7, 1);
    uint32_t contractEnd = DayNumber(2006, 6, 30);
    uint8_t matchCount = 0;
    uint8_t termClass = 0;  // 0, or 19, 20, 21 for a dated contract
    // The dated contract's dates; a value that survives the text form (0 would not).
    uint32_t contractFrom = DayNumber(2005, 7, 1);
    uint32_t contractUntil = DayNumber(2006, 6, 30);
    ClubRef neverSignsFor = 0;  // staff: never works for
    uint8_t favouriteCountry = 0;
    uint8_t shoes = 2;         // 0..5
    uint8_t sleeves = 0;       // bit 0
    uint8_t specialBonus = 0;  // players 0..10; staff: qualification 0..4
    uint8_t extraByte = 0;     // kept and written unchanged
    std::vector<CHistoryEntry> history;
    std::string comment;  // any length; may hold CR LF line breaks

private:
    // ApplyDefaults except the names, which are left empty.
    void ApplyDefaultsExceptNames();

    static constexpr std::array<uint8_t, kAttributeCount> FilledAttributes(uint8_t value) {
        std::array<uint8_t, kAttributeCount> a{};
        a.fill(value);
        return a;
    }
};

// --- Derived values ---

// The strength of the player in position 1..17 (0 for any other position): the attributes
// weighted by the position's weight row, the foot factor halving the weights on a side that
// the preferred foot does not serve. 0..99 for attributes 0..99.
int PositionStrength(const CPlayer& player, int position);
// The highest position strength over positions 1..17.
int Rating(const CPlayer& player);
// The sum of the position's weights (W), for positions 1..17; 0 otherwise.
double PositionWeightSum(int position);
// The weight of attribute 0..42 in position 1..17 (0, 0.25, ... 1.0); 0 otherwise.
double PositionWeight(int position, int attribute);

// The term class of a dated contract of `days` days (until - from): above 120 gives 19, 61..120
// gives 21, 60 and below gives 20.
uint8_t TermClassFor(int64_t days);

// A name as the text reader keeps it: blanks and non-breaking spaces (160) cut at both ends;
// CR, LF and tab become blanks; runs of blanks become one; no blank at either end.
std::string CleanName(std::string_view name);

// --- Passes after loading ---

// Translates the club references read as text references (first club, previous club,
// favourite club, favourite player's club, loaned from, never signs for, the clubs of the
// history) back to club references through the owner's club numbering, and the favourite
// player through the id remap of the import scope the person was read in (a duplicate read
// elsewhere does not move it). Run once the clubs of every country are known. Nothing without
// an owner.
void ResolvePlayerReferences(CPlayer& player);

// The load repair of a person of a squad of a club of country `clubCountry` (see the body for
// the rules). Needs the owner for the club and person lookups, the current year, the default
// languages and the random source; run after ResolvePlayerReferences.
void RepairPlayer(CPlayer& player, int clubCountry);

}  // namespace kadrex
