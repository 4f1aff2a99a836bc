// kadrex-tool db sync: the copy of the synchronisation view ("Synchroniser bases de données")
// from the command line, with the option bits given or all set, saved into the target.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/progress.h"
#include "base/userinterface.h"
#include "command.h"
#include "databaseio/cupformats.h"
#include "databaseio/database.h"
#include "dbload.h"
#include "dbsync.h"
#include "programfolder.h"
#include "shell/databaselist.h"
#include "shell/databasesync.h"
#include "world/world.h"

namespace kadrex::tool {

namespace {

namespace fs = std::filesystem;

// The level a place names. Parse checks that the kind ParsePlace reads from the "from" text
// matches the flag used, so "--club 12" (read as a country) and "--country 3:4" (read as a club)
// are both refused.
enum class EKind { kContinent, kCountry, kClub };

// One end of the copy: `number` is a continent index for kContinent and a country index for
// kCountry and kClub, and `local` only carries meaning for kClub.
struct SPlace {
    EKind kind = EKind::kCountry;
    int number = 0;  // continent 0..5 or country 1..206
    int local = -1;  // a club's local number (kind kClub)
};

// The parsed command line. `to` equals `from` unless the level value has an "=TO" part.
struct SOptions {
    std::string program;
    std::string source;
    std::string target;
    SPlace from;
    SPlace to;
    // Empty when --options is absent, and CGivenOptions then answers with every option bit of the
    // level.
    std::optional<uint32_t> bits;
};

// Parses the whole of `text` in `base`. It gives nullopt for empty text, a non-digit start,
// trailing characters such as "12x" (from_chars stops at 'x'), or a value beyond int. A leading
// '-' is accepted, so callers check the sign themselves.
std::optional<int> Number(std::string_view text, int base = 10) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// "N" (a continent for --continent, else a country) or "C:L" (a club).
std::optional<SPlace> ParsePlace(std::string_view text, bool continent) {
    // "12:3" splits into country 12 and local 3. The local must lie in 1..0xFFFF so that the
    // uint16_t cast in EntryOf keeps it whole, which means 0 and 65536 are refused.
    const size_t colon = text.find(':');
    if (colon != std::string_view::npos) {
        const std::optional<int> country = Number(text.substr(0, colon));
        const std::optional<int> local = Number(text.substr(colon + 1));
        if (!country || !local || !IsCountryIndex(*country) || *local < 1 || *local > 0xFFFF) {
            return std::nullopt;
        }
        return SPlace{EKind::kClub, *country, *local};
    }
    const std::optional<int> number = Number(text);
    if (!number) {
        return std::nullopt;
    }
    // A bare number is only a continent under --continent. Under --club it parses as a country,
    // and the caller refuses it for the kind mismatch.
    if (continent) {
        return *number >= 0 && *number < kContinentCount
                   ? std::optional<SPlace>(SPlace{EKind::kContinent, *number})
                   : std::nullopt;
    }
    return IsCountryIndex(*number) ? std::optional<SPlace>(SPlace{EKind::kCountry, *number})
                                   : std::nullopt;
}

// Walks the operands once and returns nullopt, which DbSync turns into kUsage, for any misuse.
// Misuse is a second level flag, a second --options, a flag with no value after it, an unknown
// "--" word, or a folder count other than two.
std::optional<SOptions> Parse(std::span<const std::string> arguments) {
    const auto split = SplitProgramArguments(arguments);
    if (!split) {
        return std::nullopt;
    }
    SOptions options;
    options.program = split->program;
    std::vector<std::string> folders;
    // Set by the first level flag so that a second one is refused.
    bool level = false;
    const std::vector<std::string>& words = split->operands;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--continent" || word == "--country" || word == "--club") {
            if (level || i + 1 >= words.size()) {
                return std::nullopt;
            }
            level = true;
            // The value is "FROM" or "FROM=TO". With no '=', `equals` is npos and substr(0, npos)
            // keeps the whole text.
            const std::string_view value = words[++i];
            const size_t equals = value.find('=');
            const bool continent = word == "--continent";
            const std::optional<SPlace> from = ParsePlace(value.substr(0, equals), continent);
            const EKind kind = continent             ? EKind::kContinent
                               : word == "--country" ? EKind::kCountry
                                                     : EKind::kClub;
            if (!from || from->kind != kind) {
                return std::nullopt;
            }
            options.from = *from;
            // Copying onto the same place by default, so "--country 5" copies country 5 of the
            // source onto country 5 of the target.
            options.to = *from;
            if (equals != std::string_view::npos) {
                const std::optional<SPlace> to = ParsePlace(value.substr(equals + 1), continent);
                if (!to) {
                    return std::nullopt;
                }
                options.to = *to;
            }
        } else if (word == "--options") {
            if (options.bits || i + 1 >= words.size()) {
                return std::nullopt;
            }
            // Hex with or without the prefix: "0x1F" and "1F" both give 31.
            std::string_view hex = words[++i];
            if (hex.starts_with("0x") || hex.starts_with("0X")) {
                hex.remove_prefix(2);
            }
            const std::optional<int> bits = Number(hex, 16);
            // Number lets "-1" through as a negative int, so the sign is refused here.
            if (!bits || *bits < 0) {
                return std::nullopt;
            }
            options.bits = static_cast<uint32_t>(*bits);
        } else if (word.starts_with("--")) {
            return std::nullopt;
        } else {
            folders.push_back(word);
        }
    }
    if (!level || folders.size() != 2) {
        return std::nullopt;
    }
    // Option bits outside the level's option view are not options.
    const uint32_t known = options.from.kind == EKind::kClub ? CDatabaseSync::kAllClubOptions
                                                             : CDatabaseSync::kAllCountryOptions;
    // Any bit outside the known mask is refused. Club copies use the club mask, while continent
    // and country copies share the country mask.
    if (options.bits && (*options.bits & ~known) != 0) {
        return std::nullopt;
    }
    // Operand order decides the direction: the first folder is read from, the second is written.
    options.source = folders[0];
    options.target = folders[1];
    return options;
}

// Builds the text for failure messages, such as "country 7" or "club 12:3".
std::string PlaceText(const SPlace& place) {
    switch (place.kind) {
        case EKind::kContinent:
            return "continent " + std::to_string(place.number);
        case EKind::kCountry:
            return "country " + std::to_string(place.number);
        case EKind::kClub:
            break;
    }
    return "club " + std::to_string(place.number) + ':' + std::to_string(place.local);
}

// The tree entry of `place` in the database at `position`; nullopt for a club it lacks.
std::optional<SSyncEntry> EntryOf(const CWorld& world, size_t position, const SPlace& place) {
    // Continent and country entries are made without asking the world whether they exist. Only a
    // club is looked up, so only a club can give nullopt.
    switch (place.kind) {
        case EKind::kContinent:
            return SSyncEntry::Continent(position, place.number);
        case EKind::kCountry:
            return SSyncEntry::Country(position, world.Country(place.number).Continent(),
                                       place.number);
        case EKind::kClub:
            break;
    }
    // `local` fits uint16_t here because ParsePlace bounded it to 1..0xFFFF.
    const ClubId club = MakeClubId(place.number, static_cast<uint16_t>(place.local));
    if (world.FindClub(club) == nullptr) {
        return std::nullopt;
    }
    return SSyncEntry::Club(position, world.Country(place.number).Continent(), club);
}

// The option views answered with the bits of the command line, or every bit.
class CGivenOptions : public CSyncPrompts {
public:
    // Each answer ignores the bits the view offers and never returns nullopt, so the view is never
    // cancelled and gets the command-line bits or the full mask.
    explicit CGivenOptions(std::optional<uint32_t> bits) : bits_(bits) {}
    std::optional<uint32_t> AskCountryOptions(uint32_t) override {
        return bits_.value_or(CDatabaseSync::kAllCountryOptions);
    }
    std::optional<uint32_t> AskClubOptions(uint32_t) override {
        return bits_.value_or(CDatabaseSync::kAllClubOptions);
    }

private:
    std::optional<uint32_t> bits_;
};

}  // namespace

// Parses, checks both folders, finds the program folder from --program or the target, and loads
// source and target side by side. It then refuses a target that lost cup formats, resolves both
// places, performs the drop in memory, saves only the target and prints any club the copy created.
int DbSync(std::span<const std::string> arguments) {
    const std::optional<SOptions> options = Parse(arguments);
    if (!options) {
        return kUsage;
    }
    // Both folders are checked before anything is loaded, so a bad target fails without reading
    // the source.
    for (const std::string& folder : {options->source, options->target}) {
        if (!IsDatabaseFolder(folder)) {
            return Fail(folder + " is not a database folder (no Country*.sav)");
        }
    }
    const std::optional<fs::path> program = FindProgramFolder(options->program, options->target);
    if (!program) {
        return Fail(NoProgramFolder(options->program, options->target));
    }

    // Both databases open side by side, as in the editor: position 0 the source, 1 the target.
    CDatabaseList databases(*program);
    // The creation order must match the positions 0 and 1 given to EntryOf below; swapping them
    // would point each entry at the wrong database.
    CWorld& source = *databases.CreateDatabase();
    CWorld& target = *databases.CreateDatabase();
    Load(source, options->source);
    Load(target, options->target);
    // Checked before the drop, so the target on disk is left untouched. Only the target matters
    // here because the source is only read.
    if (!target.missingCupFormats.empty()) {
        return Fail("nothing copied into " + options->target + ": it was loaded without the cup " +
                    "formats " + CupFormatList(target.missingCupFormats) +
                    " that its cups name, and saving it would lose them; name the program "
                    "folder whose script/CupAlloc.txt has them with --program");
    }
    // Each place is resolved in its own database: `from` in the source, `to` in the target, which
    // may differ in which clubs exist.
    const std::optional<SSyncEntry> from = EntryOf(source, 0, options->from);
    if (!from) {
        return Fail("there is no " + PlaceText(options->from) + " in " + options->source);
    }
    const std::optional<SSyncEntry> to = EntryOf(target, 1, options->to);
    if (!to) {
        return Fail("there is no " + PlaceText(options->to) + " in " + options->target);
    }

    // Collects what the synchronisation would show the user. The first message becomes the failure
    // text when nothing is copied.
    CScriptedUserInterface messages;
    CGivenOptions prompts(options->bits);
    CDatabaseSync sync(databases, messages, prompts);
    // Only kCopied goes on to saving. Any other outcome leaves the target folder unchanged.
    const SSyncDrop drop = sync.Drop(*from, *to);
    if (drop.outcome != ESyncOutcome::kCopied) {
        return Fail(messages.messages.empty() ? "nothing to copy" : messages.messages.front());
    }

    CNullProgress progress;
    // SaveOutcome turns the save result into the exit status, and any non-kOk status is returned
    // before the new-club line is printed.
    if (const int saved = SaveOutcome(target, Save(target, progress), options->target);
        saved != kOk) {
        return saved;
    }
    // A non-zero addedClub means the copy created a club. It is printed as "country:local" so
    // later commands can name it with --club.
    if (drop.addedClub != 0) {
        std::cout << "new club " << CountryOf(drop.addedClub) << ':' << LocalNumber(drop.addedClub)
                  << '\n';
    }
    // A failed flush of standard output turns success into a failure.
    return std::cout.flush() ? kOk : Fail("cannot write the output");
}

}  // namespace kadrex::tool
