/*
 * Turns world data into the texts of the person lists. It has small formatters for dates,
 * positions, talents, club names and country codes, plus the free shirt numbers of a club. It also
 * builds the column titles, cells and whole tables of the search results and the duplicate list.
 * Each Table function takes its columns from the matching Columns function and fills one row per
 * input through the matching Cells function, so Cells must return as many cells as Columns, in the
 * same order.
 */
#include "world/peoplelists.h"

#include <array>

#include "base/cp1252.h"
#include "base/strings.h"
#include "base/uitexts.h"
#include "world/club.h"
#include "world/country.h"
#include "world/date.h"
#include "world/personnames.h"
#include "world/player.h"
#include "world/world.h"

namespace kadrex {

std::string ListDate(uint32_t dayNumber) {
    const CivilDate date = ToCivilDate(dayNumber);
    // Passes day, month and year to ui::kDateFormat in that order.
    return FormatText(ui::kDateFormat, date.day, date.month, date.year);
}

std::string PositionName(int position) {
    // Checked against the size of the name table, so a number outside it gives an empty string
    // instead of an out-of-range read.
    if (position < 0 || position >= static_cast<int>(ui::kPositionNames.size())) {
        return {};
    }
    return RecordText(ui::kPositionNames[static_cast<size_t>(position)]);
}

std::string TalentName(int talent) {
    if (talent < 0 || talent >= static_cast<int>(ui::kTalentNames.size())) {
        return {};
    }
    return RecordText(ui::kTalentNames[static_cast<size_t>(talent)]);
}

std::string ClubName(const CWorld& world, ClubId club, int language) {
    // Club id 0 is treated as no club and is not looked up.
    const CClub* found = club != 0 ? world.FindClub(club) : nullptr;
    return found != nullptr ? found->Name(language) : std::string();
}

std::string CountryCode(const CWorld& world, int country, int language) {
    // Both the country number and the language index are checked before shortCodes is indexed.
    if (!IsCountryIndex(country) || language < 0 || language >= kLanguageCount) {
        return {};
    }
    return world.Country(country).shortCodes[static_cast<size_t>(language)];
}

std::string RecordText(std::string_view utf8) {
    return Utf8ToCp1252(utf8);
}

std::vector<int> AvailableShirtNumbers(const CWorld& world, ClubRef club) {
    constexpr int kHighestShirtNumber = 99;
    std::vector<int> numbers;
    // The club reference is passed through WithoutSecondTeam before the lookup, and the numbers
    // come from the squad of the club found that way.
    const CClub* found = world.FindClub(WithoutSecondTeam(club));
    if (found == nullptr) {
        return numbers;
    }
    // Indexed 0..99, one slot per possible number; only the first-team number of each person marks
    // a slot.
    std::array<bool, kHighestShirtNumber + 1> taken{};
    for (PersonId id : found->squad.Ids()) {
        if (const CPlayer* person = world.FindPerson(id)) {
            const int number = person->shirtNumbers[0];
            // Numbers above 99 have no slot and are simply skipped.
            if (number <= kHighestShirtNumber) {
                taken[static_cast<size_t>(number)] = true;
            }
        }
    }
    // Starting at 1 keeps 0 out of the list even when nobody wears it. A squad wearing 7 and 10
    // yields 1..6, 8, 9 and 11..99.
    for (int number = 1; number <= kHighestShirtNumber; ++number) {
        if (!taken[static_cast<size_t>(number)]) {
            numbers.push_back(number);
        }
    }
    return numbers;
}

std::vector<std::string> SearchResultColumns() {
    return {RecordText(ui::kColPlayer), RecordText(ui::kColFirstName), RecordText(ui::kColSurname),
            RecordText(ui::kColDuplicateClub), RecordText(ui::kColCountry)};
}

std::vector<std::string> SearchResultCells(const CWorld& world, const SFoundPerson& row,
                                           int language) {
    const CPlayer* person = world.FindPerson(row.person);
    std::vector<std::string> cells;
    // A person gone from the registry leaves the row in place with empty name cells. The club and
    // country cells still come from the row itself.
    cells.push_back(person != nullptr ? DisplayName(person) : std::string());
    cells.push_back(person != nullptr ? person->firstName.str() : std::string());
    cells.push_back(person != nullptr ? person->surname.str() : std::string());
    cells.push_back(ClubName(world, row.club, language));
    // The country code is looked up from the club reference, and only when the row has a club.
    cells.push_back(row.HasClub() ? CountryCode(world, CountryOf(row.club), language)
                                  : std::string());
    return cells;
}

SListTable SearchResultTable(const CWorld& world, const std::vector<SFoundPerson>& rows,
                             int language) {
    SListTable table;
    table.title = RecordText(ui::kMenuSearchResults);
    table.columns = SearchResultColumns();
    table.rows.reserve(rows.size());
    for (const SFoundPerson& row : rows) {
        table.rows.push_back(SearchResultCells(world, row, language));
    }
    return table;
}

std::vector<std::string> DuplicateColumns() {
    std::vector<std::string> columns{RecordText(ui::kColSurname)};
    // One surname column, then the three titles formatted with kDuplicateColumn1 and again with
    // kDuplicateColumn2: seven columns in all.
    for (std::string_view format : {ui::kDuplicateColumn1, ui::kDuplicateColumn2}) {
        for (std::string_view title :
             {ui::kColDuplicateClub, ui::kColBirthDate, ui::kColDuplicatePosition}) {
            columns.push_back(RecordText(FormatText(format, title)));
        }
    }
    return columns;
}

std::vector<std::string> DuplicateCells(const CWorld& world, const SDuplicatePair& pair,
                                        int language) {
    const CPlayer* first = world.FindPerson(pair.first.person);
    std::vector<std::string> cells;
    // The name cell comes from the first person of the pair only.
    cells.push_back(first != nullptr ? FormatText(ui::kDuplicateName, first->surname.str(),
                                                  first->firstName.str())
                                     : std::string());
    // Each entry adds club with country code, birth date and main position, the same three-by-two
    // order as DuplicateColumns.
    for (const SSquadEntry& entry : {pair.first, pair.second}) {
        const CPlayer* person = world.FindPerson(entry.person);
        // The club cell comes from the entry, so it is filled even when the person cannot be
        // found.
        cells.push_back(FormatText(ui::kDuplicateClub, ClubName(world, entry.club, language),
                                   CountryCode(world, entry.country, language)));
        cells.push_back(person != nullptr ? ListDate(person->birthDate) : std::string());
        cells.push_back(person != nullptr ? PositionName(person->MainPosition()) : std::string());
    }
    return cells;
}

SListTable DuplicateTable(const CWorld& world, const std::vector<SDuplicatePair>& pairs,
                          int language) {
    SListTable table;
    table.title = RecordText(ui::kDuplicatesListTitle);
    table.columns = DuplicateColumns();
    table.rows.reserve(pairs.size());
    for (const SDuplicatePair& pair : pairs) {
        table.rows.push_back(DuplicateCells(world, pair, language));
    }
    return table;
}

}  // namespace kadrex
