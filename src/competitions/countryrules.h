#pragma once
// What the league and cup settings of a country mean: the country record keeps its rule
// bytes, rule values, rule rows and cup settings as raw fields in the order of its stored
// forms; this is the one place that says which field holds which setting.
//
//   rule byte 1        the specific league system (a number of LeagueSystem.txt, the script
//                      "Lg%d.txt"); 0 while the country has a generic system
//   rule byte 2        the first level on which reserve teams may play (levels above it refuse
//                      them; the completeness check reads it as its limit)
//   rule byte 3        "Avantage du terrain pour équipes de division inférieure" (0 or 1)
//   rule byte 4        "Un joueur ne peut représenter qu'un club par compétition" (0 or 1)
//   rule values 0..4   per level 0..4: bits 0-7 the relegation rule, bits 8-15 the rule on
//                      non-EU players (0..7), bits 16-23 the ranking rule on equal points
//                      (0..1); the bits above are kept
//   rule rows A, B, C  per division 1..5 (element 0..4): "Cartons jaunes", "Cartons rouges"
//                      and "En raison de cartons jaune/rouge"
//   cup setting 1      the allocation of the national cup
//   cup setting 2      the allocations of the four league cups, one byte each (cup i in bits
//                      8i .. 8i + 7)
//   cup setting 3      the allocation of the super cup
//   rule words 0..5    the five-year coefficients in hundredths of a point (0 the last season)
//
// Reserve teams are allowed from a level downwards: allowing them on a level allows them on
// every level below it, refusing them on a level refuses them on every level above it.

#include <cstdint>

#include "competitions/competitionid.h"
#include "competitions/leaguesystemtable.h"

namespace kadrex {

class CCountry;

// --- league system and per-level settings ---
int SpecificLeagueSystem(const CCountry& country);
void SetSpecificLeagueSystem(CCountry& country, int system);

// Levels outside 0..4 read as 0 and are not written.
uint8_t LevelRelegationRule(const CCountry& country, int level);
void SetLevelRelegationRule(CCountry& country, int level, uint8_t rule);
LevelRules LevelRelegationRules(const CCountry& country);
uint8_t LevelNonEuRule(const CCountry& country, int level);
void SetLevelNonEuRule(CCountry& country, int level, uint8_t rule);
uint8_t LevelRankingRule(const CCountry& country, int level);
void SetLevelRankingRule(CCountry& country, int level, uint8_t rule);
bool ReserveTeamsAllowed(const CCountry& country, int level);
void SetReserveTeamsAllowed(CCountry& country, int level, bool allowed);

inline constexpr int kNonEuRules = 8;
inline constexpr int kRankingRules = 2;

// --- the six cups: national cup (0), league cups 1..4, super cup (5) ---
inline constexpr int kCountryCups = 6;
// The id of cup `cup` of `country`: (c, 3, 0), (c, 4, 0..3), (c, 7, 0).
CompetitionId CountryCupId(int country, int cup);
// The cup class its allocations come from: FA, LEAGUE or SUPERCUP.
uint16_t CountryCupClass(int cup);
uint16_t CupAllocationSetting(const CCountry& country, int cup);
void SetCupAllocationSetting(CCountry& country, int cup, uint16_t allocation);

// --- country options of the cup page ---
bool HomeAdvantageForLowerDivisions(const CCountry& country);
void SetHomeAdvantageForLowerDivisions(CCountry& country, bool on);
bool OneClubPerCompetition(const CCountry& country);
void SetOneClubPerCompetition(CCountry& country, bool on);
// Card rule `rule` (0 yellow cards, 1 red cards, 2 yellow/red) of division 0..4.
inline constexpr int kCardRules = 3;
uint8_t CardRule(const CCountry& country, int rule, int division);
void SetCardRule(CCountry& country, int rule, int division, uint8_t value);

// --- five-year coefficients ---
inline constexpr int kCoefficientSeasons = 6;
uint16_t Coefficient(const CCountry& country, int season);
// Seasons 1..5 added up (hundredths).
uint32_t CoefficientTotal(const CCountry& country);

}  // namespace kadrex
