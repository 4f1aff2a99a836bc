#pragma once
// Languages as name groups. A person's names go into the master data as indexes of the name
// pool's tables of one group: the person's mother tongue, or the default language of the
// nationality's country when the mother tongue is 0. The pool has 128 groups; a language
// number beyond them (a damaged record) would leave every name of such a person without a
// table, written as index 0 ("no name").

#include <cstdint>

namespace kadrex {

class CCountry;
class CWorld;

// Whether `language` names a group of the name pool.
bool IsNameGroup(int language);

// The name group of a person with mother tongue `motherTongue` and nationality `nationality`:
// the mother tongue when it is not 0, else the default language of the nationality's country.
// A value that is not a name group falls back to the nationality's default language, and when
// that is none either, to group 0, so every name has a table.
uint8_t NameGroupOf(const CWorld* world, uint8_t motherTongue, int nationality);

// The name group of a country's own people (president, juniors): its default language, or 0
// when that is not a name group.
uint8_t CountryNameGroup(const CCountry& country);

// The load repair of a country's four language numbers, run for every country before any
// person is repaired (persons take their default languages from it). A default language beyond
// the name groups becomes the one the country list gives the country (else 0); a further
// language beyond them becomes 0, since the default language it would become stands first.
void RepairCountryLanguages(CCountry& country);

}  // namespace kadrex
