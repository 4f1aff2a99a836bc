#pragma once
// Players, clubs and staff as a spreadsheet and back. The export writes one CSV row per record
// (UTF-8, a header row of column names, CR LF): the record's identity columns first, then
// every field the editor lets the user change (admin/recordfields.h gives names, ranges and
// value forms). The import reads such a file whole and checks every row and cell before
// anything changes: any error and nothing is applied. A clean file gives edited copies of the
// records it changes, which the caller puts in place (the command line saves, the editor makes
// one undoable edit of them).
//
// Identity columns:
//   players, staff  "ID" (person id), "Pays du club", "N° club": the person's club; an
//                   additional manager of a country has only the country, a player without a
//                   club neither. The place is checked, never changed.
//   clubs           "Pays", "N° club" (the national team is 65535).
// A file may leave columns out (they keep their values) but must have the identity columns.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "admin/databasediff.h"
#include "world/club.h"
#include "world/player.h"

namespace kadrex {

class CWorld;

enum class ETable { kPlayers, kClubs, kStaff };

// "players", "clubs", "staff".
std::string_view TableName(ETable table);
std::optional<ETable> TableFromName(std::string_view name);
// The header row's column names, identity columns first.
std::vector<std::string> TableColumns(ETable table);

// The table of the world's records as CSV text; with `country` (1..206) only the clubs of
// that country and the persons placed in it. Rows in the order of the world: countries, their
// clubs by id, each squad in list order, the country's additional managers; then the players
// without a club (not with `country`).
std::string ExportTable(const CWorld& world, ETable table, int country = 0);

// One refused row or cell. Line and column count from 1; column 0 when the error concerns the
// whole row.
struct STableError {
    int line = 0;
    int column = 0;
    std::string columnName;
    std::string message;  // UTF-8, French
};
// "ligne L, colonne C (NAME) : message".
std::string FormatTableError(const STableError& error);

struct STableImport {
    ETable table = ETable::kPlayers;
    std::vector<STableError> errors;  // in the order of the file; empty when clean
    // Edited copies of the records the file changes, in the order of the file. An additional
    // manager of a country lives outside the person registry, and his id may also be the id of
    // a person of it: managerCountries[i] is the country of persons[i] when he is one, else 0.
    std::vector<CPlayer> persons;
    std::vector<int> managerCountries;
    std::vector<CClub> clubs;
    size_t rows = 0;    // data rows read
    size_t fields = 0;  // cells whose value differs from the record
    // What the copies change, field by field (the follow-ups of a change included, such as a
    // club's half capital), as the database comparison lists it.
    SDiffResult changes;

    bool Ok() const { return errors.empty(); }
    size_t Records() const { return persons.size() + clubs.size(); }
};

// Reads `csv` as a table of `table` for `world` (not changed). With `table` empty, the table
// is recognised from the header's identity columns.
STableImport ReadTable(const CWorld& world, std::optional<ETable> table, std::string_view csv);

// Puts the copies of a clean import into the world, each over the record with its id (an
// additional manager over the one of his country).
void ApplyTable(CWorld& world, const STableImport& import);

}  // namespace kadrex
