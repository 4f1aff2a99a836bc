#pragma once
// The fixed texts of the person editors: the player editor's pages, the manager and staff
// views, and the labels of the person record's coded values (positions, attributes, traits,
// playing styles, contract types, experience and qualification levels, staff kinds). UTF-8,
// exactly as shown; "&" marks a mnemonic.

#include <array>
#include <string_view>

#include "base/countryuitexts.h"  // the texts person and country views share

namespace kadrex::ui {

// --- labels of the person record's values ---

// Position 0 (none) and positions 1..17.

// The 43 attributes by index; 35..42 are the goalkeeper's.
inline constexpr std::array<std::string_view, 43> kAttributeNames = {
    "Puissance du tir",
    "Tirs de loin",
    "Dribbles",
    "Technique",
    "Centres",
    "Créativité",
    "Finition",
    "Coups francs",
    "Corners",
    "Penalties",
    "Passes",
    "Passes longues",
    "Style",
    "Tacles",
    "Marquage individuel",
    "Têtes",
    "Contrôles",
    "Montées offensives",
    "Accélération",
    "Vitesse",
    "Travail",
    "Puissance",
    "Agilité",
    "Détente verticale",
    "Endurance",
    "Anticipation",
    "Agressivité",
    "Sang-froid",
    "Concentration",
    "Décisions/Jugement",
    "Détermination",
    "Travail d'équipe",
    "Régularité",
    "Intimidation",
    "Influence",
    "Centres",
    "Assurance",
    "Dégag. gardien",
    "Un contre un",
    "Placement",
    "Dégag. poing",
    "Arrêts",
    "Dégag. main",
};

// The abilities page shows the attributes in these groups, in index order.
struct SAttributeGroup {
    std::string_view title;
    int first;  // first attribute index
    int last;   // last attribute index, included
};
inline constexpr std::array<SAttributeGroup, 4> kAttributeGroups = {{
    {"Technique", 0, 14},
    {"Physique", 15, 29},
    {"Mental", 30, 34},
    {"Gardien de but", 35, 42},
}};

// Trait bits 0..22 (bits 23 and 24 have no box and are kept as they are).
inline constexpr std::array<std::string_view, 23> kTraitNames = {
    "Comportement",
    "Suffisant",
    "Imperturbable",
    "Fragile nerveusement",
    "Fair-play",
    "Physique",
    "Introverti",
    "Identification au club",
    "Moindre identification au club",
    "Polyglotte",
    "Idole médias",
    "Sulfureux",
    "Adaptabilité",
    "Têtu",
    "Ambitieux",
    "Bosseur",
    "Fainéant",
    "Volontaire",
    "Idole des fans",
    "Flexible",
    "Professionnel",
    "Longues touches",
    "Tire les coups de pied arrêtés",
};

// Playing styles 0..21.
inline constexpr std::array<std::string_view, 22> kPlayingStyleNames = {
    "-",
    "Offensif",
    "Défensif",
    "Libéro",
    "Passeur",
    "Récupérateur",
    "Physique",
    "Conservateur",
    "Récupérateur (MI)",
    "Omniprésent",
    "Trois poumons",
    "Meneur",
    "Dribbleur",
    "Ailier",
    "Avant puissant",
    "Finisseur",
    "Sprinter",
    "Ailier gauche",
    "Ailier droit",
    "Dribbleur (ATT)",
    "Temporisateur",
    "Trois poumons (ATT)",
};

// Talent 0..4.

// A player's special bonus 0..10.
inline constexpr std::array<std::string_view, 11> kSpecialBonusNames = {
    "-",
    "1 % de bonus pour toute l’équipe",
    "2 % de bonus pour toute l’équipe",
    "5 % de bonus pour toute l’équipe",
    "10 % de bonus pour toute l’équipe",
    "5 % de bonus pour toute l’équipe si menée",
    "10 % de bonus pour toute l’équipe si menée",
    "1 % de bonus sur joueurs de la même ligne",
    "2 % de bonus sur joueurs de la même ligne",
    "5 % de bonus sur joueurs de la même ligne",
    "10 % de bonus sur joueurs de la même ligne",
};

// Preferred foot 0..3: the side value of the left positions is 1, and feet 2 and 3 serve
// both sides.
inline constexpr std::array<std::string_view, 4> kFootNames = {
    "Droit",
    "Gauche",
    "Les deux",
    "Ambidextre",
};

// League experience 0..6 and international experience 0..4 (players and managers).
inline constexpr std::array<std::string_view, 7> kLeagueExperienceNames = {
    "Aucune", "Très faible", "Faible", "Moyenne", "Bonne", "Très bonne", "Excellente",
};
inline constexpr std::array<std::string_view, 5> kInternationalExperienceNames = {
    "Aucune", "Faible", "Moyenne", "Bonne", "Excellente",
};

// A staff person's experience 0..4 and qualification 0..4.
inline constexpr std::array<std::string_view, 5> kStaffExperienceNames = {
    "Nouveau", "Novice", "Confirmé", "Many Years Experience", "Hugely Experienced",
};
inline constexpr std::array<std::string_view, 5> kQualificationNames = {
    "Unexceptional", "Competent", "Bon", "Exceptionnel", "Un des meilleurs",
};

// The four coaching abilities.
inline constexpr std::string_view kCoachingGroup = "Qualités d’entraîneur";
inline constexpr std::array<std::string_view, 4> kStaffAbilityNames = {
    "Entraînement",
    "Entraînement du gardien de but",
    "Qualités de négociateur",
    "Capacités de motivation",
};

// Contract types 0..4 of the contract selector.
inline constexpr std::array<std::string_view, 5> kContractTypeNames = {
    "Aucune", "Sous contrat jusqu’en", "Nb de matchs", "Date de début", "Prêt",
};

// Staff kinds 1..18 (index 0 unused): the commands of the club staff menu that create them,
// the shorter manager menu's commands for kinds 1..3, and the job shown in staff lists.
inline constexpr std::array<std::string_view, 4> kNewManagerCommands = {
    "",
    "Nouvel entraîneur",
    "Nouveau président",
    "Nouveau président du C.A.",
};
inline constexpr std::array<std::string_view, 19> kStaffJobNames = {
    "",
    "Manager",
    "Président du comité",
    "Président",
    "Entraîneur assistant",
    "Entraîneur des gardiens",
    "Entraîneur amateurs",
    "Entraîneur Juniors",
    "Responsable du recrutement",
    "Médecin",
    "Spécialiste Genou",
    "Spécialiste Cheville",
    "Spécialiste Muscle",
    "Kiné",
    "Psy",
    "Directeur général",
    "Directeur marketing",
    "Responsable du stade",
    "Président du fan club",
};

// --- shared by the person views ---
inline constexpr std::string_view kNoCountry = " Sans nationalité";
inline constexpr std::string_view kNoCountryChosen = " aucun pays";
inline constexpr std::string_view kNoClubName = "-";
inline constexpr std::string_view kAgeFormat = "%d ans";
inline constexpr std::string_view kPersonName = "%s %s";       // first name, surname
inline constexpr std::string_view kLanguageLabel = "%s (%d)";  // a country using it, number
inline constexpr std::string_view kLanguageWithoutCountry = "Langue %d";
inline constexpr std::string_view kFormationWithoutName = "Formation %d";
inline constexpr std::string_view kDay = "Jour";
inline constexpr std::string_view kMonth = "Mois";
inline constexpr std::string_view kYear = "Année";

// --- the player editor ---
inline constexpr std::string_view kPlayerEditorTitle = "Kadrex 06 - Joueur";
inline constexpr std::string_view kPlayersGroup = "Joueurs";

inline constexpr std::string_view kPagePersonal = "Données personnelles";
inline constexpr std::string_view kPageSummary = "Résumé";
inline constexpr std::string_view kPagePosition = "Postes";
inline constexpr std::string_view kPageAbilities = "Aptitudes";
inline constexpr std::string_view kPageCharacter = "Caractère";
inline constexpr std::string_view kPageContract = "Contrat";
inline constexpr std::string_view kPageHistory = "Historique";

// Personal page.
inline constexpr std::string_view kCivilStatusGroup = "Etat civil";
inline constexpr std::string_view kAgeGroup = "Age et potentiel";
inline constexpr std::string_view kPseudonym = "Pseudonyme";
inline constexpr std::string_view kNickname = "Surnom";
inline constexpr std::string_view kNationality = "Pays d'origine";
inline constexpr std::string_view kSecondNationality = "2e pays";
inline constexpr std::string_view kHomeGrown =
    "A déjà joué dans une équipe junior (considéré non étranger)";
inline constexpr std::string_view kBasque = "Basque";
inline constexpr std::string_view kJunior = "Junior";
inline constexpr std::string_view kAge = "Age";

// Summary page.
inline constexpr std::string_view kPositions = "Postes";
inline constexpr std::string_view kOtherPositionValues = "Valeur autres postes";
inline constexpr std::string_view kShirtNumber = "Numéro du maillot";
inline constexpr std::string_view kTalent = "Talent";
inline constexpr std::string_view kSpecialBonus = "Bonus spécial";
inline constexpr std::string_view kComment = "Commentaires";
inline constexpr std::string_view kAbility = "Aptitude";
inline constexpr std::string_view kComputePotential = "Calculer potentiel";
inline constexpr std::string_view kPositionStrength = "%s : %d";  // position, strength

// Position page.
inline constexpr std::string_view kMainPositions = "Postes principaux";
inline constexpr std::string_view kOtherPositions = "Autres postes";
inline constexpr std::string_view kPreferredFoot = "Pied préféré";
inline constexpr std::string_view kLeagueExperience = "Exp. championnat";
inline constexpr std::string_view kPlayerInternationalExperience = "Exp. internationale";
inline constexpr std::string_view kLanguage = "Langue";
inline constexpr std::string_view kTacticalEducation = "Formation tactique";

// Abilities and character pages.
inline constexpr std::string_view kCompute = "Calculer";
inline constexpr std::string_view kPlayingStyle = "Style de jeu";
inline constexpr std::string_view kTraits = "Traits";
inline constexpr std::string_view kNote = "Note";

// Contract page.
inline constexpr std::string_view kContractGroup = "Données contractuelles";
inline constexpr std::string_view kPreferencesGroup = "Préférences";
inline constexpr std::string_view kStatisticsGroup = "Données statistiques";
inline constexpr std::string_view kContractType = "Condition de départ";
inline constexpr std::string_view kContractStarts = "Commence";
inline constexpr std::string_view kContractEnds = "Prend fin";
inline constexpr std::string_view kMatchCount = "Nb de matchs";
inline constexpr std::string_view kLoanedFrom = "Emprunté à";
inline constexpr std::string_view kBaseSalary = "Salaire de base";
inline constexpr std::string_view kTransferFee = "Définir indemnité transfert";
inline constexpr std::string_view kMarketValue = "Valeur marché estimée";
inline constexpr std::string_view kClubMayExtend = "Le club peut prolonger le contrat";
inline constexpr std::string_view kPlayerMayExtend = "Le joueur peut prolonger le contrat";
inline constexpr std::string_view kFavouriteClubPlayer = "Club préféré";
inline constexpr std::string_view kNeverSignsFor = "Ne signera jamais pour";
inline constexpr std::string_view kFavouriteCountry = "Pays préféré";

// History page.
inline constexpr std::string_view kHistoryGroup = "Données historiques";
inline constexpr std::string_view kInNationalTeam =
    "Fait actuellement partie de la sélection nationale";
inline constexpr std::string_view kLeftNationalTeam =
    "Ne souhaite plus faire partie de la sélection nationale";
inline constexpr std::string_view kFirstClub = "Premier club";
inline constexpr std::string_view kPreviousClub = "Vient de";
inline constexpr std::string_view kJoinedYear = "A rejoint le club en";
inline constexpr std::string_view kCaps = "Sélections";
inline constexpr std::string_view kGoals = "Buts";
inline constexpr std::array<std::string_view, 5> kHistoryColumns = {
    "Club", "Depuis - jusqu'à", "Sel.", "Buts", "prêté",
};
inline constexpr std::string_view kHistoryClub = "Club";
inline constexpr std::string_view kHistoryJoined = "A rejoint le club";
inline constexpr std::string_view kHistoryLeft = "A quitté le club";
inline constexpr std::string_view kHistoryLoan = "Prêt";
inline constexpr std::string_view kHistoryPeriod = "%s - %s";
inline constexpr std::string_view kPersonDateFormat = "%02d.%02d.%04d";  // day, month, year

// History names of the player editor's edits.
inline constexpr std::string_view kEditPlayer = "Modifier joueur";
inline constexpr std::string_view kEditAttributes = "Calculer aptitudes";
inline constexpr std::string_view kEditHistoryEntry = "Modifier historique";

// --- the manager and staff views ---
inline constexpr std::string_view kCountryManagersTitle = "Managers/Membres de CA dispo.";
inline constexpr std::string_view kClubManagersPage = "Managers";
inline constexpr std::string_view kManagerEditorTitle = "Kadrex 06 - Manager";
inline constexpr std::string_view kPageManager = "Manager";
inline constexpr std::string_view kPageFavourites = "Favoris";
inline constexpr std::string_view kStaffNationality = "Nationalité";
inline constexpr std::string_view kExperienceGroup = "Expérience";
inline constexpr std::string_view kInternationalExperienceShort = "International";
inline constexpr std::string_view kFavouriteClub = "Club favori";
inline constexpr std::string_view kFavouritePlayer = "Joueur favori";
inline constexpr std::string_view kFavouriteFormation = "Formation favorite";
inline constexpr std::string_view kNeverWorksFor = "N’accepterait jamais de travailler pour";
inline constexpr std::string_view kFavouritePlayerRow = "%s (%s)";  // person, club

// Context menu of the manager list, and of the club staff list.
inline constexpr std::string_view kCmdTransferManager = "Transférer";
inline constexpr std::string_view kCmdEngageManager = "Engager";
inline constexpr std::string_view kCmdTransferStaff = "Transférer une personne";
inline constexpr std::string_view kCmdEngageStaff = "Emgager une personne";
inline constexpr std::string_view kCmdDeleteStaffEntry = "Effacer une entrée";

// The staff list of a club and its staff page.
inline constexpr std::string_view kStaffListTitle = "Kadrex 06 - Personnel";
inline constexpr std::string_view kStaffGroup = "Personnel";
inline constexpr std::array<std::string_view, 3> kStaffColumns = {
    "Nom",
    "Qualification",
    "Emploi",
};
inline constexpr std::string_view kBtnErase = "&Effacer";
inline constexpr std::string_view kStaffEditorTitle = "Kadrex 06 - Membre du personnel";
inline constexpr std::string_view kStaffExperience = "Expérience";
inline constexpr std::string_view kQualification = "Qualification";

}  // namespace kadrex::ui
