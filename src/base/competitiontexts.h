#pragma once
// The fixed texts of the season plan and the international competitions: the calendar
// "Principales rencontres" with its season check, the fixture list "Calendrier des
// rencontres", the stadium picker, the continental settings and the coefficient views. UTF-8,
// exactly as shown; "&" marks a mnemonic. The other fixed texts of the views are in uitexts.h.

#include <array>
#include <string_view>

namespace kadrex::ui {

// --- calendar "Principales rencontres"
inline constexpr std::string_view kCalendarTitle = "Principales rencontres";
inline constexpr std::string_view kCalendarDateColumn = "  Date  ";
inline constexpr std::string_view kCalendarInternationalColumn = "Comp. int.";
// A day of the season calendar: its day of the month and the month.
inline constexpr std::string_view kCalendarDate = "%d %s";
// The season of a scroller position: the two years.
inline constexpr std::string_view kSeasonLabel = "%04d/%04d";
inline constexpr std::string_view kSeasonGroup = "Saison";
// The months of a season, from July, also its month buttons.
inline constexpr std::array<std::string_view, 12> kSeasonMonths = {
    "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre",
    "Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
};
// The edit modes, by mode value 0-2.
inline constexpr std::array<std::string_view, 3> kCalendarEditModes = {
    "Journée d’une division",
    "Journée toutes divisions",
    "Journée même division",
};
inline constexpr std::string_view kCompareWith = "Comparer avec";
inline constexpr std::string_view kBtnCheckSeason = "Contrôler";
inline constexpr std::string_view kSeasonCheckErrors = "Les erreurs suivantes se sont produites !";
inline constexpr std::string_view kSeasonCheckClean = "Aucune erreur trouvée";
// The season check's messages, one per error bit.
inline constexpr std::string_view kCheckFixturesIncomplete = "Tableau des rencontres incomplet !";
inline constexpr std::string_view kCheckSeasonIncomplete = "Saison non terminée !";
inline constexpr std::string_view kCheckTooFewTeams = "Pas assez d’équipes dans cette division !";
inline constexpr std::string_view kCheckReserveTeams =
    "Les équipes de réserve ne sont pas autorisées à jouer dans cette division !";
inline constexpr std::string_view kCheckInternationalDates =
    "Les chocs de la journée de matchs internationaux";
// What the international column shows, by day mark 0-35 (0 is a day without a mark).
inline constexpr std::array<std::string_view, 36> kDayMarkTexts = {
    "",
    "Qualifications",
    "Qualifications",
    "Qualifications",
    "Tour préliminaire",
    "1er tour",
    "2e tour",
    "3e tour",
    "4e tour",
    "4e tour",
    "Matchs groupe 1",
    "Matchs groupe 2",
    "1/8 finale",
    "1/4 finale",
    "1/2 finale",
    "Finale",
    "En salle",
    "Groupe A",
    "Groupe B",
    "Groupe C",
    "Groupe D",
    "Groupe E",
    "Groupe F",
    "Groupe G",
    "Groupe H",
    "Matchs groupe 1",
    "Matchs groupe 2",
    "Matchs groupe 1",
    "Matchs groupe 2",
    "Sélection nationale",
    "Finale de la Supercoupe d’Europe",
    "Finale",
    "Finale",
    "Finale Coupe du Monde des clubs",
    "Coupe IT",
    "En salle",
};
// History names of the calendar's edits.
inline constexpr std::string_view kEditMatchday = "Journée de championnat";

// --- fixture list "Calendrier des rencontres"
inline constexpr std::string_view kFixtureTitle = "Calendrier des rencontres";
inline constexpr std::string_view kFixtureMatchday = "Journée :";
inline constexpr std::string_view kFixtureHome = "Domicile";
inline constexpr std::string_view kFixtureAway = "Extérieur";
inline constexpr std::string_view kFixtureFreeTeams = "Equipes libres";
inline constexpr std::string_view kBtnClearMatchday = "Effacer journée";
inline constexpr std::string_view kBtnClearAllMatchdays = "Effacer toutes les journées";
inline constexpr std::string_view kBtnGenerateFixtures = "Calendrier généré par l'ordinateur";
inline constexpr std::string_view kBtnMirrorFixtures = "Match aller comme match retour";

// --- stadium picker
inline constexpr std::string_view kStadiumPickerTitle = "Choix du stade";
inline constexpr std::string_view kStadiumPickerPrompt = "Choisissez le stade";
inline constexpr std::string_view kPickerCountry = "Pays";
inline constexpr std::string_view kPickerStadium = "Stade";

// --- club picker of the continental settings
inline constexpr std::string_view kClubPickerTitle = "Choix du club";
inline constexpr std::string_view kPickerClub = "Club";

// --- continental settings "Paramètres continent"
inline constexpr std::string_view kContinentSettingsTitle = "Paramètres continent";
inline constexpr std::string_view kEuropeanCupsGroup = "Coupes d’Europe";
inline constexpr std::string_view kChampionsCupName = "Coupe des Champions";
inline constexpr std::string_view kEuropeanCupName = "Coupe d’Europe";
inline constexpr std::string_view kItCupName = "Coupe IT";
inline constexpr std::string_view kChampionsCupHolders = "Détenteurs de la Coupe des Champions";
inline constexpr std::string_view kEuropeanCupHolders = "Détenteurs de la Coupe d'Europe";
inline constexpr std::string_view kChampionsCupFinal = "Finale de la Coupe des Champions";
inline constexpr std::string_view kEuropeanCupFinal = "Finale de la Coupe d'Europe";
inline constexpr std::string_view kBtnChoose = "Choisir";
inline constexpr std::string_view kBtnSelect = "Sélectionner";
inline constexpr std::string_view kNameOfCup = "Nom";
// The pages of continents 1-5: the frame and the winner's label.
inline constexpr std::array<std::string_view, 5> kContinentCupGroups = {
    "Coupe d'Amérique du Sud", "Coupe d'Amérique du Nord", "Coupe d'Afrique", "Coupe d'Asie",
    "Coupe d'Océanie",
};
inline constexpr std::array<std::string_view, 5> kContinentCupWinners = {
    "Vainqueur coupe d'Amérique du Sud", "Vainqueur coupe d'Amérique du Nord",
    "Vainqueur coupe d'Afrique",         "Vainqueur coupe d'Asie",
    "Vainqueur coupe d'Océanie",
};

// --- coefficient list "Coefficient européen" and its editor
inline constexpr std::string_view kCoefficientTitle = "Coefficient européen";
inline constexpr std::array<std::string_view, 8> kCoefficientColumns = {
    "Pays", "Année précédente", "-2 ans", "-3 ans.", "-4 ans.", "-5 ans.", "-6 ans.", "1ère saison",
};
// A line of the list: the pattern with its precisions filled with 2.
inline constexpr std::string_view kCoefficientLinePattern =
    "%%i. %%s\t%%2.%if\t%%2.%if\t%%2.%if\t%%2.%if\t%%2.%if\t%%2.%if\t%%3.%if";
inline constexpr int kCoefficientPrecision = 2;
inline constexpr std::string_view kBtnModify = "&Modifier";

}  // namespace kadrex::ui
