/*
 * Holds the person record's defaults, its bit-field and slot setters, the position strengths and
 * the passes run after loading. The position weight rows are written as digit text and parsed at
 * compile time into kWeights4, with their sums in kWeightSums4. PositionStrength reads both, and
 * Rating takes the best over all positions. After loading, ResolvePlayerReferences turns the text
 * references back into club and person references. RepairPlayer then clamps and normalises the
 * fields, checking references against the owner's clubs and persons.
 */
#include "world/player.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <memory>
#include <string_view>

#include "world/namegroups.h"
#include "world/recordio.h"
#include "world/world.h"

namespace kadrex {

namespace {

// Position weights, four times the weight of each attribute 0..42 in attribute order, one row
// per position 1..17 (G, ArD, ArG, DC, LIB, ALD, ALG, DP, MDf, MD, MG, MC, AlD, AlG, MO, ATT,
// AC), in groups of five.
constexpr std::string_view kWeightText[CPlayer::kPositionCount] = {
    "00000 00000 00000 00010 01000 00000 00111 44344 343",  // G
    "00012 00000 12044 22244 23121 11121 21121 00000 000",  // ArD
    "00012 00000 12044 22244 23121 11121 21121 00000 000",  // ArG
    "00010 00000 12044 42033 14041 22221 21121 00000 000",  // DC
    "00020 10000 23044 42234 23141 20221 21101 00000 000",  // LIB
    "00213 00000 22132 12444 42221 11121 21121 00000 000",  // ALD
    "00213 00000 22132 12444 42221 11121 21121 00000 000",  // ALG
    "10110 10000 44044 32033 22021 22121 12111 00000 000",  // DP
    "10110 10000 44044 33033 42022 22121 12121 00000 000",  // MDf
    "11334 22000 33211 13344 32111 21111 12121 00000 000",  // MD
    "11334 22000 33211 13344 32111 21111 12121 00000 000",  // MG
    "22341 41000 44210 23333 22212 22111 12101 00000 000",  // MC
    "22334 22000 32310 14444 21211 10001 11101 00000 000",  // AlD
    "22334 22000 32310 14444 21211 10001 11101 00000 000",  // AlG
    "22442 43000 32310 14444 21212 10101 12101 00000 000",  // MO
    "44331 14000 11000 44243 32221 02111 11111 00000 000",  // ATT
    "43331 14000 11200 22444 23221 01211 11111 00000 000",  // AC
};

using WeightRow = std::array<uint8_t, CPlayer::kAttributeCount>;

// Only digits count, so the blanks in the text are layout. Because kWeights4 is constexpr, a row
// with too many digits (at() throws) or too few (the explicit throw) stops compilation instead of
// producing a table.
constexpr std::array<WeightRow, CPlayer::kPositionCount> ParseWeights() {
    std::array<WeightRow, CPlayer::kPositionCount> rows{};
    for (size_t p = 0; p < rows.size(); ++p) {
        size_t i = 0;
        for (char c : kWeightText[p]) {
            if (c >= '0' && c <= '9') {
                rows[p].at(i++) = static_cast<uint8_t>(c - '0');
            }
        }
        if (i != CPlayer::kAttributeCount) {
            throw "a weight row needs one digit per attribute";
        }
    }
    return rows;
}

constexpr std::array<WeightRow, CPlayer::kPositionCount> kWeights4 = ParseWeights();

// The sum of each weight row, in quarters; never 0.
constexpr std::array<int, CPlayer::kPositionCount> WeightSums(
    const std::array<WeightRow, CPlayer::kPositionCount>& rows) {
    // Sums are in quarters. The goalkeeper row, for example, sums to 34, a weight sum of 8.5.
    // PositionStrength divides by these sums, so a zero row would be a division by zero; the throw
    // turns that into a compile error.
    std::array<int, CPlayer::kPositionCount> sums{};
    for (size_t p = 0; p < rows.size(); ++p) {
        for (uint8_t w : rows[p]) {
            sums[p] += w;
        }
        if (sums[p] == 0) {
            throw "a weight row needs a weight";
        }
    }
    return sums;
}

constexpr std::array<int, CPlayer::kPositionCount> kWeightSums4 = WeightSums(kWeights4);

// The side of a position: 1 for the left-side positions ArG, ALG, MG and AlG, else 0.
constexpr int SideOf(int position) {
    // Position numbers follow the weight rows: 3 ArG, 7 ALG, 11 MG, 14 AlG. Right-side positions
    // give 0, the same as central ones, so only left positions can ever be halved.
    return (position == 3 || position == 7 || position == 11 || position == 14) ? 1 : 0;
}

// The four type bits together make CPlayer::kContractTypeMask (0x3C).
constexpr uint8_t kContractBitDated = 0x04;
constexpr uint8_t kContractBitMatches = 0x08;
constexpr uint8_t kContractBitStartOnly = 0x10;
constexpr uint8_t kContractBitLoan = 0x20;

// A dated contract stays dated after loading only when it runs past this day.
constexpr uint32_t kDatedContractCutoff = DayNumber(2005, 7, 10);

constexpr uint8_t kMaxCountry = kLastCountry;
constexpr PersonId kMaxFavouritePlayer = 59999;

// std::clamp needs low <= high; every call in this file passes its bounds in that order.
template <class T>
void Limit(T& value, T low, T high) {
    value = std::clamp(value, low, high);
}

// Without a world, the year of kDay1Jan2000 is used, so defaults and repairs still have a year.
int CurrentYear(const CWorld* world) {
    return ToCivilDate(world != nullptr ? world->currentDate : kDay1Jan2000).year;
}

}  // namespace

CPlayer::CPlayer(CWorld* owner, PersonId id, uint8_t kind, uint8_t nationality)
    : owner(owner), id(id), kind(kind), nationality(nationality) {
    // Defaults are applied after the identity fields are set, because the names use the owner's
    // person count and the language uses the nationality.
    ApplyDefaults();
}

void CPlayer::ApplyDefaults() {
    ApplyDefaultsExceptNames();
    firstName = kNameToCome;
    surname = kNameToCome;
    // Both names are marked kNameToCome first, so GiveDefaultNames replaces each of them. Without
    // an owner the count is 0, giving "Nom 1".
    GiveDefaultNames(owner != nullptr ? owner->PersonCount() : 0);
}

void CPlayer::ApplyDefaultsExceptNames() {
    // The defaults come from a default-constructed record with the four identity fields copied
    // over. Move-assigning it resets every other field, including the history and the comment.
    CPlayer fresh;
    fresh.owner = owner;
    fresh.id = id;
    fresh.kind = kind;
    fresh.nationality = nationality;
    const int year = CurrentYear(owner);
    // With a current year of 2007, for example, the joined year becomes 2006 and the second year
    // 2007.
    fresh.joinedYear = static_cast<uint16_t>(year - 1);
    fresh.secondYear = static_cast<uint16_t>(year);
    fresh.languages[0] = DefaultLanguageOf(owner, nationality);
    *this = std::move(fresh);
}

std::unique_ptr<CPlayer> CPlayer::MakeAway(CWorld* owner, uint8_t kind, uint8_t nationality) {
    // The id stays 0 and the registry is not consulted; GiveDefaultNames fills the names once the
    // person is entered.
    auto person = std::make_unique<CPlayer>();
    person->owner = owner;
    person->kind = kind;
    person->nationality = nationality;
    person->ApplyDefaultsExceptNames();
    person->firstName = kNameToCome;
    person->surname = kNameToCome;
    return person;
}

void CPlayer::GiveDefaultNames(size_t personCount) {
    // The number is the count plus one: with 41 persons registered, the surname becomes "Nom 42".
    // Only names still marked kNameToCome are replaced.
    const unsigned long long number = personCount + 1;
    char buffer[48];
    if (firstName == kNameToCome) {
        std::snprintf(buffer, sizeof buffer, "Pr\xE9nom %llu", number);
        firstName = buffer;
    }
    if (surname == kNameToCome) {
        std::snprintf(buffer, sizeof buffer, "Nom %llu", number);
        surname = buffer;
    }
}

void CPlayer::SetTalent(int talent) {
    // Only the low three bits are kept, so 9 stores as 1 and the foot and junior bits are left
    // unchanged.
    talentFoot = static_cast<uint8_t>((talentFoot & ~kTalentMask) | (talent & kTalentMask));
}

void CPlayer::SetFoot(int foot) {
    // The foot is shifted into bits 3..5 before masking: foot 2 stores as 0x10.
    talentFoot =
        static_cast<uint8_t>((talentFoot & ~kFootMask) | ((foot << kFootShift) & kFootMask));
}

void CPlayer::SetJunior(bool junior) {
    talentFoot =
        static_cast<uint8_t>(junior ? (talentFoot | kJuniorBit) : (talentFoot & ~kJuniorBit));
}

void CPlayer::SetAbility(int value) {
    ability = static_cast<uint8_t>(std::clamp(value, 0, static_cast<int>(kMaxAbility)));
}

// Bits 25..31 are accepted even though kTraitCount is 25; only bits outside 0..31 are ignored.
void CPlayer::SetTrait(int bit, bool on) {
    if (bit < 0 || bit >= 32) {
        return;
    }
    const uint32_t mask = uint32_t{1} << bit;
    traits = on ? (traits | mask) : (traits & ~mask);
}

void CPlayer::CleanPositions() {
    // Empty slots count as repeats too, so runs of zeros are simply shifted and cleared again. For
    // example, [4,4,7,0,0,0] becomes [4,7,0,0,0,0].
    for (int i = kPositionSlots - 1; i >= 1; --i) {
        const bool repeated = std::find(positions.begin(), positions.begin() + i, positions[i]) !=
                              positions.begin() + i;
        if (repeated) {
            std::copy(positions.begin() + i + 1, positions.end(), positions.begin() + i);
            positions[kPositionSlots - 1] = 0;
        }
    }
}

void CPlayer::SetLanguage(int slot, int value) {
    if (slot < 0 || slot >= kLanguageSlots || value < 0) {
        return;
    }
    const auto before = languages.begin() + slot;
    // With [3,5,0,0], setting slot 2 to 5 is refused. Setting slot 0 to 5 gives [5,5,0,0], and the
    // loop below then clears slot 1, leaving [5,0,0,0].
    if (std::find(languages.begin(), before, static_cast<uint8_t>(value)) != before) {
        return;
    }
    languages[static_cast<size_t>(slot)] = static_cast<uint8_t>(value);
    for (size_t i = 0; i < languages.size(); ++i) {
        for (size_t j = i + 1; j < languages.size(); ++j) {
            if (languages[j] == languages[i]) {
                languages[j] = 0;
            }
        }
    }
}

EContractType CPlayer::ContractType() const {
    // The order of the tests is the priority order that RepairPlayer also keeps when it drops
    // extra bits.
    if ((contract & kContractBitLoan) != 0) {
        return EContractType::kLoan;
    }
    if ((contract & kContractBitMatches) != 0) {
        return EContractType::kMatches;
    }
    if ((contract & kContractBitDated) != 0) {
        return EContractType::kDated;
    }
    if ((contract & kContractBitStartOnly) != 0) {
        return EContractType::kStartOnly;
    }
    return EContractType::kNone;
}

void CPlayer::SetContractType(EContractType type) {
    // Bits outside the type mask (the national-team and extension bits) are kept; kNone leaves all
    // four type bits cleared.
    contract &= static_cast<uint8_t>(~kContractTypeMask);
    switch (type) {
        case EContractType::kNone:
            break;
        case EContractType::kDated:
            contract |= kContractBitDated;
            break;
        case EContractType::kMatches:
            contract |= kContractBitMatches;
            break;
        case EContractType::kStartOnly:
            contract |= kContractBitStartOnly;
            break;
        case EContractType::kLoan:
            contract |= kContractBitLoan;
            break;
    }
}

int PositionStrength(const CPlayer& player, int position) {
    if (position < 1 || position > CPlayer::kPositionCount) {
        return 0;
    }
    const WeightRow& row = kWeights4[static_cast<size_t>(position - 1)];
    const int foot = player.Foot();
    // The weights are given in quarters; a side the preferred foot does not serve halves them,
    // making them eighths.
    const int side = SideOf(position);
    // Feet 2 and 3 are never halved, and right or central positions never are. Only a left
    // position with a foot other than 1, 2 or 3 drops to eighths.
    const bool halved = foot != 2 && foot != 3 && side != 0 && side != foot;
    const int shift = halved ? 3 : 2;
    // The game adds attribute x weight x foot factor to the accumulator and truncates it at
    // every step. Every term is a whole number of quarters or eighths and never negative, so
    // truncating the running sum equals adding the terms truncated one by one: the same
    // integers, without a chain of conversions through floating point.
    int accumulated = 0;
    for (size_t i = 0; i < row.size(); ++i) {
        // With every attribute at 40, each goalkeeper term is exactly 10 times its weight, so the
        // sum is 340. The result is 4 * 340 / 34 = 40; on a halved left position the same player
        // gets 20.
        accumulated += (player.attributes[i] * row[i]) >> shift;
    }
    // accumulated / (sum of weights / 4), truncated; exact in integers.
    return 4 * accumulated / kWeightSums4[static_cast<size_t>(position - 1)];
}

int Rating(const CPlayer& player) {
    // Starting at 0 keeps the result at 0 or more, even though every position is tried.
    int best = 0;
    for (int position = 1; position <= CPlayer::kPositionCount; ++position) {
        best = std::max(best, PositionStrength(player, position));
    }
    return best;
}

double PositionWeightSum(int position) {
    if (position < 1 || position > CPlayer::kPositionCount) {
        return 0.0;
    }
    // Sums are kept in quarters, so the goalkeeper returns 34 / 4.0 = 8.5.
    return kWeightSums4[static_cast<size_t>(position - 1)] / 4.0;
}

double PositionWeight(int position, int attribute) {
    if (position < 1 || position > CPlayer::kPositionCount || attribute < 0 ||
        attribute >= CPlayer::kAttributeCount) {
        return 0.0;
    }
    return kWeights4[static_cast<size_t>(position - 1)][static_cast<size_t>(attribute)] / 4.0;
}

uint8_t TermClassFor(int64_t days) {
    // The boundaries fall on the high side: 121 days gives 19, 120 gives 21, 61 gives 21, 60 gives
    // 20, and zero or negative lengths give 20.
    if (days > 120) {
        return 19;
    }
    if (days > 60) {
        return 21;
    }
    return 20;
}

std::string CleanName(std::string_view name) {
    // A non-breaking space is cut only at the ends; inside the name it is kept as it is.
    const auto isEdge = [](char c) { return c == ' ' || static_cast<unsigned char>(c) == 160; };
    while (!name.empty() && isEdge(name.front())) {
        name.remove_prefix(1);
    }
    while (!name.empty() && isEdge(name.back())) {
        name.remove_suffix(1);
    }
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        // For example, "  Jean\t\tPierre " becomes "Jean Pierre".
        if (c == '\r' || c == '\n' || c == '\t') {
            c = ' ';
        }
        // A blank is kept only behind a non-blank, so runs become one and none leads.
        if (c == ' ' && (out.empty() || out.back() == ' ')) {
            continue;
        }
        out.push_back(c);
    }
    // A trailing CR, LF or tab survives the trimming above and turns into a blank here, as in
    // "Ana\n". This loop removes it.
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    return out;
}

void ResolvePlayerReferences(CPlayer& player) {
    const CWorld* world = player.owner;
    if (world == nullptr) {
        return;
    }
    // Each reference goes through the owner's text numbering. The favourite player is remapped
    // under the person's own id, since the remap depends on the scope the person was read in.
    for (ClubRef* ref : {&player.firstClub, &player.previousClub, &player.favouriteClub,
                         &player.favouritePlayerClub, &player.loanedFrom, &player.neverSignsFor}) {
        *ref = world->FromTextReference(*ref);
    }
    for (CHistoryEntry& entry : player.history) {
        entry.club = world->FromTextReference(entry.club);
    }
    player.favouritePlayer = world->RemappedReference(player.id, player.favouritePlayer);
}

void RepairPlayer(CPlayer& player, int clubCountry) {
    CWorld* world = player.owner;

    // A pseudonym beginning with "?" is a placeholder.
    if (!player.pseudonym.empty() && player.pseudonym.view().front() == '?') {
        player.pseudonym.clear();
    }
    // The random number is drawn only with a world. Without one, a 0 reaches the clamp below and
    // becomes 1.
    if (player.shirtNumbers[0] == 0 && world != nullptr) {
        player.shirtNumbers[0] = static_cast<uint8_t>(world->Random().Uniform(2, 46));
    }
    // A nationality of 0 or above kMaxCountry is replaced by the country of the club whose squad
    // is being repaired.
    if (player.nationality == 0 || player.nationality > kMaxCountry) {
        player.nationality = static_cast<uint8_t>(clubCountry);
    }

    // One contract type at most, by priority; a dated contract stays dated only with a term
    // class and an end after the cut-off day.
    const uint8_t typeBits = player.contract & CPlayer::kContractTypeMask;
    // Only the highest-priority type bit survives: dated plus loan (0x24) keeps loan (0x20).
    if (std::popcount(typeBits) > 1) {
        uint8_t keep = 0;
        for (uint8_t bit :
             {kContractBitLoan, kContractBitMatches, kContractBitDated, kContractBitStartOnly}) {
            if ((typeBits & bit) != 0) {
                keep = bit;
                break;
            }
        }
        player.contract =
            static_cast<uint8_t>((player.contract & ~CPlayer::kContractTypeMask) | keep);
    }
    if ((player.contract & kContractBitDated) != 0) {
        player.contract &= static_cast<uint8_t>(~kContractBitDated);
        // The dated bit is cleared first and comes back only with a term class and an end after
        // the cut-off day; otherwise the contract has no type.
        if (player.termClass != 0 && player.contractUntil > kDatedContractCutoff) {
            player.contract |= kContractBitDated;
        }
    }

    for (uint8_t& number : player.shirtNumbers) {
        Limit<uint8_t>(number, 1, 99);
    }
    // The main slot is forced to a real position 1..17, while the other slots may be 0.
    Limit<uint8_t>(player.positions[0], 1, CPlayer::kPositionCount);
    for (size_t i = 1; i < player.positions.size(); ++i) {
        Limit<uint8_t>(player.positions[i], 0, CPlayer::kPositionCount);
    }
    // The main group (slots 0..2) and the further group (3..5) each name a position once.
    for (size_t i = 1; i <= 2; ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (player.positions[i] == player.positions[j]) {
                player.positions[i] = 0;
            }
        }
    }
    for (size_t i = 4; i <= 5; ++i) {
        for (size_t j = 3; j < i; ++j) {
            if (player.positions[i] == player.positions[j]) {
                player.positions[i] = 0;
            }
        }
    }

    for (uint8_t& attribute : player.attributes) {
        Limit<uint8_t>(attribute, 0, 99);
    }
    Limit<uint8_t>(player.shoes, 0, 5);
    if (player.appearance[CPlayer::kHeight] < 100) {
        player.appearance[CPlayer::kHeight] = 180;
    }
    if (player.appearance[CPlayer::kWeight] < 40) {
        player.appearance[CPlayer::kWeight] = 75;
    }
    // Only the four look codes are checked for 255; height and weight were handled above.
    for (size_t i = 0; i < 4; ++i) {
        if (player.appearance[i] == 255) {
            player.appearance[i] = 5;
        }
    }

    Limit<uint8_t>(player.leagueExperience, 0, 6);
    Limit<uint8_t>(player.internationalExperience, 0, 4);
    for (uint8_t& ability : player.staffAbilities) {
        Limit<uint8_t>(ability, 0, 15);
    }

    if (world != nullptr) {
        // First and previous clubs must have a non-zero country and exist. The favourite clubs
        // must also have a country that passes IsCountryIndex.
        for (ClubRef* ref : {&player.firstClub, &player.previousClub}) {
            if (CountryOf(*ref) == 0 || world->FindClub(*ref) == nullptr) {
                *ref = 0;
            }
        }
        for (ClubRef* ref : {&player.favouriteClub, &player.favouritePlayerClub}) {
            if (!IsCountryIndex(CountryOf(*ref)) || world->FindClub(*ref) == nullptr) {
                *ref = 0;
            }
        }
        // The favourite player must be in 1..59999 and present in the registry; otherwise it is
        // cleared.
        if (player.favouritePlayer < 1 || player.favouritePlayer > kMaxFavouritePlayer ||
            world->FindPerson(player.favouritePlayer) == nullptr) {
            player.favouritePlayer = 0;
        }
    }
    // A history entry keeps its dates and figures when its club is gone; only the club goes.
    for (CHistoryEntry& entry : player.history) {
        if (entry.club != 0 && world != nullptr && world->FindClub(entry.club) == nullptr) {
            entry.club = 0;
        }
    }

    const int year = CurrentYear(world);
    // A joined year after the current year or before 1980 becomes 1990.
    if (player.joinedYear > year || player.joinedYear < 1980) {
        player.joinedYear = 1990;
    }
    if (player.secondYear < year) {
        player.secondYear = static_cast<uint16_t>(year);
    }
    // The cap is applied after the raise, so a current year past 2015 still ends at 2015.
    if (player.secondYear > 2015) {
        player.secondYear = 2015;
    }

    // A language beyond the name pool's groups (a damaged record) becomes the default language
    // of the nationality's country, or none where that would repeat an earlier language.
    for (size_t k = 0; k < player.languages.size(); ++k) {
        if (IsNameGroup(player.languages[k])) {
            continue;
        }
        // The fallback is looked up again for each bad slot, and it is compared only with earlier
        // slots, so it is placed once at most.
        const uint8_t fallback = NameGroupOf(world, 0, player.nationality);
        const auto before = player.languages.begin() + static_cast<std::ptrdiff_t>(k);
        const bool repeated = std::find(player.languages.begin(), before, fallback) != before;
        player.languages[k] = repeated ? 0 : fallback;
    }
    // An empty mother-tongue slot is filled with the nationality's default language, even when no
    // slot was damaged.
    if (player.languages[0] == 0) {
        player.languages[0] = DefaultLanguageOf(world, player.nationality);
    }
}

}  // namespace kadrex
