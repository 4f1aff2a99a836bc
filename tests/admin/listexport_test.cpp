// The list export's three forms, byte for byte.
#include "admin/listexport.h"

#include <gtest/gtest.h>

#include "support/tempdir.h"

namespace kadrex {
namespace {

// A header row and one data row. The "<" in "FC a<b" shows that cells are not escaped.
const ListExportRows kRows = {{"Pays", "Club", "Champ"}, {"14", "FC a<b", "Nom"}};

// Each form writes the title line first and ends every line with CR LF.
TEST(ListExport, TabsAlignedAndXml) {
    EXPECT_EQ(ListExportText(EListExportFormat::kTabs, "Titre", kRows),
              "Titre\r\nPays\tClub\tChamp\r\n14\tFC a<b\tNom\r\n");
    // Aligned pads each column to its widest cell plus one space. Club is 6 wide from "FC a<b", so
    // it prints "Club   " and "FC a<b "; Pays is 4 wide, so "14" becomes "14   ".
    EXPECT_EQ(ListExportText(EListExportFormat::kAligned, "Titre", kRows),
              "Titre\r\nPays Club   Champ \r\n14   FC a<b Nom   \r\n");
    // Cells are written as they are, without escaping.
    EXPECT_EQ(ListExportText(EListExportFormat::kXml, "", {{"FC a<b"}}),
              "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<list>\r\n\t<title></title>\r\n"
              "\t<row>\r\n\t\t<col>FC a<b</col>\r\n\t</row>\r\n\t</list>\r\n");
}

// A cell is cut to 1023 bytes (1500 x's become 1023). An empty title still gives an empty first
// line.
TEST(ListExport, LongCellsAreCutAndTheFileIsWrittenWhole) {
    const std::string text =
        ListExportText(EListExportFormat::kTabs, "", {{std::string(1500, 'x'), "y"}});
    EXPECT_EQ(text, "\r\n" + std::string(1023, 'x') + "\ty\r\n");
    test::TempDir dir;
    // WriteListExport writes exactly the text that ListExportText returns.
    ASSERT_TRUE(WriteListExport(dir / "list.txt", EListExportFormat::kTabs, "T", kRows));
    EXPECT_EQ(test::ReadFile(dir / "list.txt"),
              ListExportText(EListExportFormat::kTabs, "T", kRows));
    // A folder that does not exist makes the write return false.
    EXPECT_FALSE(WriteListExport(dir / "missing/list.txt", EListExportFormat::kTabs, "T", kRows));
}

}  // namespace
}  // namespace kadrex
