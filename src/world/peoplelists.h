#pragma once
// The texts of the person lists, computed without any window: what the search results, the
// duplicate list and the other person lists show in their cells, and the same lists as tables
// for the list export and for kadrex-tool. Cells are record text (Windows-1252); column titles
// come from the user-interface texts, converted.

#include <string>
#include <string_view>
#include <vector>

#include "persistence/listexport.h"
#include "world/duplicatefinder.h"
#include "world/ids.h"
#include "world/personsearch.h"

namespace kadrex {

class CWorld;

// "dd/mm/yyyy" of a day number.
std::string ListDate(uint32_t dayNumber);
// The list name of position 0..17 (" Aucune", "G", "ArD", ...); empty for other numbers.
std::string PositionName(int position);
// The label of talent 0..4 ("Normal" .. "Gigantesque"); empty for other values.
std::string TalentName(int talent);
// A club's name in `language`, or empty for 0 and unknown clubs.
std::string ClubName(const CWorld& world, ClubId club, int language);
// The short code of country 1..206 in `language`; empty for other numbers.
std::string CountryCode(const CWorld& world, int country, int language);
// A UI text (UTF-8) as record text.
std::string RecordText(std::string_view utf8);

// The shirt numbers 1..99 that no person of the club's squad wears as his first-team number,
// ascending: the "Disponible" numbers of the quick transfers. Empty for an unknown club.
std::vector<int> AvailableShirtNumbers(const CWorld& world, ClubRef club);

// Search results: display name, first name, surname, club and the club's country code (both
// empty for a person without club). Rows whose person is gone show empty names.
std::vector<std::string> SearchResultColumns();
std::vector<std::string> SearchResultCells(const CWorld& world, const SFoundPerson& row,
                                           int language);
SListTable SearchResultTable(const CWorld& world, const std::vector<SFoundPerson>& rows,
                             int language);

// Duplicate pairs: "Surname, First name", then for each person "Club (CODE)", birth date and
// main position, under "Nom", "Club 1", "Date de naissance 1", "Pos 1", "Club 2", ...
std::vector<std::string> DuplicateColumns();
std::vector<std::string> DuplicateCells(const CWorld& world, const SDuplicatePair& pair,
                                        int language);
SListTable DuplicateTable(const CWorld& world, const std::vector<SDuplicatePair>& pairs,
                          int language);

}  // namespace kadrex
