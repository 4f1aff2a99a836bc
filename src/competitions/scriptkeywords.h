#pragma once
// The keyword tables of the script files beyond the shared competition vocabulary: the cup
// classes and cup names of the cup allocations, and the operations of the qualification
// scripts. They match and write by the rules of every KeywordTable.

#include <cstdint>

#include "competitions/keywordtable.h"

namespace kadrex {

// Cup classes, the first line of a cup allocation: "FA" 0, "LEAGUE" 1, "SUPERCUP" 2,
// "RELEGATION" 3, "MISC" 4, "CC_FA" 4.
const KeywordTable& CupClassKeywords();
// Cup names given by keyword ("ID_FACUP_FRANCE" …); the value is the number of the string that
// holds the name, 0 for the keywords that name none.
const KeywordTable& CupNameKeywords();
// The operations of the qualification scripts; the value is the operation number (0 … 30).
const KeywordTable& ScriptOpKeywords();

// Cup classes.
enum ECupClass : uint16_t {
    kCupClassFa = 0,
    kCupClassLeague = 1,
    kCupClassSupercup = 2,
    kCupClassRelegation = 3,
    kCupClassMisc = 4,
};

}  // namespace kadrex
