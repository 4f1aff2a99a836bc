// kadrex-tool pack: packs a whole file into one packed block.
#include <iostream>
#include <string>
#include <vector>

#include "command.h"
#include "persistence/codec.h"
#include "platform/atomicfile.h"
#include "platform/wholefile.h"

namespace kadrex::tool {
namespace {

int RunPack(std::span<const std::string> arguments);

const Command kPack{"pack", "pack a file into one block (chunk or archive packer)",
                    "usage: kadrex-tool pack [--archive] IN OUT\n"
                    "\n"
                    "Packs the whole file IN into one packed block and writes it to OUT.\n"
                    "  --archive  use the archive packer (5-byte header; refuses empty input,\n"
                    "             input that is already packed and input of 16 MiB or more)\n"
                    "By default the chunk packer of container files is used.\n",
                    RunPack};

// The bytes are handed to the platform's atomic writer; a false return becomes the "cannot write"
// failure in RunPack.
bool WriteOutput(const std::string& path, const std::vector<uint8_t>& bytes) {
    return platform::WriteFileAtomically(path, std::as_bytes(std::span(bytes)));
}

int RunPack(std::span<const std::string> arguments) {
    bool archive = false;
    std::vector<std::string> paths;
    // "--archive" may appear anywhere and more than once. A lone "-" counts as a path, and any
    // other word starting with "-" is bad usage.
    for (const std::string& argument : arguments) {
        if (argument == "--archive") {
            archive = true;
        } else if (argument.starts_with("-") && argument != "-") {
            return Usage(kPack);
        } else {
            paths.push_back(argument);
        }
    }
    if (paths.size() != 2) {
        return Usage(kPack);
    }
    std::optional<std::vector<uint8_t>> source = platform::ReadWholeFile(paths[0]);
    if (!source) {
        return Fail("cannot read " + paths[0]);
    }
    std::vector<uint8_t> packed;
    if (archive) {
        // These checks come before any packing, so a refused input writes nothing to OUT.
        if (source->empty()) {
            return Fail("the archive packer cannot pack an empty file");
        }
        if (IsPacked(*source)) {
            return Fail(paths[0] + " is packed already");
        }
        // The limit is 0xFFFFFF, which is 16777215 bytes: a file of exactly 16777216 bytes is
        // refused.
        if (source->size() > 0xFFFFFF) {
            return Fail("the archive packer takes at most 16777215 bytes");
        }
        // The source buffer is moved into packed, and PackInPlace then rewrites it there. No copy
        // of the input is kept.
        packed = std::move(*source);
        if (!PackInPlace(packed)) {
            return Fail("cannot pack " + paths[0]);
        }
    } else if (Pack(*source, &packed) == 0) {
        return Fail(paths[0] + " is too large to pack");
    }
    if (!WriteOutput(paths[1], packed)) {
        return Fail("cannot write " + paths[1]);
    }
    return kOk;
}

const CommandRegistration kRegistration(kPack);

}  // namespace
}  // namespace kadrex::tool
