/*
 * Reads and writes a line-oriented text format of numbers, strings and records bracketed by
 * "%INDEX%" and "%INDEXEND%" marker lines followed by a tag. Reading loads the whole file into
 * data_ and moves a byte cursor pos_ over it; lines starting with ';' are skipped, and a marker
 * line stops the plain readers so SeekBegin and SeekEnd can find it. Writing appends CR LF lines
 * to out_, which in file mode goes to an atomic file in pieces of about kFlushSize and is
 * committed by Close. mode_ decides which calls act; a failed write makes every later write return
 * false.
 */
#include "persistence/klfile.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>

#include "platform/atomicfile.h"
#include "platform/paths.h"
#include "platform/wholefile.h"

namespace kadrex {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBegin = "%INDEX%";
constexpr std::string_view kEnd = "%INDEXEND%";
constexpr std::string_view kLineEnd = "\r\n";
// Pending output is handed to the file in pieces of about this size.
constexpr size_t kFlushSize = 1 << 20;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// How far TakeLine looks for a line's end a word at a time before it searches the rest.
constexpr size_t kNearLineEnd = 24;

// The first line feed among the eight bytes at `bytes`, or nullptr. The bytes are taken as one
// little-endian word; a byte equal to the line feed becomes zero, and the lowest zero byte of a
// word is found exactly (the usual test may also mark bytes above it, never below).
const char* LineFeedInWord(const char* bytes) {
    constexpr uint64_t kOnes = 0x0101010101010101u;
    constexpr uint64_t kHighs = 0x8080808080808080u;
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    // Multiplying by kOnes repeats the line feed in all eight bytes, so the XOR turns each line
    // feed byte into 0.
    const uint64_t x = word ^ (kOnes * '\n');
    const uint64_t zeros = (x - kOnes) & ~x & kHighs;
    // The lowest marked high bit, counted from the bottom and divided by 8, is that byte's index:
    // a line feed in byte 2 marks bit 23, giving 2.
    return zeros == 0 ? nullptr : bytes + std::countr_zero(zeros) / 8;
}

bool IsMarker(std::string_view line) {
    return !line.empty() && line.front() == '%';
}

// The file a write replaces: an existing file whose name differs only in letter case, else the
// name given inside the folder as it exists on disk.
fs::path WriteTarget(const fs::path& path) {
    std::error_code ec;
    const fs::path found = platform::FindCaseInsensitive(path);
    if (fs::exists(found, ec) || !path.has_parent_path()) {
        return found;
    }
    return platform::FindCaseInsensitive(path.parent_path()) / path.filename();
}

enum class ELineEnd { kNone, kAfter };

// Appends the digits of `value`, and the line end after them when asked, in one append: most
// lines of the files are one number.
template <typename T>
void AppendNumber(std::string& out, T value, int base = 10, ELineEnd end = ELineEnd::kNone) {
    // 16 characters hold any 32-bit value in base 10 (11 with sign) or base 16 (8), with room for
    // CR LF after them.
    char digits[16 + kLineEnd.size()];
    char* stop = std::to_chars(digits, digits + 16, value, base).ptr;
    if (end == ELineEnd::kAfter) {
        stop = std::copy(kLineEnd.begin(), kLineEnd.end(), stop);
    }
    out.append(digits, stop);
}

void CopyCut(std::string_view text, size_t width, std::string& destination) {
    // width counts a terminator slot: width 10 keeps at most 9 characters, widths 0 and 1 keep
    // none.
    destination.assign(text.substr(0, width == 0 ? 0 : width - 1));
}

}  // namespace

CKLFile::CKLFile() = default;

CKLFile::~CKLFile() {
    Reset();
}

// Discarding drops an unfinished atomic file, so a writer that is reset or destroyed before Close
// never replaces its target.
void CKLFile::Reset() {
    if (file_) {
        file_->Discard();
        file_.reset();
    }
    mode_ = EMode::kClosed;
    data_.clear();
    data_.shrink_to_fit();
    pos_ = 0;
    out_.clear();
    failed_ = false;
}

bool CKLFile::OpenRead(const fs::path& path) {
    Reset();
    std::optional<platform::FileText> bytes = platform::ReadWholeFile<platform::FileText>(path);
    if (!bytes) {
        return false;
    }
    return OpenReadBuffer(std::move(*bytes));
}

bool CKLFile::OpenReadBuffer(platform::FileText bytes) {
    Reset();
    data_ = std::move(bytes);
    mode_ = EMode::kRead;
    return true;
}

bool CKLFile::OpenReadBuffer(std::string_view bytes) {
    return OpenReadBuffer(platform::FileText(bytes.begin(), bytes.end()));
}

bool CKLFile::OpenWrite(const fs::path& path) {
    Reset();
    auto file = std::make_unique<platform::CAtomicFile>();
    if (!file->Open(WriteTarget(path))) {
        return false;
    }
    file_ = std::move(file);
    mode_ = EMode::kWriteFile;
    return true;
}

bool CKLFile::OpenWriteBuffer() {
    Reset();
    mode_ = EMode::kWriteBuffer;
    return true;
}

const std::string& CKLFile::Written() const {
    static const std::string kNothing;
    // In file mode out_ holds only what has not been flushed yet, so it is not offered as the
    // written text.
    return mode_ == EMode::kWriteFile ? kNothing : out_;
}

bool CKLFile::Close() {
    bool ok = true;
    switch (mode_) {
        case EMode::kClosed:
            break;
        case EMode::kRead:
            Reset();
            break;
        case EMode::kWriteBuffer:
            mode_ = EMode::kClosed;  // the bytes stay for Written()
            break;
        case EMode::kWriteFile:
            // out_ still holds the tail since the last flush; a failure recorded in failed_ by an
            // earlier flush keeps the file from being committed.
            ok = !failed_ && file_->Write(out_) && file_->Commit();
            // Releasing the committed file first keeps Reset from calling Discard on it.
            file_.reset();
            Reset();
            break;
    }
    return ok;
}

bool CKLFile::IsOpen() const {
    return mode_ != EMode::kClosed;
}

// --- Writing

bool CKLFile::CanWrite() const {
    return (mode_ == EMode::kWriteBuffer || mode_ == EMode::kWriteFile) && !failed_;
}

bool CKLFile::FlushIfLarge() {
    if (mode_ == EMode::kWriteFile && out_.size() >= kFlushSize) {
        if (!file_->Write(out_)) {
            failed_ = true;
        }
        // out_ is emptied even when the write fails; failed_ then stops all later writes and makes
        // Close return false.
        out_.clear();
    }
    return !failed_;
}

bool CKLFile::PutPlainLine(std::string_view text) {
    if (!CanWrite()) {
        return false;
    }
    out_.append(text);
    out_.append(kLineEnd);
    return FlushIfLarge();
}

bool CKLFile::PutLine(std::string_view text) {
    if (!CanWrite()) {
        return false;
    }
    // Every line feed goes to disk as CR LF, as the line ends do.
    for (size_t lf; (lf = text.find('\n')) != std::string_view::npos;) {
        out_.append(text.substr(0, lf));
        out_.append(kLineEnd);
        text.remove_prefix(lf + 1);
    }
    out_.append(text);
    out_.append(kLineEnd);
    return FlushIfLarge();
}

bool CKLFile::WriteBegin(std::string_view tag) {
    if (!CanWrite()) {
        return false;
    }
    // The marker and the tag form one line, the marker directly followed by the tag.
    out_.append(kBegin);
    return PutLine(tag);
}

bool CKLFile::WriteEnd(std::string_view tag) {
    if (!CanWrite()) {
        return false;
    }
    out_.append(kEnd);
    return PutLine(tag);
}

bool CKLFile::WriteString(std::string_view text) {
    return PutLine(text);
}

bool CKLFile::WriteFormat(const char* format, ...) {
    if (!CanWrite()) {
        return false;
    }
    char small[512];
    std::va_list args;
    va_start(args, format);
    std::va_list again;
    // vsnprintf consumes its argument list, so a copy is kept for the second pass when the text
    // needs 512 bytes or more.
    va_copy(again, args);
    const int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    // A negative length means vsnprintf failed, and nothing is written.
    bool ok = length >= 0;
    if (ok && static_cast<size_t>(length) < sizeof small) {
        ok = PutLine(std::string_view(small, static_cast<size_t>(length)));
    } else if (ok) {
        std::string text(static_cast<size_t>(length), '\0');
        // The size plus one lets vsnprintf put its terminating NUL in the string's own terminator
        // slot, so all length characters arrive.
        std::vsnprintf(text.data(), text.size() + 1, format, again);
        ok = PutLine(text);
    }
    va_end(again);
    return ok;
}

bool CKLFile::WriteInt(int32_t value) {
    if (!CanWrite()) {
        return false;
    }
    AppendNumber(out_, value, 10, ELineEnd::kAfter);
    return FlushIfLarge();
}

bool CKLFile::WriteHex(uint32_t value) {
    if (!CanWrite()) {
        return false;
    }
    AppendNumber(out_, value, 16, ELineEnd::kAfter);
    return FlushIfLarge();
}

bool CKLFile::WriteShort(int16_t value) {
    // The narrower types go out as their decimal value through WriteInt: WriteWord(65535) gives
    // "65535", WriteChar(-1) gives "-1".
    return WriteInt(value);
}
bool CKLFile::WriteWord(uint16_t value) {
    return WriteInt(value);
}
bool CKLFile::WriteChar(int8_t value) {
    return WriteInt(value);
}
bool CKLFile::WriteByte(uint8_t value) {
    return WriteInt(value);
}

bool CKLFile::WriteByteList(std::span<const uint8_t> bytes) {
    if (!CanWrite()) {
        return false;
    }
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) {
            out_.push_back(',');
        }
        // Bytes 1, 2, 3 give the line "1,2,3"; an empty span gives an empty line.
        AppendNumber(out_, bytes[i]);
    }
    return PutPlainLine({});
}

bool CKLFile::WriteByteLines(std::span<const uint8_t> bytes) {
    if (!CanWrite()) {
        return false;
    }
    for (uint8_t byte : bytes) {
        AppendNumber(out_, byte, 10, ELineEnd::kAfter);
    }
    return FlushIfLarge();
}

bool CKLFile::WriteQuotedList(std::span<const std::string> strings) {
    if (!CanWrite()) {
        return false;
    }
    std::string line = "\"";
    for (size_t i = 0; i < strings.size(); ++i) {
        if (i > 0) {
            line.append("\",\"");
        }
        line.append(strings[i]);
    }
    line.push_back('"');
    // Strings a and b give the line "a","b", which ReadQuotedList splits back on the quotes.
    return PutLine(line);
}

// --- Reading

std::string_view CKLFile::TakeLine(size_t& pos) const {
    const char* begin = data_.data() + pos;
    const size_t left = data_.size() - pos;
    // Most lines are a few bytes long: a look at the first words finds their end sooner than
    // a call that sets up a wide search.
    const void* lf = nullptr;
    size_t searched = 0;
    // The word scan reads a native word as little-endian, so only little-endian hosts run it;
    // others go straight to memchr.
    if constexpr (std::endian::native == std::endian::little) {
        // At most kNearLineEnd bytes (three words) are scanned this way, and only while eight
        // whole bytes remain.
        while (lf == nullptr && searched < kNearLineEnd && left - searched >= 8) {
            lf = LineFeedInWord(begin + searched);
            searched += 8;
        }
    }
    if (lf == nullptr && left > searched) {
        lf = std::memchr(begin + searched, '\n', left - searched);
    }
    size_t length;
    if (lf != nullptr) {
        length = static_cast<size_t>(static_cast<const char*>(lf) - begin);
        // Example: "12\r\nab" at position 0 finds the line feed at 3, moves pos to 4 and returns
        // "12".
        pos += length + 1;
        // CR LF and LF alone both end a line.
        if (length > 0 && begin[length - 1] == '\r') {
            --length;
        }
    } else {
        // The last line without a line feed loses one trailing control character, as a
        // line feed would have been.
        length = left;
        pos = data_.size();
        // Example: "ab\r" at the very end gives "ab".
        if (length > 0 && begin[length - 1] >= 1 && begin[length - 1] <= 31) {
            --length;
        }
    }
    return {begin, length};
}

bool CKLFile::ReadLine(std::string_view& line) {
    if (mode_ != EMode::kRead) {
        return false;
    }
    size_t pos = pos_;
    std::string_view candidate;
    // Lines starting with ';' are comments and are skipped; an empty line is returned as an empty
    // line.
    do {
        if (pos >= data_.size()) {
            return false;  // the end of the data: nothing is taken again
        }
        candidate = TakeLine(pos);
    } while (!candidate.empty() && candidate.front() == ';');
    if (IsMarker(candidate)) {
        return false;  // stays before the marker for the searches
    }
    pos_ = pos;
    line = candidate;
    return true;
}

bool CKLFile::ReadString(std::string& out, size_t width) {
    std::string_view line;
    if (!ReadLine(line)) {
        return false;
    }
    CopyCut(line, width, out);
    return true;
}

bool CKLFile::ReadString(std::string& out) {
    std::string_view line;
    if (!ReadLine(line)) {
        return false;
    }
    out.assign(line);
    return true;
}

int32_t CKLFile::ToInt(std::string_view text) {
    size_t i = 0;
    // Blanks are skipped, then one sign, then digits up to the first non-digit: "  -12x" gives
    // -12, and text without digits gives 0.
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate up to just past the 32-bit range, then saturate.
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Example: "99999999999" stops growing at 2147483648, which becomes 2147483647 below; with
        // a minus it is -2147483648 exactly.
        value = std::min(value * 10 + (text[i] - '0'), kLimit);
    }
    if (negative) {
        return static_cast<int32_t>(-value);
    }
    return static_cast<int32_t>(std::min(value, kLimit - 1));
}

// A fast path for lines made only of an optional minus and digits, ended by LF or CR LF. Anything
// else returns false without moving pos_, and ReadNumber falls back to ReadLine, which also
// handles comments, markers and the end of the data.
bool CKLFile::TakeShortNumber(int32_t& v) {
    const char* const begin = data_.data() + pos_;
    const char* const end = data_.data() + data_.size();
    const char* p = begin;
    const bool negative = p != end && *p == '-';
    p += negative ? 1 : 0;
    const char* const digits = p;
    int32_t value = 0;
    // A run longer than kShortNumberDigits stops at a digit, fails the line end test below and
    // takes the slow path.
    while (p != end && p - digits < kShortNumberDigits && *p >= '0' && *p <= '9') {
        value = value * 10 + (*p - '0');
        ++p;
    }
    if (p == digits) {
        return false;
    }
    if (p != end && *p == '\r') {
        ++p;
    }
    // A number on a last line without a line feed also takes the slow path.
    if (p == end || *p != '\n') {
        return false;
    }
    pos_ += static_cast<size_t>(p + 1 - begin);
    v = negative ? -value : value;
    return true;
}

bool CKLFile::ReadNumber(int32_t& v) {
    if (mode_ == EMode::kRead && TakeShortNumber(v)) {
        return true;
    }
    std::string_view line;
    if (!ReadLine(line)) {
        // A failed read yields 0, so fields read from missing lines get 0.
        v = 0;
        return false;
    }
    v = ToInt(line);
    return true;
}

bool CKLFile::ReadInt(int32_t& v) {
    return ReadNumber(v);
}

bool CKLFile::ReadShort(int16_t& v) {
    int32_t value;
    const bool ok = ReadNumber(value);
    // The value is cut to the target's width: 300 read as a byte gives 44.
    v = static_cast<int16_t>(value);
    return ok;
}

bool CKLFile::ReadWord(uint16_t& v) {
    int32_t value;
    const bool ok = ReadNumber(value);
    v = static_cast<uint16_t>(value);
    return ok;
}

bool CKLFile::ReadByte(uint8_t& v) {
    int32_t value;
    const bool ok = ReadNumber(value);
    v = static_cast<uint8_t>(value);
    return ok;
}

bool CKLFile::ReadChar(int8_t& v) {
    int32_t value;
    const bool ok = ReadNumber(value);
    v = static_cast<int8_t>(value);
    return ok;
}

bool CKLFile::ReadBool(int32_t& v) {
    int32_t value;
    const bool ok = ReadNumber(value);
    // Any nonzero number counts as 1, "-5" included.
    v = value != 0 ? 1 : 0;
    return ok;
}

bool CKLFile::ReadByteList(std::span<uint8_t> bytes) {
    std::string_view line;
    if (!ReadLine(line)) {
        std::fill(bytes.begin(), bytes.end(), uint8_t{0});
        return false;
    }
    // Each element is the number at the cursor; the cursor then moves behind the next comma,
    // and once there is none the remaining elements are 0.
    bool more = true;
    for (uint8_t& byte : bytes) {
        if (!more) {
            byte = 0;
            continue;
        }
        // ToInt stops at the comma. Example: "5,6" into four bytes gives 5, 6, 0, 0.
        byte = static_cast<uint8_t>(ToInt(line));
        const size_t comma = line.find(',');
        if (comma == std::string_view::npos) {
            more = false;
        } else {
            line.remove_prefix(comma + 1);
        }
    }
    return true;
}

bool CKLFile::ReadByteLines(std::span<uint8_t> bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (!ReadByte(bytes[i])) {
            // Bytes from the failed one on are zeroed; earlier ones keep what was read.
            std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(i), bytes.end(), uint8_t{0});
            return false;
        }
    }
    // With an empty span this still reports whether the file is open for reading.
    return mode_ == EMode::kRead;
}

bool CKLFile::ReadQuotedList(std::span<std::string> strings, size_t width) {
    std::string_view line;
    if (!ReadLine(line)) {
        for (std::string& s : strings) {
            s.clear();
        }
        return false;
    }
    size_t cursor = 0;
    for (std::string& s : strings) {
        // Each string resumes after the previous closing quote: "ab","cd" gives ab, then cd.
        NextQuoted(line, cursor, s, '"', width);
    }
    return true;
}

bool CKLFile::NextQuoted(std::string_view line, size_t& cursor, std::string& destination,
                         char quote, size_t width) {
    const size_t from = std::min(cursor, line.size());
    const size_t open = line.find(quote, from);
    const size_t close =
        open == std::string_view::npos ? std::string_view::npos : line.find(quote, open + 1);
    // With no pair of quotes left, the rest of the line from the cursor is copied as it is, cut to
    // width, and the cursor stays.
    if (close == std::string_view::npos) {
        CopyCut(line.substr(from), width, destination);
        return false;
    }
    CopyCut(line.substr(open + 1, close - open - 1), width, destination);
    cursor = close + 1;
    return true;
}

// --- Navigation

bool CKLFile::SeekBegin(std::string_view tag) {
    if (mode_ != EMode::kRead) {
        return false;
    }
    size_t pos = pos_;
    while (pos < data_.size()) {
        const std::string_view line = TakeLine(pos);
        if (!IsMarker(line)) {
            continue;
        }
        if (line.size() == kBegin.size() + tag.size() && line.starts_with(kBegin) &&
            line.substr(kBegin.size()) == tag) {
            pos_ = pos;
            return true;
        }
        if (line.starts_with(kEnd)) {
            return false;  // the enclosing record ends first: stay
        }
    }
    // Reaching the end without a match leaves the cursor at the end of the data.
    pos_ = pos;
    return false;
}

bool CKLFile::SeekEnd(std::string_view tag) {
    if (mode_ != EMode::kRead) {
        return false;
    }
    size_t pos = pos_;
    while (pos < data_.size()) {
        // Unlike SeekBegin this checks every line, passes over any other begin or end marker, and
        // leaves the cursor after the matched line.
        const std::string_view line = TakeLine(pos);
        if (line.size() == kEnd.size() + tag.size() && line.starts_with(kEnd) &&
            line.substr(kEnd.size()) == tag) {
            pos_ = pos;
            return true;
        }
    }
    pos_ = pos;
    return false;
}

size_t CKLFile::Position() const {
    return mode_ == EMode::kRead ? pos_ : 0;
}

void CKLFile::SetPosition(size_t position) {
    if (mode_ == EMode::kRead) {
        // Clamped, so a stale position cannot point past the data.
        pos_ = std::min(position, data_.size());
    }
}

bool CKLFile::AtEnd() const {
    return mode_ == EMode::kRead && pos_ >= data_.size();
}

size_t CKLFile::Remaining() const {
    return mode_ == EMode::kRead && pos_ < data_.size() ? data_.size() - pos_ : 0;
}

}  // namespace kadrex
