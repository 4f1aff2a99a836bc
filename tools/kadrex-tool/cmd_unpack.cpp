// kadrex-tool unpack: unpacks one packed block into a file.
#include <string>
#include <vector>

#include "command.h"
#include "persistence/codec.h"
#include "platform/atomicfile.h"
#include "platform/wholefile.h"

namespace kadrex::tool {
namespace {

int RunUnpack(std::span<const std::string> arguments);

const Command kUnpack{"unpack", "unpack a packed block into a file",
                      "usage: kadrex-tool unpack IN OUT\n"
                      "\n"
                      "Unpacks the packed block in IN (chunk or archive form) and writes the\n"
                      "unpacked bytes to OUT. A damaged block writes nothing.\n",
                      RunUnpack};

int RunUnpack(std::span<const std::string> arguments) {
    // Exactly two paths are required, and neither may start with "-". Unlike pack, a lone "-" is
    // refused here.
    if (arguments.size() != 2 || arguments[0].starts_with("-") || arguments[1].starts_with("-")) {
        return Usage(kUnpack);
    }
    std::optional<std::vector<uint8_t>> block = platform::ReadWholeFile(arguments[0]);
    if (!block) {
        return Fail("cannot read " + arguments[0]);
    }
    const std::vector<uint8_t>& b = *block;
    // Only the second byte and the first byte without its low bit are checked. For example, first
    // bytes 0x10, 0x11, 0x90 and 0x91 all pass when followed by 0xFB.
    const bool chunkHeader =
        b.size() >= 2 && b[1] == 0xFB && ((b[0] & 0xFE) == 0x10 || (b[0] & 0xFE) == 0x90);
    if (!chunkHeader) {
        return Fail(arguments[0] + " is not a packed block");
    }
    std::vector<uint8_t> out;
    size_t consumed = 0;
    // Unpack's success is judged only by consumed: a value of 0 means nothing was decoded, and out
    // is then not written.
    Unpack(b, out, &consumed);
    if (consumed == 0) {
        return Fail(arguments[0] + " is damaged");
    }
    if (!platform::WriteFileAtomically(arguments[1], std::as_bytes(std::span(out)))) {
        return Fail("cannot write " + arguments[1]);
    }
    return kOk;
}

const CommandRegistration kRegistration(kUnpack);

}  // namespace
}  // namespace kadrex::tool
