#pragma once
// The pool of person names. Binary records never store a person's names as text: each name
// is replaced by its 16-bit index in one of the pool's tables, and the tables are written
// once into the master data file. 128 name groups (name cultures) x 5 kinds:
// 0 female first names, 1 male first names, 2 pseudonyms, 3 nicknames, 4 surnames.
//
// Not thread-safe: one build or export uses the pool at a time.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kadrex {

class CMemStream;

// One table of names in index order, with a weight (how often the name is used) per index.
// A hash index beside the list finds a name's first index, so lookups give exactly the
// result of a front-to-back search even when the list holds the same name twice.
class CNameTable {
public:
    // The largest number of names a table can hold: indexes are stored in 16 bits.
    static constexpr uint32_t kMaxNames = 65536;

    // An empty table (no names at all, not even the empty one) with the given header byte.
    explicit CNameTable(uint8_t headerByte = 0) : headerByte_(headerByte) {}

    // Number of names, the empty name at index 0 included.
    uint32_t Count() const { return static_cast<uint32_t>(names_.size()); }
    // The name and weight at `index`; requires index < Count().
    const std::string& Name(uint32_t index) const { return names_[index]; }
    uint32_t Weight(uint32_t index) const { return weights_[index]; }
    std::span<const uint32_t> Weights() const { return weights_; }
    // Sets the weight at `index`; ignored when index >= Count().
    void SetWeight(uint32_t index, uint32_t weight);
    // Names that came from names files occupy indexes 1 to BaseCount() - 1.
    uint32_t BaseCount() const { return baseCount_; }
    uint8_t HeaderByte() const { return headerByte_; }

    // The first index holding exactly `name` (case-sensitive), if any.
    std::optional<uint32_t> Find(std::string_view name) const;
    // Appends `name` with `weight` and returns its index, duplicates included. A table that is
    // still empty first gets the empty name at index 0, so a real name never shares index 0
    // with "no name". Nothing when the table is full (kMaxNames).
    std::optional<uint32_t> Append(std::string_view name, uint32_t weight);
    // Drops every name and weight, then holds only the empty name (index 0, weight 0). The
    // base count goes back to 0.
    void Reset();
    // Marks the names loaded so far as the file names, and takes the header byte.
    void SetLoaded(uint8_t headerByte) {
        baseCount_ = Count();
        headerByte_ = headerByte;
    }

    // Scales the weights of the file names (indexes 1 to BaseCount() - 1) to add up to
    // kWeightTotal as far as one lifting pass allows, and sets every later name's weight to 1.
    // Tables with a base count below 2, or whose file names all weigh 0, stay as they are.
    void NormaliseWeights();
    static constexpr uint32_t kWeightTotal = 16534;

    // The size of the table's image: 12 + the sum over the names of (length + 9).
    uint32_t ImageSize() const;
    // Writes exactly ImageSize() bytes: the name count, the base count and 0 as 32-bit values,
    // each name with its NUL and its weight, then 4 zero bytes per name that carry nothing.
    void WriteImage(CMemStream& out) const;

private:
    // Hashes by string_view so a lookup never copies the name.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::vector<std::string> names_;
    std::vector<uint32_t> weights_;
    std::unordered_map<std::string, uint32_t, Hash, std::equal_to<>> first_;
    uint32_t baseCount_ = 0;
    uint8_t headerByte_ = 0;
};

class CNamePool {
public:
    static constexpr int kGroups = 128;
    static constexpr int kKinds = 5;
    // Groups below this are the ones a build resets and normalises.
    static constexpr int kBuildGroups = 63;
    // Names files hold at most this many characters per line; longer lines are cut.
    static constexpr size_t kMaxLineLength = 31;

    // Every table starts empty. `headerLow` is the header byte of kinds 0 to 3,
    // `headerSurnames` that of kind 4.
    explicit CNamePool(uint8_t headerLow = 20, uint8_t headerSurnames = 20);

    static bool ValidTable(int group, int kind) {
        return group >= 0 && group < kGroups && kind >= 0 && kind < kKinds;
    }
    // The table of (group, kind); requires ValidTable(group, kind) (throws otherwise).
    CNameTable& Table(int group, int kind);
    const CNameTable& Table(int group, int kind) const;

    // The index of `name` in table (group, kind). The empty name gives 0 and changes nothing;
    // a name is taken up to its first NUL. A known name gives its first index, and with `count`
    // its weight grows by 1. A new name is appended with weight 1 and its new index returned.
    // 0 when the table is full (Overflowed() is then set) or (group, kind) is not a table.
    uint32_t NameIndex(int group, int kind, std::string_view name, bool count);

    // For groups 0 to 62, every kind: drops all names and holds only the empty name. Groups 63
    // to 127 keep their names. Clears the overflow mark.
    void ResetForBuild();

    // Appends every name of a names file to the tables of `kind`; see LoadNames. An empty
    // path, or a file that cannot be opened, is ignored (false). A file name that differs only
    // in letter case is found.
    bool LoadNamesFile(int kind, const std::filesystem::path& path);
    // Names file content: 8-bit text lines ending in CR LF or LF. The current group starts at
    // 1. Each line is cut to kMaxLineLength characters; an empty line is skipped; a line
    // beginning with "%" sets the current group to the decimal number behind it (a line whose
    // number is missing or not a group makes the following names skipped until the next good
    // "%" line); any other line is appended to (current group, kind) with weight 1, even when
    // the name is there already, and the table takes the header byte of `kind` and its new
    // name count as base count. False when `kind` is not a kind.
    bool LoadNames(int kind, std::string_view text);

    // NormaliseWeights on every table of groups 0 to 62.
    void NormaliseWeights();

    // Image size and image of table (group, kind), as CNameTable::ImageSize / WriteImage;
    // 0 and nothing written when (group, kind) is not a table.
    uint32_t TableImageSize(int group, int kind) const;
    void TableImage(int group, int kind, CMemStream& out) const;
    std::vector<uint8_t> TableImageBytes(int group, int kind) const;

    // True when a table was asked to hold more than 65,536 names since construction or the
    // last ResetForBuild.
    bool Overflowed() const { return overflowed_; }

private:
    uint8_t HeaderFor(int kind) const { return kind == 4 ? headerSurnames_ : headerLow_; }

    uint8_t headerLow_;
    uint8_t headerSurnames_;
    bool overflowed_ = false;
    std::vector<CNameTable> tables_;  // group * kKinds + kind
};

}  // namespace kadrex
