// kadrex-tool image: decodes a TGA picture into the BMP file image the editor shows.
#include <span>
#include <string>

#include "assets/tga.h"
#include "command.h"
#include "platform/atomicfile.h"
#include "platform/wholefile.h"

namespace kadrex::tool {
namespace {

// Declared ahead so that kImage can name Run as its handler.
int Run(std::span<const std::string> arguments);

const Command kImage{"image", "decode a TGA picture into a 24-bit BMP file",
                     "usage: kadrex-tool image IN.tga OUT.bmp\n"
                     "\n"
                     "Decodes IN.tga as the editor does (16, 24 or 32 bits per pixel,\n"
                     "uncompressed or run-length encoded; other depths give a black picture)\n"
                     "and writes the resulting 24-bit BMP file, byte for byte the block the\n"
                     "decoder makes. Exit status 1 when IN.tga cannot be read or its header is\n"
                     "damaged, or OUT.bmp cannot be written.\n",
                     Run};

// Takes exactly IN.tga and OUT.bmp. Any argument starting with '-' is treated as misuse, since the
// command has no options.
int Run(std::span<const std::string> arguments) {
    if (arguments.size() != 2 || arguments[0].starts_with("-") || arguments[1].starts_with("-")) {
        return Usage(kImage);
    }
    // The input is read with exact name case, so a differently cased file name is not matched.
    const std::optional<std::vector<uint8_t>> tga =
        platform::ReadWholeFile(arguments[0], platform::ENameCase::kExact);
    if (!tga) {
        return Fail("cannot read " + arguments[0]);
    }
    // TgaToDib gives nullopt when the header cannot be decoded. The resulting bytes are written
    // out unchanged.
    const std::optional<std::vector<uint8_t>> dib = TgaToDib(*tga);
    if (!dib) {
        return Fail(arguments[0] + " is not a TGA picture that can be decoded");
    }
    // The atomic write leaves any existing OUT.bmp in place when writing fails.
    if (!platform::WriteFileAtomically(arguments[1], std::as_bytes(std::span(*dib)))) {
        return Fail("cannot write " + arguments[1]);
    }
    return kOk;
}

// Registers kImage with the command registry at program start.
const CommandRegistration kRegistration(kImage);

}  // namespace
}  // namespace kadrex::tool
