// Formats arbitrary format texts with arbitrary argument lists: the formatter must never read
// a missing argument or one of the wrong kind, whatever the format asks for.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/strings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    // First byte: two bits for the argument count (0-3), then two bits for each argument's
    // kind; each argument takes 8 bytes of value from the input.
    const unsigned control = data[0];
    const unsigned count = control & 3;
    std::size_t pos = 1;
    std::vector<std::string> texts;
    texts.reserve(count);
    std::vector<kadrex::CFormatArg> args;
    for (unsigned i = 0; i < count && pos + 8 <= size; ++i, pos += 8) {
        uint64_t bits = 0;
        std::memcpy(&bits, data + pos, sizeof bits);
        switch ((control >> (2 + 2 * i)) & 3) {
            case 0:
                args.push_back(kadrex::CFormatArg::From(static_cast<int32_t>(bits)));
                break;
            case 1:
                args.push_back(kadrex::CFormatArg::From(bits));
                break;
            case 2: {
                double value = 0;
                std::memcpy(&value, &bits, sizeof value);
                args.push_back(kadrex::CFormatArg::From(value));
                break;
            }
            default:
                texts.emplace_back(reinterpret_cast<const char*>(data + pos), 8);
                args.push_back(kadrex::CFormatArg::From(texts.back()));
                break;
        }
    }
    const std::string_view format(reinterpret_cast<const char*>(data + pos), size - pos);
    const std::string out = kadrex::FormatTextArgs(format, args);
    // Either formatted or the format itself; never more than the field limits allow.
    if (out.size() > format.size() + 4 * (4096 + 400)) {
        __builtin_trap();
    }
    return 0;
}
