/*
 * Turns a colour table into list lines and maps list lines to colour ids and back, using only the
 * table's own lookups.
 */
#include "assets/clubcolours.h"

#include "persistence/teamcolourtextfile.h"

namespace kadrex {

std::vector<SColourLine> ColourLines(const CTeamColourTextFile& table) {
    std::vector<SColourLine> lines;
    for (uint32_t i = 0; i < table.Count(); ++i) {
        // Only the low 24 bits of the colour number are kept, which gives the 0xRRGGBB of the
        // swatch.
        lines.push_back({table.Text(i), static_cast<uint32_t>(table.ColourNumber(i)) & 0xFFFFFF});
    }
    return lines;
}

std::optional<int> ColourLineOfId(const CTeamColourTextFile& table, int id) {
    const std::optional<uint32_t> index = table.IndexOfNumber(id);
    if (!index) {
        return std::nullopt;
    }
    return static_cast<int>(*index);
}

std::optional<int> ColourIdOfLine(const CTeamColourTextFile& table, int line) {
    if (line < 0 || static_cast<uint32_t>(line) >= table.Count()) {
        return std::nullopt;
    }
    const int32_t colour = table.ColourNumber(static_cast<uint32_t>(line));
    // Searching by colour, instead of taking the line's own number, makes every line of one colour
    // give the same id.
    for (uint32_t i = 0; i < table.Count(); ++i) {
        if (table.ColourNumber(i) == colour) {
            return table.Number(i);
        }
    }
    return table.Number(static_cast<uint32_t>(line));
}

}  // namespace kadrex
