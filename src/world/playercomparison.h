#pragma once
// The comparison view's sixteen skills, each derived from the 43 attributes of a player.
//
// A skill is the rounded mean of a few attributes that make it up on the pitch; the groups are
// chosen so that each skill reads as its label does (goalkeeping skills from the goalkeeper
// attributes, the physical ones from pace and power):
//
//   Technique         Technique, Contrôles, Style
//   Centres           Centres, Corners
//   Réflexes          Arrêts, Agilité, Concentration
//   Arrêts aériens    Centres (goalkeeper), Assurance, Détente verticale
//   Jeu aérien        Têtes, Détente verticale, Puissance
//   Un contre un      Un contre un, Placement, Sang-froid
//   Dégagements       Dégag. gardien, Dégag. poing
//   Relances          Dégag. main, Passes longues
//   Passes            Passes, Passes longues, Créativité
//   Têtes             Têtes
//   Puissance du tir  Puissance du tir, Tirs de loin
//   Précision         Finition, Coups francs, Penalties
//   Accélération      Accélération, Agilité
//   Vitesse           Vitesse
//   Tacles            Tacles, Marquage individuel, Anticipation
//   Dribbles          Dribbles, Technique, Agilité

#include <array>
#include <span>

namespace kadrex {

struct CPlayer;

inline constexpr int kComparisonSkillCount = 16;

// The attribute indexes each skill is the mean of, in the order of the view's labels.
std::span<const int> ComparisonSkillAttributes(int skill);

// The sixteen skills, each 0..100 for attributes 0..100: the mean of its attributes rounded
// half up.
std::array<int, kComparisonSkillCount> ComparisonSkills(const CPlayer& player);

}  // namespace kadrex
