// Feeds arbitrary bytes through the text record stream. The input's first byte says how many
// of the following bytes are operations; the rest is the stream's data. Each read is checked
// against the stream's contract (position kept on failure, width cuts, values that survive a
// write and a read again), so a broken rule aborts, not only a bad memory access.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "persistence/klfile.h"

namespace {

using kadrex::CKLFile;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A value read that failed stays where it was; one that succeeded moved on.
void CheckMove(bool ok, size_t before, const CKLFile& file) {
    Check(ok ? file.Position() > before : file.Position() == before);
}

// Any line ReadLine gives back must come back unchanged after WriteString and ReadString.
void CheckLineSurvivesWriting(std::string_view line) {
    CKLFile out;
    out.OpenWriteBuffer();
    Check(out.WriteString(line));
    Check(out.Close());
    CKLFile in;
    in.OpenReadBuffer(out.Written());
    std::string back;
    Check(in.ReadString(back));
    Check(back == line);
}

// The empty tag and the one-letter tag give the seeks short and empty tags to work with.
const std::string_view kTags[] = {"CLUB", "PLAYER", "COUNTRY", "STAFF", "", "A"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    // Clamped to the bytes after the first, so for 5 bytes with a first byte of 200 there are 4
    // operations and no data.
    const size_t opCount = std::min<size_t>(data[0], size - 1);
    const uint8_t* ops = data + 1;
    CKLFile file;
    file.OpenReadBuffer(
        std::string(reinterpret_cast<const char*>(ops + opCount), size - 1 - opCount));

    for (size_t i = 0; i < opCount; ++i) {
        // Each byte splits into an operation and an argument, so 50 gives operation 2 with
        // argument 4; 255 gives the largest argument, 21.
        const uint8_t op = ops[i] % 12;
        const uint8_t arg = ops[i] / 12;  // 0 to 21
        const size_t before = file.Position();
        switch (op) {
            case 0: {
                std::string_view line;
                const bool ok = file.ReadLine(line);
                CheckMove(ok, before, file);
                if (ok) {
                    Check(line.find('\n') == std::string_view::npos);
                    // Lines beginning with '%' or ';' must never come back as content.
                    Check(line.empty() || (line.front() != '%' && line.front() != ';'));
                    CheckLineSurvivesWriting(line);
                }
                break;
            }
            case 1: {
                std::string text = "unchanged";
                const bool ok = file.ReadString(text, arg);
                CheckMove(ok, before, file);
                // The argument is the width including the terminator, and 0 counts as 1: with 5,
                // at most 4 characters come back, and a failed read leaves the text as it was.
                Check(ok ? text.size() + 1 <= std::max<size_t>(arg, 1) : text == "unchanged");
                break;
            }
            case 2: {
                int32_t v = 1;
                const bool ok = file.ReadInt(v);
                CheckMove(ok, before, file);
                // A failed read must leave zero, and whatever value results must survive a write
                // and a read.
                Check(ok || v == 0);
                CKLFile out;
                out.OpenWriteBuffer();
                out.WriteInt(v);
                out.Close();
                CKLFile in;
                in.OpenReadBuffer(out.Written());
                int32_t back = 0;
                Check(in.ReadInt(back) && back == v);
                break;
            }
            case 3: {
                uint8_t b = 1;
                int16_t s = 1;
                // Starting at 5 shows whether ReadBool stored anything but 0 or 1; only one of the
                // three reads runs, chosen by the argument modulo 3.
                int32_t flag = 5;
                const bool ok = arg % 3 == 0   ? file.ReadByte(b)
                                : arg % 3 == 1 ? file.ReadShort(s)
                                               : file.ReadBool(flag);
                CheckMove(ok, before, file);
                Check(flag == 5 || flag == 0 || flag == 1);
                break;
            }
            case 4: {
                std::array<uint8_t, 21> bytes;
                bytes.fill(7);
                // The argument is at most 21, so the span always fits the array.
                const std::span<uint8_t> used(bytes.data(), arg);
                const bool ok = file.ReadByteList(used);
                CheckMove(ok, before, file);
                break;
            }
            case 5: {
                std::array<uint8_t, 21> bytes;
                const std::span<uint8_t> used(bytes.data(), arg);
                // The result is not checked; this only exercises the reader on any count.
                file.ReadByteLines(used);
                break;
            }
            case 6: {
                std::array<std::string, 5> strings;
                const bool ok = file.ReadQuotedList(strings, arg);
                CheckMove(ok, before, file);
                for (const std::string& s : strings) {
                    // Every string, filled or not, must stay under the width.
                    Check(s.size() < std::max<size_t>(arg, 1));
                }
                break;
            }
            case 7:
            case 8: {
                const bool ok = file.SeekBegin(kTags[arg % std::size(kTags)]);
                // A failed seek must leave the position where it was or stop at the end.
                Check(ok || file.Position() == before || file.AtEnd());
                break;
            }
            case 9: {
                const bool ok = file.SeekEnd(kTags[arg % std::size(kTags)]);
                Check(ok || file.AtEnd());
                break;
            }
            case 10: {
                std::string_view line;
                if (file.ReadLine(line)) {
                    size_t cursor = 0;
                    std::string item;
                    for (int n = 0; n < 6; ++n) {
                        const size_t at = cursor;
                        const bool found = CKLFile::NextQuoted(line, cursor, item, '"', arg);
                        // A find moves the cursor forward within the line; a miss leaves it in
                        // place, and six calls reach past the items a short line holds.
                        Check(found ? cursor > at && cursor <= line.size() : cursor == at);
                        Check(item.size() < std::max<size_t>(arg, 1));
                    }
                }
                break;
            }
            default:
                // Steps back by the argument, stopping at 0, so later reads go over data already
                // read: from 10 with 21 it goes to 0.
                file.SetPosition(before > arg ? before - arg : 0);
                break;
        }
    }
    // Closing must succeed after any run of operations.
    Check(file.Close());
    return 0;
}
