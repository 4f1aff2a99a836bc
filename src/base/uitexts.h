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

// The administration menu's entries in their order; entries framed by "---" are disabled
// captions.
inline constexpr std::array<std::string_view, 22> kAdminMenuEntries = {
    "--- Club ---",
    "Replace all yellow shoes with black ones",
    "--- Country ---",
    "Rename country staffnames",
    "Rename country stadiums",
    "Remove unused stadiums",
    "Clear Historical data (Match records)",
    "Clear Historical data (1st league stats)",
    "Replace all yellow shoes with black ones",
    "--- Database ---",
    "Map Zest Pitch06 club IDs",
    "Map Zest Pitch06 player IDs",
    "Map Zest Pitch06 face IDs",
    "Update spain nicknames from other DB",
    "Change tactical education from 0 to 3",
    "Check for invalid days of birth (1920 and 1900)",
    "Merge french / spain clubnames",
    "Delete staff (except manager, chairman, president)",
    "Replace all yellow shoes with black ones",
    "--- Misc ---",
    "Map PS2 Zest Pitch 2003 face IDs",
    "Write DB for PS2",
};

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
// Spreadsheet tables and the comparison of databases ("Fichier", "Bases de données").
inline constexpr std::string_view kCmdExportTable = "Exporter tableau\u2026";
inline constexpr std::string_view kCmdImportTable = "Importer tableau\u2026";
inline constexpr std::string_view kCmdCompare = "Comparer avec\u2026";
inline constexpr std::string_view kEditImportTable = "Importer tableau";  // the history's name
// The tables offered by the export, players, clubs, staff, for every country, then for the
// selected country only.
inline constexpr std::string_view kTableChoiceTitle = "Exporter tableau";
inline constexpr std::array<std::string_view, 6> kTableChoices = {"Joueurs",
                                                                  "Clubs",
                                                                  "Personnel",
                                                                  "Joueurs du pays sélectionné",
                                                                  "Clubs du pays sélectionné",
                                                                  "Personnel du pays sélectionné"};
inline constexpr std::string_view kTableImportRefused =
    "Le tableau n'a pas été importé, rien n'a été modifié (%d erreur(s)) :";
inline constexpr std::string_view kTableImportMoreErrors = "\u2026 et %d autre(s) erreur(s)";
inline constexpr std::string_view kTableImportNothing = "Le tableau ne modifie rien.";
inline constexpr std::string_view kTableImportDone =
    "Tableau importé : %d enregistrement(s), %d champ(s) modifié(s).";
inline constexpr std::string_view kTableFileNotRead = "Ce fichier n'a pas pu être lu.";
inline constexpr std::string_view kCompareTitle = "Comparer les bases de données";
inline constexpr std::string_view kCompareDatabaseWith = "Comparer avec :";
inline constexpr std::string_view kCompareFolder = "Dossier\u2026";
inline constexpr std::string_view kBtnCompare = "&Comparer";
inline constexpr std::string_view kBtnExportList = "E&xporter liste\u2026";
inline constexpr std::string_view kBtnClose = "&Fermer";
inline constexpr std::string_view kCompareEqual = "Les deux bases de données sont identiques.";
inline constexpr std::string_view kCompareCount = "%d différence(s)";
inline constexpr std::string_view kCompareNotDatabase =
    "Ce dossier ne contient pas de base de données.";
inline constexpr std::string_view kCompareListTitle = "Comparaison : %s / %s";
inline constexpr std::string_view kColCompareCountry = "Pays";
inline constexpr std::string_view kColCompareClub = "Club";
inline constexpr std::string_view kColCompareRecord = "Enregistrement";
inline constexpr std::string_view kColCompareChange = "Changement";
inline constexpr std::string_view kColCompareField = "Champ";
inline constexpr std::string_view kColCompareOld = "Ancienne valeur";
inline constexpr std::string_view kColCompareNew = "Nouvelle valeur";

// Lines the batch build prints to the standard output.
inline constexpr std::string_view kBatchBuildLine = "Build Master.dat : Language %d\n";
inline constexpr std::string_view kBatchPathLine = "Path is %s\n";
inline constexpr std::string_view kBatchNoCompleteCountries = "No completed countries\n";
inline constexpr std::string_view kBatchReady = "Ready\n";
// Another editor holds the single-instance lock, so the batch build did not run.
inline constexpr std::string_view kBatchEditorRunning =
    "Another Kadrex editor is running; the master data file was not built.\n";
// Thinning the home country found more clubs in use than it may keep.
inline constexpr std::string_view kBatchTooManyTeams =
    "To many Teams used in current competition structure, please remove some leagues!";

// The squad view ("Effectif") and its commands, which also name the edits in the history.
inline constexpr std::string_view kSquadTitle = "Effectif";
inline constexpr std::string_view kSquadFirstTeam = "Equipe 1";
inline constexpr std::string_view kSquadSecondTeam = "Equipe 2";
inline constexpr std::string_view kSquadStaff = "Personnel";
inline constexpr std::string_view kSquadNewPlayer = "Nouveau joueur";
inline constexpr std::string_view kSquadTransfer = "Transférer joueur";
inline constexpr std::string_view kSquadSign = "Signer joueur";
inline constexpr std::string_view kSquadToSecondTeam = "Placer dans l’équipe 2";
inline constexpr std::string_view kSquadToFirstTeam = "Placer dans l’équipe 1";
inline constexpr std::string_view kSquadOtherTeam = "Placer dans l’autre équipe";
inline constexpr std::string_view kSquadDeleteEntry = "Supprimer entrée";
inline constexpr std::string_view kSquadNewStaff = "Nouvelle personne";
inline constexpr std::string_view kStaffTransfer = "Transférer une personne";
inline constexpr std::string_view kStaffEngage = "Emgager une personne";
inline constexpr std::string_view kStaffDelete = "Effacer une entrée";
inline constexpr std::string_view kSquadFastTransfer = "Transférer";
inline constexpr std::string_view kClublessTransfer = "Transférer vers club";
inline constexpr std::string_view kClublessDelete = "Supprimer";
inline constexpr std::string_view kSquadColumnName = "Nom";
inline constexpr std::string_view kSquadColumnPosition = "Pos.";
inline constexpr std::string_view kSquadColumnNumber = "N°";
inline constexpr std::string_view kSquadColumnRole = "Fonction";
inline constexpr std::string_view kNumbersTitle = "Numéros des maillots";

// The shared choosers.
inline constexpr std::string_view kChooseClubTitle = "Choisir un club";
inline constexpr std::string_view kChoosePlayerTitle = "Choisir un joueur";
// The club staff menu: "Nouveau …" for staff kinds 1..18 (index = kind - 1).
inline constexpr std::array<std::string_view, 18> kStaffNewKind = {
    "Nouveau manager",
    "Nouveau président du comité",
    "Nouveau président",
    "Nouvel entraîneur assistant",
    "Nouvel entraîneur des gardiens",
    "Nouvel entraîneur amateurs",
    "Nouvel entraîneur Juniors",
    "Nouveau responsable du recrutement",
    "Nouveau médecin",
    "Nouveau spécialiste Genou",
    "Nouveau spécialiste Cheville",
    "Nouveau spécialiste Muscle",
    "Nouveau kiné",
    "Nouveau psy",
    "Nouveau directeur général",
    "Nouveau directeur marketing",
    "Nouveau responsable du stade",
    "Nouveau président du fan club"};
// Positions 0..17 as the player views name them.
inline constexpr std::array<std::string_view, 18> kPositionNames = {
    " Aucune", "G",  "ArD", "ArG", "DC",  "LIB", "ALD", "ALG", "DP",
    "MDf",     "MD", "MG",  "MC",  "AlD", "AlG", "MO",  "ATT", "AC"};

// "Créer club": caption, prompt and default text of the name input.
inline constexpr std::string_view kNewClubPrompt = "Créer club\tNom du club :\t";

// The club editor ("Kadrex 06 - Club"): pages, groups and labels.
inline constexpr std::string_view kClubEditorTitle = "Kadrex 06 - Club";
inline constexpr std::string_view kClubPageGeneral = "Informations générales";
inline constexpr std::string_view kClubPageLogo = "Logo";
inline constexpr std::string_view kClubPageKit = "Tenue";
inline constexpr std::string_view kClubPageStadium = "Stade/Terrain";
inline constexpr std::string_view kClubPageHistory = "Données historiques";
inline constexpr std::string_view kClubGroupGeneral = "Général";
inline constexpr std::string_view kClubGroupTreasury = "Trésorerie";
inline constexpr std::string_view kClubGroupContact = "Contact";
inline constexpr std::string_view kClubGroupMedia = "Médias locaux";
inline constexpr std::string_view kClubGroupAttendance =
    "Public potentiel (sans prendre en compte la taille du stade)";
inline constexpr std::string_view kClubGroupTeam = "Equipe";
inline constexpr std::string_view kClubGroupNewGame = "Conditions nouvelle partie";
inline constexpr std::string_view kClubName = "Nom du club";
inline constexpr std::string_view kClubShortCode = "Code";
inline constexpr std::string_view kClubAbbreviation = "Abréviation";
inline constexpr std::string_view kClubCity = "Ville";
inline constexpr std::string_view kClubSupporters = "Supporters";
inline constexpr std::string_view kClubNickname = "Surnom";
inline constexpr std::string_view kClubMascot = "Mascotte";
inline constexpr std::string_view kClubPartner = "Partenariat avec";
inline constexpr std::string_view kClubRival = "Club rival";
inline constexpr std::string_view kClubFounded = "Année de création";
inline constexpr std::string_view kClubPrestige = "Prestige du club";
inline constexpr std::string_view kClubCapital = "Capital initial";
inline constexpr std::string_view kClubCapitalMillions = "%.1f millions";
inline constexpr std::string_view kClubListed = "Club côté en bourse";
inline constexpr std::string_view kClubAddress = "Adresse";
inline constexpr std::string_view kClubPhone = "Téléphone";
inline constexpr std::string_view kClubInternet = "Internet/e-mail";
inline constexpr std::string_view kClubFanSites = "Site(s) de fans";
inline constexpr std::string_view kClubNewspaper = "Journal local";
inline constexpr std::array<std::string_view, 3> kClubAttendanceQuestions = {
    "Combien de supporters potentiels le club a-t-il ?", "Quelle est l'affluence moyenne ?",
    "Combien d'abonnements sont vendus ?"};
inline constexpr std::string_view kClubTeam1 = "Equipe 1";
inline constexpr std::string_view kClubTeam2 = "Equipe 2";
inline constexpr std::string_view kClubPlayers = "Joueurs";
inline constexpr std::string_view kClubAverageRating = "Note moyenne";
inline constexpr std::string_view kClubPenaltyPoints = "Points pénalité nouvelle partie";
inline constexpr std::string_view kClubNoItCup = "Ne joue pas en Coupe IT";
inline constexpr std::string_view kClubNone = "Aucun";
// "Stade/Terrain".
inline constexpr std::string_view kClubGroupGround = "Terrain";
inline constexpr std::string_view kClubGroupFacilities = "Terrains du club";
inline constexpr std::string_view kClubGroupLocation = "Emplacement";
inline constexpr std::string_view kClubGroupTransfers = "Transferts";
inline constexpr std::string_view kClubGroupCityPhoto = "Photo de la ville";
inline constexpr std::string_view kClubStadiumName = "Nom du stade";
inline constexpr std::string_view kClubCapacity = "Capacité du stade";
inline constexpr std::string_view kClubMainStand = "Tribune principale";
inline constexpr std::string_view kClubStadiumType = "Type de stade";
inline constexpr std::string_view kClubStadiumPlace = "Lieu";
inline constexpr std::string_view kClubNationalMatches =
    "Utilisé pour matchs de la sélection nationale ?";
inline constexpr std::array<std::string_view, 7> kClubFacilities = {
    "Siège du club",   "Produits dérivés",        "Département médical",
    "Section Juniors", "Terrains d’entraînement", "Médias",
    "Recherche"};
// The level names of each facility, levels 0..5, in the order of kClubFacilities.
inline constexpr std::array<std::array<std::string_view, 6>, 7> kClubFacilityLevels = {{
    {"Petite cabane", "Bureaux", "Petit siège", "Siège moderne", "Grand siège",
     "Siège prestigieux"},
    {"Camionnette", "Stand", "Petite boutique", "Boutique", "Grande boutique", "Mégastore"},
    {"Equipe médicale d'urgence", "Infirmerie", "Cabinet médical", "Centre médical",
     "Clinique du sport", "Centre médical de pointe"},
    {"Terrains privés avec vestiaire", "Terrain d'entraînement", "Ecole de football",
     "Centre de formation", "Grand centre de formation", "Académie de pointe"},
    {"1 terrain avec vestiaire", "2 terrains avec vestiaire", "3 terrains et salle",
     "Complexe d'entraînement", "Grand complexe", "Centre d'entraînement de pointe"},
    {"Aucun", "Bulletin du club", "Magazine du club", "Radio du club", "Télévision du club",
     "Groupe média"},
    {"Aucune", "Observateur", "Petite cellule", "Cellule de recrutement", "Réseau national",
     "Réseau international"},
}};
inline constexpr std::array<std::string_view, 5> kClubStadiumTypes = {
    "Stade à l'anglaise", "Stade avec piste d'athlétisme", "Stade olympique", "Stade moderne",
    "Stade couvert"};
inline constexpr std::string_view kClubStadiumTypeOther = "Type %d";
inline constexpr std::string_view kClubLatitude = "Latitude";
inline constexpr std::string_view kClubLongitude = "Longitude";
inline constexpr std::array<std::string_view, 2> kClubLatitudeHemispheres = {"Nord", "Sud"};
inline constexpr std::array<std::string_view, 2> kClubLongitudeHemispheres = {"Est", "Ouest"};
inline constexpr std::string_view kClubDegrees = "°";
inline constexpr std::string_view kClubMinutes = "'";
inline constexpr std::string_view kClubJuniorsFrom = "Juniors en provenance de...";
inline constexpr std::string_view kClubPrefersFrom = "Préfère signer des joueurs de...";
inline constexpr std::string_view kClubCurrentFile = "Nom actuel du fichier";
inline constexpr std::string_view kClubBrowse = "Parcourir...";
inline constexpr std::string_view kClubPhotoFilter = "Images (*.tga *.bmp *.jpg *.png)";
// "Données historiques".
inline constexpr std::string_view kClubGroupStatistics = "Statistiques 1ère division";
inline constexpr std::string_view kClubGroupTitles = "Titres";
inline constexpr std::string_view kClubGroupRecords = "Records";
inline constexpr std::array<std::string_view, 5> kClubFirstDivisionStats = {
    "Points en 1ère division", "Matchs en 1ère division", "Buts en 1ère division",
    "Buts encaissés en 1ère division", "Leader de la 1ère division"};
// In the order of the record's title lists (EClubTitle).
inline constexpr std::array<std::string_view, 8> kClubTitles = {
    "Championnats",        "Coupe",          "Supercoupe",        "Coupe de la Ligue",
    "Coupe des Champions", "Coupe d’Europe", "Mondial des clubs", "Coupe du Monde"};
inline constexpr std::string_view kClubTitleFormat = "%s (Format : \"1950,1951\")";
inline constexpr std::string_view kClubTitleYearsRead =
    "Le jeu ne lira que les années précédant la première valeur qui n'est pas une année : %s";
inline constexpr std::string_view kClubTitleNoYearRead =
    "Le jeu ne lira aucune année de cette liste.";
inline constexpr std::array<std::string_view, 5> kClubRecords = {
    "Victoire record à domicile", "Défaite record à domicile", "Victoire record à l’extérieur",
    "Défaite record à l’extérieur", "Affluence record"};
inline constexpr std::string_view kClubRecordAgainst = "contre";
inline constexpr std::string_view kClubRecordSeason = "Saison";
inline constexpr std::string_view kClubRecordAttendance = "Affluence";
inline constexpr std::string_view kClubSquadButton = "Effectif...";
inline constexpr std::string_view kClubNumbersButton = "Numéros des maillots...";

}  // namespace kadrex::ui
