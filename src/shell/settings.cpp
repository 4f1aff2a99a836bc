/*
 * Turns command-line arguments into CSettings through a table of switches, each with a word, a
 * comparison kind and a function that applies it. ApplySwitches checks each argument against the
 * rows in order and applies only the first match; unmatched arguments do nothing. The export
 * switches also rename mapping files in the given folder straight away. The administration row has
 * no word and compares with settings.adminSwitch, so that field must hold its final value before
 * ApplySwitches runs.
 */
#include "shell/settings.h"

#include <system_error>

#include "platform/paths.h"

namespace kadrex {

namespace {

// kAdminSwitch rows ignore their word and compare with the settings' own switch; kPrefix matches
// any argument that starts with the word.
enum class Compare { kExact, kAnyCase, kPrefix, kAdminSwitch };

struct Switch {
    std::string_view word;
    Compare compare;
    // The apply function gets the whole argument, which "path" needs, and the folder, which the
    // renaming switches need.
    void (*apply)(CSettings&, const std::string& argument, const std::filesystem::path& folder);
};

// The error_code overload keeps a missing or locked mapping file from throwing; the failure is
// simply dropped.
void Rename(const std::filesystem::path& folder, const char* from, const char* to) {
    std::error_code ignored;
    std::filesystem::rename(folder / from, folder / to, ignored);
}

template <uint32_t kFlag>
void SetFlag(CSettings& s, const std::string&, const std::filesystem::path&) {
    s.buildFlags |= kFlag;
}

template <int kLanguage>
void SetLanguage(CSettings& s, const std::string&, const std::filesystem::path&) {
    s.databaseLanguage = kLanguage;
}

// The table is compared top to bottom; the first row that matches decides, which is why
// "export" (any case) sits before "exportLeagues" and still never swallows it: any-case
// comparison is of the whole argument.
constexpr Switch kSwitches[] = {
    {"-master", Compare::kExact,
     [](CSettings& s, const std::string&, const std::filesystem::path&) { s.batchMode = true; }},
    {"ger", Compare::kExact, SetLanguage<0>},
    {"eng", Compare::kExact, SetLanguage<1>},
    {"fra", Compare::kExact, SetLanguage<2>},
    {"spa", Compare::kExact, SetLanguage<3>},
    {"ps2", Compare::kExact, SetFlag<buildflag::kPs2>},
    {"lang", Compare::kExact,
     [](CSettings& s, const std::string&, const std::filesystem::path&) {
         s.showLanguageControls = true;
     }},
    {"path", Compare::kPrefix,
     [](CSettings& s, const std::string& arg, const std::filesystem::path&) {
         // Drops the four letters of "path", so "path/home/build" sets the folder "/home/build".
         s.batchPath = arg.substr(4);
     }},
    {"OutputBadge", Compare::kExact, SetFlag<buildflag::kOutputBadge>},
    {"OutputKits", Compare::kExact, SetFlag<buildflag::kOutputKits>},
    {"OutputStadium", Compare::kExact, SetFlag<buildflag::kOutputStadium>},
    {"killdata", Compare::kExact, SetFlag<buildflag::kKillData>},
    {"logPS2", Compare::kAnyCase, SetFlag<buildflag::kLogPs2>},
    {"export", Compare::kAnyCase,
     [](CSettings& s, const std::string&, const std::filesystem::path& folder) {
         s.buildFlags |= buildflag::kExport;
         // The existing mapping file is moved aside under a "1" name as soon as the switch is
         // read.
         Rename(folder, "MappingTeamIDs.txt", "MappingTeamIDs1.txt");
     }},
    {"exportLeagues", Compare::kAnyCase,
     [](CSettings& s, const std::string&, const std::filesystem::path& folder) {
         s.buildFlags |= buildflag::kExportLeagues;
         Rename(folder, "MappingLeagues.txt", "MappingLeagues1.txt");
     }},
    {"exporttoworlddb", Compare::kAnyCase,
     [](CSettings& s, const std::string&, const std::filesystem::path& folder) {
         s.buildFlags |= buildflag::kExportToWorldDb;
         Rename(folder, "MappingPlayer.txt", "MappingPlayer1.txt");
     }},
    {{},
     Compare::kAdminSwitch,
     [](CSettings& s, const std::string&, const std::filesystem::path&) { s.adminTools = true; }},
    // Our stand-in for the platform's own "no logo" switch: no splash picture.
    {"-nologo", Compare::kAnyCase,
     [](CSettings& s, const std::string&, const std::filesystem::path&) { s.showSplash = false; }},
};

bool Matches(const CSettings& settings, const Switch& sw, std::string_view argument) {
    switch (sw.compare) {
        case Compare::kAdminSwitch:
            // An empty configured switch never matches; otherwise an empty argument would turn on
            // the administration tools.
            return !settings.adminSwitch.empty() && argument == settings.adminSwitch;
        case Compare::kExact:
            return argument == sw.word;
        case Compare::kAnyCase:
            return platform::EqualsIgnoreCase(argument, sw.word);
        case Compare::kPrefix:
            return argument.starts_with(sw.word);
    }
    // Reached only for a value outside the enumerators.
    return false;
}

}  // namespace

// Each argument applies at most one switch, and repeated arguments apply again, repeating any
// rename.
void ApplySwitches(CSettings& settings, std::span<const std::string> arguments,
                   const std::filesystem::path& currentFolder) {
    for (const std::string& argument : arguments) {
        for (const Switch& sw : kSwitches) {
            if (Matches(settings, sw, argument)) {
                sw.apply(settings, argument, currentFolder);
                // Stopping at the first match is what makes the table's row order decide.
                break;
            }
        }
    }
}

}  // namespace kadrex
