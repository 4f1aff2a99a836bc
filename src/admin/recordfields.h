#pragma once
// The fields of the records as users know them: one entry per value of a person, a club or a
// country, named with the label the editor views show, with its range and how it is written as
// text. The database comparison walks these lists to find what changed; the spreadsheet export
// and import read and write the editable ones. Keeping both on one list means a column of the
// spreadsheet and a line of the comparison always use the same name and the same form.
//
// Value forms (cells of a table, old and new values of a comparison; UTF-8):
//   number     a decimal integer; 0/1 for a check box
//   text       the record's Windows-1252 text as UTF-8, one line
//   long text  the same, where line breaks are allowed (stored as CR LF)
//   date       YYYY-MM-DD; a cleared date (0) is empty
//   club       "COUNTRY LOCAL" (the country number and the club's local number), " R" behind
//              it for the second team; empty for no club
//   map        "DEGREES MINUTES", a leading "-" for the second hemisphere choice
//   summary    several values in one text (history, kit); compared only

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kadrex {

class CCountry;
struct CClub;
struct CPlayer;

enum class EFieldFormat : uint8_t {
    kNumber,
    kText,
    kName,  // text that the import cleans as the record readers clean names
    kLongText,
    kDate,
    kClubRef,
    kMapPosition,
    kSummary,
};

enum class EFieldUse : uint8_t {
    kEditable,     // a column of the table; the import may change it
    kReadOnly,     // a column of the table that the import only checks
    kCompareOnly,  // compared, never exported
};

// Checks and follow-up rules an import applies beyond the range.
enum class EFieldRule : uint8_t {
    kNone,
    kPenaltyPoints,    // 0, 3 or 6
    kAnyClub,          // empty, or an existing club
    kSameCountryClub,  // empty, or an existing club of the record's own country
    kStadium,          // 0, or a stadium of the club's country
    kPerson,           // 0, or an existing person; his club is stored with him
    kJoinedYear,       // 1980 up to the world's current year
    kPositions,        // the position clean-up runs after a change
    kLanguages,        // a language repeated in a later slot is cleared there
    kRivals,           // filled rivals move to the front
};

template <class Record>
struct SField {
    std::string name;  // UTF-8 label
    EFieldFormat format = EFieldFormat::kNumber;
    EFieldUse use = EFieldUse::kEditable;
    EFieldRule rule = EFieldRule::kNone;
    int arg = 0;      // the index the accessors get (attribute, language, slot, bit)
    int64_t min = 0;  // numbers: the range; map positions: max is the degree limit
    int64_t max = 0;  // texts: the width in bytes, terminator included (0: any length)
    int64_t (*number)(const Record&, int) = nullptr;  // numbers, dates, clubs, map positions
    void (*setNumber)(Record&, int, int64_t) = nullptr;
    std::string_view (*text)(const Record&, int) = nullptr;  // texts
    void (*setText)(Record&, int, std::string_view) = nullptr;
    std::string (*summary)(const Record&, int) = nullptr;  // summaries, UTF-8

    bool IsText() const {
        return format == EFieldFormat::kText || format == EFieldFormat::kName ||
               format == EFieldFormat::kLongText;
    }
};

using SPersonField = SField<CPlayer>;
using SClubField = SField<CClub>;
using SCountryField = SField<CCountry>;

// Every field of a person. With `staff`, the labels and columns of the staff views (the
// players' columns are compared only), else those of the player views.
std::vector<SPersonField> PersonFields(bool staff);
// Every field of a club; the kit and the club's people are not among them.
std::vector<SClubField> ClubFields();
// The country's own fields and settings (its clubs, people and lists are records of their own).
std::vector<SCountryField> CountryFields();

// The field's value as text (UTF-8) in the forms above.
template <class Record>
std::string FormatField(const SField<Record>& field, const Record& record);
// Whether the field holds the same value in both records.
template <class Record>
bool SameField(const SField<Record>& field, const Record& a, const Record& b);

// --- the forms, shared with the table import ---
std::string FormatDate(uint32_t dayNumber);
// A date YYYY-MM-DD (1700..2100, a day of that month); empty text is 0.
std::optional<uint32_t> ParseDate(std::string_view text);
std::string FormatClubRef(uint32_t ref);
// "COUNTRY LOCAL" with an optional " R"; empty text is 0. Only the form is checked.
std::optional<uint32_t> ParseClubRef(std::string_view text);
std::string FormatMapPosition(int32_t value);
// "[-]DEGREES MINUTES" within 0..maxDegrees and 0..59, minutes 0 at maxDegrees; with
// `longitude` the second hemisphere stops at maxDegrees - 1.
std::optional<int32_t> ParseMapPosition(std::string_view text, int maxDegrees, bool longitude);
// A decimal integer, with an optional leading "-"; blanks around it are allowed.
std::optional<int64_t> ParseInteger(std::string_view text);

}  // namespace kadrex
