// The mapping tables' CSV files: UTF-8 or Windows-1252, a header, quoted fields, and refusal
// with the line at fault of anything else.
#include "admin/mappingcsv.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace kadrex {
namespace {

// The columns that every file must carry, matched to the header by name.
constexpr std::array<std::string_view, 3> kColumns = {"name", "second", "id"};

TEST(MappingCsv, ReadsRecordsBehindTheHeaderInEitherEncoding) {
    struct Case {
        const char* label;
        std::string bytes;
        std::vector<std::vector<std::string>> rows;
        std::vector<size_t> lines;
    };
    // The header is matched without regard to case or surrounding spaces. UTF-8, with or without a
    // byte order mark, is turned into one byte per character, and bytes that are not valid UTF-8
    // are kept as they are.
    const Case cases[] = {
        {"plain, CR LF",
         "name,second,id\r\nFC A,Town,1\r\nFC B,City,2\r\n",
         {{"FC A", "Town", "1"}, {"FC B", "City", "2"}},
         {2, 3}},
        {"header in other case, no last line end",
         " Name , SECOND,Id\nFC A,Town,1",
         {{"FC A", "Town", "1"}},
         {2}},
        {"UTF-8 with mark becomes Windows-1252",
         "\xEF\xBB\xBFname,second,id\n\xC3\x89toile,\xE2\x82\xAC,3\n",
         {{"\xC9toile", "\x80", "3"}},
         {2}},
        {"UTF-8 without mark",
         "name,second,id\nM\xC3\xBCller,x,4\n",
         {{"M\xFCller", "x", "4"}},
         {2}},
        {"Windows-1252 stays as it is",
         "name,second,id\n\xC9toile,M\xFCnchen,5\n",
         {{"\xC9toile", "M\xFCnchen", "5"}},
         {2}},
        {"quoted fields with commas, quotes and a line break; blank lines passed over",
         "name,second,id\n\n\"Club, The\",\"He said \"\"hi\"\"\",6\n   \n\"Two\nLines\",x,7\n",
         {{"Club, The", "He said \"hi\"", "6"}, {"Two\nLines", "x", "7"}},
         {3, 5}},
        {"only the header", "name,second,id\n", {}, {}},
    };
    for (const Case& c : cases) {
        const SCsvTable table = ReadMappingCsv(c.bytes, kColumns);
        ASSERT_FALSE(table.error) << c.label << ": " << table.error->Text();
        ASSERT_EQ(table.rows.size(), c.rows.size()) << c.label;
        for (size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(table.rows[i].fields, c.rows[i]) << c.label << " row " << i;
            EXPECT_EQ(table.rows[i].line, c.lines[i]) << c.label << " row " << i;
        }
    }
}

// Each failure is reported with the line it concerns, and no rows are returned.
TEST(MappingCsv, RefusesAMalformedFileWithTheLineAtFault) {
    struct Case {
        const char* label;
        std::string bytes;
        size_t line;
    };
    const Case cases[] = {
        {"empty file", "", 1},
        {"no header", "FC A,Town,1\n", 1},
        {"header with a column missing", "\n\nname,id\nFC A,1\n", 3},
        {"too few fields", "name,second,id\nFC A,Town,1\nFC B,2\n", 3},
        {"too many fields", "name,second,id\nFC A,Town,1,9\n", 2},
        {"a quote inside an unquoted field", "name,second,id\nFC A,Town,1\nFC \"B\",x,2\n", 3},
        {"text behind a closing quote", "name,second,id\n\"FC A\"x,Town,1\n", 2},
        {"a quoted field left open", "name,second,id\nFC A,Town,1\n\n\"FC B,x,2\nmore\n", 4},
        {"a NUL byte", std::string("name,second,id\nFC A,To\0wn,1\n", 28), 2},
        {"a character Windows-1252 cannot hold",
         "name,second,id\nFC A,x,1\n\xC5\x81\xC3\xB3"
         "dz,y,2\n",
         3},
    };
    for (const Case& c : cases) {
        const SCsvTable table = ReadMappingCsv(c.bytes, kColumns);
        ASSERT_TRUE(table.error) << c.label;
        EXPECT_EQ(table.error->line, c.line) << c.label << ": " << table.error->Text();
        EXPECT_TRUE(table.rows.empty()) << c.label;
        // rfind with position 0 checks that the text begins with "line N: ".
        EXPECT_EQ(table.error->Text().rfind("line " + std::to_string(c.line) + ": ", 0), 0u)
            << table.error->Text();
    }
}

// ParseZestId accepts decimal digits with surrounding spaces, up to 4294967295. A sign, hex, an
// inner space, letters, overflow or an empty text gives no value.
TEST(MappingCsv, ZestIdsAreUnsigned32BitNumbers) {
    EXPECT_EQ(ParseZestId("1234"), 1234u);
    EXPECT_EQ(ParseZestId(" 0 "), 0u);
    EXPECT_EQ(ParseZestId("4294967295"), 4294967295u);
    for (const char* bad : {"", " ", "4294967296", "-1", "+1", "12a", "1 2", "0x10"}) {
        EXPECT_FALSE(ParseZestId(bad)) << bad;
    }
}

}  // namespace
}  // namespace kadrex
