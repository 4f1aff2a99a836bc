/*
 * Builds the lists and texts that the person editors show, reading a CWorld and never changing it.
 * Choice lists cover countries, languages, formations and fixed label tables. Person rows come
 * from club squads filtered by staff kind, from country manager maps or from plain id lists. Ages,
 * dates and history columns are turned into text. Record names stay Windows-1252 until a function
 * converts them with Cp1252ToUtf8 for a label. Every language number is clamped first, so it
 * always picks a valid name slot.
 */
#include "shell/personviewmodel.h"

#include <algorithm>

#include "base/cp1252.h"
#include "base/personuitexts.h"
#include "base/strings.h"
#include "persistence/basetextfile.h"
#include "persistence/namepool.h"
#include "world/club.h"
#include "world/date.h"
#include "world/player.h"
#include "world/staff.h"
#include "world/world.h"

namespace kadrex {

namespace {

// Formations offered when the support table gives none.
constexpr int kFallbackFormations = 21;

// A negative or too large language number reads the nearest valid slot instead of indexing past
// the country's names array.
int LanguageIndex(int language) {
    return std::clamp(language, 0, kLanguageCount - 1);
}

// Returns a reference into the world's country record, so CountryChoices can sort pointers to the
// names without copying them.
const std::string& CountryName(const CWorld& world, int country, int language) {
    return world.Country(country).names[static_cast<size_t>(LanguageIndex(language))];
}

// Walks the club's squad ids in squad order. It drops ids with no person in the registry and
// persons whose kind fails `keep`. An unknown club gives an empty list.
template <class Keep>
std::vector<SPersonRow> SquadRows(const CWorld& world, ClubRef club, Keep keep) {
    std::vector<SPersonRow> rows;
    if (const CClub* found = world.FindClub(club)) {
        for (PersonId id : found->squad.Ids()) {
            const CPlayer* person = world.FindPerson(id);
            if (person != nullptr && keep(person->kind)) {
                rows.push_back({id, PersonName(*person), person->kind});
            }
        }
    }
    return rows;
}

}  // namespace

// Counts calendar years and takes one off when the birthday has not yet come in the final year.
// Born 15.03.2000 and measured on 14.03.2027 gives 27 - 1 = 26; on 15.03.2027 it gives 27.
int AgeInYears(uint32_t birth, uint32_t on) {
    if (on < birth) {
        return 0;
    }
    const CivilDate born = ToCivilDate(birth);
    const CivilDate today = ToCivilDate(on);
    int years = today.year - born.year;
    if (today.month < born.month || (today.month == born.month && today.day < born.day)) {
        --years;
    }
    return std::max(years, 0);
}

std::string AgeText(const CWorld& world, const CPlayer& person) {
    return FormatText(ui::kAgeFormat, AgeInYears(person.birthDate, world.currentDate));
}

std::string PersonName(const CPlayer& person) {
    return FormatText(ui::kPersonName, person.firstName.str(), person.surname.str());
}

// An unknown reference gives the fixed no-club text. Otherwise the club's name in the clamped
// language is used, and a second-team reference gets the second team's name.
std::string ClubRefName(const CWorld& world, ClubRef club, int language) {
    const CClub* found = world.FindClub(club);
    if (found == nullptr) {
        return std::string(ui::kNoClubName);
    }
    return found->DisplayName(LanguageIndex(language), IsSecondTeam(club));
}

// Pairs each country number with a pointer to its name and sorts with a stable sort. Names that
// `less` finds equal therefore keep number order. Names are converted to UTF-8 only when the
// choices are built.
std::vector<SChoice> CountryChoices(const CWorld& world, int language, std::string_view none,
                                    const NameLess& less) {
    std::vector<std::pair<int, const std::string*>> countries;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        countries.emplace_back(n, &CountryName(world, n, language));
    }
    std::stable_sort(countries.begin(), countries.end(),
                     [&less](const auto& a, const auto& b) { return less(*a.second, *b.second); });
    std::vector<SChoice> choices;
    // An empty `none` means no "no country" entry, so value 0 is then not offered.
    if (!none.empty()) {
        choices.push_back({0, std::string(none)});
    }
    for (const auto& [number, name] : countries) {
        choices.push_back({number, Cp1252ToUtf8(*name)});
    }
    return choices;
}

// For each name group, the first pass looks for a named country whose default language is that
// group. Only if none is found does the second pass look at the other languages countries speak.
// Example: country 5 has default language 3 and country 2 speaks 3 as a second language; group 3
// is labelled with country 5.
std::vector<SChoice> LanguageChoices(const CWorld& world, int language) {
    std::vector<SChoice> choices;
    for (int value = 0; value < CNamePool::kBuildGroups; ++value) {
        // A country without a name in the language names nothing.
        const auto named = [&](int n) { return !CountryName(world, n, language).empty(); };
        int speaker = 0;
        for (int n = kFirstCountry; n <= kLastCountry && speaker == 0; ++n) {
            // Assigning 0 on a miss keeps `speaker` at 0 until a match; a non-zero value ends the
            // loop at the first match.
            speaker = world.Country(n).languages[0] == value && named(n) ? n : 0;
        }
        for (int n = kFirstCountry; n <= kLastCountry && speaker == 0; ++n) {
            const auto& spoken = world.Country(n).languages;
            // Starting after the first entry skips the default language, which the first pass
            // already checked.
            const bool speaks = std::find(spoken.begin() + 1, spoken.end(), value) != spoken.end();
            speaker = speaks && named(n) ? n : 0;
        }
        choices.push_back(
            {value, speaker != 0
                        ? FormatText(ui::kLanguageLabel,
                                     Cp1252ToUtf8(CountryName(world, speaker, language)), value)
                        : FormatText(ui::kLanguageWithoutCountry, value)});
    }
    return choices;
}

// A null table, or one with no entries, falls back to numbers 0..20 (kFallbackFormations is 21).
// Entries with empty text are labelled by their number.
std::vector<SChoice> FormationChoices(const CBaseTextFile* formations) {
    std::vector<SChoice> choices;
    if (formations != nullptr) {
        for (uint32_t i = 0; i < formations->Count(); ++i) {
            const std::string& text = formations->Text(i);
            const int number = formations->Number(i);
            choices.push_back({number, text.empty() ? FormatText(ui::kFormationWithoutName, number)
                                                    : Cp1252ToUtf8(text)});
        }
    }
    if (choices.empty()) {
        for (int number = 0; number < kFallbackFormations; ++number) {
            choices.push_back({number, FormatText(ui::kFormationWithoutName, number)});
        }
    }
    return choices;
}

std::string DateText(uint32_t dayNumber) {
    const CivilDate date = ToCivilDate(dayNumber);
    return FormatText(ui::kPersonDateFormat, date.day, date.month, date.year);
}

// The club name is converted to UTF-8 for display; the loan column stays empty unless the entry's
// loan value is non-zero.
std::vector<std::string> HistoryRow(const CWorld& world, const CHistoryEntry& entry, int language) {
    return {
        Cp1252ToUtf8(ClubRefName(world, entry.club, language)),
        FormatText(ui::kHistoryPeriod, DateText(entry.joined), DateText(entry.left)),
        std::to_string(entry.matches),
        std::to_string(entry.goals),
        entry.loan != 0 ? std::string(ui::kYes) : std::string(),
    };
}

// Positions run from 1, so entry 0 of kPositionNames is never read here.
std::vector<std::string> PositionStrengthTexts(const CPlayer& player) {
    std::vector<std::string> texts;
    for (int position = 1; position <= CPlayer::kPositionCount; ++position) {
        texts.push_back(FormatText(ui::kPositionStrength,
                                   ui::kPositionNames[static_cast<size_t>(position)],
                                   PositionStrength(player, position)));
    }
    return texts;
}

// Keeps the given order and drops ids that name no person.
std::vector<SPersonRow> PersonRows(const CWorld& world, std::span<const PersonId> persons) {
    std::vector<SPersonRow> rows;
    for (PersonId id : persons) {
        if (const CPlayer* person = world.FindPerson(id)) {
            rows.push_back({id, PersonName(*person), person->kind});
        }
    }
    return rows;
}

// Manager kinds are 1 through kPresident inclusive.
std::vector<SPersonRow> ClubManagerRows(const CWorld& world, ClubRef club) {
    return SquadRows(world, club,
                     [](int kind) { return kind >= 1 && kind <= staffkind::kPresident; });
}

// The index check guards the world's country lookup; rows follow the map's iteration order.
std::vector<SPersonRow> CountryManagerRows(const CWorld& world, int country) {
    std::vector<SPersonRow> rows;
    if (IsCountryIndex(country)) {
        for (const auto& [id, person] : world.Country(country).additionalManagers) {
            rows.push_back({id, PersonName(*person), person->kind});
        }
    }
    return rows;
}

// Staff kinds run from kAssistantCoach through kLast inclusive.
std::vector<SPersonRow> ClubStaffRows(const CWorld& world, ClubRef club) {
    return SquadRows(world, club, [](int kind) {
        return kind >= staffkind::kAssistantCoach && kind <= staffkind::kLast;
    });
}

// A kind without a tag gives the bare name with no trailing tab.
std::string ManagerRowText(const SPersonRow& row) {
    const std::string_view tag = StaffTag(row.kind);
    const std::string name = Cp1252ToUtf8(row.name);
    return tag.empty() ? name : name + "\t" + std::string(tag);
}

// The qualification column is empty when the row's id no longer names a person; the job column
// uses the row's stored kind.
std::vector<std::string> StaffRowTexts(const CWorld& world, const SPersonRow& row) {
    const CPlayer* person = world.FindPerson(row.person);
    return {
        Cp1252ToUtf8(row.name),
        person != nullptr ? LabelOf(ui::kQualificationNames, person->specialBonus) : std::string(),
        LabelOf(ui::kStaffJobNames, row.kind),
    };
}

std::vector<SChoice> LabelChoices(std::span<const std::string_view> labels) {
    std::vector<SChoice> choices;
    for (size_t i = 0; i < labels.size(); ++i) {
        choices.push_back({static_cast<int>(i), std::string(labels[i])});
    }
    return choices;
}

// A negative value, a value past the table's end or an empty label all fall back to the number.
// Value 5 in a three-entry table gives "5".
std::string LabelOf(std::span<const std::string_view> labels, int value) {
    if (value >= 0 && static_cast<size_t>(value) < labels.size() &&
        !labels[static_cast<size_t>(value)].empty()) {
        return std::string(labels[static_cast<size_t>(value)]);
    }
    return std::to_string(value);
}

}  // namespace kadrex
