#pragma once
// "Vérifier logos": the clubs whose badge does not exist.

#include <string>
#include <vector>

#include "assets/badges.h"

namespace kadrex {

class CWorld;

// One text of message 890 ("Le club %s utilise un logo qui n'existe pas avec le nom de fichier
// %s.", UTF-8) for each club, countries 1..206 in order and each country's clubs in id order,
// whose badge field is not empty and fails BadgeExists; filled with the club's name in
// `language` and its badge field. Empty when every badge exists.
std::vector<std::string> CheckBadges(const CWorld& world, const SBadgePlaces& places, int language);

}  // namespace kadrex
