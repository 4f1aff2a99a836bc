#pragma once
// The tagged text record stream every save file is read and written through.
//
// A file is a sequence of lines. "%INDEX%<tag>" opens a record, "%INDEXEND%<tag>" closes it,
// a line beginning with ';' is a comment, and every other line is one value. Records nest. Each
// record type has a writer and a reader calling the primitives below in one fixed order, so the
// reading rules (what a failed read leaves behind, where a search stops) are part of the file
// format and must not drift.
//
// Text is bytes (Windows-1252) and is never converted. Lines are written with CR LF; reading
// accepts CR LF and LF alone. Each stream owns its data: any number of streams may read at once,
// a file of any size is read whole and a line of any length is read whole.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/wholefile.h"

namespace kadrex {

namespace platform {
class CAtomicFile;
}

class CKLFile {
public:
    CKLFile();
    CKLFile(const CKLFile&) = delete;
    CKLFile& operator=(const CKLFile&) = delete;
    // Closes the stream. A file being written that was not closed is discarded: the file on
    // disk keeps its previous content.
    virtual ~CKLFile();

    // --- Opening and closing. Opening closes what was open before (an unfinished write is
    // discarded, not committed).

    // Reads the whole file into the stream; the read position is its start. The name is looked
    // up case-insensitively when the exact name is missing. False when it cannot be read.
    bool OpenRead(const std::filesystem::path& path);
    // Reads from `bytes` under the same rules as OpenRead. Always true.
    bool OpenReadBuffer(platform::FileText bytes);
    bool OpenReadBuffer(std::string_view bytes);
    // Writes to a temporary file beside `path` that replaces it only on a successful Close. An
    // existing file or folder whose name differs only in letter case is the one replaced. False
    // when the temporary file cannot be created.
    bool OpenWrite(const std::filesystem::path& path);
    // Writes into memory; Written() gives the bytes. Always true.
    bool OpenWriteBuffer();
    // The bytes written by a buffer write, kept after Close until the next Open; empty for any
    // other stream.
    const std::string& Written() const;
    // Ends the stream. For a file being written: writes out and replaces the target; false when
    // anything failed since OpenWrite (the target then keeps its old content). Otherwise true.
    bool Close();
    bool IsOpen() const;

    // --- Write primitives. Each writes exactly one line (except WriteByteLines) ending in CR LF.
    // Each returns false and writes nothing when the stream is not open for writing, and false
    // once writing the file has failed; else true. A line feed inside written text is written
    // as CR LF like every line end.

    bool WriteBegin(std::string_view tag);    // "%INDEX%" + tag
    bool WriteEnd(std::string_view tag);      // "%INDEXEND%" + tag
    bool WriteString(std::string_view text);  // the text unchanged
    // printf formatting, any length.
    bool WriteFormat(const char* format, ...) __attribute__((format(printf, 2, 3)));
    bool WriteInt(int32_t value);    // decimal
    bool WriteHex(uint32_t value);   // lower-case hexadecimal, no prefix, no leading zeros
    bool WriteShort(int16_t value);  // decimal, "-" for negatives
    bool WriteWord(uint16_t value);  // decimal, 0 to 65535
    bool WriteChar(int8_t value);    // decimal, -128 to 127
    bool WriteByte(uint8_t value);   // decimal, 0 to 255
    // One line: the bytes in decimal separated by commas, no blanks ("1,2,3"). An empty list
    // writes an empty line.
    bool WriteByteList(std::span<const uint8_t> bytes);
    // One line per byte, in decimal; nothing for an empty list.
    bool WriteByteLines(std::span<const uint8_t> bytes);
    // One line: every string between double quotes, separated by commas ("a","b","c").
    bool WriteQuotedList(std::span<const std::string> strings);

    // --- Read primitives. A value read takes the next value line: comment lines are skipped;
    // the read fails at the end of the data and at a marker line (any line beginning with '%').
    // A failed read sets the value as stated, leaves the read position where it was (so a
    // marker it met can still be found by SeekBegin or SeekEnd) and returns false.
    //
    // Numbers are read as decimal text: leading blanks skipped, an optional sign, then the
    // digits up to the first other character; no digits read as 0 (and succeed). Values beyond
    // the 32-bit range saturate. The narrow readers cut the 32-bit value to their width.

    // The next value line as a view into the stream's data, valid until the stream is closed
    // or reopened. Unchanged on failure.
    bool ReadLine(std::string_view& line);
    // The line, of which at most width - 1 bytes are kept (width counts a terminator, as the
    // record fields are sized). Unchanged on failure.
    bool ReadString(std::string& out, size_t width);
    // The whole line. Unchanged on failure.
    bool ReadString(std::string& out);
    bool ReadInt(int32_t& v);    // 0 on failure
    bool ReadShort(int16_t& v);  // 0 on failure
    bool ReadWord(uint16_t& v);  // 0 on failure
    bool ReadByte(uint8_t& v);   // 0 on failure
    bool ReadChar(int8_t& v);    // 0 on failure
    bool ReadBool(int32_t& v);   // 1 when the number is nonzero, else 0; 0 on failure
    // One line of comma-separated numbers into bytes.size() bytes. Elements missing from the
    // line are 0 (an empty element behind a trailing comma too); extra elements are ignored.
    // All bytes 0 on failure.
    bool ReadByteList(std::span<uint8_t> bytes);
    // One value line per byte. When one fails, it and the bytes behind it are 0, the position
    // is just before the failed line, and the result is false.
    bool ReadByteLines(std::span<uint8_t> bytes);
    // One line; each string in turn takes the next quoted item (cut to width - 1 bytes) as
    // NextQuoted does with the double quote. All strings empty on failure.
    bool ReadQuotedList(std::span<std::string> strings, size_t width);

    // For readers that split a line themselves. Finds the next `quote` at or behind `cursor`
    // and the next one after it. When both are found, the text between them goes to
    // `destination` (at most width - 1 bytes), the cursor moves behind the closing quote and
    // the result is true. Otherwise the rest of the line from the cursor (an opening quote
    // included) goes to `destination` the same way, the cursor stays, and the result is false.
    static bool NextQuoted(std::string_view line, size_t& cursor, std::string& destination,
                           char quote, size_t width);
    // The number rule of the read primitives applied to `text`.
    static int32_t ToInt(std::string_view text);

    // --- Record navigation. Marker searches look at every line, comments included.

    // Looks for the line "%INDEX%" + tag. Found: true, the position is behind it. A line
    // beginning with "%INDEXEND%" (any tag) comes first: false, the position is unchanged, so
    // a record is looked for only up to the end of the record around it (or of the next sibling).
    // The data ends first: false, the position is at the end.
    bool SeekBegin(std::string_view tag);
    // Looks for the line "%INDEXEND%" + tag, skipping every line before it. Found: true, the
    // position is behind it. Not found: false, the position is at the end.
    bool SeekEnd(std::string_view tag);

    // The read position as a byte offset into the data (0 when not reading), and setting it back
    // to one taken earlier (clamped to the data).
    size_t Position() const;
    void SetPosition(size_t position);
    // True when reading and every byte has been consumed.
    bool AtEnd() const;
    // The bytes a read has not consumed yet; 0 for any other stream.
    size_t Remaining() const;

private:
    enum class EMode { kClosed, kRead, kWriteBuffer, kWriteFile };

    // Takes the line at `pos` without its line end and moves `pos` behind it.
    std::string_view TakeLine(size_t& pos) const;
    // Most lines hold a short number: such a line (a minus sign or none, one to
    // kShortNumberDigits digits, LF or CR LF) is read in the one pass that finds its end, with
    // the value ToInt gives it. False, with nothing taken, for any other line.
    static constexpr int kShortNumberDigits = 9;
    bool TakeShortNumber(int32_t& v);
    bool ReadNumber(int32_t& v);
    bool CanWrite() const;
    // Appends `text` (line feeds become CR LF) and a line end.
    bool PutLine(std::string_view text);
    // Appends text known to hold no line feed, and a line end.
    bool PutPlainLine(std::string_view text);
    // Hands the pending bytes to the file once they are many; false once writing has failed.
    bool FlushIfLarge();
    void Reset();

    EMode mode_ = EMode::kClosed;
    platform::FileText data_;  // reading: the whole content
    size_t pos_ = 0;           // reading: offset of the next line
    std::string out_;  // writing: the bytes not yet handed to the file (a buffer write: all)
    std::unique_ptr<platform::CAtomicFile> file_;
    bool failed_ = false;  // writing the file failed
};

}  // namespace kadrex
