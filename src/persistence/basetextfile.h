#pragma once
// One support text table: a small list the editing views offer as choices (shoe types, face
// ids, formations, league systems, club kits, hair styles, ...). Each entry is a text shown to
// the user and a number stored in the records.
//
// File layout (8-bit Windows-1252 text, CR LF or LF line ends):
//   <count>
//   then <count> entries of two lines each: the text line and the number line, in that order,
//   or the number line first for the lists made that way.
// A list with a "none" entry holds, at index 0, the fixed entry (number 0, the "none" text) and
// the file's entries from index 1.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kadrex {

class CBaseTextFile {
public:
    // Lines longer than this are damaged input; only their first kMaxLine characters count.
    static constexpr size_t kMaxLine = 999;
    // Entry texts keep at most this many characters.
    static constexpr size_t kMaxText = 128;

    // A list made for `capacity` entries. `numberFirst`: each entry's number line comes before
    // its text line. `noneString`: string-table number of the fixed entry 0 (0 = the list has
    // none). `missingString`: string-table number of the text every entry gets when the file is
    // missing (0 = empty text). Holds nothing until Load.
    CBaseTextFile(uint32_t capacity, bool numberFirst, int noneString = 0, int missingString = 0);
    virtual ~CBaseTextFile() = default;

    // Reads the list from `path` (found case-insensitively when the exact name is missing).
    // When the file cannot be read, the list holds `capacity` entries numbered 0 to capacity - 1
    // with the "missing" text, and the result is false; otherwise LoadText of its bytes, true.
    bool Load(const std::filesystem::path& path);
    // Fills the list from the bytes of a list file. The first line's decimal value is the count
    // of file entries; the "none" entry, when the list has one, comes first. At most `capacity`
    // entries are kept: entries beyond it are ignored. A file that ends before its count is
    // reached holds the entries it has (an entry whose second line is missing reads it as
    // empty). A number line that is not a decimal number gives 0. Each text is cut to kMaxText
    // characters and then loses its last character when that is a control character (the CR of
    // a CR LF line end).
    void LoadText(std::string_view bytes);

    // Drops every entry: Count() is 0 afterwards.
    virtual void Free();
    // Makes room for `capacity` entries, all with number 0 and empty text; Count() is 0.
    virtual void Allocate(uint32_t capacity);

    // The number of entries, the "none" entry included.
    uint32_t Count() const { return count_; }
    uint32_t Capacity() const { return capacity_; }
    bool NumberFirst() const { return numberFirst_; }
    bool HasNoneEntry() const { return noneString_ != 0; }

    // The number and the text (Windows-1252) of entry `index`; 0 and the empty text for an index
    // outside the list.
    int32_t Number(uint32_t index) const;
    const std::string& Text(uint32_t index) const;
    // The first entry below Count() holding `number`, if any.
    std::optional<uint32_t> IndexOfNumber(int32_t number) const;

protected:
    // Each setter ignores an index at or beyond the allocated capacity.
    virtual void SetNumber(uint32_t index, int32_t number);
    // `text` is the entry's text line after cutting; a derived list may split it.
    virtual void SetText(uint32_t index, std::string_view text);
    // The text of an entry of a missing file.
    virtual void SetMissingText(uint32_t index);
    // The text of the fixed "none" entry.
    virtual void SetNoneText(uint32_t index);

    bool ValidIndex(uint32_t index) const { return index < texts_.size(); }

private:
    uint32_t capacity_;
    uint32_t count_ = 0;
    bool numberFirst_;
    int noneString_;
    int missingString_;
    std::vector<std::string> texts_;
    std::vector<int32_t> numbers_;
};

// The decimal value at the start of a line, as the lists read their numbers: leading blanks
// skipped, an optional sign, then digits. 0 when the line holds no number or one outside the
// 32-bit range.
int32_t ParseTextTableNumber(std::string_view line);

}  // namespace kadrex
