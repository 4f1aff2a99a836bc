#pragma once
// The two colour choices of the club's "Logo" page: "Couleurs du club" from the team colour
// table and "Couleur des produits dérivés" from the merchandise colour table. Each list shows
// every entry of its table in table order, as a swatch of the entry's colour and its name.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kadrex {

class CTeamColourTextFile;

struct SColourLine {
    std::string text;     // Windows-1252
    uint32_t colour = 0;  // 0xRRGGBB
};

// The lines of a colour list, in table order.
std::vector<SColourLine> ColourLines(const CTeamColourTextFile& table);
// The line of the entry whose id is `id`, if the table has one.
std::optional<int> ColourLineOfId(const CTeamColourTextFile& table, int id);
// The id a chosen line gives: that of the first entry, in table order, whose colour equals the
// line's colour (two entries of one colour both give the first's id). nullopt for a line
// outside the table.
std::optional<int> ColourIdOfLine(const CTeamColourTextFile& table, int line);

}  // namespace kadrex
