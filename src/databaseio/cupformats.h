#pragma once
// Cup formats a database needs. A cup of a country names its format (its cup allocation) by
// number; the formats come from the program's script folder ("script/CupAlloc.txt"), which a
// load reads before the country files. A cup whose format is not known reads none of its
// matchdays, round money and script from the country file, and a save would write it without
// them: a world loaded like that must not be saved.

#include <cstdint>
#include <string>
#include <vector>

namespace kadrex {

class CWorld;

// The formats named by cups of the country trees (countries 1..206) that the world's cup
// formats lack, ascending, each once.
std::vector<uint16_t> MissingCupFormats(const CWorld& world);

// The numbers as one text: "3, 7".
std::string CupFormatList(const std::vector<uint16_t>& formats);

}  // namespace kadrex
