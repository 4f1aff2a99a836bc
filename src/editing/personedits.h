#pragma once
// The edits of the person editors (player, manager and staff pages). A control's change
// becomes a field command: the rules here give the value the field takes (the position
// clean-up, the language slot rule, the contract type's bits), computed from the record as it
// stands, so the command stores exactly that value and undo puts back exactly the one before.
// Traits with Applies keep a field to the persons it belongs to: the staff page writes only
// staff persons, the player's experience and tactical education only players.

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "editing/command.h"
#include "editing/fieldchange.h"
#include "world/ids.h"
#include "world/player.h"

namespace kadrex {

class CRandomSource;
class CWorld;

// --- values after a choice ---

// The six positions the position page stores from its six choices (0..17 each, as shown):
// the choices, then the positions clean-up. The page keeps showing the choices while it shows
// the person, so "MC", "MC", "AC" chosen one after the other store "MC", "AC" and nothing.
std::array<uint8_t, CPlayer::kPositionSlots> PositionsFromChoices(
    const std::array<uint8_t, CPlayer::kPositionSlots>& choices);
// The four language slots after `value` was chosen in slot `slot` (0..3), by the slot rule: a
// negative value, or one standing in an earlier slot, is ignored; then a value repeated in a
// later slot is cleared there.
std::array<uint8_t, CPlayer::kLanguageSlots> LanguagesAfterChoice(const CPlayer& person, int slot,
                                                                  int value);
// The contract byte with contract type `type` (0..4): bits 2..5 cleared and the type's bit set;
// the other bits and every date of the record stay. An unknown type gives the byte unchanged.
uint8_t ContractWithType(uint8_t contract, int type);
// The talent-and-foot byte with the talent (0..4), the foot (0..3) or the junior bit changed.
uint8_t TalentFootWithTalent(uint8_t talentFoot, int talent);
uint8_t TalentFootWithFoot(uint8_t talentFoot, int foot);
uint8_t TalentFootWithJunior(uint8_t talentFoot, bool junior);
// A bit field with the bits of `mask` set or cleared.
template <class T>
constexpr T WithBits(T field, T mask, bool on) {
    return static_cast<T>(on ? (field | mask) : (field & ~mask));
}

// "Calculer potentiel": the ability the player's attributes give, his rating (0..99).
uint8_t ComputedAbility(const CPlayer& player);

// The attributes and the ability, which "Calculer" sets together.
struct SAttributeSet {
    std::array<uint8_t, CPlayer::kAttributeCount> attributes{};
    uint8_t ability = 0;

    friend bool operator==(const SAttributeSet&, const SAttributeSet&) = default;
};
// "Calculer": new attributes for the player's main position (MC when he has none) whose
// strength there is his ability (at most 99), drawn from `random`, and the ability they give.
SAttributeSet CalculatedAttributes(const CPlayer& player, CRandomSource& random);

// The favourite player with the club that holds him.
struct SFavouritePlayer {
    PersonId person = 0;
    ClubRef club = 0;

    friend bool operator==(const SFavouritePlayer&, const SFavouritePlayer&) = default;
};
// The choice of `person` in the player chooser, which showed him in `shownClub`: the club
// stored with him is the club whose squad holds him — `shownClub` (bit 24 cleared) when it
// does, else the first club that does in the walk order, else 0.
SFavouritePlayer FavouritePlayerChoice(const CWorld& world, PersonId person, ClubRef shownClub);
// The first club, in the walk order (countries 1..206, clubs by ascending id), whose squad
// holds the person; 0 when none does.
ClubRef ClubOfPerson(const CWorld& world, PersonId person);

// --- field traits beyond plain members (plain members use SMemberField<&CPlayer::...>) ---

struct SAttributesAndAbilityField {
    using Record = CPlayer;
    using Value = SAttributeSet;
    static Value Get(const CPlayer& person) { return {person.attributes, person.ability}; }
    static void Set(CPlayer& person, const Value& value) {
        person.attributes = value.attributes;
        person.ability = value.ability;
    }
};

struct SFavouritePlayerField {
    using Record = CPlayer;
    using Value = SFavouritePlayer;
    static Value Get(const CPlayer& person) {
        return {person.favouritePlayer, person.favouritePlayerClub};
    }
    static void Set(CPlayer& person, const Value& value) {
        person.favouritePlayer = value.person;
        person.favouritePlayerClub = value.club;
    }
};

// The first-team shirt number ("Numéro du maillot"); the second team's stays.
struct SFirstShirtNumberField {
    using Record = CPlayer;
    using Value = uint8_t;
    static Value Get(const CPlayer& person) { return person.shirtNumbers[0]; }
    static void Set(CPlayer& person, const Value& value) { person.shirtNumbers[0] = value; }
};

// Coaching ability I (0..3) of a staff person.
template <size_t I>
struct SStaffAbilityField {
    using Record = CPlayer;
    using Value = uint8_t;
    static Value Get(const CPlayer& person) { return person.staffAbilities[I]; }
    static void Set(CPlayer& person, const Value& value) { person.staffAbilities[I] = value; }
};

// A member written only for players (kind 0), as the position page does.
template <auto Member>
struct SPlayerOnlyField : SMemberField<Member> {
    static bool Applies(const CPlayer& person) { return !person.IsStaff(); }
};
// A member written only for staff persons (kinds 1..18), as the staff page does.
template <auto Member>
struct SStaffOnlyField : SMemberField<Member> {
    static bool Applies(const CPlayer& person) { return person.IsStaff(); }
};

using SPlayerLeagueExperienceField = SPlayerOnlyField<&CPlayer::leagueExperience>;
using SPlayerInternationalExperienceField = SPlayerOnlyField<&CPlayer::internationalExperience>;
using STacticalEducationField = SPlayerOnlyField<&CPlayer::tacticalEducation>;
using SStaffExperienceField = SStaffOnlyField<&CPlayer::experience>;
// A staff person's qualification is kept where a player's special bonus is.
using SQualificationField = SStaffOnlyField<&CPlayer::specialBonus>;

// Attribute `index` (0..42) of the person set to `value` (cut to 0..99); changes of one
// attribute in a row merge. nullptr for an index out of range.
std::unique_ptr<CCommand> ChangeAttributeCommand(std::string_view text, PersonId person, int index,
                                                 int value);

}  // namespace kadrex
