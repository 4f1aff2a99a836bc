/*
 * Exports the world's players, staff or clubs as CSV text and reads such text back as a checked
 * set of changed records. Export and import both take their columns from the record field lists:
 * identity columns first, then one column per field that is not compare-only. The import runs
 * through CTableReader: parse, pick the table kind, map the header, then for each data row find
 * the record, check its place, apply every cell to a copy and note one diff entry per changed
 * field. Read keeps the copies only when no error at all was reported, and ApplyTable writes them
 * over the world's records.
 */
#include "admin/tableexchange.h"

#include <algorithm>
#include <charconv>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "admin/csvtable.h"
#include "admin/recordfields.h"
#include "base/cp1252.h"
#include "world/country.h"
#include "world/date.h"
#include "world/world.h"

namespace kadrex {

namespace {

constexpr std::string_view kColId = "ID";
constexpr std::string_view kColClubCountry = "Pays du club";
constexpr std::string_view kColCountry = "Pays";
constexpr std::string_view kColClubNumber = "N° club";
// Not an identity column: Recognise reads a header that holds it beside "ID" as the staff table
// rather than the players table.
constexpr std::string_view kColKind = "Emploi";

// A person of a table with the place it is listed at.
struct SPersonRow {
    const CPlayer* person = nullptr;
    int country = 0;  // 0: a player without a club
    ClubId club = 0;  // 0: no club (an additional manager or a player without a club)
};

// A person goes to the staff table exactly when IsStaff is true, and to the players table
// otherwise.
bool InTable(const CPlayer& person, ETable table) {
    return (table == ETable::kStaff) == person.IsStaff();
}

// Rows come by ascending country, each with its club squads first and then its additional
// managers, and the clubless persons come last. `only` 0 means every country; squad ids with no
// person behind them are skipped.
std::vector<SPersonRow> PersonRows(const CWorld& world, ETable table, int only) {
    std::vector<SPersonRow> rows;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        if (only != 0 && only != n) {
            continue;
        }
        const CCountry& country = world.Country(n);
        for (const auto& [id, club] : country.Clubs()) {
            for (PersonId personId : club->squad.Ids()) {
                const CPlayer* person = world.FindPerson(personId);
                if (person != nullptr && InTable(*person, table)) {
                    rows.push_back({person, n, id});
                }
            }
        }
        // An additional manager gets the country but club 0, which is how ManagerCountry later
        // tells him from a person of the registry.
        for (const auto& [id, person] : country.additionalManagers) {
            if (InTable(*person, table)) {
                rows.push_back({person.get(), n, 0});
            }
        }
    }
    // Clubless persons have no country, so they are listed only when the whole world is exported
    // or read.
    if (only == 0) {
        for (PersonId personId : world.clubless) {
            const CPlayer* person = world.FindPerson(personId);
            if (person != nullptr && InTable(*person, table)) {
                rows.push_back({person, 0, 0});
            }
        }
    }
    return rows;
}

// `only` 0 lists the clubs of every country, in ascending country order and then in the order
// Clubs() yields them.
std::vector<const CClub*> ClubRows(const CWorld& world, int only) {
    std::vector<const CClub*> rows;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        if (only == 0 || only == n) {
            for (const auto& [id, club] : world.Country(n).Clubs()) {
                rows.push_back(club.get());
            }
        }
    }
    return rows;
}

// Returns pointers into `fields`, so that vector must outlive the result. The order of the list is
// the column order of both the header and every row.
template <class Record>
std::vector<const SField<Record>*> Columns(const std::vector<SField<Record>>& fields) {
    std::vector<const SField<Record>*> columns;
    for (const SField<Record>& field : fields) {
        if (field.use != EFieldUse::kCompareOnly) {
            columns.push_back(&field);
        }
    }
    return columns;
}

// Clubs are named by their country and local numbers. Persons are named by their id plus their
// place, because an additional manager may share an id with a person of the registry and only the
// place tells them apart.
std::vector<std::string> IdentityColumns(ETable table) {
    if (table == ETable::kClubs) {
        return {std::string(kColCountry), std::string(kColClubNumber)};
    }
    return {std::string(kColId), std::string(kColClubCountry), std::string(kColClubNumber)};
}

// A 0 place gives an empty cell, so a clubless player's row begins with its id followed by two
// empty cells.
std::string PlaceCountry(int country) {
    return country == 0 ? std::string() : std::to_string(country);
}
// Only the club's local number is written; the country has its own column.
std::string PlaceClub(ClubId club) {
    return club == 0 ? std::string() : std::to_string(LocalNumber(club));
}

// A 24-byte buffer holds any int64 in decimal, which needs at most 20 characters, so to_chars
// cannot run out of room here.
void AppendNumber(std::string& out, int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Lets pure-ASCII text skip the Windows-1252 to UTF-8 conversion, since both encodings write ASCII
// bytes the same way.
bool IsAscii(std::string_view text) {
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

// Appends one cell of `field` of `record`.
template <class Record>
void AppendCell(std::string& out, const SField<Record>& field, const Record& record) {
    // Numbers are written bare because digits and a minus sign need no CSV quoting. Texts are
    // converted directly. Every other format goes through FormatField, so the cell reads the same
    // as the comparison's values.
    switch (field.format) {
        case EFieldFormat::kNumber:
            AppendNumber(out, field.number(record, field.arg));
            return;
        case EFieldFormat::kText:
        case EFieldFormat::kName:
        case EFieldFormat::kLongText: {
            const std::string_view text = field.text(record, field.arg);
            if (IsAscii(text)) {
                CCsvTable::AppendField(out, text);
            } else {
                CCsvTable::AppendField(out, Cp1252ToUtf8(text));
            }
            return;
        }
        default:
            CCsvTable::AppendField(out, FormatField(field, record));
    }
}

// Only the first identity name has no leading comma. The rows are written the same way, so cell i
// of every row belongs to header cell i.
template <class Record>
void AppendHeader(std::string& out, const std::vector<std::string>& identity,
                  const std::vector<const SField<Record>*>& columns) {
    bool first = true;
    for (const std::string& name : identity) {
        out += first ? "" : ",";
        CCsvTable::AppendField(out, name);
        first = false;
    }
    for (const SField<Record>* field : columns) {
        out += ',';
        CCsvTable::AppendField(out, field->name);
    }
    out += "\r\n";
}

}  // namespace

// A value outside the three kinds gives an empty view.
std::string_view TableName(ETable table) {
    switch (table) {
        case ETable::kPlayers:
            return "players";
        case ETable::kClubs:
            return "clubs";
        case ETable::kStaff:
            return "staff";
    }
    return {};
}

// The reverse of TableName; a name it does not know gives nullopt.
std::optional<ETable> TableFromName(std::string_view name) {
    for (ETable table : {ETable::kPlayers, ETable::kClubs, ETable::kStaff}) {
        if (TableName(table) == name) {
            return table;
        }
    }
    return std::nullopt;
}

// Gives the same names, in the same order, as the header ExportTable writes.
std::vector<std::string> TableColumns(ETable table) {
    std::vector<std::string> names = IdentityColumns(table);
    if (table == ETable::kClubs) {
        const std::vector<SClubField> fields = ClubFields();
        for (const SClubField* field : Columns(fields)) {
            names.push_back(field->name);
        }
        return names;
    }
    const std::vector<SPersonField> fields = PersonFields(table == ETable::kStaff);
    for (const SPersonField* field : Columns(fields)) {
        names.push_back(field->name);
    }
    return names;
}

// `country` 0 exports every country and, for persons, the clubless ones as well; any other value
// exports that country only. Every line ends in CR LF.
std::string ExportTable(const CWorld& world, ETable table, int country) {
    std::string out;
    const std::vector<std::string> identity = IdentityColumns(table);
    if (table == ETable::kClubs) {
        const std::vector<SClubField> fields = ClubFields();
        const auto columns = Columns(fields);
        AppendHeader(out, identity, columns);
        for (const CClub* club : ClubRows(world, country)) {
            // A club's identity cells come from the club itself, while a person's come from the
            // place of his row.
            AppendNumber(out, club->Country());
            out += ',';
            AppendNumber(out, club->Local());
            for (const SClubField* field : columns) {
                out += ',';
                AppendCell(out, *field, *club);
            }
            out += "\r\n";
        }
        return out;
    }
    const std::vector<SPersonField> fields = PersonFields(table == ETable::kStaff);
    const auto columns = Columns(fields);
    AppendHeader(out, identity, columns);
    const std::vector<SPersonRow> rows = PersonRows(world, table, country);
    // The 400 bytes per person row are only a capacity guess; the text grows past it if needed.
    out.reserve(out.size() + rows.size() * 400);
    for (const SPersonRow& row : rows) {
        AppendNumber(out, row.person->id);
        out += ',';
        out += PlaceCountry(row.country);
        out += ',';
        out += PlaceClub(row.club);
        for (const SPersonField* field : columns) {
            out += ',';
            AppendCell(out, *field, *row.person);
        }
        out += "\r\n";
    }
    return out;
}

// The column is shown only when it is above 0, since 0 marks a line-wide or header-wide error; its
// name is shown only when known. For example {5, 3, "Nom", "colonne inconnue"} gives "ligne 5,
// colonne 3 (Nom) : colonne inconnue".
std::string FormatTableError(const STableError& error) {
    std::string text = "ligne " + std::to_string(error.line);
    if (error.column > 0) {
        text += ", colonne " + std::to_string(error.column);
        if (!error.columnName.empty()) {
            text += " (" + error.columnName + ")";
        }
    }
    return text + " : " + error.message;
}

// --- the import ---

namespace {

// Texts of the import's messages.
constexpr std::string_view kErrParse = "le fichier n'est pas un tableau CSV valable";
// Messages ending in "(" are completed by their caller with a value and a closing ")".
constexpr std::string_view kErrEmpty = "le fichier ne contient aucune ligne d'en-tête";
constexpr std::string_view kErrUnknownColumn = "colonne inconnue";
constexpr std::string_view kErrDuplicateColumn = "colonne en double";
constexpr std::string_view kErrMissingColumn = "colonne d'identité manquante";
constexpr std::string_view kErrUnknownTable =
    "tableau non reconnu : les colonnes d'identité manquent";
constexpr std::string_view kErrCellCount = "nombre de cellules différent de l'en-tête";
constexpr std::string_view kErrUnknownRecord = "enregistrement inconnu";
constexpr std::string_view kErrDuplicateRecord = "enregistrement déjà modifié plus haut";
constexpr std::string_view kErrPlace = "ne correspond pas à l'enregistrement (valeur actuelle : ";
constexpr std::string_view kErrReadOnly = "colonne non modifiable (valeur actuelle : ";
constexpr std::string_view kErrNumber = "nombre entier attendu";
constexpr std::string_view kErrRange = "valeur hors limites (";
constexpr std::string_view kErrPenalty = "valeur non permise (0, 3 ou 6)";
constexpr std::string_view kErrDate = "date attendue sous la forme AAAA-MM-JJ (1700 à 2100)";
constexpr std::string_view kErrClubForm =
    "club attendu sous la forme « PAYS NUMÉRO » (« R » "
    "pour l'équipe 2), ou vide";
constexpr std::string_view kErrNoClub = "ce club n'existe pas";
constexpr std::string_view kErrOtherCountry = "le club doit être du même pays";
constexpr std::string_view kErrMap =
    "position attendue sous la forme « DEGRÉS MINUTES » "
    "(« - » devant pour le second hémisphère)";
constexpr std::string_view kErrStadium = "ce stade n'existe pas dans la liste du pays";
constexpr std::string_view kErrPerson = "cette personne n'existe pas";
constexpr std::string_view kErrYear = "année hors limites (1980 à l'année en cours, ";
constexpr std::string_view kErrCp1252 = "caractère que Windows-1252 ne peut pas contenir";
constexpr std::string_view kErrTooLong = "texte trop long (";
constexpr std::string_view kErrLineBreak = "saut de ligne ou caractère de contrôle interdit";

// Trims spaces only, not tabs. It is used on identity cells, which are compared as text.
std::string_view Trimmed(std::string_view cell) {
    while (!cell.empty() && cell.front() == ' ') {
        cell.remove_prefix(1);
    }
    while (!cell.empty() && cell.back() == ' ') {
        cell.remove_suffix(1);
    }
    return cell;
}

// The country of an additional manager's row, 0 for a person of the registry.
int ManagerCountry(const SPersonRow& row) {
    return row.club == 0 ? row.country : 0;
}

// RangeText(1, 99) gives "1 à 99)", which closes the parenthesis that kErrRange opens.
std::string RangeText(int64_t min, int64_t max) {
    return std::to_string(min) + " à " + std::to_string(max) + ")";
}

// Holds the state of one import: the world, read only; the result in import_; the field lists that
// the column pointers refer to; a person-to-club map built on first need; and the position of the
// cell being read.
class CTableReader {
public:
    CTableReader(const CWorld& world, std::string_view csv) : world_(world), csv_(csv) {}

    // A parse failure, an empty file or an unrecognised header ends the read early, with that
    // single error.
    STableImport Read(std::optional<ETable> wanted) {
        const CCsvTable table = CCsvTable::Parse(csv_);
        if (!table.Ok()) {
            Error(table.ErrorLine(), 0, {}, std::string(kErrParse));
            return std::move(import_);
        }
        if (table.Rows().empty()) {
            Error(1, 0, {}, std::string(kErrEmpty));
            return std::move(import_);
        }
        const CCsvTable::SRow& header = table.Rows().front();
        std::vector<std::string_view> names;
        for (size_t i = 0; i < header.count; ++i) {
            names.push_back(table.Cell(header, i));
        }
        // A table kind given by the caller wins over the header. Columns that do not belong to
        // that kind are then reported by MapHeader.
        const std::optional<ETable> kind = wanted ? wanted : Recognise(names);
        if (!kind) {
            Error(header.line, 0, {}, std::string(kErrUnknownTable));
            return std::move(import_);
        }
        import_.table = *kind;
        if (*kind == ETable::kClubs) {
            // The field lists are kept as members because the column pointers and NoteChanges use
            // them for the whole read.
            clubFields_ = ClubFields();
            ReadClubs(table, names);
        } else {
            personFields_ = PersonFields(*kind == ETable::kStaff);
            ReadPersons(table, names, *kind);
        }
        // Any error drops every collected change, so an import applies all of its rows or none of
        // them. The errors and the row count stay.
        if (!import_.Ok()) {
            import_.persons.clear();
            import_.managerCountries.clear();
            import_.clubs.clear();
            import_.changes.entries.clear();
            import_.fields = 0;
        }
        return std::move(import_);
    }

private:
    // "ID" is tested first because a person table also carries "N° club". So ID with the kind
    // column means staff, ID alone means players, and country plus club number means clubs.
    static std::optional<ETable> Recognise(const std::vector<std::string_view>& names) {
        auto has = [&](std::string_view name) {
            return std::find(names.begin(), names.end(), name) != names.end();
        };
        if (has(kColId)) {
            return has(kColKind) ? ETable::kStaff : ETable::kPlayers;
        }
        if (has(kColCountry) && has(kColClubNumber)) {
            return ETable::kClubs;
        }
        return std::nullopt;
    }

    // Errors are only collected and the read goes on, so one pass reports every faulty cell.
    void Error(int line, int column, std::string_view columnName, std::string message) {
        import_.errors.push_back({line, column, std::string(columnName), std::move(message)});
    }

    // Maps the header to the identity columns (their positions) and the fields; errors for
    // unknown, doubled and missing columns. False when the rows cannot be read.
    template <class Record>
    bool MapHeader(const std::vector<std::string_view>& names, int line, ETable table,
                   const std::vector<SField<Record>>& fields, std::vector<int>& identity,
                   std::vector<const SField<Record>*>& columns) {
        // identity[k] becomes the header position of identity column k, staying -1 until found.
        // columns[i] becomes the field of header cell i, or null for identity cells and rejected
        // names.
        const std::vector<std::string> identityNames = IdentityColumns(table);
        identity.assign(identityNames.size(), -1);
        columns.assign(names.size(), nullptr);
        // Compare-only fields are left out, so their labels count as unknown columns. The keys are
        // views into `fields`, which outlives this map.
        std::unordered_map<std::string_view, const SField<Record>*> byName;
        for (const SField<Record>& field : fields) {
            if (field.use != EFieldUse::kCompareOnly) {
                byName.emplace(field.name, &field);
            }
        }
        std::unordered_set<std::string_view> seen;
        bool ok = true;
        for (size_t i = 0; i < names.size(); ++i) {
            const int column = static_cast<int>(i) + 1;
            // Every further copy of a name is reported and its column stays null; the first copy
            // keeps its mapping.
            if (!seen.insert(names[i]).second) {
                Error(line, column, names[i], std::string(kErrDuplicateColumn));
                ok = false;
                continue;
            }
            const auto id = std::find(identityNames.begin(), identityNames.end(), names[i]);
            if (id != identityNames.end()) {
                identity[static_cast<size_t>(id - identityNames.begin())] = static_cast<int>(i);
                continue;
            }
            const auto found = byName.find(names[i]);
            if (found == byName.end()) {
                Error(line, column, names[i], std::string(kErrUnknownColumn));
                ok = false;
                continue;
            }
            columns[i] = found->second;
        }
        // A missing identity column has no position in the header, so it is reported with column 0
        // and the rows are not read.
        for (size_t k = 0; k < identity.size(); ++k) {
            if (identity[k] < 0) {
                Error(line, 0, identityNames[k],
                      std::string(kErrMissingColumn) + " : " + identityNames[k]);
                ok = false;
            }
        }
        return ok;
    }

    // Checks a cell against the record's value and, when it differs and is valid, puts it
    // into `copy`. True when the value changed.
    template <class Record>
    bool ApplyCell(const SField<Record>& field, const Record& record, Record& copy,
                   std::string_view cell, int line, int column, int country) {
        // The unchanged case is tested first, so a read-only column left as exported passes. So
        // does a stored value that the checks below would no longer accept.
        if (CellMatches(field, record, cell)) {
            return false;
        }
        auto fail = [&](std::string message) {
            Error(line, column, field.name, std::move(message));
            return false;
        };
        // A read-only column is an error only when its cell differs, and the message shows the
        // current value.
        if (field.use == EFieldUse::kReadOnly) {
            return fail(std::string(kErrReadOnly) + FormatField(field, record) + ")");
        }
        if (field.IsText()) {
            std::optional<std::string> text = ParseText(field, cell);
            if (!text) {
                return false;  // reported
            }
            // Compared after conversion, so a cell that differs only in what CleanName removes, or
            // a long text written with LF where the record holds CR LF, is not a change.
            if (*text == field.text(record, field.arg)) {
                return false;
            }
            field.setText(copy, field.arg, *text);
            return true;
        }
        int64_t value = 0;
        switch (field.format) {
            case EFieldFormat::kNumber: {
                const auto number = ParseInteger(cell);
                if (!number) {
                    return fail(std::string(kErrNumber));
                }
                value = *number;
                // For kJoinedYear, the field's max is lowered to the world's current year when
                // that year is smaller. The message then names that year as the bound.
                int64_t max = field.max;
                if (field.rule == EFieldRule::kJoinedYear) {
                    max = std::min<int64_t>(max, ToCivilDate(world_.currentDate).year);
                }
                if (value < field.min || value > max) {
                    if (field.rule == EFieldRule::kJoinedYear) {
                        return fail(std::string(kErrYear) + std::to_string(max) + ")");
                    }
                    return fail(std::string(kErrRange) + RangeText(field.min, max));
                }
                if (field.rule == EFieldRule::kPenaltyPoints && value != 0 && value != 3 &&
                    value != 6) {
                    return fail(std::string(kErrPenalty));
                }
                // The stadium must be in use in the country of the row's record. For a clubless
                // person the country is 0, so any stadium other than 0 is refused.
                if (field.rule == EFieldRule::kStadium && value != 0 &&
                    !IsStadiumInUse(country, static_cast<uint32_t>(value))) {
                    return fail(std::string(kErrStadium));
                }
                if (field.rule == EFieldRule::kPerson && value != 0 &&
                    world_.FindPerson(static_cast<PersonId>(value)) == nullptr) {
                    return fail(std::string(kErrPerson));
                }
                break;
            }
            case EFieldFormat::kDate: {
                const auto date = ParseDate(cell);
                // A date cannot be cleared here: an empty cell parses to 0 and is refused like a
                // malformed one.
                if (!date || *date == 0) {
                    return fail(std::string(kErrDate));
                }
                value = *date;
                break;
            }
            case EFieldFormat::kClubRef: {
                const auto ref = ParseClubRef(cell);
                if (!ref) {
                    return fail(std::string(kErrClubForm));
                }
                // 0 means no club and is always accepted. Any other club must exist, must not be a
                // national team, and must pass the bit test. For kSameCountryClub and kRivals, it
                // must also be a first team of the record's own country.
                if (*ref != 0) {
                    if (LocalNumber(*ref) == kNationalTeamLocal || (*ref >> 25) != 0 ||
                        world_.FindClub(*ref) == nullptr) {
                        return fail(std::string(kErrNoClub));
                    }
                    if ((field.rule == EFieldRule::kSameCountryClub ||
                         field.rule == EFieldRule::kRivals) &&
                        (CountryOf(*ref) != country || IsSecondTeam(*ref))) {
                        return fail(std::string(kErrOtherCountry));
                    }
                }
                value = *ref;
                break;
            }
            case EFieldFormat::kMapPosition: {
                // The degree limit comes from field.max, and a field whose limit is 180 is read as
                // a longitude.
                const auto position =
                    ParseMapPosition(cell, static_cast<int>(field.max), field.max == 180);
                if (!position) {
                    return fail(std::string(kErrMap));
                }
                value = *position;
                break;
            }
            // A differing cell of any other format that is not read-only has no effect and is not
            // counted.
            default:
                return false;
        }
        // A cell written differently from FormatField but parsing to the stored value is not a
        // change.
        if (value == field.number(record, field.arg)) {
            return false;
        }
        // Two person rules bypass setNumber. A language goes through SetLanguage. A favourite
        // person also stores that person's club, found from the squads, or 0 when he is in none.
        if constexpr (std::is_same_v<Record, CPlayer>) {
            if (field.rule == EFieldRule::kLanguages) {
                copy.SetLanguage(field.arg, static_cast<int>(value));
                return true;
            }
            if (field.rule == EFieldRule::kPerson) {
                copy.favouritePlayer = static_cast<PersonId>(value);
                copy.favouritePlayerClub = ClubOfPerson(static_cast<PersonId>(value));
                return true;
            }
        }
        field.setNumber(copy, field.arg, value);
        return true;
    }

    // Whether the cell holds the record's value in its written form (the fast way out for an
    // unchanged cell).
    template <class Record>
    static bool CellMatches(const SField<Record>& field, const Record& record,
                            std::string_view cell) {
        // Numbers are compared by value, so " 7" matches 7. Texts use the export's encoding. Every
        // other format must equal FormatField exactly.
        switch (field.format) {
            case EFieldFormat::kNumber: {
                const auto number = ParseInteger(cell);
                return number && *number == field.number(record, field.arg);
            }
            case EFieldFormat::kText:
            case EFieldFormat::kName:
            case EFieldFormat::kLongText: {
                const std::string_view text = field.text(record, field.arg);
                return IsAscii(text) ? cell == text : cell == Cp1252ToUtf8(text);
            }
            default:
                return cell == FormatField(field, record);
        }
    }

    // ParseText takes no position arguments, so it reads the line and column that ReadRows stores
    // before each ApplyCell.
    template <class Record>
    std::optional<std::string> ParseText(const SField<Record>& field, std::string_view cell) {
        // Reported at the caller's cell through this.
        const int line = currentLine_;
        const int column = currentColumn_;
        bool exact = true;
        // Characters with no Windows-1252 form are refused rather than replaced.
        std::string text = Utf8ToCp1252(cell, &exact);
        if (!exact) {
            Error(line, column, field.name, std::string(kErrCp1252));
            return std::nullopt;
        }
        // Every CR is dropped and every LF becomes CR LF, so CR LF and LF line ends are both
        // accepted, while a lone CR simply vanishes. Any other control character, including a tab,
        // is refused.
        if (field.format == EFieldFormat::kLongText) {
            // Record text keeps line breaks as CR LF; the stored form turns tabs into them.
            std::string normal;
            normal.reserve(text.size());
            for (size_t i = 0; i < text.size(); ++i) {
                const char c = text[i];
                if (c == '\r') {
                    continue;
                }
                if (c == '\n') {
                    normal += "\r\n";
                } else if (static_cast<unsigned char>(c) < 0x20) {
                    Error(line, column, field.name, std::string(kErrLineBreak));
                    return std::nullopt;
                } else {
                    normal += c;
                }
            }
            return normal;
        }
        for (char c : text) {
            if (static_cast<unsigned char>(c) < 0x20) {
                Error(line, column, field.name, std::string(kErrLineBreak));
                return std::nullopt;
            }
        }
        // The name is cleaned before the length check, so the limit applies to the cleaned text.
        if (field.format == EFieldFormat::kName) {
            text = CleanName(text);
        }
        // max counts the terminator, and the length is in Windows-1252 bytes. With max 31 up to 30
        // bytes pass; a 32-byte text gives "texte trop long (32 octets, au plus 30)".
        if (field.max > 0 && text.size() > static_cast<size_t>(field.max - 1)) {
            Error(line, column, field.name,
                  std::string(kErrTooLong) + std::to_string(text.size()) + " octets, au plus " +
                      std::to_string(field.max - 1) + ")");
            return std::nullopt;
        }
        return text;
    }

    // The stadium must be listed in the country's stadiums and marked in use; an invalid country,
    // such as 0, gives false.
    bool IsStadiumInUse(int country, uint32_t number) const {
        if (!IsCountryIndex(country)) {
            return false;
        }
        const auto& stadiums = world_.Country(country).stadiums;
        const auto found = stadiums.find(number);
        return found != stadiums.end() && found->second.inUse;
    }

    // The map is built on first use from every squad. emplace keeps the first club found for a
    // person, and persons in no squad give 0.
    ClubId ClubOfPerson(PersonId person) {
        if (clubOfPerson_.empty()) {
            for (int n = kFirstCountry; n <= kLastCountry; ++n) {
                for (const auto& [id, club] : world_.Country(n).Clubs()) {
                    for (PersonId member : club->squad.Ids()) {
                        clubOfPerson_.emplace(member, id);
                    }
                }
            }
        }
        const auto found = clubOfPerson_.find(person);
        return found != clubOfPerson_.end() ? found->second : 0;
    }

    // Checks the identity cell `index` against the record's value.
    void CheckPlace(const CCsvTable& table, const CCsvTable::SRow& row, int index,
                    std::string_view name, const std::string& actual) {
        // Identity cells are compared as trimmed text, so "07" does not match a place of 7. An
        // empty expected value is shown as "vide".
        if (Trimmed(table.Cell(row, static_cast<size_t>(index))) != actual) {
            Error(row.line, index + 1, name,
                  std::string(kErrPlace) + (actual.empty() ? "vide" : actual) + ")");
        }
    }

    // Every field is compared, compare-only ones included, so the effects of follow-ups such as
    // CleanPositions or the rival reordering appear in the list too. Each differing field gives
    // one entry.
    template <class Record>
    void NoteChanges(const std::vector<SField<Record>>& fields, const Record& before,
                     const Record& after, int country, ClubId club, const std::string& record,
                     std::string countryName, std::string clubName) {
        for (const SField<Record>& field : fields) {
            if (!SameField(field, before, after)) {
                SDiffEntry& entry = import_.changes.entries.emplace_back();
                entry.country = country;
                entry.club = club;
                entry.countryName = countryName;
                entry.clubName = clubName;
                entry.record = record;
                entry.field = field.name;
                entry.oldValue = FormatField(field, before);
                entry.newValue = FormatField(field, after);
            }
        }
    }

    // Country 0 is the group of clubless players; any other country is named by its first name.
    std::string CountryName(int country) const {
        return country == 0 ? std::string("Joueurs sans club")
                            : Cp1252ToUtf8(world_.Country(country).names[0]);
    }
    // Gives an empty text for 0 or an unknown club, else the club's name followed by its reference
    // in parentheses.
    std::string ClubName(ClubId club) const {
        const CClub* found = club != 0 ? world_.FindClub(club) : nullptr;
        return found == nullptr
                   ? std::string()
                   : Cp1252ToUtf8(found->Name(world_.language)) + " (" + FormatClubRef(club) + ')';
    }

    // Reads the data rows: each names its record by the identity columns, then each cell is
    // checked and applied to a copy of the record.
    template <class Record, class FindRecord, class CheckIdentity, class Finish>
    void ReadRows(const CCsvTable& table, const std::vector<int>& identity,
                  const std::vector<const SField<Record>*>& columns, FindRecord find,
                  CheckIdentity checkIdentity, Finish finish) {
        // Row 0 is the header. Every data row counts in import_.rows, even a rejected one. `done`
        // holds the records already read, so a second row for the same record is refused and the
        // first one is kept.
        const auto& rows = table.Rows();
        std::unordered_set<uint64_t> done;
        for (size_t r = 1; r < rows.size(); ++r) {
            const CCsvTable::SRow& row = rows[r];
            ++import_.rows;
            // The row must have as many cells as the header. The error points at the first missing
            // or extra cell: with a 10-cell header, an 8-cell row is reported at column 9 and a
            // 12-cell row at column 11.
            if (row.count != columns.size()) {
                Error(row.line, static_cast<int>(std::min(row.count, columns.size())) + 1, {},
                      std::string(kErrCellCount) + " (" + std::to_string(row.count) +
                          " au "
                          "lieu de " +
                          std::to_string(columns.size()) + ")");
                continue;
            }
            uint64_t key = 0;
            const Record* record = find(row, key);
            if (record == nullptr) {
                continue;  // reported
            }
            if (!done.insert(key).second) {
                Error(row.line, identity[0] + 1, {}, std::string(kErrDuplicateRecord));
                continue;
            }
            int country = 0;
            if (!checkIdentity(row, *record, country)) {
                continue;
            }
            // Each cell is checked against the original record and written into the copy. `group`
            // notes that a position or rival cell changed, so that finish runs its follow-up once
            // after all the cells.
            Record copy = *record;
            size_t changed = 0;
            bool group = false;
            for (size_t i = 0; i < columns.size(); ++i) {
                if (columns[i] == nullptr) {
                    continue;
                }
                currentLine_ = row.line;
                currentColumn_ = static_cast<int>(i) + 1;
                if (ApplyCell(*columns[i], *record, copy, table.Cell(row, i), row.line,
                              currentColumn_, country)) {
                    ++changed;
                    group = group || columns[i]->rule == EFieldRule::kPositions ||
                            columns[i]->rule == EFieldRule::kRivals;
                }
            }
            // A row without any change adds nothing to the import.
            if (changed > 0) {
                finish(*record, copy, group, changed);
            }
        }
    }

    void ReadPersons(const CCsvTable& table, const std::vector<std::string_view>& names,
                     ETable kind) {
        std::vector<int> identity;
        std::vector<const SPersonField*> columns;
        if (!MapHeader(names, table.Rows().front().line, kind, personFields_, identity, columns)) {
            return;
        }
        // An additional manager may share his id with a person of the registry: the rows of
        // an id, told apart by their place.
        std::unordered_multimap<PersonId, SPersonRow> rows;
        // Each id maps to all its rows, so a shared id can still be told apart by place.
        for (const SPersonRow& row : PersonRows(world_, kind, 0)) {
            rows.emplace(row.person->id, row);
        }
        // The place row of the person that find picked. check and finish of the same row read it
        // afterwards.
        const SPersonRow* current = nullptr;
        auto find = [&](const CCsvTable::SRow& row, uint64_t& key) -> const CPlayer* {
            const auto id = ParseInteger(table.Cell(row, static_cast<size_t>(identity[0])));
            // The id must be positive and fit in 32 bits before the cast.
            if (!id || *id <= 0 || *id > 0xFFFFFFFF) {
                Error(row.line, identity[0] + 1, kColId, std::string(kErrUnknownRecord));
                return nullptr;
            }
            const auto [first, last] = rows.equal_range(static_cast<PersonId>(*id));
            if (first == last) {
                Error(row.line, identity[0] + 1, kColId, std::string(kErrUnknownRecord));
                return nullptr;
            }
            // Defaults to the first row of the id, then takes the one whose place matches the
            // cells. If none matches, check reports the mismatch against that first row.
            current = &first->second;
            const std::string country(Trimmed(table.Cell(row, static_cast<size_t>(identity[1]))));
            const std::string club(Trimmed(table.Cell(row, static_cast<size_t>(identity[2]))));
            for (auto it = first; it != last; ++it) {
                if (PlaceCountry(it->second.country) == country &&
                    PlaceClub(it->second.club) == club) {
                    current = &it->second;
                }
            }
            // An additional manager's key carries his country in the high 32 bits, so he and a
            // registry person with the same id are not taken as one record.
            key = ManagerCountry(*current) != 0
                      ? (static_cast<uint64_t>(ManagerCountry(*current)) << 32) | first->first
                      : first->first;
            return current->person;
        };
        // Fails the row when either place cell gives an error; the country becomes the place's
        // country, used for stadium and club checks.
        auto check = [&](const CCsvTable::SRow& row, const CPlayer&, int& country) {
            const size_t before = import_.errors.size();
            CheckPlace(table, row, identity[1], kColClubCountry, PlaceCountry(current->country));
            CheckPlace(table, row, identity[2], kColClubNumber, PlaceClub(current->club));
            country = current->country;
            return import_.errors.size() == before;
        };
        // CleanPositions runs before NoteChanges, so the diff shows the cleaned positions.
        // managerCountries grows in step with persons and tells ApplyTable where each copy
        // belongs.
        auto finish = [&](const CPlayer& before, CPlayer& copy, bool positions, size_t changed) {
            if (positions) {
                copy.CleanPositions();
            }
            import_.fields += changed;
            NoteChanges(personFields_, before, copy, current->country, current->club,
                        std::string(before.IsStaff() ? "Personnel " : "Joueur ") +
                            std::to_string(before.id) + ' ' +
                            Cp1252ToUtf8(before.firstName.view()) + ' ' +
                            Cp1252ToUtf8(before.surname.view()),
                        CountryName(current->country), ClubName(current->club));
            import_.persons.push_back(std::move(copy));
            import_.managerCountries.push_back(ManagerCountry(*current));
        };
        ReadRows(table, identity, columns, find, check, finish);
    }

    void ReadClubs(const CCsvTable& table, const std::vector<std::string_view>& names) {
        std::vector<int> identity;
        std::vector<const SClubField*> columns;
        if (!MapHeader(names, table.Rows().front().line, ETable::kClubs, clubFields_, identity,
                       columns)) {
            return;
        }
        // The local number must be 1 to 65535 before it is narrowed. Any failure is reported on
        // the club number column.
        auto find = [&](const CCsvTable::SRow& row, uint64_t& key) -> const CClub* {
            const auto country = ParseInteger(table.Cell(row, static_cast<size_t>(identity[0])));
            const auto local = ParseInteger(table.Cell(row, static_cast<size_t>(identity[1])));
            const CClub* club = nullptr;
            if (country && local && IsCountryIndex(static_cast<int>(*country)) && *local > 0 &&
                *local <= 0xFFFF) {
                club = world_.Country(static_cast<int>(*country))
                           .FindClub(MakeClubId(static_cast<int>(*country),
                                                static_cast<uint16_t>(*local)));
            }
            if (club == nullptr) {
                Error(row.line, identity[1] + 1, kColClubNumber, std::string(kErrUnknownRecord));
                return nullptr;
            }
            key = club->id;
            return club;
        };
        // A club's identity is fully settled by find, so nothing is left to check.
        auto check = [&](const CCsvTable::SRow&, const CClub& club, int& country) {
            country = club.Country();
            return true;
        };
        auto finish = [&](const CClub& before, CClub& copy, bool rivals, size_t changed) {
            // stable_partition moves the non-zero rivals forward in their order, turning {A, 0, B}
            // into {A, B, 0}.
            if (rivals) {
                std::stable_partition(copy.rivals.begin(), copy.rivals.end(),
                                      [](ClubRef ref) { return ref != 0; });
            }
            import_.fields += changed;
            NoteChanges(clubFields_, before, copy, before.Country(), before.id,
                        "Club " + FormatClubRef(before.id) + ' ' +
                            Cp1252ToUtf8(before.Name(world_.language)),
                        CountryName(before.Country()), ClubName(before.id));
            import_.clubs.push_back(std::move(copy));
        };
        ReadRows(table, identity, columns, find, check, finish);
    }

    const CWorld& world_;
    // Not owned: the CSV text must outlive the reader.
    std::string_view csv_;
    STableImport import_;
    std::vector<SPersonField> personFields_;
    std::vector<SClubField> clubFields_;
    std::unordered_map<PersonId, ClubId> clubOfPerson_;
    int currentLine_ = 0;
    int currentColumn_ = 0;
};

}  // namespace

// A fresh reader per call; the result holds copies of records, not pointers into the world.
STableImport ReadTable(const CWorld& world, std::optional<ETable> table, std::string_view csv) {
    return CTableReader(world, csv).Read(table);
}

// Does nothing when the import holds errors. Each copy replaces the whole record, so any other
// change made to that record since ReadTable is overwritten. Records no longer found are skipped.
void ApplyTable(CWorld& world, const STableImport& import) {
    if (!import.Ok()) {
        return;
    }
    for (size_t i = 0; i < import.persons.size(); ++i) {
        const CPlayer& copy = import.persons[i];
        // A person without an entry in managerCountries is treated as a registry person.
        const int country = i < import.managerCountries.size() ? import.managerCountries[i] : 0;
        if (country != 0) {
            auto& managers = world.Country(country).additionalManagers;
            // An additional manager is looked up in his country's list by id, not through
            // FindPerson.
            if (const auto found = managers.find(copy.id); found != managers.end()) {
                *found->second = copy;
            }
        } else if (CPlayer* person = world.FindPerson(copy.id)) {
            *person = copy;
        }
    }
    // Clubs are found by their full id and overwritten like persons.
    for (const CClub& copy : import.clubs) {
        if (CClub* club = world.FindClub(copy.id)) {
            *club = copy;
        }
    }
}

}  // namespace kadrex
