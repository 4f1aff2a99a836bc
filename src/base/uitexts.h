#pragma once
// The fixed texts of the main window and the database views that are not loaded from the
// numbered string table (shell/strings.h): menu titles and commands, buttons, view titles,
// list columns and labels, and the lines the batch build prints. UTF-8, exactly as shown; "&"
// marks the menu mnemonic (Qt uses the same convention).

#include <array>
#include <string_view>

namespace kadrex::ui {

// Menus of the main window.
inline constexpr std::string_view kMenuFile = "Fichier";
inline constexpr std::string_view kMenuEdit = "&Edition";
inline constexpr std::string_view kMenuDatabases = "Bases de données";
inline constexpr std::string_view kMenuAssistants = "Assistants";
// Added only when the administration tools are switched on.
inline constexpr std::string_view kMenuAdminTools = "AdminTools";

// Menu "Fichier".
inline constexpr std::string_view kCmdNew = "&Nouveau...";
inline constexpr std::string_view kCmdOpen = "&Ouvrir...";
inline constexpr std::string_view kCmdClose = "&Fermer";
inline constexpr std::string_view kCmdSave = "&Sauvegarder";
inline constexpr std::string_view kCmdSaveAs = "Sauveg&arder sous...";
inline constexpr std::string_view kCmdImport = "&Importer données";
inline constexpr std::string_view kCmdExport = "&Exporter données";
inline constexpr std::string_view kCmdQuit = "&Quitter";

// Menu "Edition": undo and redo name the edit they take back or make again.
inline constexpr std::string_view kCmdUndo = "&Annuler";
inline constexpr std::string_view kCmdUndoNamed = "&Annuler : %s";
inline constexpr std::string_view kCmdRedo = "&Rétablir";
inline constexpr std::string_view kCmdRedoNamed = "&Rétablir : %s";
inline constexpr std::string_view kCmdHistory = "&Historique";
// The history view: the edits of the current database, the first row standing for the state
// before them.
inline constexpr std::string_view kHistoryTitle = "Historique";
inline constexpr std::string_view kHistoryStart = "<aucune modification>";

// Menu "Bases de données".
inline constexpr std::string_view kCmdNextDatabase = "Base de données suivante";
inline constexpr std::string_view kCmdSynchronise = "Synchroniser";
inline constexpr std::string_view kCmdRestoreDefault = "Rétablir par défaut";
// One entry per position in the list of open databases (0-5); also how the user numbers them.
inline constexpr std::array<std::string_view, 6> kDatabaseSlots = {
    "Base de données 1", "Base de données 2", "Base de données 3",
    "Base de données 4", "Base de données 5", "Base de données 6",
};

// Menu "Assistants" (the first five also have buttons).
inline constexpr std::string_view kCmdQuickTransfers = "Transferts rapides";
inline constexpr std::string_view kCmdSearchPlayer = "Rechercher joueur";
inline constexpr std::string_view kCmdDuplicatePlayers = "Joueurs en double ?";
inline constexpr std::string_view kCmdNationalTeams = "Sélections nationales";
inline constexpr std::string_view kCmdFreeAgents = "Agents libres";
inline constexpr std::string_view kCmdCheckBadges = "Vérifier logos";

// Buttons of the main window.
inline constexpr std::string_view kBtnGeneralSettings = "Paramètres généraux";
inline constexpr std::string_view kBtnContinentSettings = "Paramètres continent";
inline constexpr std::string_view kBtnCountrySettings = "Paramètres pays";
inline constexpr std::string_view kBtnClubSettings = "Paramètres club";
inline constexpr std::string_view kBtnSquad = "Effectif";  // also the double-click on a club
inline constexpr std::string_view kBtnComparePlayers = "Comparer joueurs";  // not shown
inline constexpr std::string_view kBtnWriteDatabase = "Ecrire base actuelle";

// Context menu of the club list.
inline constexpr std::string_view kCmdEditClubSettings = "Modifier paramètres club";
inline constexpr std::string_view kCmdEditSquad = "Modifier effectif";
inline constexpr std::string_view kCmdRemoveClubPersons = "Supprimer joueurs/managers du club";
inline constexpr std::string_view kCmdCreateClub = "Créer club";
inline constexpr std::string_view kCmdDeleteClub = "Supprimer club";
inline constexpr std::string_view kCmdSaveClub = "Sauvegarder club";
inline constexpr std::string_view kCmdReplaceClub =
    "Ecraser le club par un autre précédemment sauvegardé";

// Database language controls (shown only with the "lang" switch).
inline constexpr std::string_view kLanguageGroup = "Langue de la base de données";
// Indexed by database language 0-4.
inline constexpr std::array<std::string_view, 5> kLanguageNames = {
    "Allemand", "Anglais", "Français", "Espagnol", "Italien",
};

// Continents by continent value 0-5, the texts of strings 509, 510, 511, 513, 512 and 514.
inline constexpr std::array<std::string_view, 6> kContinentNames = {
    "Europe", "Amérique du Sud", "Amérique du Nord", "Afrique", "Asie", "Océanie",
};
inline constexpr std::array<int, 6> kContinentStrings = {509, 510, 511, 513, 512, 514};

// Club list: the sort buttons, which are also its column titles, by sort key 0-2.
inline constexpr std::string_view kColClub = "Club";
inline constexpr std::string_view kColLeague = "Championnat";
inline constexpr std::string_view kColTeamLevel = "Niv. équipe";
// A club's row: name, league name, team level; and the row of a club in no league.
inline constexpr std::string_view kClubRow = "%s\t%s\t%2.2f";
inline constexpr std::string_view kClubRowWithoutLeague = "%s\t\t";

// Statistics panel: each figure for the selected country and for the whole world.
inline constexpr std::string_view kStatsGroup = "Stats (Pays sélectionné / Total)";
inline constexpr std::string_view kStatLeagues = "Championnats :";
inline constexpr std::string_view kStatClubs = "Clubs :";
inline constexpr std::string_view kStatPlayers = "Joueurs :";
inline constexpr std::string_view kStatTeamLevel = "Niv. équipe :";
inline constexpr std::string_view kStatPlayerLevel = "Niv. moy. joueur :";
inline constexpr std::string_view kTalentGroup = "Talent joueur (Pays sélectionné / Total)";
// Player talent classes 0-4.
inline constexpr std::array<std::string_view, 5> kTalentClasses = {
    "Normal", "Bon", "Très bon", "Excellent", "Exceptionnel",
};
inline constexpr std::string_view kCountFormat = "%d";     // counts
inline constexpr std::string_view kLevelFormat = "%2.2f";  // team and player levels

// Open view and save-as view of the database folders.
inline constexpr std::string_view kOpenViewTitle = "Ouvrir base de données";
inline constexpr std::string_view kSaveAsViewTitle = "Sauvegarder base";
inline constexpr std::string_view kBtnDeleteDatabase = "Effacer base";
inline constexpr std::string_view kBtnOpen = "Ouvrir";
inline constexpr std::string_view kBtnSave = "Sauvegarder";

// Container file choice (the filter is string 819).
inline constexpr std::string_view kContainerExtension = "tdb";

// The administration menu's entries, questions and messages: base/admintexts.h.

// The editor's own texts around the window: its title (the database name follows), the
// group titles of its lists, the tip of a command whose work does not exist yet, and the
// status-bar notes.
inline constexpr std::string_view kProgramName = "Kadrex";
inline constexpr std::string_view kWindowTitle = "Kadrex \u2014 %s[*]";
inline constexpr std::string_view kContinentGroup = "Continent";
inline constexpr std::string_view kCountryGroup = "Pays";
inline constexpr std::string_view kClubGroup = "Clubs";
inline constexpr std::string_view kAssistantsGroup = "Assistants";
inline constexpr std::string_view kRemarkLabel = "Remarque";
inline constexpr std::string_view kNameLabel = "Nom";
inline constexpr std::string_view kBtnCancel = "Annuler";
inline constexpr std::string_view kNotAvailableYet = "Pas encore disponible";
inline constexpr std::string_view kNoDefaultDatabase =
    "Pas de base par défaut (database/default.tdb)";
inline constexpr std::string_view kEmptyDatabaseNote =
    "Le chargement des bases n'est pas encore disponible : la base est vide.";
inline constexpr std::string_view kClubFileNotRead = "Ce fichier club n'a pas pu être lu.";
// A database loaded without the cup formats its cups name (the program folder's
// script/CupAlloc.txt lacks them): said after the load, and when a save or an export is refused.
// The numbers of the formats follow the first text.
inline constexpr std::string_view kMissingCupFormats =
    "Les formats de coupe suivants manquent dans script/CupAlloc.txt du dossier du programme : ";
inline constexpr std::string_view kMissingCupFormatsLoaded =
    ".\nLes coupes qui les utilisent ont été chargées sans leurs journées, leurs primes et leur "
    "script : cette base ne pourra pas être sauvegardée ni exportée.";
inline constexpr std::string_view kMissingCupFormatsNotSaved =
    ".\nLa base n'a pas été sauvegardée : ses coupes perdraient leurs journées, leurs primes et "
    "leur script. Ouvrez-la avec le dossier du programme qui contient ces formats.";
inline constexpr std::string_view kDatabasePosition = "Base de données %d / %d";

// Lines of the squad check shown when a squad view is confirmed, and the two answers.
inline constexpr std::string_view kSquadCheckBadName = "Le nom d’au moins un joueur est incorrect.";
inline constexpr std::string_view kSquadCheckTooFewPlayers =
    "Vous devez avoir au moins 14 joueurs dans votre effectif.";
inline constexpr std::string_view kSquadCheckOneManager = "Vous ne pouvez avoir qu’un manager.";
inline constexpr std::string_view kSquadCheckOneCommitteePresident =
    "Vous ne pouvez avoir qu’un président du comité.";
inline constexpr std::string_view kSquadCheckOnePresident = "Vous ne pouvez avoir qu’un président.";
inline constexpr std::string_view kBtnOk = "OK";
inline constexpr std::string_view kBtnCloseAnyway = "Peu importe";

// Lines the batch build prints to the standard output.
inline constexpr std::string_view kBatchBuildLine = "Build Master.dat : Language %d\n";
inline constexpr std::string_view kBatchPathLine = "Path is %s\n";
inline constexpr std::string_view kBatchNoCompleteCountries = "No completed countries\n";
inline constexpr std::string_view kBatchReady = "Ready\n";
// Thinning the home country found more clubs in use than it may keep.
inline constexpr std::string_view kBatchTooManyTeams =
    "To many Teams used in current competition structure, please remove some leagues!";

}  // namespace kadrex::ui
