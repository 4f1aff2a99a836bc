#pragma once
// A support text table whose entries also carry a colour: the team colours and the
// merchandise colours. Each entry's text line reads "<name>,<colour>", the colour being the
// decimal value of 0xRRGGBB; the entry's text is the part before the first comma.

#include <cstdint>
#include <string_view>
#include <vector>

#include "persistence/basetextfile.h"

namespace kadrex {

class CTeamColourTextFile : public CBaseTextFile {
public:
    using CBaseTextFile::CBaseTextFile;

    void Free() override;
    void Allocate(uint32_t capacity) override;

    // The colour number of entry `index`; 0 for an index outside the list.
    int32_t ColourNumber(uint32_t index) const;

protected:
    // Splits the text at its first ",": the part before is the entry's text, the part behind,
    // read as a decimal number, its colour number (0 when there is no ",").
    void SetText(uint32_t index, std::string_view text) override;
    // The "missing" text, and colour number 0.
    void SetMissingText(uint32_t index) override;

private:
    std::vector<int32_t> colours_;
};

}  // namespace kadrex
