/*
 * Opens a BIGF archive, checks its header and every index record against the file's length, then
 * serves members by index or by name, ignoring letter case. Open reads the 16-byte header. When
 * the file starts with a packed block, Open unpacks its first 32 MiB at most into a temporary file
 * and indexes that copy, so every offset and FileLength refer to the unpacked bytes. ReadIndex
 * fills entries_ in file order, then looks at each member's first bytes for a packed size. The
 * index reader is then closed, and file_ is reopened in the requested mode for ReadEntry, which
 * seeks by offset on each call.
 */
#include "assets/vantorbig.h"

#include <algorithm>
#include <memory>
#include <system_error>

#include "base/cp1252.h"
#include "base/strings.h"
#include "persistence/codec.h"
#include "persistence/endian.h"

namespace kadrex {

namespace fs = std::filesystem;

namespace {

// Magic, archive size, member count and header size, four bytes each; ReadIndex starts reading
// right behind them.
constexpr size_t kHeaderBytes = 16;
constexpr size_t kIndexRecordBytes = 8;  // offset and length, before the name
constexpr uint8_t kMagic[4] = {'B', 'I', 'G', 'F'};
// A packed archive unpacks to less than 16 MiB, and every command of the packed stream
// yields at least four bytes for each five it takes, so the stream ends within its first
// 21 MiB; nothing behind that is ever read. Reading no more keeps a large file that merely
// begins like a packed block from being loaded whole.
constexpr size_t kMaxPackedArchiveRead = size_t{32} << 20;

constexpr int kMsgNoName = 867;
constexpr int kMsgCannotRead = 869;
constexpr int kMsgInvalid = 871;
constexpr int kMsgMemberMissing = 874;
constexpr int kMsgNotOpen = 877;

// Deleter for FilePtr, so every early return in Open closes the reader; unique_ptr never calls it
// with a null pointer.
struct SFileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, SFileCloser>;

// Reads exactly two bytes, so callers make sure two are there: Open has 16 header bytes, the index
// pass 8, and ReadEntry tests size >= 2.
bool IsPackedStart(const uint8_t* p) {
    return p[0] == 0x10 && p[1] == 0xFB;
}

// A zero count succeeds without calling fread; a short read counts as failure.
bool ReadExactly(std::FILE* f, uint8_t* out, size_t n) {
    return n == 0 || std::fread(out, 1, n, f) == n;
}

bool SeekTo(std::FILE* f, uint64_t position) {
    return std::fseek(f, static_cast<long>(position), SEEK_SET) == 0;
}

// Length of an open file; leaves the position at the start. Negative on failure.
int64_t LengthOf(std::FILE* f) {
    if (std::fseek(f, 0, SEEK_END) != 0) {
        return -1;
    }
    const long length = std::ftell(f);
    // Back to byte 0 so that Open's header read begins at the magic; a failed ftell gives -1,
    // which fails Open's 16-byte length check.
    std::rewind(f);
    return length;
}

// Lower case of one Windows-1252 byte: ASCII and the Latin letters of the code page.
uint8_t FoldCase(uint8_t c) {
    // Adds 0x20 across A-Z and across 0xC0-0xDE except 0xD7; for example 'A' 0x41 becomes 0x61,
    // while 0xDF lies outside the range and is kept.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return static_cast<uint8_t>(c + 0x20);
    }
    switch (c) {
        case 0x8A:  // S caron
        case 0x8C:  // OE
        case 0x8E:  // Z caron
            // These three capitals sit 0x10 below their lower-case forms, so 0x8A becomes 0x9A.
            return static_cast<uint8_t>(c + 0x10);
        case 0x9F:  // Y diaeresis
            return 0xFF;
        default:
            return c;
    }
}

// Lengths are compared first, since folding never changes the byte count; after that each byte
// pair is compared after FoldCase, so "BADGES.BIG" equals "badges.big".
bool EqualNames(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldCase(static_cast<uint8_t>(x)) == FoldCase(static_cast<uint8_t>(y));
           });
}

// A static object, so the reference that GetEntry returns for an out-of-range index never dangles.
const SBigEntry kEmptyEntry{};

}  // namespace

CVantorBig::~CVantorBig() {
    Close();
}

// Leaves lastMessage_ alone, so a failure noted during Open survives the Close that Open calls on
// its way out; shrink_to_fit releases the index memory of a large archive.
void CVantorBig::Close() {
    if (file_ != nullptr) {
        std::fclose(file_);
        file_ = nullptr;
    }
    temp_.Remove();
    readOnly_ = true;
    entries_.clear();
    entries_.shrink_to_fit();
    pathRead_.clear();
    sourcePath_.clear();
    fileLength_ = 0;
}

void CVantorBig::Report(int number) {
    Remember(FormatStr(number));
}

void CVantorBig::Report(int number, std::string_view argument) {
    Remember(FormatStr(number, argument));
}

void CVantorBig::Remember(std::string text) {
    if (text.size() > kMaxMessageLength) {
        // Cut at the start of a UTF-8 character.
        size_t cut = kMaxMessageLength;
        // Steps back over UTF-8 continuation bytes (10xxxxxx) until text[cut] starts a character,
        // then cuts there; with a limit of 2048 and a three-byte character at 2046-2048, cut ends
        // at 2046.
        while (cut > 0 && (static_cast<uint8_t>(text[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        text.resize(cut);
    }
    lastMessage_ = std::move(text);
}

bool CVantorBig::Open(const fs::path& path, bool readOnly) {
    // Cleared before Close, which does not touch the message, so an Open that succeeds leaves it
    // empty.
    lastMessage_.clear();
    Close();
    if (path.empty()) {
        Report(kMsgNoName);
        return false;
    }
    FilePtr in(std::fopen(path.c_str(), "rb"));
    if (!in) {
        Report(kMsgCannotRead, path.string());
        return false;
    }
    int64_t length = LengthOf(in.get());
    uint8_t header[kHeaderBytes];
    if (length < static_cast<int64_t>(kHeaderBytes) ||
        !ReadExactly(in.get(), header, kHeaderBytes)) {
        Report(kMsgInvalid, path.string());
        return false;
    }

    // A packed whole file: only min(length, 32 MiB) bytes are read, and the unpacked result must
    // still hold a full header.
    if (IsPackedStart(header)) {
        std::vector<uint8_t> image(
            static_cast<size_t>(std::min<int64_t>(length, kMaxPackedArchiveRead)));
        std::rewind(in.get());
        const bool read = ReadExactly(in.get(), image.data(), image.size());
        in.reset();
        // Failures of the unpacked copy are not reported: the archive simply stays closed.
        if (!read || !UnpackInPlace(image) || image.size() < kHeaderBytes) {
            return false;
        }
        // The copy goes beside the archive, or to the system's temporary folder when the
        // archive's folder takes no new file.
        const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
        if (!temp_.Create(folder, "tmp") && !temp_.Create({}, "tmp")) {
            return false;
        }
        // The "w+b" stream writes the unpacked bytes and then, after the flush and rewind, reads
        // the header back from the copy, which stands in for the archive from here on.
        in.reset(std::fopen(temp_.Path().c_str(), "w+b"));
        if (!in || std::fwrite(image.data(), 1, image.size(), in.get()) != image.size() ||
            std::fflush(in.get()) != 0) {
            // The stream is closed before Close, so temp_ is no longer held open when it is
            // removed.
            in.reset();
            Close();
            return false;
        }
        std::rewind(in.get());
        length = static_cast<int64_t>(image.size());
        if (!ReadExactly(in.get(), header, kHeaderBytes)) {
            in.reset();
            Close();
            return false;
        }
        pathRead_ = temp_.Path();
        // Set only for a packed archive, which is how SourcePath tells the two cases apart.
        sourcePath_ = path;
    } else {
        pathRead_ = path;
    }

    const uint64_t fileLength = static_cast<uint64_t>(length);
    const EOpenResult indexed = [&] {
        if (!std::equal(std::begin(kMagic), std::end(kMagic), header)) {
            return EOpenResult::kInvalid;
        }
        const uint32_t sizeLittle = LoadLE32(header + 4);
        // A 1000-byte file with size bytes E8 03 00 00 matches the file length as little-endian;
        // with 00 00 03 E8 it does not match and is read big-endian, also as 1000.
        const uint64_t totalSize = sizeLittle == fileLength ? sizeLittle : LoadBE32(header + 4);
        const uint64_t headerSize = LoadBE32(header + 12);
        if (totalSize > fileLength || headerSize > fileLength) {
            return EOpenResult::kInvalid;
        }
        // The count is signed, so a field of 0x80000000 or more is negative and reads no entries.
        return ReadIndex(in.get(), fileLength, static_cast<int32_t>(LoadBE32(header + 8)));
    }();
    if (indexed != EOpenResult::kOk) {
        // kSilentFailure, which an overlong name causes, closes the archive without a message.
        if (indexed == EOpenResult::kInvalid) {
            Report(kMsgInvalid, pathRead_.string());
        }
        in.reset();
        Close();
        return false;
    }
    in.reset();

    file_ = std::fopen(pathRead_.c_str(), readOnly ? "rb" : "r+b");
    readOnly_ = readOnly;
    // When update access is refused, reading only is tried and readOnly_ records it, so a
    // write-protected archive still opens.
    if (file_ == nullptr && !readOnly) {
        file_ = std::fopen(pathRead_.c_str(), "rb");
        readOnly_ = true;
    }
    if (file_ == nullptr) {
        Report(kMsgCannotRead, pathRead_.string());
        Close();
        return false;
    }
    // Set last, so it stays 0 on every failed path.
    fileLength_ = fileLength;
    return true;
}

CVantorBig::EOpenResult CVantorBig::ReadIndex(std::FILE* in, uint64_t length, int32_t count) {
    // The reader is positioned behind the 16 header bytes. A negative count reads no entries.
    uint64_t position = kHeaderBytes;
    // Skipped for a zero or negative count. The reservation is capped because each entry takes at
    // least 9 bytes: a 100-byte file that claims a million entries reserves (100 - 16) / 9 = 9.
    if (count > 0) {
        // Reserve no more than the file can hold: each entry takes at least nine bytes.
        entries_.reserve(
            std::min<uint64_t>(uint64_t(count), (length - kHeaderBytes) / (kIndexRecordBytes + 1)));
    }
    for (int32_t i = 0; i < count; ++i) {
        SBigEntry entry;
        // position moves in step with every byte read, so it is the start of this record.
        entry.indexPosition = static_cast<uint32_t>(position);
        uint8_t record[kIndexRecordBytes];
        if (!ReadExactly(in, record, sizeof record)) {
            return EOpenResult::kInvalid;
        }
        position += sizeof record;
        entry.offset = LoadBE32(record);
        entry.length = LoadBE32(record + 4);
        // The end is summed in 64 bits so that offset plus length cannot wrap; an offset of 0 and
        // a length of 2^31 or more are refused.
        if (entry.offset > length || uint64_t{entry.offset} + entry.length > length ||
            entry.offset < 1 || static_cast<int32_t>(entry.length) < 0) {
            return EOpenResult::kInvalid;
        }
        for (;;) {
            const int c = std::fgetc(in);
            if (c == EOF) {
                return EOpenResult::kInvalid;
            }
            ++position;
            if (c == 0) {
                break;
            }
            // A name that reaches 258 bytes without its NUL fails the open as kSilentFailure.
            if (entry.name.size() == kMaxNameLength) {
                return EOpenResult::kSilentFailure;
            }
            entry.name.push_back(static_cast<char>(c));
        }
        entries_.push_back(std::move(entry));
    }

    // A second pass, run after the whole index is read, because seeking to member data moves the
    // reader away from the index; members under 8 bytes keep unpackedLength 0.
    for (SBigEntry& entry : entries_) {
        if (entry.length < 8) {
            continue;
        }
        uint8_t start[8];
        if (!SeekTo(in, entry.offset) || !ReadExactly(in, start, sizeof start)) {
            return EOpenResult::kInvalid;
        }
        if (IsPackedStart(start)) {
            entry.unpackedLength = LoadBE24(start + 2);
        }
    }
    return EOpenResult::kOk;
}

// Only a closed archive is noted; an out-of-range index on an open archive returns false and
// leaves the message empty.
bool CVantorBig::IsValidIndex(int index) {
    lastMessage_.clear();
    if (!IsOpen()) {
        Report(kMsgNotOpen);
        return false;
    }
    return index >= 0 && index < GetCount();
}

const SBigEntry& CVantorBig::GetEntry(int index) const {
    if (index < 0 || index >= GetCount()) {
        return kEmptyEntry;
    }
    return entries_[static_cast<size_t>(index)];
}

int CVantorBig::FindIndex(std::string_view name) {
    lastMessage_.clear();
    if (!IsOpen()) {
        Report(kMsgNotOpen);
        return -1;
    }
    // The !name.empty() test stops the loop before its first pass, so an empty name gives -1 with
    // no message.
    for (size_t i = 0; i < entries_.size() && !name.empty(); ++i) {
        if (EqualNames(entries_[i].name, name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int CVantorBig::FindEntry(std::string_view name, std::string_view /*operation*/) {
    lastMessage_.clear();
    if (!IsOpen()) {
        Report(kMsgNotOpen);
        return -1;
    }
    if (name.empty()) {
        Report(kMsgNoName);
        return -1;
    }
    const int index = FindIndex(name);
    if (index < 0) {
        // Names are stored in Windows-1252 while messages are UTF-8, so the name is converted
        // before it goes into the message.
        Report(kMsgMemberMissing, Cp1252ToUtf8(name));
    }
    return index;
}

bool CVantorBig::ReadEntry(int index, std::vector<uint8_t>& data, bool unpack) {
    // Swapping with a temporary frees the storage of data, not just its contents, so data is empty
    // for every failure below.
    std::vector<uint8_t>().swap(data);
    if (!IsValidIndex(index)) {
        return false;
    }
    const SBigEntry& entry = entries_[static_cast<size_t>(index)];
    // The length was checked against the file at Open, so this allocation is bounded by it.
    std::vector<uint8_t> stored(entry.length);
    if (!SeekTo(file_, entry.offset) || !ReadExactly(file_, stored.data(), stored.size())) {
        return false;
    }
    if (unpack && stored.size() >= 2 && IsPackedStart(stored.data())) {
        // unpackedLength is 0 for members under 8 bytes or for a zero size field, so such a marked
        // member is refused rather than unpacked.
        if (entry.unpackedLength == 0 || !UnpackInPlace(stored) ||
            stored.size() != entry.unpackedLength) {
            return false;
        }
    }
    data = std::move(stored);
    return true;
}

bool CVantorBig::Export(std::string_view name, std::vector<uint8_t>& data, bool unpack) {
    // A failed lookup also empties data, so data is empty after any failure, as in ReadEntry.
    const int index = FindEntry(name, "export");
    if (index < 0) {
        std::vector<uint8_t>().swap(data);
        return false;
    }
    return ReadEntry(index, data, unpack);
}

}  // namespace kadrex
