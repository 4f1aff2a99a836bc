/*
 * Holds only constants, no code: the labels, titles, buttons, menu commands, error messages and
 * edit-history names of the country settings pages, the league views, the rules view and the
 * referee, stadium and managers windows. Each is an inline constexpr string_view, or a fixed-size
 * array of them, so every constant has one definition however many files include this header. Each
 * view points at a string literal and stays valid for the whole run. Arrays are indexed by a
 * stored value or a row number, so the position of an entry decides which value it labels.
 */
#pragma once
// The fixed texts of the country settings ("Paramètres pays"), the league views and the rules
// view, and the history names of their edits. UTF-8, exactly as shown; "&" marks a mnemonic.

#include <array>
#include <string_view>

#include "base/competitiontexts.h"  // kBtnModify
#include "base/uitexts.h"          // kBtnOk

namespace kadrex::ui {

// --- the container and its pages ---
inline constexpr std::string_view kCountrySettingsTitle = "Paramètres pays";
// Tabs in display order. The declared size must match the initializers: one too many fails to
// compile, one too few leaves a trailing empty string_view with no error.
inline constexpr std::array<std::string_view, 7> kCountryPages = {
    "Informations générales",
    "Système de championnat",
    "Coupe",
    "Junior",
    "Arbitre",
    "Managers/Membres de CA dispo.",
    "Apparence",
};

// --- general page ---
inline constexpr std::string_view kNamesGroup = "Noms";
// Headers of the names table. kColName and kSurname both read "Nom" but are separate constants, so
// changing one leaves the other as it is.
inline constexpr std::string_view kColName = "Nom";
inline constexpr std::string_view kColCode = "Code";
// Label of the country's language list; kLanguageFrequency heads its frequency column.
inline constexpr std::string_view kCountryLanguages = "Langues du pays";
inline constexpr std::string_view kLanguageFrequency = "Fréquence";
// A single dash for "no language"; kNoStadium and kNoLimit use the same text as separate
// constants.
inline constexpr std::string_view kNoLanguage = "-";
inline constexpr std::string_view kAssociationName = "Nom de l'Association";
// Uses a typographic apostrophe where kAssociationName has a straight one; in this UTF-8 file that
// character takes three bytes.
inline constexpr std::string_view kAssociationPresident = "Président de l’Association";
// Person fields of the president: first name, surname, birth date.
inline constexpr std::string_view kFirstName = "Prénom";
inline constexpr std::string_view kSurname = "Nom";
inline constexpr std::string_view kBirthDate = "Date de naissance";
inline constexpr std::string_view kNationalStadium = "Stade national";
inline constexpr std::string_view kNoStadium = "-";
inline constexpr std::string_view kTransferGroup = "Transferts";
// Split over two source lines only; the value is one string.
inline constexpr std::string_view kForeignTransferProbability =
    "Probabilité d’un transfert dans un pays étranger";
// Transfer list label and its two phase labels.
inline constexpr std::string_view kTransferList = "Liste des transferts";
inline constexpr std::string_view kTransferPhase1 = "Phase 1";
inline constexpr std::string_view kTransferPhase2 = "Phase 2";
inline constexpr std::string_view kMagazine = "Revue la plus importante";
inline constexpr std::string_view kNotes = "Notes";
// Group of title counts, with labels for continent, finalist and world.
inline constexpr std::string_view kTitlesGroup = "Titres";
inline constexpr std::string_view kTitlesContinent = "Continent";
inline constexpr std::string_view kTitlesFinalist = "Finaliste";
inline constexpr std::string_view kTitlesWorld = "Monde";
inline constexpr std::string_view kCoefficientGroup = "Coefficient européen";
// Six season labels: index 0 is the previous season and index n is n+1 seasons back, as the texts
// read. kCoefficientTotal labels the total beside them.
inline constexpr std::array<std::string_view, 6> kCoefficientSeasons = {
    "Année précédente", "-2 ans", "-3 ans.", "-4 ans.", "-5 ans.", "-6 ans.",
};
inline constexpr std::string_view kCoefficientTotal = "Total";

// --- junior page ---
inline constexpr std::string_view kGeneratedPlayerLevel =
    "Niveau moyen des joueurs générés par le jeu";
// Button of the junior page next to the generated-level setting.
inline constexpr std::string_view kCreateNames = "Créer noms";
inline constexpr std::string_view kJuniorsGroup = "Juniors";
// The juniors table headers, in column order: pseudonym, country, aptitude, team line, favourite
// club.
inline constexpr std::string_view kColPseudonym = "Pseudonyme";
inline constexpr std::string_view kColCountry = "Pays";
inline constexpr std::string_view kColAptitude = "Aptitude";
inline constexpr std::string_view kColTeamLine = "Ligne équipe";
inline constexpr std::string_view kColFavouriteClub = "Club préféré";
// Row buttons. kBtnRemoveRow and kBtnDelete have the same text and the same mnemonic letter.
inline constexpr std::string_view kBtnAddRow = "&Ajouter";
// Texts tied to a newly added junior, sponsor or staff row; kNewStaffEntry is a bare "Nouveau".
inline constexpr std::string_view kNewJunior = "Nouveau junior";
inline constexpr std::string_view kNewSponsor = "Nouveau sponsor";
inline constexpr std::string_view kNewStaffEntry = "Nouveau";
inline constexpr std::string_view kBtnRemoveRow = "&Supprimer";

// --- appearance page ---
inline constexpr std::string_view kClimate = "Climat";
// Appearance-page label next to kClimate.
inline constexpr std::string_view kNoTerraces = "Pas de gradins";
inline constexpr std::string_view kJournalistsGroup = "Journalistes";
// Three journalist rows in display order: newspaper, at the stadium, in the studio.
inline constexpr std::array<std::string_view, 3> kJournalistRows = {
    "Journal",
    "Au stade",
    "Dans le studio",
};
inline constexpr std::string_view kSponsorsGroup = "Sponsors";
// Sponsor table headers: amount, then two text columns.
inline constexpr std::string_view kColSponsorAmount = "Montant";
inline constexpr std::string_view kColSponsorText1 = "Texte 1";
inline constexpr std::string_view kColSponsorText2 = "Texte 2";

// --- league-system page ---
inline constexpr std::string_view kGenericSystem = "Système générique";
// The two system kinds offered, generic before specific.
inline constexpr std::string_view kSpecificSystem = "Système spécifique";
inline constexpr std::string_view kLevelsGroup = "Divisions";
// printf-style format whose one %d takes the level number: 3 gives "Niveau 3".
inline constexpr std::string_view kLevelLabel = "Niveau %d";
// Same wording as kRelegationRule of the league data view; they are two constants, so each can
// change alone.
inline constexpr std::string_view kRelegationRuleOfLevel = "Règle sur la relégation";
inline constexpr std::string_view kClubsInSystem = "Nombre de clubs dans le système actuel";
inline constexpr std::string_view kBtnUpdateSystem = "Mettre à jour";
inline constexpr std::string_view kBtnCalendar = "Calendrier";
inline constexpr std::string_view kBtnComposition = "Composition du championnat";
inline constexpr std::string_view kBtnMainMatches = "Principales rencontres";
inline constexpr std::string_view kCmdRenameDivision = "Renommer la division";
// Context command whose text equals kLeagueDataTitle and kEditLeagueData.
inline constexpr std::string_view kCmdEditLeague = "Changer données championnat";
// Relegation rules 0..5.
inline constexpr std::array<std::string_view, 6> kRelegationRules = {
    "Aucune équipe reléguée", "1 équipe reléguée",   "2 équipes reléguées",
    "3 équipes reléguées",    "4 équipes reléguées", "5 équipes reléguées",
};
// Ranking rules on equal points (a third text, "3e règle", is not offered).
inline constexpr std::array<std::string_view, 2> kRankingRules = {
    "Différence de buts, buts",
    "Buts, différence de buts",
};
// Indexed by the allowed number of non-EU players, 0 meaning no limit: index 3 reads "3 joueurs
// extra-communautaires", and index 7 is the highest.
inline constexpr std::array<std::string_view, 8> kNonEuRules = {
    "Sans limite",
    "1 joueur extra-communautaire",
    "2 joueurs extra-communautaires",
    "3 joueurs extra-communautaires",
    "4 joueurs extra-communautaires",
    "5 joueurs extra-communautaires",
    "6 joueurs extra-communautaires",
    "7 joueurs extra-communautaires",
};

// --- division name view ---
inline constexpr std::string_view kDivisionFrame = "Division";
// Field label of the division name view.
inline constexpr std::string_view kDivisionName = "Nom";

// --- league composition view ---
inline constexpr std::string_view kCompositionTitle = "Composition du championnat";
// Composition view: the divisions list and the current division, then the club table headers.
inline constexpr std::string_view kCompositionDivisions = "Divisions";
inline constexpr std::string_view kCompositionDivision = "Division";
inline constexpr std::string_view kColCompositionClub = "Club";
inline constexpr std::string_view kColCompositionInfo = "Renseignements";
inline constexpr std::string_view kCompositionClubs = "Clubs";
// Checkbox label of the composition view.
inline constexpr std::string_view kHideReserves = "Cacher réserves";
// Buttons that remove the teams of one division or of all divisions.
inline constexpr std::string_view kBtnEmptyDivision = "Suppr. équipes de la div.";
inline constexpr std::string_view kBtnEmptyAllDivisions = "Suppr. équipes de toutes les div.";
// Context commands on a club row: cup winner, cup finalist, remove, promoted, relegated.
inline constexpr std::string_view kCmdCupWinner = "Vainqueur de la Coupe";
inline constexpr std::string_view kCmdCupFinalist = "Finaliste de la Coupe";
inline constexpr std::string_view kCmdRemove = "Supprimer";
inline constexpr std::string_view kCmdPromoted = "Promu";
inline constexpr std::string_view kCmdRelegated = "Relégué";
// A comma followed by one blank.
inline constexpr std::string_view kInfoSeparator = ", ";

// --- league data view ---
inline constexpr std::string_view kLeagueDataTitle = "Changer données championnat";
inline constexpr std::string_view kLeagueName = "Nom";
// Fields of the league data view: total clubs and number of rounds.
inline constexpr std::string_view kLeagueTeams = "Nb total de clubs";
inline constexpr std::string_view kLeagueRounds = "Nombre de tours";
// Index plus two gives the number of rounds in the text: index 0 reads "2 tours" and index 2 reads
// "4 tours".
inline constexpr std::array<std::string_view, 3> kRoundChoices = {"2 tours", "3 tours", "4 tours"};
// Multipliers and money bonuses of a league; kPlaceDeduction is the amount per place after the
// first.
inline constexpr std::string_view kAttendanceFactor = "Multiplicateur affluence";
inline constexpr std::string_view kWageFactor = "Multiplicateur transfert et salaire";
inline constexpr std::string_view kTelevisionBonus = "Bonus télévision";
inline constexpr std::string_view kFirstPlaceBonus = "Bonus 1ère place";
inline constexpr std::string_view kPlaceDeduction = "Déduction pour chaque place suivante";
inline constexpr std::string_view kRelegationRule = "Règle sur la relégation";
// Remaining rule labels of the league data view; their choices come from kRelegationRules,
// kRankingRules and kNonEuRules.
inline constexpr std::string_view kReserveTeamsAllowed = "Equipes réserve autorisées";
inline constexpr std::string_view kRankingRule = "Classement si égalité de points";
inline constexpr std::string_view kNonEuRule = "Règle sur les extra-communautaires";
inline constexpr std::string_view kSubstitutes = "Nb remplacements autorisés";
// The three minimum-player items (5 bits each).
inline constexpr std::array<std::string_view, 3> kMinimumPlayers = {
    "Nb mini. joueurs nationaux",
    "Nb mini. de moins de 21 ans",
    "Nb mini. de moins de 24 ans",
};
// The eight loan limits (4 bits each, loanLimits bits 0-3 … 28-31).
inline constexpr std::array<std::string_view, 8> kLoanLimits = {
    "Nb maxi. prêts par saison (court terme)",
    "Nb maxi. prêts simultanés (court terme)",
    "Nb maxi. prêts par saison (long terme)",
    "Nb maxi. prêts simultanés (long terme)",
    "Nb maxi. prêts par saison",
    "Nb maxi. prêts simultanés (général)",
    "Nb maxi. joueurs prêtés par le club",
    "Nb maxi. joueurs prêtés dans sélection du match",
};
// The four loan items of the squad rules (4 bits each).
inline constexpr std::array<std::string_view, 4> kSquadLoans = {
    "Nb prêts dans même championnat",
    "Nb prêts dans d'autres championnats",
    "Prêts simult. dans même championnat",
    "Prêts simult. dans d'autres championnats",
};
// Three transfer switches of the league data view.
inline constexpr std::array<std::string_view, 3> kTransferFlags = {
    "Transfert des joueurs libres à tout moment",
    "Transfert des joueurs libres étrangers à tout moment",
    "Possibilité d'annuler les prêts de joueurs à tout moment",
};
// Yes and no choices, and the dash shown for "no limit".
inline constexpr std::string_view kYes = "Oui";
inline constexpr std::string_view kNo = "Non";
inline constexpr std::string_view kNoLimit = "-";

// --- rules view ---
inline constexpr std::string_view kRulesTitle = "Paramètres généraux";
inline constexpr std::string_view kRulesFrame = "Règlement";
// Labels of the points settings; the choices come from the constants below.
inline constexpr std::string_view kPointsForWin = "Points en cas de victoire";
inline constexpr std::string_view kPointsForAwayWin = "Points en cas de victoire à l’ext.";
// In the order of the stored choice: 0 = three points, 1 = four, 2 = two.
inline constexpr std::string_view kPointsTwo = "Deux";
// Declared as two, three, four, which differs from the stored order: a choice list filled from the
// stored value maps 0 to kPointsThree, 1 to kPointsFour and 2 to kPointsTwo.
inline constexpr std::string_view kPointsThree = "Trois";
inline constexpr std::string_view kPointsFour = "Quatre";
inline constexpr std::string_view kPointAgainstChampion =
    "+ 1 point par victoire contre le champion en titre";
// Rules-view checkbox labels.
inline constexpr std::string_view kPointForGoals = "+ 1 point si + de 3 buts marqués par match";
inline constexpr std::string_view kFriendlySubstitutes = "Remplacements autorisés en match amical";

// --- cup page ---
inline constexpr std::string_view kNoCup = " Pas de Coupe";
inline constexpr std::string_view kCupGroup = "Coupe";
// Group titles of the cup page for the league cup and the super cup.
inline constexpr std::string_view kLeagueCupGroup = "Coupe de la Ligue";
inline constexpr std::string_view kSuperCupGroup = "Supercoupe";
// Name and mode fields of each cup group.
inline constexpr std::string_view kCupName = "Nom";
inline constexpr std::string_view kCupMode = "Mode Coupe";
// Cup bonus group: a cup selector, then bonus and television labels.
inline constexpr std::string_view kCupBonusGroup = "Bonus de coupe";
inline constexpr std::string_view kCupChoice = "Coupe";
inline constexpr std::string_view kCupBonus = "Bonus";
inline constexpr std::string_view kCupTelevision = "Télévision";
// Round slots 0..7.
inline constexpr std::array<std::string_view, 8> kCupRounds = {
    "1er tour", "2e tour", "3e tour", "4e tour", "5e tour", "1/4 de finale", "1/2 finale", "Finale",
};
// Cup-page checkbox labels, each split over two source lines only.
inline constexpr std::string_view kHomeAdvantage =
    "Avantage du terrain pour équipes de division inférieure";
inline constexpr std::string_view kOneClubPerCompetition =
    "Un joueur ne peut représenter qu'un club par compétition";
// Suspensions group, with three rules in display order: yellow cards, red cards, and the
// yellow/red combination.
inline constexpr std::string_view kCardsGroup = "Suspensions";
inline constexpr std::array<std::string_view, 3> kCardRules = {
    "Cartons jaunes",
    "Cartons rouges",
    "En raison de cartons jaune/rouge",
};
// Five division labels; index 0 is the first division.
inline constexpr std::array<std::string_view, 5> kDivisions = {
    "1ère division", "2e division", "3e division", "4e division", "5e division",
};

// --- referee page and window ---
inline constexpr std::string_view kRefereeGroup = "Arbitre";
// Buttons of the referee list.
inline constexpr std::string_view kBtnNew = "&Nouveau";
inline constexpr std::string_view kBtnDelete = "&Supprimer";
// Window title of the referee editor.
inline constexpr std::string_view kRefereeWindowTitle = "Kadrex 06 - Modifier Arbitre";
inline constexpr std::string_view kParticularitiesGroup = "Particularités";
// Seven particularity boxes, in display order.
inline constexpr std::array<std::string_view, 7> kParticularities = {
    "Arbitre international",
    "Intransigeant",
    "Laisse jouer",
    "Aime les bancs calmes",
    "Audacieux",
    "Lâche",
    "Classique",
};

// --- stadium page and window ---
inline constexpr std::string_view kStadiumGroup = "Stades";
// Stadium list buttons, without mnemonic marks.
inline constexpr std::string_view kBtnStadiumNew = "Nouveau";
inline constexpr std::string_view kBtnStadiumModify = "Modifier";
inline constexpr std::string_view kBtnStadiumDelete = "Supprimer";
// Stadium window title and its name, city and real-stadium fields.
inline constexpr std::string_view kStadiumWindowTitle = "Kadrex 06 - Stades";
inline constexpr std::string_view kStadiumName = "Nom du stade";
inline constexpr std::string_view kStadiumCity = "Ville";
inline constexpr std::string_view kRealStadium = "Stade réel ?";
inline constexpr std::string_view kSeatDistribution = "Distribution des places";
// Eight stands in fixed order: main, opposite, north, south, then the four corners NW, NE, SW, SE.
inline constexpr std::array<std::string_view, 8> kStands = {
    "Tribune principale", "Tribune opposée", "Tribune Nord", "Tribune Sud",
    "Virage N-O",         "Virage N-E",      "Virage S-O",   "Virage S-E",
};
// Figure labels of a stand, the season-ticket and visitors' assignments, and the capacity total.
inline constexpr std::string_view kSeats = "Sièges";
inline constexpr std::string_view kTerraces = "Gradins";
inline constexpr std::string_view kVipSeats = "Sièges VIP";
inline constexpr std::string_view kSeasonTicketStand = "Tribune abonnés";
inline constexpr std::string_view kVisitorsStand = "Tribune visiteurs";
inline constexpr std::string_view kTotalCapacity = "Capacité totale";
// Error title and messages. By their wording: at most three stands for season-ticket holders,
// exactly one visitors' stand, and no stand in both sets.
inline constexpr std::string_view kErrorTitle = "Erreur !";
inline constexpr std::string_view kTooManySeasonTicketStands =
    "Trois tribunes seulement peuvent être attribuées aux abonnés !";
inline constexpr std::string_view kNotOneVisitorsStand =
    "Une tribune unique doit être attribuée aux supporters visiteurs !";
inline constexpr std::string_view kStandInBothSets =
    "Vous ne pouvez pas attribuer la même tribune aux abonnés et aux supporters visiteurs !";

// --- managers page and national coach ---
inline constexpr std::string_view kManagersGroup = "Managers/Membres de CA dispo.";
// Same text as kEditDeleteManagers and kCmdDeleteStaffEntry, each a separate constant.
inline constexpr std::string_view kCmdDeleteEntry = "Effacer une entrée";
// The commands that create staff, by kind 1..18 (index 0 unused).
inline constexpr std::array<std::string_view, 19> kNewStaffCommands = {
    "",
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
    "Nouveau président du fan club",
};
// Country staff table: group title, then role and two level columns.
inline constexpr std::string_view kCountryStaffGroup = "Manager et président";
inline constexpr std::string_view kColRole = "Emploi";
inline constexpr std::string_view kColLevel1 = "Niveau 1";
inline constexpr std::string_view kColLevel2 = "Niveau 2";
// National coach group. kThirdName reads "Surnom", like kNickname of the person texts.
inline constexpr std::string_view kNationalCoachGroup = "Sélectionneur national";
inline constexpr std::string_view kThirdName = "Surnom";
inline constexpr std::string_view kCoachAbilities = "Qualités d’entraîneur";
// A separate array from kStaffAbilityNames of the person texts, so editing one leaves the other.
inline constexpr std::array<std::string_view, 4> kCoachAbilityNames = {
    "Entraînement",
    "Entraînement des gardiens de but",
    "Qualités de négociateur",
    "Capacités de motivation",
};
// Experience label and its national and international fields.
inline constexpr std::string_view kExperience = "Expérience";
inline constexpr std::string_view kNationalExperience = "National";
inline constexpr std::string_view kInternationalExperience = "International";
inline constexpr std::string_view kLanguagesGroup = "Langues";
// Slot 0 is the mother tongue; slots 1..3 are the foreign languages.
inline constexpr std::array<std::string_view, 4> kLanguageSlotNames = {
    "Langue maternelle",
    "Langue étrangère 1",
    "Langue étrangère 2",
    "Langue étrangère 3",
};

// --- history names of the edits ---
inline constexpr std::string_view kEditCountry = "Paramètres pays";
// Names under which edits go into the history. Several equal a view title (kEditLeagueData and
// kLeagueDataTitle, kEditRules and kRulesTitle) yet are their own constants.
inline constexpr std::string_view kEditLeagueSystem = "Appliquer système de championnat";
inline constexpr std::string_view kEditLeagueData = "Changer données championnat";
inline constexpr std::string_view kEditDivisionName = "Nom de division";
inline constexpr std::string_view kEditCups = "Paramètres des coupes";
inline constexpr std::string_view kEditAddTeam = "Ajouter club au championnat";
inline constexpr std::string_view kEditEmptyDivision = "Vider la division";
inline constexpr std::string_view kEditEmptyAllDivisions = "Vider toutes les divisions";
inline constexpr std::string_view kEditClubMarks = "Marques du club";
// History names of the referee, stadium and manager edits: create, modify, delete.
inline constexpr std::string_view kEditNewReferee = "Nouvel arbitre";
inline constexpr std::string_view kEditReferee = "Modifier arbitre";
inline constexpr std::string_view kEditDeleteReferees = "Supprimer arbitres";
inline constexpr std::string_view kEditNewStadium = "Nouveau stade";
inline constexpr std::string_view kEditStadium = "Modifier stade";
inline constexpr std::string_view kEditDeleteStadiums = "Supprimer stades";
inline constexpr std::string_view kEditNewManager = "Nouveau manager";
inline constexpr std::string_view kEditDeleteManagers = "Effacer une entrée";
inline constexpr std::string_view kEditNationalCoach = "Sélectionneur national";
inline constexpr std::string_view kEditRules = "Paramètres généraux";
// History name of the trim-clubs edit, the last in the list.
inline constexpr std::string_view kEditTrimClubs = "Limiter les clubs";

}  // namespace kadrex::ui
