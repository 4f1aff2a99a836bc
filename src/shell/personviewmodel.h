#pragma once
// What the person editors show (the player editor, the manager list and pages, the club staff
// list): choice lists, list rows and the texts of derived values. Record text (names) stays
// Windows-1252; labels from the program's own tables are UTF-8 (SChoice::label always is).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/mainmenumodel.h"
#include "world/ids.h"

namespace kadrex {

class CBaseTextFile;
class CWorld;
struct CHistoryEntry;
struct CPlayer;

// One entry of a choice list: the value stored and its label (UTF-8).
struct SChoice {
    int value = 0;
    std::string label;

    friend bool operator==(const SChoice&, const SChoice&) = default;
};

// Whole years from `birth` to `on` (day numbers); 0 when `on` is before the birthday.
int AgeInYears(uint32_t birth, uint32_t on);
// "27 ans": the person's age on the world's current date.
std::string AgeText(const CWorld& world, const CPlayer& person);

// "First name Surname" (Windows-1252).
std::string PersonName(const CPlayer& person);
// The name of the club a reference names in `language`, the second team's name with bit 24,
// "-" when it names none (Windows-1252).
std::string ClubRefName(const CWorld& world, ClubRef club, int language);

// The countries 1..206 by their names in `language`, ordered by `less`; with `none` not
// empty, that entry (value 0) first: " Sans nationalité" or " aucun pays".
std::vector<SChoice> CountryChoices(const CWorld& world, int language, std::string_view none,
                                    const NameLess& less);

// Languages are name groups 0..62, which have no names of their own: each is labelled
// "<country> (<number>)" by the first country (in number order) whose default language it is,
// else the first that speaks it at all, else "Langue <number>".
std::vector<SChoice> LanguageChoices(const CWorld& world, int language);

// The formations of the support table "formation.txt" (its texts and numbers); the numbers
// 0..20 as "Formation <n>" when no table is given or it is empty.
std::vector<SChoice> FormationChoices(const CBaseTextFile* formations);

// A date as the lists show it, "dd.mm.yyyy".
std::string DateText(uint32_t dayNumber);
// The columns of the player's history list: club, "joined - left", matches, goals, loan.
std::vector<std::string> HistoryRow(const CWorld& world, const CHistoryEntry& entry, int language);

// "Valeur autres postes": the player's strength in each position 1..17, "MC : 71" (UTF-8).
std::vector<std::string> PositionStrengthTexts(const CPlayer& player);

// A row of a list of persons.
struct SPersonRow {
    PersonId person = 0;
    std::string name;  // PersonName (Windows-1252)
    int kind = 0;
};

// The persons of the registry among the ids (players and club staff), in order; ids that name
// none are left out.
std::vector<SPersonRow> PersonRows(const CWorld& world, std::span<const PersonId> persons);
// The manager list of a club: its staff persons of kinds 1..3, in squad order.
std::vector<SPersonRow> ClubManagerRows(const CWorld& world, ClubRef club);
// The manager list of a country: its additional managers by ascending id.
std::vector<SPersonRow> CountryManagerRows(const CWorld& world, int country);
// The staff list of a club: its staff persons of kinds 4..18, in squad order.
std::vector<SPersonRow> ClubStaffRows(const CWorld& world, ClubRef club);
// The manager list's line: the name, a tab and the kind's tag ("Jean Dupont\tMA"), UTF-8.
std::string ManagerRowText(const SPersonRow& row);

// The staff list's columns, UTF-8: name, qualification and job labels.
std::vector<std::string> StaffRowTexts(const CWorld& world, const SPersonRow& row);

// The entries of a fixed table of labels, valued by their index.
std::vector<SChoice> LabelChoices(std::span<const std::string_view> labels);
// A label of a fixed table by value, or the value itself when the table has none for it.
std::string LabelOf(std::span<const std::string_view> labels, int value);

}  // namespace kadrex
