/*
 * Turns person names into 16-bit table indexes and writes each table as a binary image. CNamePool
 * holds 128 groups × 5 kinds of CNameTable in one vector, indexed group * kKinds + kind. Names
 * come in two ways: LoadNames appends names-file lines and marks them as the table's base names,
 * and NameIndex looks names up or appends them while records are built. NormaliseWeights then
 * rescales the base names' weights, and TableImage writes the result. ResetForBuild empties only
 * groups 0 to 62, so names loaded into higher groups stay.
 */
#include "persistence/namepool.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "persistence/memstream.h"
#include "platform/wholefile.h"

namespace kadrex {

namespace {

// Names are stored NUL-terminated, so a name ends at its first NUL.
std::string_view CutAtNul(std::string_view name) {
    // find gives npos when there is no NUL, and substr(0, npos) keeps the whole view, so a name
    // without NUL passes unchanged.
    return name.substr(0, name.find('\0'));
}

// The group number of a "%" line, or nothing when it names no group.
std::optional<int> ParseGroup(std::string_view rest) {
    // Spaces and tabs after "%" are skipped, then one optional '+'.
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) {
        rest.remove_prefix(1);
    }
    if (!rest.empty() && rest.front() == '+') {
        rest.remove_prefix(1);
    }
    int group = 0;
    // from_chars needs only a leading number and ignores what follows, so "%12abc" gives 12; "-3"
    // parses but is rejected below.
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), group);
    // Bad or missing digits, and numbers outside 0 to kGroups - 1, give nothing, which makes
    // LoadNames skip names until the next valid "%" line.
    if (ec != std::errc() || group < 0 || group >= CNamePool::kGroups) {
        return std::nullopt;
    }
    return group;
}

}  // namespace

// ---- CNameTable -------------------------------------------------------------------------

void CNameTable::SetWeight(uint32_t index, uint32_t weight) {
    if (index < Count()) {
        weights_[index] = weight;
    }
}

std::optional<uint32_t> CNameTable::Find(std::string_view name) const {
    // Find("") finds index 0 once Reset has run, because Reset maps the empty name to 0.
    const auto it = first_.find(CutAtNul(name));
    if (it == first_.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::optional<uint32_t> CNameTable::Append(std::string_view name, uint32_t weight) {
    name = CutAtNul(name);
    // The first real name into an empty table first gets the empty name at index 0. An empty name
    // into an empty table is itself stored at index 0.
    if (names_.empty() && !name.empty()) {
        Reset();
    }
    // Count() can reach at most 65536, so every index fits in 16 bits.
    if (names_.size() >= kMaxNames) {
        return std::nullopt;
    }
    const uint32_t index = Count();
    names_.emplace_back(name);
    weights_.push_back(weight);
    // try_emplace never overwrites, so a duplicate gets a new index in the list while Find keeps
    // returning the first one.
    first_.try_emplace(names_.back(), index);  // an earlier equal name keeps its index
    return index;
}

void CNameTable::Reset() {
    // After Reset the table holds only the empty name at index 0 with weight 0, and "" maps to 0
    // in the index.
    names_.assign(1, std::string());
    weights_.assign(1, 0);
    first_.clear();
    first_.emplace(std::string(), 0);
    baseCount_ = 0;
}

void CNameTable::NormaliseWeights() {
    // Index 0 (the empty name) is excluded, so only indexes 1 to base - 1 are scaled. min guards a
    // base count larger than the list.
    const uint32_t base = std::min(baseCount_, Count());
    if (base < 2) {
        return;
    }
    uint64_t sum = 0;
    for (uint32_t i = 1; i < base; ++i) {
        sum += weights_[i];
    }
    if (sum == 0) {
        return;
    }
    uint64_t total = 0;
    // Example: weights 1 and 3 give sum 4, which scales to 4133 and 12400 (total 16533). The
    // lifting pass below then raises index 1 to 4134 so the total reaches 16534.
    for (uint32_t i = 1; i < base; ++i) {
        // Floating point, cut towards zero, as the game's own tables were made.
        weights_[i] = static_cast<uint32_t>(static_cast<double>(weights_[i]) * kWeightTotal /
                                            static_cast<double>(sum));
        total += weights_[i];
    }
    // Rounding down leaves a shortfall: first give unused names a chance, then spread the rest
    // one by one from the front, each pass at most once over the names.
    for (uint32_t i = 1; i < base && total < kWeightTotal; ++i) {
        if (weights_[i] == 0) {
            weights_[i] = 1;
            ++total;
        }
    }
    // Each pass visits every name at most once, so a shortfall larger than base - 1 is not fully
    // covered.
    for (uint32_t i = 1; i < base && total < kWeightTotal; ++i) {
        ++weights_[i];
        ++total;
    }
    // Names appended after the last load, such as those added by NameIndex, all get weight 1.
    for (uint32_t i = base; i < Count(); ++i) {
        weights_[i] = 1;
    }
}

uint32_t CNameTable::ImageSize() const {
    // The 12 bytes are the three 32-bit header values. A table holding only the empty name has
    // size 12 + 9 = 21.
    uint64_t size = 12;
    for (const std::string& name : names_) {
        size += name.size() + 9;
    }
    return static_cast<uint32_t>(size);
}

void CNameTable::WriteImage(CMemStream& out) const {
    // The order of fields here must match ImageSize, or the image and its counted size disagree.
    out.PutDword(Count());
    out.PutDword(baseCount_);
    out.PutDword(0);
    for (uint32_t i = 0; i < Count(); ++i) {
        out.PutString(names_[i]);
        out.PutDword(weights_[i]);
    }
    // The image is counted with 9 bytes per name besides its characters but fills only 5.
    out.PutZeros(4 * Count());
}

// ---- CNamePool --------------------------------------------------------------------------

CNamePool::CNamePool(uint8_t headerLow, uint8_t headerSurnames)
    : headerLow_(headerLow), headerSurnames_(headerSurnames) {
    // Tables are laid out group-major, so (group, kind) sits at group * kKinds + kind. Each table
    // starts empty with the header byte of its kind.
    tables_.reserve(kGroups * kKinds);
    for (int group = 0; group < kGroups; ++group) {
        for (int kind = 0; kind < kKinds; ++kind) {
            tables_.emplace_back(HeaderFor(kind));
        }
    }
}

CNameTable& CNamePool::Table(int group, int kind) {
    if (!ValidTable(group, kind)) {
        throw std::out_of_range("name table");
    }
    // The ValidTable check above makes this index range from 0 to 639.
    return tables_[group * kKinds + kind];
}

const CNameTable& CNamePool::Table(int group, int kind) const {
    if (!ValidTable(group, kind)) {
        throw std::out_of_range("name table");
    }
    return tables_[group * kKinds + kind];
}

uint32_t CNamePool::NameIndex(int group, int kind, std::string_view name, bool count) {
    name = CutAtNul(name);
    // The empty name and a bad (group, kind) both give 0 and change nothing, so "no name" never
    // gets an entry.
    if (name.empty() || !ValidTable(group, kind)) {
        return 0;
    }
    CNameTable& table = tables_[group * kKinds + kind];
    if (const std::optional<uint32_t> found = table.Find(name)) {
        if (count) {
            // Only the first copy of a duplicated name gets the extra weight.
            table.SetWeight(*found, table.Weight(*found) + 1);
        }
        return *found;
    }
    // A new name does not raise the base count, so NormaliseWeights later resets its weight to 1.
    if (const std::optional<uint32_t> added = table.Append(name, 1)) {
        return *added;
    }
    // Overflowed_ stays set until ResetForBuild. The record then holds index 0, the same as no
    // name.
    overflowed_ = true;
    return 0;
}

void CNamePool::ResetForBuild() {
    for (int group = 0; group < kBuildGroups; ++group) {
        for (int kind = 0; kind < kKinds; ++kind) {
            // Groups kBuildGroups and up are not touched here.
            tables_[group * kKinds + kind].Reset();
        }
    }
    overflowed_ = false;
}

void CNamePool::ClearUpperGroups() {
    for (int group = kBuildGroups; group < kGroups; ++group) {
        for (int kind = 0; kind < kKinds; ++kind) {
            // A freshly built table has no names, not even the empty one. Unlike ResetForBuild,
            // this does not clear overflowed_.
            tables_[group * kKinds + kind] = CNameTable(HeaderFor(kind));
        }
    }
}

bool CNamePool::LoadNamesFile(int kind, const std::filesystem::path& path) {
    if (path.empty() || kind < 0 || kind >= kKinds) {
        return false;
    }
    const std::optional<std::string> text = platform::ReadWholeFile<std::string>(path);
    if (!text) {
        return false;
    }
    // A file that reads but holds no usable lines still gives true.
    return LoadNames(kind, *text);
}

bool CNamePool::LoadNames(int kind, std::string_view text) {
    if (kind < 0 || kind >= kKinds) {
        return false;
    }
    // Names before any "%" line go to group 1.
    std::optional<int> group = 1;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line needs no trailing '\n'. When none is found, the rest of the text is the
        // line and the loop ends.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // The CR is removed before the cut, so a 31-character name followed by CR LF stays whole.
        line = CutAtNul(line).substr(0, kMaxLineLength);
        if (line.empty()) {
            continue;
        }
        if (line.front() == '%') {
            group = ParseGroup(line.substr(1));
            continue;
        }
        if (!group) {
            continue;
        }
        // ParseGroup has already range-checked the group, so this index is in bounds. Groups 63 to
        // 127 may be filled here even though builds neither reset nor normalise them.
        CNameTable& table = tables_[*group * kKinds + kind];
        if (!table.Append(line, 1)) {
            overflowed_ = true;
            continue;
        }
        // The base count becomes the full count after each appended name, so names the table
        // already held before loading also count as base names.
        table.SetLoaded(HeaderFor(kind));
    }
    return true;
}

void CNamePool::NormaliseWeights() {
    for (int group = 0; group < kBuildGroups; ++group) {
        for (int kind = 0; kind < kKinds; ++kind) {
            tables_[group * kKinds + kind].NormaliseWeights();
        }
    }
}

uint32_t CNamePool::TableImageSize(int group, int kind) const {
    // An invalid (group, kind) gives 0 rather than throwing, unlike Table.
    return ValidTable(group, kind) ? tables_[group * kKinds + kind].ImageSize() : 0;
}

void CNamePool::TableImage(int group, int kind, CMemStream& out) const {
    if (ValidTable(group, kind)) {
        tables_[group * kKinds + kind].WriteImage(out);
    }
}

std::vector<uint8_t> CNamePool::TableImageBytes(int group, int kind) const {
    CMemStream stream;
    stream.Reserve(TableImageSize(group, kind));
    // When the stream cannot be allocated, the caller gets an empty vector.
    if (!stream.Allocate()) {
        return {};
    }
    TableImage(group, kind, stream);
    return std::vector<uint8_t>(stream.Bytes().begin(), stream.Bytes().end());
}

}  // namespace kadrex
