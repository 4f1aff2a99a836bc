/*
 * Tests the badge path helpers and the ways a badge is found, loaded, exported and imported. A
 * badge path names its 256-pixel file; templates put a placeholder in place of the size folder so
 * every entry of kBadgeSizes can be filled in. A badge exists only when each size is present,
 * either as a loose file under the badge folder or as an archive member named by BadgeMemberName.
 * Loading prefers the loose file and refuses paths leading outside the folder, and an export
 * payload is the upper-case name, a NUL byte and the file's bytes, which ImportBadge writes back
 * under a folder.
 */
#include "assets/badges.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/bigarchivewriter.h"
#include "assets/vantorbig.h"
#include "support/tempdir.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// A 1 x 1 true-colour TGA of one colour.
Bytes OnePixelTga(uint8_t red, uint8_t green, uint8_t blue) {
    // Eighteen header bytes followed by one three-byte pixel; TGA keeps the pixel as blue, green,
    // red, hence the reversed stores below.
    Bytes tga(21, 0);
    tga[2] = 2;    // uncompressed true colour
    tga[12] = 1;   // width
    tga[14] = 1;   // height
    tga[16] = 24;  // bits per pixel
    tga[18] = blue;
    tga[19] = green;
    tga[20] = red;
    return tga;
}

// Raw bytes as a string, the form WriteFile takes and ReadFile gives.
std::string AsText(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Every Badge256 is replaced whatever its case, the file name included, and backslashes turn into
// slashes; a path without one gets no placeholder.
TEST(BadgeTemplate, UpperCaseSlashesAndASizePlaceholder) {
    const std::pair<const char*, const char*> cases[] = {
        {"color\\Badge256\\bl_sw.tga", "COLOR/Badge%d/BL_SW.TGA"},
        {"Color\\badge256\\x.tga", "COLOR/Badge%d/X.TGA"},
        {"a\\BADGE256\\badge256.tga", "A/Badge%d/Badge%d.TGA"},
        {"no\\size.tga", "NO/SIZE.TGA"},
        {"", ""},
    };
    for (const auto& [path, want] : cases) {
        EXPECT_EQ(MakeBadgeTemplate(path), want) << path;
    }
    EXPECT_EQ(FillBadgeSize("COLOR/Badge%d/BL_SW.TGA", 64), "COLOR/Badge64/BL_SW.TGA");
    // Only "%d" is a placeholder: other per-cent signs stay text.
    EXPECT_EQ(FillBadgeSize("A%s/Badge%d/100%.TGA", 32), "A%s/Badge32/100%.TGA");
}

TEST(BadgeTemplate, PatternBadgeOfTheTeamColourIdLimitedTo0To23) {
    EXPECT_EQ(DefaultBadgePath(19), "color\\badge256\\ro_ws.tga");
    EXPECT_EQ(DefaultBadgeFile(0), "bl_sw.tga");
    EXPECT_EQ(DefaultBadgeFile(12), "hbl_sw.tga");
    EXPECT_EQ(DefaultBadgeFile(23), "sw_ws.tga");
    // Ids are clamped to 0 to 23: 200 gives the file of 23 and -3 that of 0.
    EXPECT_EQ(DefaultBadgeFile(200), "sw_ws.tga");
    EXPECT_EQ(DefaultBadgeFile(-3), "bl_sw.tga");
    EXPECT_EQ(BadgeMemberName("x/Badge256\\a.tga"), "Badges\\x\\Badge256\\a.tga");
}

class BadgePlaces : public testing::Test {
protected:
    // Opens an archive holding `members` (badge paths) with the picture of `tga`.
    void OpenArchive(const std::vector<std::string>& members, const Bytes& tga) {
        // Rewrites badges.big and reopens archive_, so each call replaces the members of the call
        // before.
        CBigArchiveWriter writer;
        for (const std::string& member : members) {
            ASSERT_TRUE(writer.Add(BadgeMemberName(member), tga, false));
        }
        ASSERT_TRUE(writer.Write(dir_ / "badges.big"));
        ASSERT_TRUE(archive_.Open(dir_ / "badges.big", true));
    }
    void WriteLoose(const std::string& relative, const Bytes& tga) {
        test::WriteFile(folder() / relative, AsText(tga));
    }
    fs::path folder() const { return dir_ / "badges"; }
    SBadgePlaces Places() { return {folder(), &archive_}; }

    // One path per size in kBadgeSizes, in that order, each named a.tga under folderName.
    static std::vector<std::string> Sizes(const std::string& folderName) {
        std::vector<std::string> out;
        for (int size : kBadgeSizes) {
            out.push_back(folderName + "\\Badge" + std::to_string(size) + "\\a.tga");
        }
        return out;
    }

    test::TempDir dir_;
    CVantorBig archive_;
};

TEST_F(BadgePlaces, ABadgeExistsWhenAllFourSizesAreLooseOrInTheArchive) {
    std::vector<std::string> members = Sizes("x");
    OpenArchive(members, OnePixelTga(1, 2, 3));
    EXPECT_TRUE(BadgeExists(Places(), "x\\Badge256\\a.tga"));
    EXPECT_TRUE(BadgeExists(Places(), "X\\badge256\\A.TGA"));  // letter case does not matter
    EXPECT_FALSE(BadgeExists(Places(), "x\\badge%d\\a.tga"));  // no "Badge256": never exists

    members.pop_back();  // without the 32-pixel member the badge is missing
    OpenArchive(members, OnePixelTga(1, 2, 3));
    EXPECT_FALSE(BadgeExists(Places(), "x\\Badge256\\a.tga"));
    WriteLoose("x/Badge32/a.tga", OnePixelTga(1, 2, 3));  // a loose file fills the gap
    EXPECT_TRUE(BadgeExists(Places(), "x\\Badge256\\a.tga"));

    for (const std::string& path : Sizes("y")) {
        std::string relative = path;
        std::replace(relative.begin(), relative.end(), '\\', '/');
        WriteLoose(relative, OnePixelTga(1, 2, 3));
    }
    // With no archive, x has only its loose 32-pixel file, so it is missing, while y, loose in all
    // sizes, exists.
    EXPECT_TRUE(BadgeExists({folder(), nullptr}, "y\\Badge256\\a.tga"));
    EXPECT_FALSE(BadgeExists({folder(), nullptr}, "x\\Badge256\\a.tga"));
}

TEST_F(BadgePlaces, PathsOutsideTheBadgeFolderAreNeverOpened) {
    // Real pictures sit one level above the badge folder, so each refusal below comes from the
    // path, not from a missing file.
    for (int size : kBadgeSizes) {
        test::WriteFile(dir_ / ("Badge" + std::to_string(size)) / "a.tga",
                        AsText(OnePixelTga(1, 2, 3)));
    }
    const SBadgePlaces places{folder(), nullptr};
    EXPECT_FALSE(BadgeExists(places, "..\\Badge256\\a.tga"));
    EXPECT_FALSE(LoadBadgeImage(places, "..\\Badge256\\a.tga").has_value());
    // Even an absolute path to that existing file is refused.
    const std::string absolute = (dir_ / "Badge256" / "a.tga").string();
    EXPECT_FALSE(LoadBadgeImage(places, absolute).has_value());
    EXPECT_FALSE(BadgeFile(folder(), "c:\\x.tga").has_value());
}

TEST_F(BadgePlaces, LoadingPrefersTheLooseFileOverTheArchiveMember) {
    // Archive members are blue and the loose 256-pixel file is red, so the colour read shows which
    // source was used.
    OpenArchive({"x\\Badge256\\a.tga", "x\\Badge64\\a.tga"}, OnePixelTga(0, 0, 255));
    WriteLoose("x/Badge256/a.tga", OnePixelTga(255, 0, 0));

    const auto loose = LoadBadgeImage(Places(), "x\\Badge256\\a.tga");
    ASSERT_TRUE(loose.has_value());
    EXPECT_EQ(loose->PixelAt(0, 0), (SRgb{255, 0, 0}));
    // Forward slashes are accepted; only the archive holds the 64-pixel picture.
    const auto member = LoadBadgeImage(Places(), "x/Badge64/a.tga");
    ASSERT_TRUE(member.has_value());
    EXPECT_EQ(member->PixelAt(0, 0), (SRgb{0, 0, 255}));
    // No 32-pixel source exists in either place.
    EXPECT_FALSE(LoadBadgeImage(Places(), "x\\Badge32\\a.tga").has_value());
    EXPECT_FALSE(LoadBadgeImage(Places(), "").has_value());
}

TEST_F(BadgePlaces, ExportedPayloadsImportBackUnderTheBadgeFolder) {
    WriteLoose("color/Badge256/bl_sw.tga", OnePixelTga(1, 1, 1));
    WriteLoose("color/Badge64/bl_sw.tga", OnePixelTga(2, 2, 2));
    // Each payload is the template name with the size filled in, one NUL byte, then the file's
    // bytes unchanged.
    const auto payloads = ExportBadge(folder(), "color\\Badge256\\bl_sw.tga");
    ASSERT_EQ(payloads.size(), 2u);  // 128 and 32 are missing and skipped
    const Bytes tga256 = OnePixelTga(1, 1, 1);
    Bytes want(std::string_view("COLOR/Badge256/BL_SW.TGA").begin(),
               std::string_view("COLOR/Badge256/BL_SW.TGA").end());
    want.push_back(0);
    want.insert(want.end(), tga256.begin(), tga256.end());
    EXPECT_EQ(payloads[0], want);

    test::TempDir other;
    const fs::path target = other / "badges";
    for (const Bytes& payload : payloads) {
        EXPECT_TRUE(ImportBadge(target, payload));
    }
    EXPECT_EQ(test::ReadFile(target / "COLOR/Badge256/BL_SW.TGA"), AsText(tga256));
    EXPECT_EQ(test::ReadFile(target / "COLOR/Badge64/BL_SW.TGA"), AsText(OnePixelTga(2, 2, 2)));

    // Importing into the exporting folder replaces the files found in any letter case.
    ASSERT_TRUE(ImportBadge(folder(), payloads[1]));
    // No COLOR folder is created beside the existing color one.
    EXPECT_FALSE(fs::exists(folder() / "COLOR"));
    EXPECT_EQ(test::ReadFile(folder() / "color/Badge64/bl_sw.tga"), AsText(OnePixelTga(2, 2, 2)));
}

TEST_F(BadgePlaces, ImportRefusesPayloadsWithoutANameOrWithAnUnsafeOne) {
    // Builds a payload of `name`, an optional NUL separator and one data byte x.
    const auto payload = [](std::string_view name, bool nul) {
        Bytes bytes(name.begin(), name.end());
        if (nul) {
            bytes.push_back(0);
        }
        bytes.push_back('x');
        return bytes;
    };
    // Refused: no NUL after the name, an empty name, parent steps with either kind of slash, and
    // an absolute path.
    EXPECT_FALSE(ImportBadge(folder(), payload("a.tga", false)));
    EXPECT_FALSE(ImportBadge(folder(), payload("", true)));
    EXPECT_FALSE(ImportBadge(folder(), payload("../a.tga", true)));
    EXPECT_FALSE(ImportBadge(folder(), payload("x\\..\\..\\a.tga", true)));
    EXPECT_FALSE(ImportBadge(folder(), payload("/tmp/a.tga", true)));
    EXPECT_FALSE(fs::exists(dir_ / "a.tga"));
    // A backslash in an accepted name becomes a subfolder.
    EXPECT_TRUE(ImportBadge(folder(), payload("ok\\a.tga", true)));
    EXPECT_EQ(test::ReadFile(folder() / "ok/a.tga"), "x");
}

}  // namespace
}  // namespace kadrex
