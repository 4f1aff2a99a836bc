/*
 * Helpers for the person editor. Most of them compute a field's new value by running CPlayer's own
 * setter on a scratch draft, so a page can push one field command that carries the exact resulting
 * bytes. Others find the club a person belongs to, or generate attributes and ability.
 * ChangeAttributeCommand picks, for each attribute index, a command type of its own, so that
 * consecutive edits of the same attribute merge.
 */
#include "editing/personedits.h"

#include <algorithm>
#include <utility>

#include "world/attributegenerator.h"
#include "world/club.h"
#include "world/world.h"

namespace kadrex {

namespace {

constexpr int kMaxAttribute = 99;

// Attribute I alone, so that changes of one attribute merge and of two do not.
template <size_t I>
struct SAttributeField {
    using Record = CPlayer;
    using Value = uint8_t;
    static Value Get(const CPlayer& person) { return person.attributes[I]; }
    static void Set(CPlayer& person, const Value& value) { person.attributes[I] = value; }
};

using AttributeCommandMaker = std::unique_ptr<CCommand> (*)(std::string_view, PersonId, uint8_t);

// Builds at compile time one function pointer per attribute index. The unary plus turns each
// lambda into a plain function pointer, so all entries share one type. For example, entry 3 calls
// ChangeField<SAttributeField<3>>.
template <size_t... I>
constexpr std::array<AttributeCommandMaker, sizeof...(I)> AttributeCommandMakers(
    std::index_sequence<I...>) {
    return {+[](std::string_view text, PersonId person, uint8_t value) {
        return ChangeField<SAttributeField<I>>(text, person, value);
    }...};
}

constexpr auto kAttributeCommandMakers =
    AttributeCommandMakers(std::make_index_sequence<CPlayer::kAttributeCount>());

}  // namespace

std::array<uint8_t, CPlayer::kPositionSlots> PositionsFromChoices(
    const std::array<uint8_t, CPlayer::kPositionSlots>& choices) {
    // Only the draft's positions matter; CleanPositions applies the player's own rules to the
    // chosen slots.
    CPlayer draft;
    draft.positions = choices;
    draft.CleanPositions();
    return draft.positions;
}

std::array<uint8_t, CPlayer::kLanguageSlots> LanguagesAfterChoice(const CPlayer& person, int slot,
                                                                  int value) {
    CPlayer draft;
    draft.languages = person.languages;
    // The whole array is returned, so the command also carries any other slot that SetLanguage
    // adjusts.
    draft.SetLanguage(slot, value);
    return draft.languages;
}

uint8_t ContractWithType(uint8_t contract, int type) {
    // A type below 0 or past kLoan returns the byte unchanged.
    if (type < 0 || type > static_cast<int>(EContractType::kLoan)) {
        return contract;
    }
    CPlayer draft;
    draft.contract = contract;
    draft.SetContractType(static_cast<EContractType>(type));
    return draft.contract;
}

// Talent and foot share the byte talentFoot; the draft starts from the current byte and its setter
// writes the new value. An input of -1 becomes 0.
uint8_t TalentFootWithTalent(uint8_t talentFoot, int talent) {
    CPlayer draft;
    draft.talentFoot = talentFoot;
    draft.SetTalent(std::clamp(talent, 0, CPlayer::kMaxTalent));
    return draft.talentFoot;
}

uint8_t TalentFootWithFoot(uint8_t talentFoot, int foot) {
    CPlayer draft;
    draft.talentFoot = talentFoot;
    draft.SetFoot(std::clamp(foot, 0, CPlayer::kMaxFoot));
    return draft.talentFoot;
}

uint8_t TalentFootWithJunior(uint8_t talentFoot, bool junior) {
    CPlayer draft;
    draft.talentFoot = talentFoot;
    draft.SetJunior(junior);
    return draft.talentFoot;
}

uint8_t ComputedAbility(const CPlayer& player) {
    // The rating is clamped into 0..kMaxAbility; a negative rating gives 0.
    return static_cast<uint8_t>(std::clamp(Rating(player), 0, int{CPlayer::kMaxAbility}));
}

SAttributeSet CalculatedAttributes(const CPlayer& player, CRandomSource& random) {
    // The player itself is untouched. The generator gets the ability capped at 99 (120 becomes
    // 99), and the returned ability is recomputed from the new attributes.
    CPlayer draft = player;
    draft.attributes = GenerateAttributes(player, player.MainPosition(),
                                          std::min<int>(player.ability, 99), random);
    return {draft.attributes, ComputedAbility(draft)};
}

ClubRef ClubOfPerson(const CWorld& world, PersonId person) {
    // Countries are scanned in order and the first club holding the person wins; 0 is returned
    // when no club holds them.
    for (int country = kFirstCountry; country <= kLastCountry; ++country) {
        for (const auto& [id, club] : world.Country(country).Clubs()) {
            if (club->HasPerson(person)) {
                return id;
            }
        }
    }
    return 0;
}

SFavouritePlayer FavouritePlayerChoice(const CWorld& world, PersonId person, ClubRef shownClub) {
    // The shown club is preferred when it holds the person, which avoids the full scan.
    if (const CClub* shown = world.FindClub(shownClub);
        shown != nullptr && shown->HasPerson(person)) {
        return {person, WithoutSecondTeam(shownClub)};
    }
    return {person, ClubOfPerson(world, person)};
}

std::unique_ptr<CCommand> ChangeAttributeCommand(std::string_view text, PersonId person, int index,
                                                 int value) {
    // An out-of-range index gives nullptr, which the caller must handle.
    if (index < 0 || index >= CPlayer::kAttributeCount) {
        return nullptr;
    }
    // For example, 150 becomes 99 and -5 becomes 0.
    const auto limited = static_cast<uint8_t>(std::clamp(value, 0, kMaxAttribute));
    return kAttributeCommandMakers[static_cast<size_t>(index)](text, person, limited);
}

}  // namespace kadrex
