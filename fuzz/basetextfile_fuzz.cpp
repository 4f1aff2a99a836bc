// Support text tables come from the program folder and may be edited by hand: any bytes must
// load without harm, under every layout, and leave a list no larger than its capacity.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "persistence/basetextfile.h"
#include "persistence/teamcolourtextfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks the layout: number first, a "none" entry, a small or large capacity.
    const bool numberFirst = (data[0] & 1) != 0;
    const int none = (data[0] & 2) != 0 ? 789 : 0;
    const uint32_t capacity = (data[0] & 4) != 0 ? 300 : (data[0] >> 3) % 8;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    kadrex::CBaseTextFile list(capacity, numberFirst, none);
    list.LoadText(bytes);
    kadrex::CTeamColourTextFile colours(capacity, numberFirst, none);
    colours.LoadText(bytes);
    if (list.Count() > capacity || colours.Count() != list.Count()) {
        std::abort();
    }
    for (uint32_t i = 0; i <= list.Count(); ++i) {
        if (list.Text(i).size() > kadrex::CBaseTextFile::kMaxText ||
            list.Number(i) != colours.Number(i)) {
            std::abort();
        }
        static_cast<void>(colours.ColourNumber(i));
    }
    return 0;
}
