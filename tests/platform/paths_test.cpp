/*
 * Checks the path helpers: where the install folder comes from, reading one key of the
 * configuration file, the documents folder, ASCII-only case folding, case-insensitive path lookup,
 * listing subfolders, and deleting a folder tree either for good or into the trash. Each helper
 * that reads the environment takes an EnvLookup, so FakeEnv hands it a fixed map instead of the
 * process environment. TempDir serves as the home folder, and the config files are written with CR
 * LF line ends and comment lines to check that neither leaks into the values read.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <map>

#include "support/tempdir.h"

namespace kadrex::platform {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::WriteFile;

// The map is moved into the lambda's capture, so the lookup owns it and stays valid after the
// caller's map is gone. A name missing from the map gives nullopt, as an unset variable would.
EnvLookup FakeEnv(std::map<std::string, std::string> values) {
    return [values = std::move(values)](std::string_view name) -> std::optional<std::string> {
        const auto it = values.find(std::string(name));
        if (it == values.end()) {
            return std::nullopt;
        }
        return it->second;
    };
}

// The order of precedence is: KADREX_INSTALL_DIR beats any config. Without it, the config under
// XDG_CONFIG_HOME is read when that is set, otherwise the one under HOME/.config. With no config
// found, the answer is the bundled demo folder.
TEST(InstallDir, FollowsEnvironmentThenConfigThenBundledFolder) {
    TempDir home;
    // The expected "/opt/game" shows that both the comment line and the trailing CR are dropped.
    WriteFile(home / ".config/kadrex/kadrex.conf", "# comment\r\ninstall_dir=/opt/game\r\n");
    WriteFile(home / "xdg/kadrex/kadrex.conf", "install_dir=/srv/other\n");

    struct Case {
        std::map<std::string, std::string> env;
        fs::path expected;
    };
    const Case cases[] = {
        {{{"KADREX_INSTALL_DIR", "/from/env"}, {"HOME", home.Path()}}, "/from/env"},
        {{{"HOME", home.Path()}}, "/opt/game"},
        {{{"HOME", home.Path()}, {"XDG_CONFIG_HOME", (home / "xdg").string()}}, "/srv/other"},
        {{{"HOME", (home / "nobody").string()}}, BundledDemoFolder()},
        {{}, BundledDemoFolder()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResolveInstallDir(FakeEnv(c.env)), c.expected);
    }
}

TEST(ConfigValue, ReadsAKeyOfTheConfigurationFile) {
    TempDir home;
    WriteFile(home / ".config/kadrex/kadrex.conf",
              "install_dir=/opt/game\r\nadmin_switch=open-sesame\r\nempty=\n");
    const EnvLookup env = FakeEnv({{"HOME", home.Path()}});
    EXPECT_EQ(ConfigValue("admin_switch", env), "open-sesame");
    EXPECT_EQ(ConfigValue("install_dir", env), "/opt/game");
    // A key with an empty value is treated as absent, the same as a missing key.
    EXPECT_FALSE(ConfigValue("empty", env));
    EXPECT_FALSE(ConfigValue("missing", env));
    // With no HOME there is no config file to read, so even a key that exists in the file yields
    // nothing.
    EXPECT_FALSE(ConfigValue("admin_switch", FakeEnv({})));
}

// XDG_DOCUMENTS_DIR is taken as it stands. Otherwise HOME/Documents is used and created on the
// spot. With neither variable the result is an empty path.
TEST(DocumentsFolder, PrefersXdgAndCreatesTheFolder) {
    TempDir home;
    EXPECT_EQ(DocumentsFolder(FakeEnv({{"XDG_DOCUMENTS_DIR", (home / "Docs").string()}})),
              home / "Docs");
    const fs::path fallback = DocumentsFolder(FakeEnv({{"HOME", home.Path()}}));
    EXPECT_EQ(fallback, home / "Documents");
    EXPECT_TRUE(fs::is_directory(fallback));
    EXPECT_TRUE(DocumentsFolder(FakeEnv({})).empty());
}

// Only ASCII letters fold: bytes of other letters (a code page's capitals among them) stay.
TEST(EqualsIgnoreCase, FoldsAsciiLettersOnly) {
    struct Case {
        std::string a;
        std::string b;
        bool equal;
    };
    // "@" and "`", like "[" and "{", differ by 0x20 just as capital and small ASCII letters do.
    // Only real letters may fold, so these pairs stay unequal.
    const Case cases[] = {
        {"Country12.SAV", "country12.sav", true},
        {"", "", true},
        {"a", "", false},
        {"abc", "abd", false},
        {"@[`{", "@[`{", true},
        {"@", "`", false},  // neighbours of the letters in the code table
        {"[", "{", false},
        {"\xC4", "\xE4", false},  // A with diaeresis, capital and small, in Windows-1252
    };
    // Comparing directly and comparing the two FoldCase results must agree on every case.
    for (const Case& c : cases) {
        EXPECT_EQ(EqualsIgnoreCase(c.a, c.b), c.equal) << c.a << " " << c.b;
        EXPECT_EQ(FoldCase(c.a) == FoldCase(c.b), c.equal) << c.a << " " << c.b;
    }
}

// Each path component is matched on its own, so a folder and the file inside it may differ in case
// independently. When nothing matches, the asked path comes back unchanged, not empty.
TEST(FindCaseInsensitive, FindsEachComponentInAnyLetterCase) {
    TempDir dir;
    WriteFile(dir / "Database/Country3.sav", "x");
    WriteFile(dir / "badges/Badge256/a.tga", "y");

    struct Case {
        std::string asked;
        std::string found;  // empty: not found, path returned unchanged
    };
    const Case cases[] = {
        {"Database/Country3.sav", "Database/Country3.sav"},
        {"database/country3.sav", "Database/Country3.sav"},
        {"DATABASE/COUNTRY3.SAV", "Database/Country3.sav"},
        {"badges/badge256/A.TGA", "badges/Badge256/a.tga"},
        {"database/Country4.sav", ""},
        {"Database/Countrÿ3.sav", ""},
    };
    for (const Case& c : cases) {
        // An empty `found` means the asked path itself is expected back.
        const fs::path expected = c.found.empty() ? dir / c.asked : dir / c.found;
        EXPECT_EQ(FindCaseInsensitive(dir / c.asked), expected) << c.asked;
    }

    // With dir as the working folder, a relative path is looked up there and comes back still
    // relative, with the case as it is on disk.
    test::CurrentFolder inside(dir.Path());
    EXPECT_EQ(FindCaseInsensitive("DATABASE/country3.sav"), fs::path("Database/Country3.sav"));
}

// Only directories are listed, by name and one level deep ("Inner" is absent). The listing order
// isn't fixed, hence the sort. A missing folder gives an empty list.
TEST(ListSubfolders, ListsFoldersOnly) {
    TempDir dir;
    fs::create_directories(dir / "One");
    fs::create_directories(dir / "Two/Inner");
    WriteFile(dir / "file.txt", "");
    auto names = ListSubfolders(dir.Path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"One", "Two"}));
    EXPECT_TRUE(ListSubfolders(dir / "missing").empty());
}

// Passing true removes the tree for good. Passing false moves it into the trash under
// XDG_DATA_HOME/Trash, with the contents under files/ and a .trashinfo record under info/ that
// holds a Path= line.
TEST(DeleteFolderTree, SilentDeletesAndTheOtherGoesToTheTrash) {
    TempDir dir;
    WriteFile(dir / "gone/a/b.txt", "1");
    EXPECT_TRUE(DeleteFolderTree(dir / "gone", true, FakeEnv({})));
    EXPECT_FALSE(fs::exists(dir / "gone"));

    const auto env = FakeEnv({{"XDG_DATA_HOME", (dir / "data").string()}});
    // Both rounds trash a folder of the same name. The second must land as "kept.1" so that the
    // first is not overwritten.
    for (int round = 0; round < 2; ++round) {
        WriteFile(dir / "kept/c.txt", "2");
        EXPECT_TRUE(DeleteFolderTree(dir / "kept", false, env));
        EXPECT_FALSE(fs::exists(dir / "kept"));
    }
    // The second one with the same name gets a name of its own in the trash.
    EXPECT_EQ(test::ReadFile(dir / "data/Trash/files/kept/c.txt"), "2");
    EXPECT_EQ(test::ReadFile(dir / "data/Trash/files/kept.1/c.txt"), "2");
    EXPECT_NE(test::ReadFile(dir / "data/Trash/info/kept.trashinfo").find("Path="),
              std::string::npos);

    // A folder that doesn't exist counts as deleted.
    EXPECT_TRUE(DeleteFolderTree(dir / "never-was", false, env));
}

}  // namespace
}  // namespace kadrex::platform
