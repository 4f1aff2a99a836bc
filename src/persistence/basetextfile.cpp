/*
 * Reads support text tables. Load reads the whole file and passes its bytes to LoadText, which
 * parses a count line and then pairs of lines into parallel text and number vectors. Allocate
 * sizes those vectors to the capacity, and count_ records how many entries were filled. Number,
 * Text and IndexOfNumber treat any index at or past count_ as empty. The setters are virtual so a
 * derived list can change how an entry is stored.
 */
#include "persistence/basetextfile.h"

#include <algorithm>
#include <charconv>

#include "base/strings.h"
#include "platform/wholefile.h"

namespace kadrex {

namespace {

// A static empty string lets Text return a reference for indices outside the list.
const std::string kEmpty;

// The next line of `bytes` from `pos` without its LF, cut to kMaxLine characters; nothing when
// `pos` is at the end.
std::optional<std::string_view> NextLine(std::string_view bytes, size_t& pos) {
    if (pos >= bytes.size()) {
        return std::nullopt;
    }
    // find gives npos when there is no further LF, so the clamp makes a last line without LF run
    // to the end. Example: "3\nab" gives "3" with pos 2, then "ab" with pos 4, then nothing.
    const size_t end = std::min(bytes.find('\n', pos), bytes.size());
    const std::string_view line = bytes.substr(pos, end - pos);
    pos = end < bytes.size() ? end + 1 : end;
    return line.substr(0, CBaseTextFile::kMaxLine);
}

// An entry text as the list keeps it: its first kMaxText characters, less a final control
// character (the CR of a CR LF line end).
std::string_view EntryText(std::string_view line) {
    line = line.substr(0, CBaseTextFile::kMaxText);
    // Only one final control character goes, and only after the cut, so a CR beyond kMaxText is
    // already dropped.
    if (!line.empty() && static_cast<unsigned char>(line.back()) < 0x20) {
        line.remove_suffix(1);
    }
    return line;
}

}  // namespace

int32_t ParseTextTableNumber(std::string_view line) {
    // from_chars accepts neither leading blanks nor '+', so both are removed here. Example: "
    // +42x" gives 42, "abc" gives 0, and "99999999999" is out of range and gives 0.
    while (!line.empty() &&
           (line.front() == ' ' || (line.front() >= '\t' && line.front() <= '\r'))) {
        line.remove_prefix(1);
    }
    if (!line.empty() && line.front() == '+') {
        line.remove_prefix(1);
    }
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), value);
    return ec == std::errc() ? value : 0;
}

CBaseTextFile::CBaseTextFile(uint32_t capacity, bool numberFirst, int noneString, int missingString)
    : capacity_(capacity),
      numberFirst_(numberFirst),
      noneString_(noneString),
      missingString_(missingString) {}

bool CBaseTextFile::Load(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = platform::ReadWholeFile<std::string>(path);
    if (!bytes) {
        // A missing file gets no "none" entry even when the list has one: entry i is numbered i
        // and has the missing text.
        Allocate(capacity_);
        for (uint32_t index = 0; index < capacity_; ++index) {
            SetNumber(index, static_cast<int32_t>(index));
            SetMissingText(index);
        }
        count_ = capacity_;
        return false;
    }
    LoadText(*bytes);
    return true;
}

void CBaseTextFile::LoadText(std::string_view bytes) {
    Allocate(capacity_);
    size_t pos = 0;
    const std::optional<std::string_view> countLine = NextLine(bytes, pos);
    // A negative count reads as 0; int64 keeps the later ++wanted from overflowing.
    const int64_t declared = countLine ? std::max(ParseTextTableNumber(*countLine), 0) : 0;

    uint32_t index = 0;
    int64_t wanted = declared;
    // The fixed entry does not count toward the file's count. Example: declared 3 with capacity 10
    // gives wanted 4, and file entries land at indices 1 to 3.
    if (HasNoneEntry() && capacity_ > 0) {
        SetNumber(0, 0);
        SetNoneText(0);
        index = 1;
        ++wanted;
    }
    // Example: declared 300 with capacity 100 and a "none" entry gives last 100, so file entries 1
    // to 99 are read and the rest ignored.
    const uint32_t last = static_cast<uint32_t>(std::min<int64_t>(wanted, capacity_));
    for (; index < last; ++index) {
        const std::optional<std::string_view> first = NextLine(bytes, pos);
        if (!first) {
            break;  // the file ends before its count: keep what it has
        }
        const std::string_view second = NextLine(bytes, pos).value_or(std::string_view());
        const std::string_view numberLine = numberFirst_ ? *first : second;
        const std::string_view textLine = numberFirst_ ? second : *first;
        SetNumber(index, ParseTextTableNumber(numberLine));
        SetText(index, EntryText(textLine));
    }
    // A truncated file leaves count_ at the index reached.
    count_ = index;
}

void CBaseTextFile::Free() {
    texts_.clear();
    // shrink_to_fit releases the memory, which clear alone keeps.
    texts_.shrink_to_fit();
    numbers_.clear();
    numbers_.shrink_to_fit();
    count_ = 0;
}

void CBaseTextFile::Allocate(uint32_t capacity) {
    texts_.assign(capacity, std::string());
    numbers_.assign(capacity, 0);
    count_ = 0;
}

int32_t CBaseTextFile::Number(uint32_t index) const {
    // Entries that are allocated but not yet filled count as outside the list.
    return index < count_ && ValidIndex(index) ? numbers_[index] : 0;
}

const std::string& CBaseTextFile::Text(uint32_t index) const {
    return index < count_ && ValidIndex(index) ? texts_[index] : kEmpty;
}

std::optional<uint32_t> CBaseTextFile::IndexOfNumber(int32_t number) const {
    const uint32_t end = std::min<uint32_t>(count_, static_cast<uint32_t>(numbers_.size()));
    for (uint32_t index = 0; index < end; ++index) {
        if (numbers_[index] == number) {
            return index;
        }
    }
    return std::nullopt;
}

void CBaseTextFile::SetNumber(uint32_t index, int32_t number) {
    if (ValidIndex(index)) {
        numbers_[index] = number;
    }
}

void CBaseTextFile::SetText(uint32_t index, std::string_view text) {
    if (ValidIndex(index)) {
        texts_[index] = std::string(text);
    }
}

void CBaseTextFile::SetMissingText(uint32_t index) {
    if (ValidIndex(index)) {
        texts_[index] = missingString_ != 0 ? StrCp1252(missingString_) : std::string();
    }
}

void CBaseTextFile::SetNoneText(uint32_t index) {
    if (ValidIndex(index)) {
        texts_[index] = StrCp1252(noneString_);
    }
}

}  // namespace kadrex
