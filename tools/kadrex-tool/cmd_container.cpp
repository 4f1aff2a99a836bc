// kadrex-tool container: lists, extracts and creates "FORM" container files (*.tdb).
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "base/cp1252.h"
#include "command.h"
#include "persistence/formchunk.h"
#include "persistence/formreader.h"
#include "persistence/formwriter.h"
#include "platform/paths.h"

namespace kadrex::tool {
namespace {

namespace fs = std::filesystem;

// Declared ahead so kContainer can name it; it picks the action and checks the operand count
// together.
int Run(std::span<const std::string> arguments);

// Usage(kContainer) prints this text for an unknown action or a wrong operand count.
const Command kContainer{
    "container", "list, extract or create container files (*.tdb)",
    "usage: kadrex-tool container list FILE\n"
    "       kadrex-tool container extract FILE DIR\n"
    "       kadrex-tool container create OUT FILE...\n"
    "\n"
    "list     prints one line per chunk: TAG, unpacked size and the country number\n"
    "         (COUN) or file name (BADG, PLIM), separated by tabs; '-' when there is none.\n"
    "extract  writes the country chunks as DIR/Country<n>.sav and the picture chunks\n"
    "         (BADG, PLIM) under DIR by their names; other chunks are skipped. Names that\n"
    "         would leave DIR are refused.\n"
    "create   writes OUT with one chunk per FILE: files named Country<n>.sav (any letter\n"
    "         case, n from 1 to 206) become country chunks (COUN) of country n; every other\n"
    "         file becomes a picture chunk (BADG), named by its path as given when that is\n"
    "         relative and stays below the current folder, else by its file name.\n"
    "\n"
    "Exit status 1 when the container cannot be read or holds a damaged chunk (the chunks\n"
    "before it are still listed or extracted), or when a file cannot be written.\n",
    Run};

// The tag as text, bytes outside printable ASCII as \xNN.
std::string TagText(const ChunkTag& tag) {
    // Both tag listings and error messages use this text form.
    static const char kHex[] = "0123456789ABCDEF";
    std::string text;
    for (uint8_t byte : tag) {
        // Printable ASCII is kept as is, except the backslash, which is escaped so a literal "\x"
        // can't be mistaken for an escape. For example, the tag bytes 'B','A','D',0x00 print as
        // "BAD\x00".
        if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
            text += static_cast<char>(byte);
        } else {
            text += "\\x";
            text += kHex[byte >> 4];
            text += kHex[byte & 0xF];
        }
    }
    return text;
}

std::string Describe(const CFormChunk& chunk) {
    // A country chunk shows its number, and a badge or picture chunk shows its stored name
    // converted to UTF-8. Every other chunk, or one whose field can't be read, shows "-".
    if (chunk.kind == EChunkKind::Country) {
        if (const auto number = ChunkCountryNumber(chunk)) {
            return std::to_string(*number);
        }
    } else if (chunk.kind == EChunkKind::Badge || chunk.kind == EChunkKind::Picture) {
        if (const auto name = ChunkFileName(chunk)) {
            return Cp1252ToUtf8(*name);
        }
    }
    return "-";
}

// The offset is where the reader stopped, which is where the damaged chunk begins.
int Damaged(const CFormReader& reader, const std::string& path) {
    return Fail(path + ": damaged chunk at offset " + std::to_string(reader.Offset()));
}

int List(const std::string& path) {
    CFormReader reader;
    if (!reader.Open(path)) {
        return Fail(path + " is not a container file");
    }
    // NextChunk gives nothing both at the end and at a damaged chunk, so Damaged() is asked
    // afterwards to tell the two apart. The chunks read before the damage are still printed.
    while (const auto chunk = reader.NextChunk()) {
        std::cout << TagText(chunk->tag) << '\t' << chunk->bytes.size() << '\t' << Describe(*chunk)
                  << '\n';
    }
    // Flushed before the damage is reported, so the rows already read come out ahead of the error.
    std::cout.flush();
    return reader.Damaged() ? Damaged(reader, path) : kOk;
}

int Extract(const std::string& path, const fs::path& folder) {
    CFormReader reader;
    if (!reader.Open(path)) {
        return Fail(path + " is not a container file");
    }
    std::error_code ec;
    // The error from create_directories is ignored. The is_directory check that follows decides,
    // and it also accepts a folder that already exists.
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) {
        return Fail("cannot create " + folder.string());
    }
    int written = 0;
    int skipped = 0;
    int failed = 0;
    while (const auto chunk = reader.NextChunk()) {
        bool ok = true;
        switch (chunk->kind) {
            case EChunkKind::Country:
                ok = SaveCountryFile(*chunk, folder);
                break;
            case EChunkKind::Badge:
            case EChunkKind::Picture:
                ok = SaveNamedFile(*chunk, folder);
                break;
            // Chunks of any other kind are only counted; continue skips the written and failed
            // bookkeeping below.
            default:
                ++skipped;
                continue;
        }
        if (ok) {
            ++written;
        } else {
            ++failed;
            std::cerr << "kadrex-tool: cannot write " << TagText(chunk->tag) << " chunk '"
                      << Describe(*chunk) << "'\n";
        }
    }
    std::cout << written << " files written, " << skipped << " chunks skipped\n";
    std::cout.flush();
    // Damage takes precedence over write failures in the exit status, but only after the summary
    // line has been printed.
    if (reader.Damaged()) {
        return Damaged(reader, path);
    }
    return failed > 0 ? Fail(std::to_string(failed) + " chunks could not be written") : kOk;
}

// The country number of a file named Country<n>.sav in any letter case, or 0.
uint32_t CountryFileNumber(const fs::path& file) {
    const std::string name = file.filename().string();
    constexpr std::string_view kHead = "country";
    constexpr std::string_view kTail = ".sav";
    // The name must be longer than head and tail together, so at least one character lies between
    // them: "Country.sav" gives 0.
    if (name.size() <= kHead.size() + kTail.size() ||
        !platform::EqualsIgnoreCase(name.substr(0, kHead.size()), kHead) ||
        !platform::EqualsIgnoreCase(name.substr(name.size() - kTail.size()), kTail)) {
        return 0;
    }
    const char* first = name.data() + kHead.size();
    const char* last = name.data() + name.size() - kTail.size();
    uint32_t number = 0;
    // Only the characters between "Country" and ".sav" are parsed, and all of them must be digits.
    // "Country007.sav" gives 7, while "Country7a.sav" stops short of the tail and gives 0.
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last || *first == '+' || *first == '-') {
        return 0;
    }
    return number == 0 ? UINT32_MAX : number;  // "Country0.sav" is out of range, not a picture
}

int Create(const std::string& out, std::span<const std::string> files) {
    CFormWriter writer;
    if (!writer.Open(out)) {
        return Fail("cannot create " + out);
    }
    for (const std::string& file : files) {
        const fs::path path(file);
        // A nonzero result, the UINT32_MAX of "Country0.sav" included, makes the file a country
        // chunk. Its range is then checked, so such a file fails the command instead of becoming a
        // picture.
        if (const uint32_t number = CountryFileNumber(path); number != 0) {
            if (number < kFirstChunkCountry || number > kLastChunkCountry) {
                return Fail(file + ": country numbers run from 1 to 206");
            }
            if (!writer.AddFileChunk(EChunkKind::Country, path, number)) {
                return Fail("cannot add " + file);
            }
            continue;
        }
        // The path is normalised and written with forward slashes: "./logos//a.png" becomes
        // "logos/a.png". When SafeRelativePath refuses it, as it would "../x/a.png", only the file
        // name "a.png" is kept.
        std::string name = path.lexically_normal().generic_string();
        if (!SafeRelativePath(name)) {
            name = path.filename().string();
        }
        bool exact = false;
        // Chunk names are held in Windows-1252, so a name without an exact form in it is refused.
        const std::string stored = Utf8ToCp1252(name, &exact);
        if (!exact) {
            return Fail(file + ": the name has characters a container cannot hold");
        }
        if (!writer.AddNamedFileChunk(EChunkKind::Badge, stored, path)) {
            return Fail("cannot add " + file);
        }
    }
    // The container is only finished by Close, and a failure there is reported as a failed write
    // of OUT.
    if (!writer.Close()) {
        return Fail("cannot write " + out);
    }
    return kOk;
}

// The action and its operand count are checked together. Any mismatch, such as list with two
// files, falls through to the usage text.
int Run(std::span<const std::string> arguments) {
    if (arguments.empty()) {
        return Usage(kContainer);
    }
    const std::string& action = arguments[0];
    const auto rest = arguments.subspan(1);
    if (action == "list" && rest.size() == 1) {
        return List(rest[0]);
    }
    if (action == "extract" && rest.size() == 2) {
        return Extract(rest[0], rest[1]);
    }
    if (action == "create" && rest.size() >= 2) {
        return Create(rest[0], rest.subspan(1));
    }
    return Usage(kContainer);
}

const CommandRegistration kRegistration(kContainer);

}  // namespace
}  // namespace kadrex::tool
