/*
 * Tests how ApplySwitches turns command-line words into CSettings: the batch switch, the language
 * words, the build flags, the path prefix, and the language and administration switches. Each case
 * starts from a default CSettings, so any field the words do not set must keep its default. The
 * export switches also rename mapping files in the folder passed as the third argument. The table
 * cases pass a folder that does not exist, so no files are touched there.
 */
#include "shell/settings.h"

#include <gtest/gtest.h>

#include "support/tempdir.h"

namespace kadrex {
namespace {

// The expected settings for one argument list; fields a case leaves out keep these defaults.
struct SwitchCase {
    std::vector<std::string> arguments;
    bool batch = false;
    int language = 0;
    uint32_t flags = 0;
    std::string path;
    bool lang = false;
    bool admin = false;
};

TEST(Switches, FollowTheTableFirstMatchWins) {
    using namespace buildflag;
    // In the first case "eng" gives language 1 and the "path" prefix is cut off, leaving
    // "/data/game". The last case mixes an upper-case word, an empty word, an unknown option and a
    // 100000-character word, and none of them changes a setting.
    const SwitchCase cases[] = {
        {{"-master", "eng", "path/data/game"}, true, 1, 0, "/data/game"},
        {{"-Master"}, false},  // exact: not the batch switch
        {{"ger"}, false, 0},
        {{"fra"}, false, 2},
        {{"spa"}, false, 3},
        {{"ENG"}, false, 0},         // language switches are exact
        {{"eng", "spa"}, false, 3},  // the last one wins
        {{"ps2", "OutputBadge", "OutputKits", "OutputStadium", "killdata"},
         false,
         0,
         kPs2 | kOutputBadge | kOutputKits | kOutputStadium | kKillData},
        {{"outputbadge", "KILLDATA"}, false, 0, 0},  // exact switches ignore other cases
        {{"LOGps2", "EXPORT", "ExportLeagues", "EXPORTTOWORLDDB"},
         false,
         0,
         kLogPs2 | kExport | kExportLeagues | kExportToWorldDb},
        {{"exports", "exportLeague", "export2"}, false, 0, 0},  // whole-word comparison
        {{"pathological"}, false, 0, 0, "ological"},  // anything behind "path" is the folder
        {{"path"}, false, 0, 0, ""},
        {{"Path/x"}, false, 0, 0, ""},  // the prefix is case-sensitive
        {{"lang"}, false, 0, 0, "", true},
        {{"pveqaktlacjkxj_bkg"}, false, 0, 0, "", false, true},
        {{"PVEQAKTLACJKXJ_BKG", "", "--help", std::string(100000, 'x')}, false, 0, 0},
    };
    for (const SwitchCase& c : cases) {
        CSettings settings;
        // The folder does not exist, so any rename attempted by an export switch fails without
        // touching the test tree.
        ApplySwitches(settings, c.arguments, "/nonexistent");
        const std::string label = c.arguments.empty() ? "" : c.arguments.front();
        EXPECT_EQ(settings.batchMode, c.batch) << label;
        EXPECT_EQ(settings.databaseLanguage, c.language) << label;
        EXPECT_EQ(settings.buildFlags, c.flags) << label;
        EXPECT_EQ(settings.batchPath, c.path) << label;
        EXPECT_EQ(settings.showLanguageControls, c.lang) << label;
        EXPECT_EQ(settings.adminTools, c.admin) << label;
    }
}

TEST(Switches, TheAdministrationSwitchIsASetting) {
    CSettings settings;
    settings.adminSwitch = "open-sesame";
    // kAdminSwitch is the built-in word. Once adminSwitch holds another word, the built-in word no
    // longer opens the tools.
    const std::vector<std::string> old = {std::string(kAdminSwitch)};
    ApplySwitches(settings, old, "/nonexistent");
    EXPECT_FALSE(settings.adminTools) << "only the configured word";
    const std::vector<std::string> configured = {"open-sesame"};
    ApplySwitches(settings, configured, "/nonexistent");
    EXPECT_TRUE(settings.adminTools);

    CSettings none;
    // With no configured word, an empty argument must not match the empty setting.
    none.adminSwitch.clear();
    const std::vector<std::string> empty = {""};
    ApplySwitches(none, empty, "/nonexistent");
    EXPECT_FALSE(none.adminTools) << "an empty switch opens nothing";
}

TEST(Switches, ExportSwitchesRenameTheirMappingFilesAtOnce) {
    test::TempDir dir;
    test::WriteFile(dir / "MappingTeamIDs.txt", "teams");
    test::WriteFile(dir / "MappingLeagues.txt", "leagues");
    // "MappingPlayer.txt" is missing: its rename fails and is ignored.
    CSettings settings;
    // The words are all lower case yet still set the flags, so these export switches ignore case.
    // Each existing mapping file gets a 1 before its extension.
    const std::vector<std::string> args = {"export", "exportleagues", "exporttoworlddb"};
    ApplySwitches(settings, args, dir.Path());
    EXPECT_EQ(test::ReadFile(dir / "MappingTeamIDs1.txt"), "teams");
    EXPECT_EQ(test::ReadFile(dir / "MappingLeagues1.txt"), "leagues");
    EXPECT_FALSE(std::filesystem::exists(dir / "MappingTeamIDs.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir / "MappingPlayer1.txt"));
    EXPECT_EQ(settings.buildFlags,
              buildflag::kExport | buildflag::kExportLeagues | buildflag::kExportToWorldDb);
}

}  // namespace
}  // namespace kadrex
