// kadrex-tool big: lists, extracts and creates "BIGF" archives such as badges.big.
#include <algorithm>
#include <iostream>
#include <span>
#include <string>
#include <vector>

#include "assets/bigarchivewriter.h"
#include "assets/vantorbig.h"
#include "base/cp1252.h"
#include "command.h"
#include "platform/atomicfile.h"
#include "platform/wholefile.h"

namespace kadrex::tool {
namespace {

// Declared ahead because kBig below names it as the command's entry point, while its body, which
// hands the subcommand to List, Extract or Create, comes last in the file.
int Run(std::span<const std::string> arguments);

// Usage(kBig) prints this text whenever a subcommand gets the wrong number of operands, an unknown
// option or no subcommand at all; kRegistration at the end makes the command known to the tool.
const Command kBig{
    "big", "list, extract or create BIGF archives (badges.big)",
    "usage: kadrex-tool big list FILE\n"
    "       kadrex-tool big extract [--raw] FILE NAME OUT\n"
    "       kadrex-tool big create [--pack] [--pack-whole] [--big-endian-size] OUT FILE...\n"
    "\n"
    "list     prints one line per member: name, stored length and unpacked length\n"
    "         (0 for a member that is not packed), separated by tabs.\n"
    "extract  writes member NAME (letter case ignored) to OUT, unpacked when it is\n"
    "         packed; --raw writes the stored bytes.\n"
    "create   writes a new archive OUT holding each FILE under its path as given,\n"
    "         with every / turned into \\. --pack stores the members packed,\n"
    "         --pack-whole packs the whole archive file, --big-endian-size writes\n"
    "         the archive size field big-endian (little-endian by default).\n"
    "\n"
    "Names are shown and taken as UTF-8; in the archive they are Windows-1252.\n",
    Run};

// Opens an archive for the subcommands; on failure returns the reason.
bool OpenArchive(CVantorBig& big, const std::string& path, std::string& reason) {
    // Each subcommand opens the archive through here with Open's second argument set to true, so
    // they all report a failed open the same way.
    if (big.Open(path, true)) {
        return true;
    }
    // The archive's own message is passed on when it gave one; otherwise the reason only names the
    // path.
    reason = big.LastMessage().empty() ? path + " is not a BIG archive that can be read"
                                       : big.LastMessage();
    return false;
}

int List(std::span<const std::string> arguments) {
    if (arguments.size() != 1) {
        return Usage(kBig);
    }
    CVantorBig big;
    std::string reason;
    if (!OpenArchive(big, arguments[0], reason)) {
        return Fail(reason);
    }
    // Member names are stored in Windows-1252 and converted for printing. The unpacked length is 0
    // for a member stored unpacked.
    for (int i = 0; i < big.GetCount(); ++i) {
        const SBigEntry& entry = big.GetEntry(i);
        std::cout << Cp1252ToUtf8(entry.name) << '\t' << entry.length << '\t'
                  << entry.unpackedLength << '\n';
    }
    // A failed flush means standard output could not be written, so the listing counts as failed
    // even though every line was produced.
    return std::cout.flush() ? kOk : Fail("cannot write the listing");
}

int Extract(std::span<const std::string> arguments) {
    std::vector<std::string> rest;
    bool raw = false;
    // --raw may stand anywhere among the operands. Any other argument, an unknown option included,
    // counts as an operand, so a stray option makes the count differ from three.
    for (const std::string& a : arguments) {
        if (a == "--raw") {
            raw = true;
        } else {
            rest.push_back(a);
        }
    }
    if (rest.size() != 3) {
        return Usage(kBig);
    }
    bool exact = false;
    // The lookup uses the Windows-1252 form of the name. A name that has no exact form in that
    // code page is refused rather than searched for under a lossy conversion.
    const std::string name = Utf8ToCp1252(rest[1], &exact);
    if (!exact) {
        return Fail("member name " + rest[1] + " cannot be written in Windows-1252");
    }
    CVantorBig big;
    std::string reason;
    if (!OpenArchive(big, rest[0], reason)) {
        return Fail(reason);
    }
    std::vector<uint8_t> data;
    // The third argument asks for unpacking unless --raw was given. The archive's message is
    // preferred as the reason when Export leaves one.
    if (!big.Export(name, data, !raw)) {
        return Fail(big.LastMessage().empty() ? "member " + rest[1] + " cannot be unpacked"
                                              : big.LastMessage());
    }
    // Written atomically, so an existing OUT is never left half-replaced when the write fails.
    if (!platform::WriteFileAtomically(rest[2], std::as_bytes(std::span(data)))) {
        return Fail("cannot write " + rest[2]);
    }
    return kOk;
}

int Create(std::span<const std::string> arguments) {
    CBigArchiveWriter writer;
    bool pack = false;
    std::vector<std::string> rest;
    // Options may stand anywhere among the operands and take effect on the writer at once. Unlike
    // extract, an unknown "--" option is refused here instead of being taken as a path.
    for (const std::string& a : arguments) {
        if (a == "--pack") {
            pack = true;
        } else if (a == "--pack-whole") {
            writer.SetPackWhole(true);
        } else if (a == "--big-endian-size") {
            writer.SetSizeOrder(CBigArchiveWriter::ESizeOrder::kBigEndian);
        } else if (a.starts_with("--")) {
            return Usage(kBig);
        } else {
            rest.push_back(a);
        }
    }
    // rest[0] is OUT, so at least one FILE must follow it.
    if (rest.size() < 2) {
        return Usage(kBig);
    }
    for (size_t i = 1; i < rest.size(); ++i) {
        const std::string& file = rest[i];
        std::string utf8Name = file;
        // The member name is the path as given with its separators turned: "gfx/a.png" is stored
        // as "gfx\a.png". The file itself is still read under the original path.
        std::replace(utf8Name.begin(), utf8Name.end(), '/', '\\');
        bool exact = false;
        const std::string name = Utf8ToCp1252(utf8Name, &exact);
        if (!exact) {
            return Fail("member name " + file + " cannot be written in Windows-1252");
        }
        const std::optional<std::vector<uint8_t>> data =
            platform::ReadWholeFile(file, platform::ENameCase::kExact);
        if (!data) {
            return Fail("cannot read " + file);
        }
        // Members are added in command-line order; a refusal stops the whole command before
        // anything is written.
        if (!writer.Add(name, *data, pack)) {
            return Fail("cannot store " + file + " (name longer than " +
                        std::to_string(CVantorBig::kMaxNameLength) +
                        " bytes, or too large to pack)");
        }
    }
    // The whole archive is built in memory first. OUT is touched only when every member fits, and
    // then replaced atomically.
    const std::optional<std::vector<uint8_t>> image = writer.Build();
    if (!image) {
        return Fail("the members do not fit one archive");
    }
    if (!platform::WriteFileAtomically(rest[0], std::as_bytes(std::span(*image)))) {
        return Fail("cannot write " + rest[0]);
    }
    return kOk;
}

// The first argument picks the subcommand and the rest is passed on; each subcommand checks its
// own operand count.
int Run(std::span<const std::string> arguments) {
    if (arguments.empty()) {
        return Usage(kBig);
    }
    const std::string& sub = arguments[0];
    const std::span<const std::string> rest = arguments.subspan(1);
    if (sub == "list") {
        return List(rest);
    }
    if (sub == "extract") {
        return Extract(rest);
    }
    if (sub == "create") {
        return Create(rest);
    }
    return Usage(kBig);
}

const CommandRegistration kRegistration(kBig);

}  // namespace
}  // namespace kadrex::tool
