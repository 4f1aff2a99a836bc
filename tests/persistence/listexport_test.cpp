// The list export in its three forms.
#include "persistence/listexport.h"

#include <gtest/gtest.h>

#include <string>

#include "support/tempdir.h"

namespace kadrex {
namespace {

// Cells hold XML special characters, a Windows-1252 byte (0xFC) and an empty cell, so each form
// shows how it treats them.
SListTable SmallList() {
    SListTable table;
    table.title = "Liste";
    table.columns = {"Nom", "Club"};
    table.rows = {{"a<b&c", "M\xFCnchen"}, {"\"x\" > y", ""}};
    return table;
}

// Widths traced from the aligned case: the longest cell in Nom's column is "x" > y at 7
// characters, so its cells pad to 8. Club's longest, München, is also 7, giving 8. The title line
// is not padded.
TEST(ListExport, WritesEachFormWithCrLf) {
    const struct {
        EListForm form;
        EListEncoding encoding;
        std::string bytes;
    } cases[] = {
        {EListForm::kTabs, EListEncoding::kWindows1252,
         "Liste\r\nNom\tClub\r\na<b&c\tM\xFCnchen\r\n\"x\" > y\t\r\n"},
        // Width of each column: its longest cell; every cell padded to it plus one blank.
        {EListForm::kAligned, EListEncoding::kWindows1252,
         "Liste\r\nNom     Club    \r\na<b&c   M\xFCnchen \r\n\"x\" > y         \r\n"},
        // UTF-8 cells are measured in characters, not bytes.
        {EListForm::kAligned, EListEncoding::kUtf8,
         "Liste\r\nNom     Club    \r\na<b&c   M\xC3\xBCnchen \r\n\"x\" > y         \r\n"},
        {EListForm::kXml, EListEncoding::kWindows1252,
         "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n<list>\r\n"
         "\t<title>Liste</title>\r\n"
         "\t<row>\r\n\t\t<col>Nom</col>\r\n\t\t<col>Club</col>\r\n\t</row>\r\n"
         "\t<row>\r\n\t\t<col>a&lt;b&amp;c</col>\r\n\t\t<col>M\xFCnchen</col>\r\n\t</row>\r\n"
         "\t<row>\r\n\t\t<col>&quot;x&quot; &gt; y</col>\r\n\t\t<col></col>\r\n\t</row>\r\n"
         "\t</list>\r\n"},
    };
    for (const auto& c : cases) {
        SListTable table = SmallList();
        // Swaps in the two-byte UTF-8 ü so the kUtf8 case measures characters rather than bytes.
        if (c.encoding == EListEncoding::kUtf8) {
            table.rows[0][1] = "M\xC3\xBCnchen";
        }
        EXPECT_EQ(FormatList(table, c.form, c.encoding), c.bytes) << static_cast<int>(c.form);
    }
    // Even with no rows, the UTF-8 XML names its encoding in the header.
    SListTable utf8 = SmallList();
    utf8.rows.clear();
    EXPECT_NE(FormatList(utf8, EListForm::kXml, EListEncoding::kUtf8)
                  .find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"),
              std::string::npos);
}

// The cut counts characters: 1100 two-byte é cut to 1023 characters is 2046 bytes. An empty title
// still gives its own empty line, and the tab form keeps 0x01, which XML turns into a blank.
TEST(ListExport, CellsAreCutAt1023CharactersAndXmlDropsControlCharacters) {
    SListTable table;
    table.rows = {{std::string(2000, 'a'), "x\x01y"}};
    EXPECT_EQ(FormatList(table, EListForm::kTabs, EListEncoding::kWindows1252),
              "\r\n" + std::string(1023, 'a') + "\tx\x01y\r\n");
    std::string wide;
    for (int i = 0; i < 1100; ++i) {
        wide += "\xC3\xA9";  // é
    }
    table.rows = {{wide}};
    EXPECT_EQ(FormatList(table, EListForm::kTabs, EListEncoding::kUtf8),
              "\r\n" + wide.substr(0, 2046) + "\r\n");
    table.rows = {{"x\x01y"}};
    EXPECT_NE(
        FormatList(table, EListForm::kXml, EListEncoding::kWindows1252).find("<col>x y</col>"),
        std::string::npos);
}

TEST(ListExport, WritesTheFileWholeOrLeavesItAlone) {
    test::TempDir dir;
    const auto path = dir.Path() / "list.txt";
    // WriteListFile writes the same bytes that FormatList gives with Windows-1252.
    ASSERT_TRUE(WriteListFile(path, SmallList(), EListForm::kTabs));
    EXPECT_EQ(test::ReadFile(path),
              FormatList(SmallList(), EListForm::kTabs, EListEncoding::kWindows1252));
    // A folder that does not exist takes nothing.
    EXPECT_FALSE(WriteListFile(dir.Path() / "missing" / "list.txt", SmallList(), EListForm::kXml));
}

}  // namespace
}  // namespace kadrex
