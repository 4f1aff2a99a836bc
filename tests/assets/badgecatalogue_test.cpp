/*
 * Tests how badge pictures from a loose badges folder and from a .big archive are grouped into a
 * catalogue, and how the chooser model lists and preselects them. A folder joins a country when
 * its first eight characters match that country's match name, case ignored; other folders form
 * groups of country 0. A badge found in both places is listed once, with its loose path and the
 * member's index. The fixture builds both sources in a temporary directory.
 */
#include "assets/badgecatalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/bigarchivewriter.h"
#include "assets/vantorbig.h"
#include "base/strings.h"
#include "base/userinterface.h"
#include "support/tempdir.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// Reduces each group to name/country/entry count, so one ElementsAre checks order and contents
// together.
std::vector<std::string> GroupNames(const std::vector<SBadgeGroup>& groups) {
    std::vector<std::string> names;
    for (const SBadgeGroup& group : groups) {
        names.push_back(group.name + "/" + std::to_string(group.country) + "/" +
                        std::to_string(group.entries.size()));
    }
    return names;
}

class BadgeCatalogue : public testing::Test {
protected:
    BadgeCatalogue() {
        // Slot-1 names of a few countries; the display names are other languages' names.
        matchNames_.resize(207);
        displayNames_.resize(207);
        matchNames_[14] = "Deutschland";
        displayNames_[14] = "Allemagne";
        matchNames_[45] = "Spain";
        displayNames_[45] = "Espagne";
        matchNames_[58] = "Brazil";
        displayNames_[58] = "Br\xE9sil";
    }

    void Loose(const std::string& relative) { test::WriteFile(dir_ / "badges" / relative, "x"); }
    // Writes every member with the same three bytes into badges.big and opens it through archive_,
    // which Build then reads.
    void Archive(const std::vector<std::string>& members) {
        CBigArchiveWriter writer;
        const std::vector<uint8_t> data{1, 2, 3};
        for (const std::string& member : members) {
            ASSERT_TRUE(writer.Add(member, data, false));
        }
        ASSERT_TRUE(writer.Write(dir_ / "badges.big"));
        ASSERT_TRUE(archive_.Open(dir_ / "badges.big", true));
    }
    std::vector<SBadgeGroup> Build() {
        // Only the match names reach the catalogue; the display names are given to the chooser.
        return BuildBadgeCatalogue({dir_ / "badges", &archive_}, matchNames_);
    }

    test::TempDir dir_;
    CVantorBig archive_;
    std::vector<std::string> matchNames_;
    std::vector<std::string> displayNames_;
};

TEST_F(BadgeCatalogue, GroupsFoldersByTheCountryTheyBeginLike) {
    Loose("DEUTSCHLxyz/badge256/koeln.TGA");  // agrees with "Deutschland" in its first 8
    Loose("Deutschland/Badge256/bayern.tga");
    Loose("Deutsch/Badge256/short.tga");  // only 7 characters: a group of its own
    Loose("color/Badge256/bl_sw.tga");
    Loose("color/Badge256/readme.txt");
    Loose("Empty/Badge256/notes.txt");  // no picture: no group
    Loose(".hidden/Badge256/a.tga");
    Loose("NoSize/Badge128/a.tga");  // nothing under Badge256
    // The Badge128 member and the .txt member are left out, and BAYERN merges with the loose
    // bayern.tga whatever its case.
    Archive({"Badges\\Spain\\Badge256\\real.tga", "Badges\\Spain\\Badge128\\real.tga",
             "Badges\\Deutschland\\Badge256\\BAYERN.tga", "Badges\\Brazil\\Badge256\\x.tga",
             "Badges\\Brazil\\Badge256\\notes.txt"});
    const std::vector<SBadgeGroup> groups = Build();
    // Loose-folder groups come before archive-only ones here; DEUTSCHLxyz and Deutschland join one
    // group named Deutschland, while readme.txt, Empty, .hidden and NoSize give nothing.
    EXPECT_THAT(GroupNames(groups), ElementsAre("Deutschland/14/2", "Deutsch/0/1", "color/0/1",
                                                "Spain/45/1", "Brazil/58/1"));

    // Listed once when both loose and archived: the loose entry takes the member's index.
    const SBadgeGroup& germany = groups[0];
    // The loose path is stored with backslashes and the size folder spelled Badge256, whatever
    // case it had on disk.
    EXPECT_EQ(germany.entries[0].loosePath, "DEUTSCHLxyz\\Badge256\\koeln.TGA");
    EXPECT_EQ(germany.entries[0].archiveIndex, -1);
    EXPECT_EQ(germany.entries[1].loosePath, "Deutschland\\Badge256\\bayern.tga");
    // Index 2 is BAYERN's position among the archive members, counting from 0.
    EXPECT_EQ(germany.entries[1].archiveIndex, 2);
    // An archive-only badge's path is the member's name without "Badges\".
    EXPECT_EQ(groups[3].entries[0].loosePath, "");
    EXPECT_EQ(groups[3].entries[0].BadgePath(), "Spain\\Badge256\\real.tga");
}

TEST_F(BadgeCatalogue, AnAbsentArchiveAndBadgeFolderGiveNothing) {
    // Neither the folder nor badges.big exists yet, and archive_ was never opened.
    EXPECT_TRUE(Build().empty());
    Loose("x/Badge256/a.tga");
    EXPECT_THAT(GroupNames(BuildBadgeCatalogue({dir_ / "badges", nullptr}, matchNames_)),
                ElementsAre("x/0/1"));
}

TEST_F(BadgeCatalogue, ChooserListsGroupsAndBadgesAndPreselectsTheClubsBadge) {
    Loose("Spain/Badge256/zaragoza.tga");
    Loose("Spain/Badge256/betis.1.tga");
    Loose("color/Badge256/ro_ws.tga");
    Loose("Deutschland/Badge256/bayern.tga");
    // The club's stored path differs from the file's in letter case, yet still selects it.
    CBadgeChooserModel chooser(Build(), displayNames_, "spain\\badge256\\ZARAGOZA.tga");

    std::vector<std::string> lines;
    for (const auto& line : chooser.GroupLines()) {
        lines.push_back(line.text);
    }
    // Groups show their country's name in the current language, " Aucun logo" first.
    EXPECT_THAT(lines, ElementsAre(StrCp1252(887), "Allemagne", "Espagne", "color"));
    EXPECT_EQ(chooser.SelectedGroupLine(), 2);
    ASSERT_EQ(chooser.BadgeLines().size(), 2u);
    EXPECT_EQ(chooser.BadgeLines()[0].text, "betis.1");  // cut at the last "."
    EXPECT_EQ(chooser.BadgeLines()[1].text, "zaragoza");
    EXPECT_EQ(chooser.SelectedBadgeLine(), 1);
    // The status line keeps the file's own spelling, not the club's.
    EXPECT_EQ(chooser.StatusLine(), "Spain\\Badge256\\zaragoza.tga");

    // " Aucun logo" empties the list: confirming then returns nothing.
    chooser.SelectGroupLine(0);
    EXPECT_TRUE(chooser.BadgeLines().empty());
    EXPECT_EQ(chooser.Selected(), nullptr);
    EXPECT_EQ(chooser.StatusLine(), "");

    chooser.SelectGroupLine(3);
    chooser.SelectBadgeLine(0);
    ASSERT_NE(chooser.Selected(), nullptr);
    EXPECT_EQ(chooser.Selected()->BadgePath(), "color\\Badge256\\ro_ws.tga");

    // Without a badge of the club's the first group is selected, and no badge.
    CBadgeChooserModel fresh(Build(), displayNames_, "");
    EXPECT_EQ(fresh.SelectedGroupLine(), 1);
    EXPECT_EQ(fresh.SelectedBadgeLine(), -1);
    EXPECT_EQ(fresh.Selected(), nullptr);
}

TEST(BadgeLineText, FileNameWithoutItsExtension) {
    EXPECT_EQ(BadgeLineText("a\\Badge256\\bl_sw.tga"), "bl_sw");
    EXPECT_EQ(BadgeLineText("noext"), "noext");
    // Letter case is ignored over the first eight characters; Ger has fewer than eight, so it does
    // not agree.
    EXPECT_TRUE(SameFirstEight("Deutschland", "DEUTSCHLxyz"));
    EXPECT_FALSE(SameFirstEight("Ger", "Germany"));
}

}  // namespace
}  // namespace kadrex
