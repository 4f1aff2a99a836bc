/*
 * Tests the CKLFile line format. Values sit one per CR LF line, ';' lines are comments, and
 * %INDEX%TAG and %INDEXEND%TAG markers bound records. Read tests open an in-memory buffer and
 * drive it directly or through RunScript, a small step interpreter that records each result and
 * failure, so one table of input, script and expected text covers most reading rules. Write tests
 * capture a buffer through the Written helper, check its exact bytes and read them back. Disk
 * tests each work in their own temporary folder and check that a file changes only on Close, that
 * name case is ignored, and that large files read whole.
 */
#include "persistence/klfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/tempfile.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;

// Runs a little script of stream operations over `input` and returns what each one gave,
// separated by blanks. Failures are marked with '!' and show the value the target holds then:
//   int short word byte char bool   a number read
//   str strN                        ReadString, whole or into a field of width N; the target
//                                   string keeps its value between steps and starts as "-"
//   bytesN linesN                   ReadByteList / ReadByteLines into N bytes, as "1,2,0"
//   quotedW                         ReadQuotedList of five strings of width W, as [a|b|c|d|e]
//   begin:TAG end:TAG               SeekBegin / SeekEnd, "found" or "missing"
//   pos                             the read position, as "@N"
std::string RunScript(std::string input, std::string_view script) {
    // A fresh stream per call, so every case starts reading at position 0 of its own buffer.
    CKLFile file;
    file.OpenReadBuffer(std::move(input));
    // Shared by every str step, so a failing ReadString shows which value it left in place, e.g.
    // 'abc' and then !'abc' once the data ends.
    std::string text = "-";
    std::ostringstream out;
    std::istringstream steps{std::string(script)};
    // Writes only the failure flag, nothing on success, and returns the stream so the caller
    // appends what the target holds after the read.
    const auto mark = [&](bool ok) -> std::ostream& { return out << (ok ? "" : "!"); };
    // Prints every element of the target, including those the read zeroed or left alone, so a
    // four-byte target read from "7,8" shows as 7,8,0,0.
    const auto join = [](std::span<const uint8_t> bytes) {
        std::string s;
        for (size_t i = 0; i < bytes.size(); ++i) {
            s += (i ? "," : "") + std::to_string(bytes[i]);
        }
        return s;
    };
    // Steps are split on whitespace, so a tag given to begin: or end: cannot contain a blank.
    for (std::string step; steps >> step;) {
        // A blank goes before every result but the first; out is empty only before the first step,
        // since each step writes at least one character.
        if (!out.str().empty()) {
            out << ' ';
        }
        // Parses the width after the step's name, e.g. 8 from str8 and 30 from quoted30; a name
        // with no digits after it makes std::stoul throw.
        const auto number = [&](size_t prefix) { return std::stoul(step.substr(prefix)); };
        if (step == "int") {
            // Each number target starts at -99 or 99, so the output shows that a failed read
            // writes 0 rather than leaving the target as it was.
            int32_t v = -99;
            mark(file.ReadInt(v)) << v;
        } else if (step == "short") {
            int16_t v = -99;
            mark(file.ReadShort(v)) << v;
        } else if (step == "word") {
            uint16_t v = 99;
            mark(file.ReadWord(v)) << v;
        } else if (step == "byte") {
            uint8_t v = 99;
            // Cast to int so the byte prints as a number rather than as a character.
            mark(file.ReadByte(v)) << int(v);
        } else if (step == "char") {
            int8_t v = -99;
            mark(file.ReadChar(v)) << int(v);
        } else if (step == "bool") {
            int32_t v = -99;
            mark(file.ReadBool(v)) << v;
        } else if (step == "str") {
            mark(file.ReadString(text)) << "'" << text << "'";
        } else if (step.starts_with("str")) {
            mark(file.ReadString(text, number(3))) << "'" << text << "'";
        } else if (step.starts_with("bytes")) {
            // Filled with 99 so the output shows which elements the read set; every expected list
            // holds only read values and zeros, never 99.
            std::vector<uint8_t> bytes(number(5), 99);
            mark(file.ReadByteList(bytes)) << join(bytes);
        } else if (step.starts_with("lines")) {
            std::vector<uint8_t> bytes(number(5), 99);
            mark(file.ReadByteLines(bytes)) << join(bytes);
        } else if (step.starts_with("quoted")) {
            // Each slot starts as "?" and no expected output shows one, so a read sets all five
            // slots, leaving empty ones where the line ran out.
            std::array<std::string, 5> strings{"?", "?", "?", "?", "?"};
            mark(file.ReadQuotedList(strings, number(6)))
                << "[" << strings[0] << "|" << strings[1] << "|" << strings[2] << "|" << strings[3]
                << "|" << strings[4] << "]";
        } else if (step.starts_with("begin:")) {
            // Marker searches print only found or missing; where they leave the position is
            // checked by a following pos step. The prefix lengths are 6 for "begin:" and 4 for
            // "end:".
            out << (file.SeekBegin(step.substr(6)) ? "found" : "missing");
        } else if (step.starts_with("end:")) {
            out << (file.SeekEnd(step.substr(4)) ? "found" : "missing");
        } else if (step == "pos") {
            out << "@" << file.Position();
        } else {
            // Flags a typo in a script without stopping the run, so the remaining steps still
            // print.
            ADD_FAILURE() << "unknown step " << step;
        }
    }
    return out.str();
}

// One row of the reading table: a label shown on failure, the raw input, the script and the
// expected output.
struct ReadCase {
    const char* what;
    // A std::string rather than a C string, so an input built with an explicit length keeps an
    // embedded NUL byte, as in "bytes kept".
    std::string input;
    const char* script;
    std::string expected;
};

// Failures follow one pattern across the table. A number target becomes 0, a string keeps its
// value, a list is zero-filled, quoted slots are emptied, and the position stays before any
// skipped comments. For example, 'abc' followed by ";c" and ";d" to the end gives !'abc' at @5,
// not at @13.
TEST(KLFileRead, FollowsTheReadingRules) {
    // Conversions traced from the table: 99999999999 saturates to 2147483647. Narrow readers keep
    // the low bits, so 70000 as short is 70000-65536 = 4464, 300 as byte is 44, 200 as char is -56
    // and -1 as word is 65535. List bytes wrap the same way, 256 to 0 and -1 to 255. A bool is 1
    // for any non-zero value, and text without leading digits, such as "ff" or "- 5", reads as 0.
    const ReadCase cases[] = {
        // Comments: skipped by value reads, seen (and never matched) by the marker searches.
        {"comment between values", "1\r\n;note\r\n2\r\n", "int int", "1 2"},
        {"comments before a marker", "; a\r\n;b\r\n%INDEXEND%CLUB\r\n", "int pos end:CLUB",
         "!0 @0 found"},
        {"comment is no marker", ";%INDEX%A\r\n;%INDEXEND%A\r\n%INDEX%A\r\n5\r\n",
         "begin:A int pos", "found 5 @38"},
        {"comment before end marker", ";%INDEXEND%A\r\n7\r\n%INDEXEND%A\r\n8", "end:A int",
         "found 8"},
        {"comment line alone", ";", "str", "!'-'"},

        // Number conversion.
        {"digits then letters", "12ab\r\n", "int", "12"},
        {"letters only", "abc\r\n", "int", "0"},
        {"empty line is a value", "\r\n5\r\n", "int int", "0 5"},
        {"blanks and sign", "  -7x\r\n\t+3\r\n- 5\r\n", "int int int", "-7 3 0"},
        {"saturates", "99999999999\r\n-99999999999\r\n-2147483648\r\n", "int int int",
         "2147483647 -2147483648 -2147483648"},
        {"hex text reads as decimal", "ff\r\n12345678\r\n", "int int", "0 12345678"},
        {"narrow readers cut", "70000\r\n-1\r\n300\r\n200\r\n-1\r\n", "short word byte char byte",
         "4464 65535 44 -56 255"},
        {"bool", "7\r\n0\r\nabc\r\n-3\r\n", "bool bool bool bool", "1 0 0 1"},

        // A value read meets a marker: fails, value reset, position stays at the marker.
        {"string at end marker", "%INDEXEND%CLUB\r\n", "str pos end:CLUB", "!'-' @0 found"},
        {"int at begin marker", "%INDEX%X\r\n4\r\n", "int begin:X int", "!0 found 4"},
        {"any percent line is a marker", "%abc\r\n", "str short word byte char bool",
         "!'-' !0 !0 !0 !0 !0"},
        {"fewer values than expected", "%INDEX%R\r\n1\r\n%INDEXEND%R\r\nx\r\n",
         "begin:R int int int end:R str", "found 1 !0 !0 found 'x'"},

        // SeekBegin: bounded by an end marker of any tag, runs to the end otherwise.
        {"end marker first", "1\r\n%INDEXEND%STAFF\r\n%INDEX%PLAYER\r\n2\r\n",
         "begin:PLAYER pos int", "missing @0 1"},
        {"after the end marker", "%INDEXEND%STAFF\r\n%INDEX%PLAYER\r\n2\r\n",
         "end:STAFF begin:PLAYER int", "found found 2"},
        {"through nested begins", "%INDEX%A\r\n1\r\n%INDEX%B\r\n2\r\n", "begin:B int", "found 2"},
        {"missing to the end", "%INDEX%A\r\n1\r\n", "begin:B pos int", "missing @13 !0"},
        {"tag must match whole", "%INDEX%CLUBS\r\n%INDEX%CLUB \r\n%INDEX%CLUB\r\n3\r\n",
         "begin:CLUB int", "found 3"},
        {"in written order only", "%INDEX%A\r\n%INDEXEND%A\r\n%INDEX%B\r\n%INDEXEND%B\r\n",
         "begin:B pos end:A begin:B begin:A pos", "missing @0 found found missing @33"},

        // SeekEnd: skips everything before its own end marker.
        {"skips other records", "1\r\n%INDEX%B\r\n%INDEXEND%B\r\n2\r\n%INDEXEND%A\r\n3\r\n",
         "end:A int", "found 3"},
        {"end missing", "1\r\n%INDEXEND%A\r\n", "end:Z pos int", "missing @16 !0"},

        // Byte lists.
        {"short list", "7,8\r\n", "bytes4", "7,8,0,0"},
        {"long list", "1,2,3,4,5\r\n", "bytes3", "1,2,3"},
        {"trailing comma", "1,2,\r\n", "bytes4", "1,2,0,0"},
        {"blanks and wrap", " 9, 10,256,-1\r\n", "bytes4", "9,10,0,255"},
        {"empty line", "\r\n", "bytes2", "0,0"},
        {"empty elements", ",5,,x6\r\n", "bytes4", "0,5,0,0"},
        {"list at marker", "%INDEXEND%A\r\n", "bytes3 end:A", "!0,0,0 found"},
        {"byte lines", "1\r\n;c\r\n2\r\n3\r\n", "lines3", "1,2,3"},
        {"byte lines cut by marker", "1\r\n2\r\n%INDEXEND%X\r\n", "lines4 pos end:X",
         "!1,2,0,0 @6 found"},

        // Quoted lists.
        {"five quoted", "\"a\",\"b\",\"c\",\"d\",\"e\"\r\n", "quoted30", "[a|b|c|d|e]"},
        {"fewer quoted", "\"a\",\"b\"\r\n", "quoted30", "[a|b|||]"},
        {"no quotes", "abc\r\n", "quoted30", "[abc|abc|abc|abc|abc]"},
        {"unclosed quote", "\"a\",\"b\r\n", "quoted30", "[a|,\"b|,\"b|,\"b|,\"b]"},
        {"quoted width cut", "\"abcdef\",\"x\",\"\",\"\xE9t\xE9\",\"y\"\r\n", "quoted4",
         "[abc|x||\xE9t\xE9|y]"},
        {"quoted at marker", "%INDEXEND%A\r\n", "quoted30", "![||||]"},
        {"quoted at end", "", "quoted30", "![||||]"},

        // Fixed-width strings.
        {"width cut", "123456789\r\n", "str8", "'1234567'"},
        {"width one", "abc\r\n", "str1", "''"},
        {"width fits", "abc\r\n", "str4", "'abc'"},
        {"long line whole", std::string(5000, 'x') + "\r\n5\r\n", "str10 int", "'xxxxxxxxx' 5"},

        // Line ends.
        {"CR LF and LF", "a\r\nb\nc\r\r\n%INDEX%T\n1\n", "str str str begin:T int",
         "'a' 'b' 'c\r' found 1"},
        {"last line unterminated", "a\r\nbc", "str str", "'a' 'bc'"},
        {"last line loses one control", "x\t\r\ny\t\t", "str str", "'x\t' 'y\t'"},
        {"bytes kept", std::string("\x80\xE9\0z\r\n", 6), "str", std::string("'\x80\xE9\0z'", 6)},

        // End of the data: reads fail instead of repeating the last line.
        {"end after value", "5\r\n", "int int str", "5 !0 !'-'"},
        {"end after comments", "abc\r\n;c\r\n;d\r\n", "str str pos", "'abc' !'abc' @5"},
        {"empty data", "", "int str bytes2 lines2 begin:A end:A",
         "!0 !'-' !0,0 !0,0 missing missing"},
    };
    // Positions count input bytes. In "comment is no marker" the lines take 11, 14, 10 and 3
    // bytes, so the read ends at 38. A SeekBegin stopped by an end marker leaves the position
    // where it started (@0 in "end marker first"), while one that runs off the data leaves it at
    // the end (@13 in "missing to the end").
    for (const ReadCase& c : cases) {
        // A width N keeps at most N-1 bytes, so str8 of 123456789 gives 1234567 and str1 gives ''.
        // The whole line is still consumed: after a 5000-byte line is cut to nine bytes, the next
        // int reads 5.
        EXPECT_EQ(RunScript(c.input, c.script), c.expected) << c.what;
    }
}

// NextQuoted skips to the next opening quote at or after the cursor, takes the text up to the
// closing quote and moves the cursor just past it, e.g. to 4 after "ab" in "ab","cd". Without a
// pair it returns false, leaves the cursor where it was, and copies the rest of the line cut to
// width-1 bytes: "plain" from cursor 2 with width 3 gives "ai".
TEST(KLFileRead, NextQuotedSplitsALine) {
    struct Case {
        std::string_view line;
        size_t cursor;
        size_t width;
        bool found;
        std::string destination;
        size_t cursorAfter;
    };
    const Case cases[] = {
        {"\"ab\",\"cd\"", 0, 30, true, "ab", 4},
        {"\"ab\",\"cd\"", 4, 30, true, "cd", 9},
        {"\"ab\",\"cd\"", 9, 30, false, "", 9},
        {"x \"abcdef\"", 0, 4, true, "abc", 10},
        {"a,\"bc", 1, 30, false, ",\"bc", 1},
        {"plain", 2, 3, false, "ai", 2},
        {"\"\"", 0, 30, true, "", 2},
        {"abc", 99, 30, false, "", 99},  // a cursor past the line takes nothing
        {"\"ab\"", 0, 0, true, "", 4},
    };
    for (const Case& c : cases) {
        size_t cursor = c.cursor;
        // Starts as "?" so each case shows the destination is always overwritten, and emptied when
        // the cursor is at or past the end of the line.
        std::string destination = "?";
        EXPECT_EQ(CKLFile::NextQuoted(c.line, cursor, destination, '"', c.width), c.found)
            << c.line;
        EXPECT_EQ(destination, c.destination) << c.line;
        EXPECT_EQ(cursor, c.cursorAfter) << c.line;
    }
    size_t cursor = 0;
    std::string destination;
    // The quote character is a parameter, so single quotes split 'a' 'b' the same way.
    EXPECT_TRUE(CKLFile::NextQuoted("'a' 'b'", cursor, destination, '\'', 30));
    EXPECT_EQ(destination, "a");
}

// ReadLine skips comment lines as the value reads do and returns the line without its end as a
// view. At a marker it returns false, leaves the view as it was and does not move, so SeekEnd
// still finds the marker and reaches the end.
TEST(KLFileRead, ReadLineGivesAViewOfTheLine) {
    CKLFile file;
    file.OpenReadBuffer("; c\r\n1,2\r\n%INDEXEND%A\r\n");
    std::string_view line = "unchanged";
    EXPECT_TRUE(file.ReadLine(line));
    EXPECT_EQ(line, "1,2");
    EXPECT_FALSE(file.ReadLine(line));
    EXPECT_EQ(line, "1,2");
    EXPECT_TRUE(file.SeekEnd("A"));
    EXPECT_TRUE(file.AtEnd());
}

// Line ends are found a word at a time near the line's start and by a wide search beyond:
// lines of every length across those steps, ended by LF, CR LF or the end of the data, and a
// line feed right after other bytes that look like it (CR, 0x0B, 0x8A).
TEST(KLFileRead, FindsLineEndsAtEveryLength) {
    // An empty end makes the line and "next" a single unterminated line, which is read back whole.
    for (const std::string_view end : {"\n", "\r\n", ""}) {
        for (size_t length = 0; length <= 40; ++length) {
            std::string line;
            for (size_t i = 0; i < length; ++i) {
                // Byte i is the (i % 5)th of the five, so the last byte cycles through all of them
                // as the length grows: length 3 ends on 0x0B, length 4 on 0x8A and length 5 on CR.
                line.push_back("ab\x0b\x8a\r"[i % 5]);
            }
            if (!line.empty() && line.back() == '\r') {
                line.back() = 'c';  // a CR before the end would be taken as part of it
            }
            if (end.empty() && !line.empty()) {
                line.back() = 'z';  // the last line loses one trailing control byte
            }
            CKLFile file;
            // A second line follows, so a line end found too early or too late shows up as a wrong
            // first or second line.
            file.OpenReadBuffer(line + std::string(end) + "next" + std::string(end));
            std::string_view read;
            ASSERT_TRUE(file.ReadLine(read)) << length;
            if (end.empty()) {
                EXPECT_EQ(read, line + "next") << length;
                continue;
            }
            EXPECT_EQ(read, line) << length << " " << end.size();
            ASSERT_TRUE(file.ReadLine(read)) << length;
            EXPECT_EQ(read, "next") << length;
            // The data ends after the second line's end, so a third read must fail.
            EXPECT_FALSE(file.ReadLine(read)) << length;
        }
    }
}

// Short number lines are read in one pass, every other line by the general rule: whichever way
// a line goes, it reads as ToInt of the line without its end, and the line after it comes next.
TEST(KLFileRead, NumberLinesReadAsTheLineRuleSays) {
    // Bodies cover saturation at both limits, signs, blanks around a digit, a comma, a lone sign,
    // an empty line, a trailing CR and leading zeros beyond nine digits.
    const std::string_view bodies[] = {
        "0",          "7",           "-0",          "-7",          "123456789",
        "-123456789", "1234567890",  "2147483647",  "2147483648",  "99999999999",
        "-2147483648", "-2147483649", "+5",         " 5",          "5 ",
        "5,6",        "-",           "",            "5\r",         "x5",
        "00000000012", "-000000000012",
    };
    for (const std::string_view end : {"\n", "\r\n", ""}) {
        for (const std::string_view body : bodies) {
            SCOPED_TRACE(testing::Message() << "'" << body << "' end " << end.size());
            CKLFile file;
            file.OpenReadBuffer(std::string(body) + std::string(end) + "42" + std::string(end));
            int32_t v = -99;
            if (end.empty()) {
                // One last line without an end: the two run together.
                ASSERT_TRUE(file.ReadInt(v));
                // With no line end the body and 42 join into one line, e.g. "7" becomes 742, so
                // the expectation comes from ToInt of the joined text.
                EXPECT_EQ(v, CKLFile::ToInt(std::string(body) + "42"));
                continue;
            }
            std::string_view line = body;
            // A trailing CR in the body joins the end only when LF follows. With CR LF, "5\r\r\n"
            // leaves "5\r" as the line, and ToInt of that line is the expected value.
            if (line.ends_with('\r') && end == "\n") {
                line.remove_suffix(1);  // CR LF ends the line
            }
            ASSERT_TRUE(file.ReadInt(v));
            EXPECT_EQ(v, CKLFile::ToInt(line));
            ASSERT_TRUE(file.ReadInt(v));
            EXPECT_EQ(v, 42);
            // The third read fails at the end of the data instead of repeating 42.
            EXPECT_FALSE(file.ReadInt(v));
        }
    }
}

// Position gives a byte offset that SetPosition can return to. After reading "1\r\n" it is 3, so
// reading again from there gives 2.
TEST(KLFileRead, PositionCanBeTakenBack) {
    CKLFile file;
    file.OpenReadBuffer("1\r\n2\r\n3\r\n");
    int32_t v = 0;
    ASSERT_TRUE(file.ReadInt(v));
    const size_t mark = file.Position();
    ASSERT_TRUE(file.ReadInt(v));
    ASSERT_TRUE(file.ReadInt(v));
    file.SetPosition(mark);
    EXPECT_TRUE(file.ReadInt(v));
    EXPECT_EQ(v, 2);
    // An offset beyond the data is taken as the end rather than as an error.
    file.SetPosition(1000);
    EXPECT_TRUE(file.AtEnd());
    EXPECT_FALSE(file.ReadInt(v));
}

// Each CKLFile keeps its own buffer and position, so interleaved reads do not disturb each other.
TEST(KLFileRead, StreamsReadIndependently) {
    CKLFile a;
    CKLFile b;
    a.OpenReadBuffer("1\r\n2\r\n");
    b.OpenReadBuffer("10\r\n20\r\n");
    int32_t v = 0;
    ASSERT_TRUE(a.ReadInt(v));
    ASSERT_TRUE(b.ReadInt(v));
    ASSERT_TRUE(a.ReadInt(v));
    EXPECT_EQ(v, 2);
    ASSERT_TRUE(b.ReadInt(v));
    EXPECT_EQ(v, 20);
}

// A stream that was never opened fails every read, search and write, yet Close still succeeds.
// Even so, the failed ReadInt writes 0, while ReadString leaves its target unchanged.
TEST(KLFileRead, NothingWorksWithoutAnOpenStream) {
    CKLFile file;
    int32_t v = 5;
    std::string s = "keep";
    std::array<uint8_t, 2> bytes{9, 9};
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.ReadInt(v));
    EXPECT_EQ(v, 0);
    EXPECT_FALSE(file.ReadString(s));
    EXPECT_EQ(s, "keep");
    EXPECT_FALSE(file.ReadByteList(bytes));
    // An empty span still fails here, so the result comes from the stream not being open rather
    // than from the byte count.
    EXPECT_FALSE(file.ReadByteLines({}));
    EXPECT_FALSE(file.SeekBegin("A"));
    EXPECT_FALSE(file.SeekEnd("A"));
    EXPECT_FALSE(file.WriteInt(1));
    EXPECT_FALSE(file.WriteFormat("%d", 1));
    EXPECT_FALSE(file.WriteByteLines(bytes));
    EXPECT_TRUE(file.Close());

    // A stream being written cannot be read, and one being read cannot be written.
    file.OpenWriteBuffer();
    EXPECT_FALSE(file.ReadInt(v));
    EXPECT_FALSE(file.SeekEnd("A"));
    // Opening a read buffer replaces the write buffer, so the write fails and Written stays empty.
    file.OpenReadBuffer("1\r\n");
    EXPECT_FALSE(file.WriteInt(1));
    EXPECT_TRUE(file.Written().empty());
}

// --- Writing

std::string Written(const std::function<void(CKLFile&)>& write) {
    // Collects everything the callback writes into a buffer stream. Written is read after Close,
    // so the buffer's bytes outlast closing, and Close is expected to succeed.
    CKLFile file;
    file.OpenWriteBuffer();
    write(file);
    EXPECT_TRUE(file.Close());
    return file.Written();
}

// Every write ends its line with CR LF, and a LF inside a string becomes a line end of its own.
// Hex is lower case without leading zeros, so 0x010E0003 gives 10e0003. An empty byte list still
// writes an empty line, byte lines write one line per byte and nothing for an empty list, and the
// quoted list escapes nothing.
TEST(KLFileWrite, WritesEachPrimitiveAsOneLine) {
    // Includes a Windows-1252 byte, an empty name and a name with a blank, and the quoted output
    // shows each of them unchanged.
    const std::vector<std::string> names{"Bayern", "Bavi\xE8re", "", "a b", "X"};
    const uint8_t list[] = {1, 2, 3};
    const uint8_t one[] = {255};
    struct Case {
        const char* what;
        std::function<bool(CKLFile&)> write;
        std::string expected;
    };
    const Case cases[] = {
        {"begin", [](CKLFile& f) { return f.WriteBegin("CLUB"); }, "%INDEX%CLUB\r\n"},
        {"end", [](CKLFile& f) { return f.WriteEnd("CLUB"); }, "%INDEXEND%CLUB\r\n"},
        {"string", [](CKLFile& f) { return f.WriteString("M\xFCnchen 1860"); },
         "M\xFCnchen 1860\r\n"},
        {"empty string", [](CKLFile& f) { return f.WriteString(""); }, "\r\n"},
        {"format", [](CKLFile& f) { return f.WriteFormat("{ %d, %s, %d }", 14, "LEAGUE", 2); },
         "{ 14, LEAGUE, 2 }\r\n"},
        {"int", [](CKLFile& f) { return f.WriteInt(-2147483647 - 1); }, "-2147483648\r\n"},
        {"int zero", [](CKLFile& f) { return f.WriteInt(0); }, "0\r\n"},
        {"hex", [](CKLFile& f) { return f.WriteHex(255); }, "ff\r\n"},
        {"hex large", [](CKLFile& f) { return f.WriteHex(0x010E0003); }, "10e0003\r\n"},
        {"hex max", [](CKLFile& f) { return f.WriteHex(0xFFFFFFFF); }, "ffffffff\r\n"},
        {"short", [](CKLFile& f) { return f.WriteShort(-5); }, "-5\r\n"},
        {"word", [](CKLFile& f) { return f.WriteWord(65535); }, "65535\r\n"},
        {"char", [](CKLFile& f) { return f.WriteChar(-128); }, "-128\r\n"},
        {"byte", [](CKLFile& f) { return f.WriteByte(255); }, "255\r\n"},
        {"byte list", [&](CKLFile& f) { return f.WriteByteList(list); }, "1,2,3\r\n"},
        {"byte list of one", [&](CKLFile& f) { return f.WriteByteList(one); }, "255\r\n"},
        {"empty byte list", [](CKLFile& f) { return f.WriteByteList({}); }, "\r\n"},
        {"byte lines", [&](CKLFile& f) { return f.WriteByteLines(list); }, "1\r\n2\r\n3\r\n"},
        {"no byte lines", [](CKLFile& f) { return f.WriteByteLines({}); }, ""},
        {"quoted list", [&](CKLFile& f) { return f.WriteQuotedList(names); },
         "\"Bayern\",\"Bavi\xE8re\",\"\",\"a b\",\"X\"\r\n"},
        {"line feed in text", [](CKLFile& f) { return f.WriteString("a\nb"); }, "a\r\nb\r\n"},
    };
    for (const Case& c : cases) {
        // Each case writes into its own buffer, so one case's output never reaches the next; the
        // write's own result is checked inside the callback.
        EXPECT_EQ(Written([&](CKLFile& f) { EXPECT_TRUE(c.write(f)) << c.what; }), c.expected)
            << c.what;
    }
}

// The 5000-byte argument must come out whole, with nothing cut from the formatted line.
TEST(KLFileWrite, FormatsTextOfAnyLength) {
    const std::string name(5000, 'n');
    EXPECT_EQ(Written([&](CKLFile& f) { f.WriteFormat("%s, %d", name.c_str(), 7); }),
              name + ", 7\r\n");
}

// SeekBegin of CLUB succeeds after COUNTRY's value because no end marker lies between them. Then
// SeekEnd of CLUB and of COUNTRY walks out in the written order until AtEnd.
TEST(KLFileWrite, WhatIsWrittenReadsBack) {
    const std::vector<std::string> names{"Olympique", "\xC9toile", "", "x", "y"};
    const uint8_t colours[] = {0, 17, 255, 4};
    const std::string written = Written([&](CKLFile& f) {
        f.WriteBegin("COUNTRY");
        f.WriteInt(-123456);
        f.WriteBegin("CLUB");
        f.WriteQuotedList(names);
        f.WriteByteList(colours);
        f.WriteByteLines(colours);
        f.WriteShort(-5);
        f.WriteWord(65535);
        f.WriteChar(-1);
        f.WriteString(";not a comment for the writer");
        f.WriteEnd("CLUB");
        f.WriteEnd("COUNTRY");
    });

    CKLFile file;
    file.OpenReadBuffer(written);
    int32_t i = 0;
    int16_t s = 0;
    uint16_t w = 0;
    int8_t c = 0;
    std::array<std::string, 5> strings;
    std::array<uint8_t, 4> list{};
    std::array<uint8_t, 4> lines{};
    ASSERT_TRUE(file.SeekBegin("COUNTRY"));
    ASSERT_TRUE(file.ReadInt(i));
    EXPECT_EQ(i, -123456);
    ASSERT_TRUE(file.SeekBegin("CLUB"));
    // Width 30 leaves room for every name, and the empty third name reads back as empty.
    ASSERT_TRUE(file.ReadQuotedList(strings, 30));
    EXPECT_TRUE(std::equal(strings.begin(), strings.end(), names.begin()));
    ASSERT_TRUE(file.ReadByteList(list));
    ASSERT_TRUE(file.ReadByteLines(lines));
    EXPECT_TRUE(std::equal(list.begin(), list.end(), std::begin(colours)));
    // The same four bytes come back from the comma list and from one line per byte, including 0
    // and 255.
    EXPECT_EQ(list, lines);
    ASSERT_TRUE(file.ReadShort(s) && file.ReadWord(w) && file.ReadChar(c));
    EXPECT_EQ(s, -5);
    EXPECT_EQ(w, 65535);
    EXPECT_EQ(c, -1);
    // A text beginning with ';' is a comment to the reader: a limit of the format.
    EXPECT_FALSE(file.ReadString(strings[0]));
    // SeekEnd passes over the ';' line that the failed read stopped before.
    EXPECT_TRUE(file.SeekEnd("CLUB"));
    EXPECT_TRUE(file.SeekEnd("COUNTRY"));
    EXPECT_TRUE(file.AtEnd());
}

// --- Files

class KLFileDisk : public ::testing::Test {
protected:
    // A fatal failure in SetUp skips the test body, so no test runs without a folder.
    void SetUp() override {
        folder_ = platform::MakeTempFolder("klfile-test");
        ASSERT_FALSE(folder_.empty());
    }
    // Removes the folder and everything a test left in it, including the bytes of unfinished
    // writes.
    void TearDown() override { fs::remove_all(folder_); }

    // Binary mode so CR LF bytes compare exactly; a path that cannot be opened gives an empty
    // string.
    static std::string Slurp(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Put(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Counts the entries in the temp folder, so a write that left a second file behind shows as a
    // count above one.
    size_t FileCount() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(folder_), {}));
    }

    fs::path folder_;
};

TEST_F(KLFileDisk, CloseReplacesTheFile) {
    const fs::path path = folder_ / "Country14.sav";
    Put(path, "old\r\n");
    CKLFile file;
    // Until Close the old bytes stay visible, and Written stays empty for a file stream.
    ASSERT_TRUE(file.OpenWrite(path));
    file.WriteBegin("COUNTRY");
    file.WriteInt(14);
    EXPECT_EQ(Slurp(path), "old\r\n");  // nothing visible before Close
    EXPECT_TRUE(file.Written().empty());
    EXPECT_TRUE(file.Close());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(Slurp(path), "%INDEX%COUNTRY\r\n14\r\n");
    // No second file remains in the folder after the replace.
    EXPECT_EQ(FileCount(), 1u);
}

TEST_F(KLFileDisk, AnUnfinishedWriteLeavesTheOldFile) {
    const fs::path path = folder_ / "Rules.sav";
    Put(path, "old\r\n");
    {
        CKLFile file;
        ASSERT_TRUE(file.OpenWrite(path));
        // 3 << 20 is 3 MiB. The stream leaves scope without Close, and the old file survives.
        file.WriteString(std::string(3 << 20, 'x'));  // large enough to reach the disk
    }
    EXPECT_EQ(Slurp(path), "old\r\n");
    CKLFile file;
    ASSERT_TRUE(file.OpenWrite(path));
    file.WriteString("new");
    ASSERT_TRUE(file.OpenWriteBuffer());  // reopening discards the file being written
    EXPECT_EQ(Slurp(path), "old\r\n");
    // Neither discarded write left a file behind.
    EXPECT_EQ(FileCount(), 1u);
}

TEST_F(KLFileDisk, WriteIntoAMissingFolderFails) {
    CKLFile file;
    // A failed OpenWrite leaves the stream closed, so later writes fail as well.
    EXPECT_FALSE(file.OpenWrite(folder_ / "missing" / "Country1.sav"));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.WriteInt(1));
}

// Folder and file names match ignoring case, both when reading and when replacing, and the stored
// spelling is kept: database/country3.sav is the file that gets written, and no Database folder is
// added.
TEST_F(KLFileDisk, NamesDifferingInCaseAreOneFile) {
    fs::create_directory(folder_ / "database");
    const fs::path stored = folder_ / "database" / "country3.sav";
    Put(stored, "%INDEX%COUNTRY\r\n3\r\n");

    CKLFile file;
    ASSERT_TRUE(file.OpenRead(folder_ / "Database" / "Country3.sav"));
    EXPECT_TRUE(file.SeekBegin("COUNTRY"));
    ASSERT_TRUE(file.OpenWrite(folder_ / "Database" / "Country3.sav"));
    file.WriteInt(4);
    ASSERT_TRUE(file.Close());
    // The replacement holds only the value 4, so the old COUNTRY marker is gone.
    EXPECT_EQ(Slurp(stored), "4\r\n");
    EXPECT_EQ(platform::ListSubfolders(folder_).size(), 1u);

    // A new file goes into the folder as it is spelled on disk.
    ASSERT_TRUE(file.OpenWrite(folder_ / "DATABASE" / "Rules.sav"));
    ASSERT_TRUE(file.Close());
    // DATABASE resolves to the existing database folder.
    EXPECT_TRUE(fs::exists(folder_ / "database" / "Rules.sav"));
}

// Lines of 1002 bytes are added until the text reaches 6 << 20 = 6291456 bytes, so LAST lies past
// that point and SeekBegin has to scan the whole file.
TEST_F(KLFileDisk, ReadsLargeFilesWhole) {
    // Beyond the five megabytes the old program stopped at.
    std::string text = "%INDEX%BIG\r\n";
    const std::string line(1000, 'z');
    while (text.size() < (6u << 20)) {
        text += line + "\r\n";
    }
    text += "%INDEX%LAST\r\n42\r\n";
    const fs::path path = folder_ / "big.sav";
    Put(path, text);

    CKLFile file;
    ASSERT_TRUE(file.OpenRead(path));
    ASSERT_TRUE(file.SeekBegin("LAST"));
    int32_t v = 0;
    EXPECT_TRUE(file.ReadInt(v));
    EXPECT_EQ(v, 42);
    EXPECT_TRUE(file.Close());
    // A missing path and a folder both fail to open, and neither leaves the stream open.
    EXPECT_FALSE(file.OpenRead(path.string() + ".missing"));
    EXPECT_FALSE(file.OpenRead(folder_));
    EXPECT_FALSE(file.IsOpen());
}

}  // namespace
}  // namespace kadrex
