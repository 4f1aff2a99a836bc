// kadrex-tool kit-preview: one frame of a club's kit drawn by the renderer plug-in, as a PNG.
#include <charconv>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <system_error>

#include "assets/framebuffer.h"
#include "assets/kitpagemodel.h"
#include "assets/rendermanager.h"
#include "base/userinterface.h"
#include "command.h"
#include "databaseio/database.h"
#include "pngwriter.h"
#include "world/club.h"
#include "world/country.h"
#include "world/world.h"

namespace kadrex::tool {
namespace {

namespace fs = std::filesystem;

// Declared ahead so that kKitPreview can name Run as its handler.
int Run(std::span<const std::string> arguments);

const Command kKitPreview{
    "kit-preview", "draw a club's kit with the renderer plug-in into a PNG file",
    "usage: kadrex-tool kit-preview DB --club COUNTRY:LOCAL [--kit home|away] [--size WxH]\n"
    "                               OUT.png\n"
    "\n"
    "Loads the database folder DB and draws the first frame of the kit page's 3D preview\n"
    "for the club LOCAL of country COUNTRY (1..206; 65535 is the national team), in its\n"
    "home kit or its away kit (home unless --kit says otherwise), at WxH pixels (320x480\n"
    "unless --size says otherwise; 16 to 4096 each way). The drawing is done by the\n"
    "renderer plug-in Renderer.so beside kadrex-tool, as in the editor. The frame is\n"
    "written as an RGB PNG file OUT.png, replaced only when written whole.\n"
    "\n"
    "Exit status 1 when DB is not a folder, the club does not exist, the plug-in cannot be\n"
    "loaded or OUT.png cannot be written.\n",
    Run};

// The allowed width and height range in pixels, inclusive at both ends; the help text quotes the
// same 16 and 4096.
constexpr int kMinSide = 16;
constexpr int kMaxSide = 4096;

// Parses the whole text as a long. It returns false on trailing characters, an empty string or
// overflow, and from_chars leaves `value` unchanged on failure.
bool ParseNumber(std::string_view text, long& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// "A:B" with both numbers; the separator is ':' or 'x'.
bool ParsePair(std::string_view text, char separator, long& first, long& second) {
    const size_t at = text.find(separator);
    return at != std::string_view::npos && ParseNumber(text.substr(0, at), first) &&
           ParseNumber(text.substr(at + 1), second);
}

// Reads the Linux /proc/self/exe link to find the folder holding the running executable. If the
// link cannot be read, it falls back to the current folder.
fs::path ProgramFolder() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path(".") : self.parent_path();
}

// Prints what the plug-in's loading reports as kadrex-tool's failure line.
class CErrorUi : public CUserInterface {
public:
    // Only the latest message is kept, and every yes/no question is answered no, so loading never
    // waits on input.
    void Message(std::string_view text) override { message = text; }
    bool AskYesNo(std::string_view) override { return false; }
    std::string message;
};

// Reads the arguments: the first bare word is DB, the second OUT.png, and a third is misuse. It
// then validates club, kit and size, loads the database and finds the club. Finally it loads the
// plug-in, draws one frame into a framebuffer and writes it as PNG.
int Run(std::span<const std::string> arguments) {
    std::string database;
    std::string output;
    std::string clubText;
    std::string kitText = "home";
    std::string sizeText = "320x480";
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Non-null only for the three value flags; the following argument is then consumed as the
        // value.
        std::string* value = nullptr;
        if (argument == "--club") {
            value = &clubText;
        } else if (argument == "--kit") {
            value = &kitText;
        } else if (argument == "--size") {
            value = &sizeText;
        } else if (argument.starts_with("-")) {
            return Usage(kKitPreview);
        } else if (database.empty()) {
            database = argument;
        } else if (output.empty()) {
            output = argument;
        } else {
            return Usage(kKitPreview);
        }
        if (value != nullptr) {
            if (i + 1 >= arguments.size()) {
                return Usage(kKitPreview);
            }
            *value = arguments[++i];
        }
    }
    long country = 0;
    long local = 0;
    long width = 0;
    long height = 0;
    if (database.empty() || output.empty() || !ParsePair(clubText, ':', country, local) ||
        !ParsePair(sizeText, 'x', width, height) || (kitText != "home" && kitText != "away")) {
        return Usage(kKitPreview);
    }
    // Local 0 through 65535 is accepted, and the help text names 65535 as the national team.
    if (!IsCountryIndex(static_cast<int>(country)) || local < 0 || local > 0xFFFF) {
        return Usage(kKitPreview);
    }
    if (width < kMinSide || width > kMaxSide || height < kMinSide || height > kMaxSide) {
        return Usage(kKitPreview);
    }
    std::error_code error;
    if (!fs::is_directory(database, error)) {
        return Fail(database + " is not a folder");
    }

    // The world is created directly and loaded from DB, with no program folder involved.
    auto world = std::make_unique<CWorld>();
    Load(*world, database);
    // The club is looked up within its country, using an id built from the same country and local.
    const CClub* club =
        world->Country(static_cast<int>(country))
            .FindClub(MakeClubId(static_cast<int>(country), static_cast<uint16_t>(local)));
    if (club == nullptr) {
        return Fail("no club " + clubText + " in " + database);
    }

    CErrorUi ui;
    const fs::path plugin = ProgramFolder() / KADREX_RENDERER_FILE;
    // The manager reports loading problems through `ui`. An empty message with a failed load gets
    // a generic failure line instead.
    CRenderManager renderer(plugin, ui);
    if (!renderer.IsLoaded()) {
        if (ui.message.empty()) {
            return Fail("no renderer plug-in " + plugin.string());
        }
        std::string line = ui.message;
        // Each CRLF becomes "; " so the report stays on one failure line: "a\r\nb" becomes "a; b".
        for (size_t at; (at = line.find("\r\n")) != std::string::npos;) {
            line.replace(at, 2, "; ");
        }
        return Fail(line);
    }
    // The order matters: the frame is attached, the kit is begun, the background is set and one
    // Tick draws. The frame is detached before WritePng reads it.
    CFramebuffer frame(static_cast<int>(width), static_cast<int>(height));
    renderer.Attach(&frame);
    // What the kit page sends when it opens on this kit.
    const int which = kitText == "away" ? 1 : 0;
    renderer.BeginKit(KitDescriptionArgb(club->kit, which), KitPageView(which, 0));
    renderer.SetBackground(kKitViewBackground);
    renderer.Tick();
    renderer.Attach(nullptr);

    std::string why;
    // WritePng fills `why` with its reason on failure, and that text becomes the failure line.
    if (!WritePng(output, frame, why)) {
        return Fail(why);
    }
    return kOk;
}

// Registers kKitPreview with the command registry at program start.
const CommandRegistration kRegistration(kKitPreview);

}  // namespace
}  // namespace kadrex::tool
