#pragma once
// The comparison of two databases: which countries, clubs, persons and country list entries
// were added, removed or changed, and for each change the field with its old and new value.
// Field names and value forms are those of admin/recordfields.h.
//
// How records are matched:
//   country   by its number;
//   club      by its country and local number (the club id);
//   person    first inside the same place (the same club, the same country's additional
//             managers, or the players without a club): by person id, then by first name,
//             surname and birth date where that key is unique on both sides (the ids a load
//             gave anew); then, among the persons still unmatched anywhere, by person id (a
//             person who moved; his "Club" changes), then by the name key where it is unique;
//   referee, sponsor, stadium by their number in the country's list; country staff and
//             junior pool entries by their position in the list.
// A person matched to a different person (an id reused for someone else in the same club, two
// namesakes born the same day, a person whose id, name and birth date all changed) shows as
// one changed record, or as one removed and one added.

#include <string>
#include <vector>

#include "world/ids.h"

namespace kadrex {

class CWorld;

enum class EDiffChange { kAdded, kRemoved, kChanged };

struct SDiffEntry {
    EDiffChange change = EDiffChange::kChanged;
    // Where the entry is listed: a country (0: the players without a club) and a club of it
    // (0: the country's own records), with their names for the headings.
    int country = 0;
    ClubId club = 0;
    std::string countryName;
    std::string clubName;
    std::string record;  // "Joueur 1204 Jean Martin", "Club 14 3 FC Nord", ...
    // Changes only.
    std::string field;
    std::string oldValue;
    std::string newValue;
};

struct SDiffResult {
    std::vector<SDiffEntry> entries;  // grouped by country, then club
    bool Equal() const { return entries.empty(); }
};

// Compares `before` with `after`; with `country` (1..206) only that country's records and
// the persons placed in it. Texts are UTF-8.
SDiffResult CompareWorlds(const CWorld& before, const CWorld& after, int country = 0);

// The result as lines grouped under country and club headings.
std::string DiffAsText(const SDiffResult& result);
// One line per entry under a header line: country, club, record, change, field, old value,
// new value, separated by tabs (tabs, line breaks and backslashes in values as \t, \n, \r, \\).
std::string DiffAsTsv(const SDiffResult& result);
// {"equal": bool, "differences": [{"country", "club", "record", "change", "field", "old",
// "new"}, ...]}; "club" is the club's "COUNTRY LOCAL" or null.
std::string DiffAsJson(const SDiffResult& result);
// The French word of a change: "ajouté", "supprimé", "modifié".
std::string_view ChangeName(EDiffChange change);

}  // namespace kadrex
