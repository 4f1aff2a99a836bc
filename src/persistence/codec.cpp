#include "persistence/codec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include "persistence/endian.h"

namespace kadrex {
namespace {

constexpr uint8_t kSignature = 0xFB;
constexpr uint8_t kType3 = 0x10;  // 3-byte size fields
constexpr uint8_t kType4 = 0x90;  // 4-byte size fields

constexpr size_t kMaxMatch = 1028;
constexpr size_t kMaxRun = 112;

// The most output one stream byte can stand for: a 4-byte copy command of 1,028 bytes. A
// header that declares more than this allows cannot be satisfied by its stream.
constexpr uint64_t kMaxExpansion = 257;

// ---------------------------------------------------------------------------------------
// Unpacking

struct StreamHeader {
    uint32_t size = 0;  // declared unpacked size
    size_t length = 0;  // header bytes before the command stream
};

// Reads the header the way the unpacker does: bit 7 of the type widens the size fields to 4
// bytes, bit 0 puts an extra field before the size, which is skipped.
bool ReadStreamHeader(std::span<const uint8_t> block, StreamHeader& header) {
    if (block.size() < 2) {
        return false;
    }
    const uint8_t type = block[0];
    const size_t width = (type & 0x80) ? 4 : 3;
    const size_t skip = (type & 0x01) ? width : 0;
    header.length = 2 + skip + width;
    if (block.size() < header.length) {
        return false;
    }
    const uint8_t* field = block.data() + 2 + skip;
    header.size = width == 4 ? LoadBE32(field) : LoadBE24(field);
    return true;
}

bool SizeFitsStream(uint32_t size, size_t streamBytes) {
    return static_cast<uint64_t>(size) <= kMaxExpansion * static_cast<uint64_t>(streamBytes);
}

// Runs a command stream from `ip` into [obeg, oend), starting at `op`. Returns true when the
// stream ended properly: with an end command, or, for kStopAtInputEnd, when the input ran out
// between two commands. Returns false for a stream that runs out of input inside a command,
// writes past `oend` or copies from before `obeg`. `ip` and `op` tell where it stopped.
//
// Literal runs are copied whole; copies go eight or sixteen bytes at a time where the source
// lies that far back and there is room, and byte by byte otherwise so that short distances
// replicate.
template <bool kStopAtInputEnd>
bool DecodeStream(const uint8_t*& ipRef, const uint8_t* const iend, uint8_t* const obeg,
                  uint8_t*& opRef, uint8_t* const oend) {
    const uint8_t* ip = ipRef;
    uint8_t* op = opRef;
    bool ok = false;
    for (;;) {
        if (ip == iend) {
            ok = kStopAtInputEnd;
            break;
        }
        const unsigned b0 = ip[0];
        if (b0 < 0xE0) {
            size_t lit;
            size_t len;
            size_t dist;
            if (b0 < 0x80) {
                if (iend - ip < 2) {
                    break;
                }
                const unsigned b1 = ip[1];
                lit = b0 & 0x03;
                len = ((b0 >> 2) & 0x07) + 3;
                dist = ((b0 & 0x60) << 3) + b1 + 1;
                ip += 2;
            } else if (b0 < 0xC0) {
                if (iend - ip < 3) {
                    break;
                }
                const unsigned b1 = ip[1];
                const unsigned b2 = ip[2];
                lit = b1 >> 6;
                len = (b0 & 0x3F) + 4;
                dist = ((b1 & 0x3F) << 8) + b2 + 1;
                ip += 3;
            } else {
                if (iend - ip < 4) {
                    break;
                }
                const unsigned b1 = ip[1];
                const unsigned b2 = ip[2];
                const unsigned b3 = ip[3];
                lit = b0 & 0x03;
                len = ((b0 & 0x0C) << 6) + b3 + 5;
                dist = ((b0 & 0x10) << 12) + (b1 << 8) + b2 + 1;
                ip += 4;
            }
            const size_t inLeft = static_cast<size_t>(iend - ip);
            const size_t outLeft = static_cast<size_t>(oend - op);
            if (inLeft < lit || outLeft < lit + len) {
                break;
            }
            if (inLeft >= 4 && outLeft >= 4) {
                // The bytes beyond `lit` are overwritten by the copy right after.
                std::memcpy(op, ip, 4);
            } else {
                for (size_t i = 0; i < lit; ++i) {
                    op[i] = ip[i];
                }
            }
            op += lit;
            ip += lit;
            if (dist > static_cast<size_t>(op - obeg)) {
                break;
            }
            const uint8_t* src = op - dist;
            if (dist >= 16 && outLeft - lit >= len + 16) {
                for (size_t i = 0; i < len; i += 16) {
                    std::memcpy(op + i, src + i, 16);
                }
            } else if (dist >= 8 && outLeft - lit >= len + 8) {
                for (size_t i = 0; i < len; i += 8) {
                    std::memcpy(op + i, src + i, 8);
                }
            } else if (dist == 1) {
                std::memset(op, *src, len);
            } else {
                for (size_t i = 0; i < len; ++i) {
                    op[i] = src[i];
                }
            }
            op += len;
        } else {
            const bool last = b0 >= 0xFC;
            const size_t lit = last ? (b0 & 0x03) : ((b0 & 0x1F) + 1) * 4;
            ++ip;
            if (static_cast<size_t>(iend - ip) < lit || static_cast<size_t>(oend - op) < lit) {
                break;
            }
            if (lit > 0) {
                std::memcpy(op, ip, lit);
            }
            op += lit;
            ip += lit;
            if (last) {
                ok = true;
                break;
            }
        }
    }
    ipRef = ip;
    opRef = op;
    return ok;
}

// ---------------------------------------------------------------------------------------
// Packing: the command writer both packers share

template <bool kWrite>
class CCommandWriter {
public:
    explicit CCommandWriter(uint8_t* out) : out_(out) {}

    size_t Size() const { return size_; }

    void Put(uint8_t byte) {
        if constexpr (kWrite) {
            out_[size_] = byte;
        }
        ++size_;
    }

    void Copy(const uint8_t* bytes, size_t count) {
        if constexpr (kWrite) {
            if (count > 0) {
                std::memcpy(out_ + size_, bytes, count);
            }
        }
        size_ += count;
    }

    // Writes pending literals as runs of at most 112 bytes (a multiple of four each) while
    // more than three are pending; advances `lit` and returns the 0-3 left over.
    size_t FlushRuns(const uint8_t*& lit, size_t count) {
        while (count > 3) {
            const size_t run = std::min(count & ~size_t{3}, kMaxRun);
            Put(static_cast<uint8_t>(0xE0 + (run / 4 - 1)));
            Copy(lit, run);
            lit += run;
            count -= run;
        }
        return count;
    }

    // Writes a copy command of `cost` bytes (2, 3 or 4) for `len` bytes at offset `off`
    // (distance - 1), carrying the `l` (0-3) literals at `lit`.
    void Match(int cost, size_t len, size_t off, const uint8_t* lit, size_t l) {
        if (cost == 2) {
            Put(static_cast<uint8_t>(((off >> 8) << 5) | ((len - 3) << 2) | l));
            Put(static_cast<uint8_t>(off & 0xFF));
        } else if (cost == 3) {
            Put(static_cast<uint8_t>(0x80 + (len - 4)));
            Put(static_cast<uint8_t>((l << 6) | (off >> 8)));
            Put(static_cast<uint8_t>(off & 0xFF));
        } else {
            Put(static_cast<uint8_t>(0xC0 | ((off >> 16) << 4) | (((len - 5) >> 8) << 2) | l));
            Put(static_cast<uint8_t>((off >> 8) & 0xFF));
            Put(static_cast<uint8_t>(off & 0xFF));
            Put(static_cast<uint8_t>((len - 5) & 0xFF));
        }
        Copy(lit, l);
    }

    // Writes the remaining literals and the end command.
    void End(const uint8_t* lit, size_t count) {
        count = FlushRuns(lit, count);
        Put(static_cast<uint8_t>(0xFC + count));
        Copy(lit, count);
    }

private:
    uint8_t* out_;
    size_t size_ = 0;
};

// Length of the common prefix of a and b, at most `limit`.
inline size_t CommonLength(const uint8_t* a, const uint8_t* b, size_t limit) {
    size_t i = 0;
    while (i + 8 <= limit) {
        uint64_t x;
        uint64_t y;
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y) {
            return i + static_cast<size_t>(__builtin_ctzll(x ^ y) >> 3);
        }
        i += 8;
    }
    while (i < limit && a[i] == b[i]) {
        ++i;
    }
    return i;
}

// ---------------------------------------------------------------------------------------
// Chunk packer

constexpr int32_t kChunkWindow = 16384;
constexpr int32_t kChunkMask = kChunkWindow - 1;

inline int ChunkCost(size_t len, size_t off) {
    if (off < 1024 && len <= 10) {
        return 2;
    }
    if (off < 16384 && len <= 67) {
        return 3;
    }
    return 4;
}

// The match tables of the chunk packer. The match at a position depends only on the earlier
// positions inside the window that share its first three bytes (any other one matches fewer
// than three bytes, which never beats no match), walked nearest first. So each position is
// chained to the previous one in the bucket of a hash of its first three bytes, and also to
// the previous one in the bucket of its first four: once a match of three bytes is had, only
// candidates sharing four can do better, and those are walked on the second chain. A hash
// decides only how many strangers a walk passes over, never the choice. The `prev` tables
// are rings over one window, which is all a walk may reach.
class CChunkChains {
public:
    // False when the tables cannot be had.
    bool Init(size_t n) {
        bits_ = kMinBits;
        while (bits_ < kMaxBits && (size_t{1} << bits_) < n) {
            ++bits_;
        }
        const size_t size = size_t{1} << bits_;
        head3_.reset(new (std::nothrow) int32_t[size]);
        head4_.reset(new (std::nothrow) int32_t[size]);
        if (!head3_ || !head4_) {
            return false;
        }
        std::fill_n(head3_.get(), size, -1);
        std::fill_n(head4_.get(), size, -1);
        return true;
    }

    // The bucket of the first three bytes of `first4`, the first four bytes of a position
    // as Load32 reads them.
    uint32_t Hash3(uint32_t first4) const {
        if constexpr (std::endian::native == std::endian::big) {
            first4 >>= 8;
        }
        return ((first4 & 0x00FFFFFFu) * 0x9E3779B1u) >> (32 - bits_);
    }

    uint32_t Hash4(uint32_t first4) const { return (first4 * 0x9E3779B1u) >> (32 - bits_); }

    int32_t Head3(uint32_t h) const { return head3_[h]; }
    int32_t Prev3(int32_t q) const { return prev3_[q & kChunkMask]; }
    int32_t Prev4(int32_t q) const { return prev4_[q & kChunkMask]; }

    void Insert(uint32_t first4, int32_t q) {
        const uint32_t h3 = Hash3(first4);
        const uint32_t h4 = Hash4(first4);
        prev3_[q & kChunkMask] = head3_[h3];
        head3_[h3] = q;
        prev4_[q & kChunkMask] = head4_[h4];
        head4_[h4] = q;
    }

private:
    static constexpr int kMinBits = 10;
    static constexpr int kMaxBits = 16;
    int bits_ = kMinBits;
    std::unique_ptr<int32_t[]> head3_;
    std::unique_ptr<int32_t[]> head4_;
    int32_t prev3_[kChunkWindow];
    int32_t prev4_[kChunkWindow];
};

inline uint32_t Load32(const uint8_t* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

inline uint64_t Load64(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

// The first three bytes of a Load32 value.
constexpr uint32_t kFirstThree =
    std::endian::native == std::endian::little ? 0x00FFFFFFu : 0xFFFFFF00u;

// The start of the stretch ending at `from` + d that repeats with period d, not below `lowest`:
// the smallest a >= lowest with s[y] == s[y + d] for every y in [a, from).
inline size_t PeriodStart(const uint8_t* s, size_t from, size_t d, size_t lowest) {
    size_t a = from;
    while (a >= lowest + 8 && Load64(s + a - 8) == Load64(s + a - 8 + d)) {
        a -= 8;
    }
    while (a > lowest && s[a - 1] == s[a - 1 + d]) {
        --a;
    }
    return a;
}

// Greedy, one pass: at each position the candidates inside the window that share its first
// three bytes are weighed by bytes saved (length - command cost), the nearest winning ties.
//
// Two shortcuts skip candidates that provably cannot replace the best, so the choice is the
// same as weighing every one:
//   - a candidate can only replace the best when it matches the position one byte beyond the
//     best length, so the four bytes ending there are tested before a full comparison;
//   - when the best match overlaps the position (distance d <= length L) and ended on a
//     mismatch, the bytes from some a up to p + L repeat with period d, and no candidate in
//     [a, p) matches more than L bytes: if one at distance e matched L + 1, the stretch from it
//     to p + L would have periods d and e, hence (being at least d + e long) their greatest
//     common divisor, and the byte at p + L would repeat the one d before it after all.
//
// Runs and flat colours put long stretches of one period d (1 to 3) into a walk: the
// candidates cand, cand - d, cand - 2d, ... down to where the stretch begins all share the
// position's first bytes, and each matches it exactly as far as the shorter of the two
// stretches lasts (with f the stretch's remainder from cand and R the position's own
// remainder, candidate j has f + jd; only where the two end together can more bytes match).
// So of the candidates outlasting the position's stretch, all match R bytes and the nearest
// is the one to weigh; the one ending together with it is weighed; those ending sooner match
// more the farther they lie, each step d bytes longer and at most one byte dearer, so the
// farthest of them weighs most. A tie needs a step of one byte that costs one byte less, and
// the cost falls at most once in two steps (4 to 3 at length 67, 3 to 2 only at length 10 or
// below), so ties reach at most one step nearer. Those at most four are weighed in walk order
// and the rest of the stretch is passed over.
template <bool kWrite>
size_t PackChunkBody(const uint8_t* s, size_t n, uint8_t* out, CChunkChains& chains) {
    CCommandWriter<kWrite> w(out);
    const uint8_t* lit = s;  // first pending literal
    size_t p = 0;
    // Positions with fewer than eight bytes to the end are never searched, and only searched
    // positions look at earlier ones, so those last positions need not be entered either.
    const size_t searchEnd = n >= 8 ? n - 8 : 0;
    while (p + 8 <= n) {
        const size_t r = n - 4 - p;
        const uint32_t first4 = Load32(s + p);
        const size_t limit = std::min(r, kMaxMatch);
        size_t bestLen = 2;
        int bestCost = 2;
        size_t bestOff = 0;
        const int32_t lowest =
            static_cast<int32_t>(std::max<int64_t>(0, static_cast<int64_t>(p) - kChunkWindow + 1));
        const uint8_t* const here = s + p;
        size_t probeAt = 0;
        uint32_t probeMask = kFirstThree;
        uint32_t probe = Load32(here) & probeMask;
        int32_t skipFrom =
            std::numeric_limits<int32_t>::max();  // candidates at or above cannot beat the best
        bool stop = false;
        // Weighs one candidate; returns the length it matches, or 0 when it was passed over.
        auto weigh = [&](int32_t cand) -> size_t {
            if (cand >= skipFrom) {
                return 0;
            }
            const uint8_t* const there = s + cand;
            if ((Load32(there + probeAt) & probeMask) != probe) {
                return 0;
            }
            const size_t len = CommonLength(here, there, limit);
            if (len <= bestLen) {
                return len;
            }
            const size_t off = p - static_cast<size_t>(cand) - 1;
            const int cost = ChunkCost(len, off);
            if (static_cast<ptrdiff_t>(len) - cost <= static_cast<ptrdiff_t>(bestLen) - bestCost) {
                return len;
            }
            bestLen = len;
            bestCost = cost;
            bestOff = off;
            if (len == limit) {  // nothing after this can be longer
                stop = true;
                return len;
            }
            probeAt = bestLen - 3;
            probeMask = 0xFFFFFFFFu;
            probe = Load32(here + probeAt);
            if (off + 1 <= len) {
                const size_t a = PeriodStart(s, static_cast<size_t>(cand), off + 1,
                                             static_cast<size_t>(lowest));
                skipFrom = std::min(skipFrom, static_cast<int32_t>(a));
            }
            return len;
        };
        size_t ownRun[4] = {};  // per period d, how far the position repeats with it (0: not yet)
        bool onFour = false;    // walking the chain of the first four bytes
        int32_t cand = chains.Head3(chains.Hash3(first4));
        while (cand >= lowest) {
            int32_t next = onFour ? chains.Prev4(cand) : chains.Prev3(cand);
            const int32_t d = cand - next;
            const uint32_t keyMask = onFour ? 0xFFFFFFFFu : kFirstThree;
            if (d <= 3 && next >= lowest &&
                ((Load32(s + cand) ^ first4) & keyMask) == 0 &&
                ((Load32(s + next) ^ first4) & keyMask) == 0) {
                // A stretch of period d: the candidates cand, cand - d, ... down to where the
                // period begins are judged together (see above).
                const size_t k = onFour ? 4 : 3;
                const size_t dd = static_cast<size_t>(d);
                const size_t start =
                    PeriodStart(s, static_cast<size_t>(cand), dd, static_cast<size_t>(lowest));
                const size_t last = (static_cast<size_t>(cand) - start) / dd;
                if (ownRun[d] == 0) {
                    ownRun[d] = dd + CommonLength(here + dd, here, limit - dd);
                }
                const size_t own = ownRun[d];
                // The stretch's own remainder from cand, told apart only up to own + 1.
                const size_t first =
                    own < k ? k : k + CommonLength(s + cand + k, s + cand + k - dd, own + 1 - k);
                size_t picks[4];
                size_t count = 0;
                if (first > own) {
                    picks[count++] = 0;
                } else {
                    const size_t t = own - first;
                    const size_t q = t / dd;
                    const bool even = t % dd == 0;
                    // Candidates ending their stretch before the position's: the farthest
                    // existing one and the one above it.
                    if (!even || q > 0) {
                        const size_t peak = std::min(even ? q - 1 : q, last);
                        if (peak > 0) {
                            picks[count++] = peak - 1;
                        }
                        picks[count++] = peak;
                    }
                    if (even && q <= last) {
                        picks[count++] = q;  // ends where the position's stretch ends
                    }
                    if (q + 1 <= last) {
                        picks[count++] = q + 1;  // the nearest outlasting the position's
                    }
                }
                for (size_t i = 0; i < count && !stop; ++i) {
                    weigh(cand - static_cast<int32_t>(picks[i] * dd));
                }
                if (stop) {
                    break;
                }
                const int32_t bottom = cand - static_cast<int32_t>(last * dd);
                cand = onFour ? chains.Prev4(bottom) : chains.Prev3(bottom);
                continue;
            }
            const size_t len = weigh(cand);
            if (stop) {
                break;
            }
            if (len >= 4 && !onFour) {
                // A candidate sharing four bytes is always taken or beaten, so from here on
                // only such candidates can do better, and all of them lie on its chain of four.
                onFour = true;
                next = chains.Prev4(cand);
            }
            cand = next;
        }
        if (static_cast<size_t>(bestCost) < bestLen) {
            const size_t l = w.FlushRuns(lit, static_cast<size_t>(here - lit));
            w.Match(bestCost, bestLen, bestOff, lit, l);
            const size_t end = std::min(p + bestLen, searchEnd);
            for (size_t q = p; q < end; ++q) {
                chains.Insert(Load32(s + q), static_cast<int32_t>(q));
            }
            p += bestLen;
            lit = s + p;
            continue;
        }
        chains.Insert(first4, static_cast<int32_t>(p));
        ++p;
    }
    w.End(lit, static_cast<size_t>(s + n - lit));
    return w.Size();
}

size_t WriteHeader(uint8_t* out, uint32_t n, bool wide) {
    out[0] = wide ? kType4 : kType3;
    out[1] = kSignature;
    if (wide) {
        StoreBE32(out + 2, n);
        return 6;
    }
    StoreBE24(out + 2, n);
    return 5;
}

// Room that is always enough for a packed block of n bytes: every literal run carries at
// least four literals for its command byte, and every copy costs less than it covers.
size_t PackBound(size_t n) {
    return 6 + n + n / 4 + 2;
}

// ---------------------------------------------------------------------------------------
// Archive packer

constexpr int32_t kArchiveWindow = 131072;
constexpr int32_t kArchiveMask = kArchiveWindow - 1;
constexpr int kArchiveTries = 50;

struct ArchiveTables {
    int32_t head[65536];
    int32_t chain[kArchiveWindow];
};

// `s` holds n source bytes followed by kMaxMatch zero bytes, so comparisons may run past the
// end; a match that does is not used.
size_t PackArchiveBody(const uint8_t* s, size_t n, uint8_t* out, ArchiveTables& t) {
    std::fill(std::begin(t.head), std::end(t.head), -1);
    CCommandWriter<true> w(out);
    const uint8_t* lit = s;
    size_t p = 0;
    while (p < n) {
        const uint32_t key = (static_cast<uint32_t>(s[p]) << 8) | s[p + 1];
        const int32_t previous = t.head[key];
        t.chain[p & kArchiveMask] = previous;
        t.head[key] = static_cast<int32_t>(p);

        size_t bestLen = 0;
        size_t bestDist = 0;
        int32_t cand = previous;
        const uint8_t* const here = s + p;
        for (int tries = 0;
             tries < kArchiveTries && cand != -1 && static_cast<int64_t>(p) - cand < kArchiveWindow;
             ++tries, cand = t.chain[cand & kArchiveMask]) {
            const uint8_t* const there = s + cand;
            if (there[bestLen] != here[bestLen]) {
                continue;
            }
            const size_t len = 2 + CommonLength(here + 2, there + 2, kMaxMatch - 2);
            if (len > bestLen) {
                bestLen = len;
                bestDist = p - static_cast<size_t>(cand);
                if (len == kMaxMatch) {
                    break;
                }
            }
        }
        const bool usable =
            bestLen <= n - p && (bestLen >= 5 || (bestLen == 4 && bestDist <= 16384) ||
                                 (bestLen == 3 && bestDist <= 1024));
        if (!usable) {
            ++p;
            continue;
        }
        int cost = 4;
        if (bestLen <= 10 && bestDist <= 1024) {
            cost = 2;
        } else if (bestLen <= 67 && bestDist <= 16384) {
            cost = 3;
        }
        const size_t l = w.FlushRuns(lit, static_cast<size_t>(here - lit));
        w.Match(cost, bestLen, bestDist - 1, lit, l);
        for (size_t q = p + 1; q < p + bestLen; ++q) {
            const uint32_t kq = (static_cast<uint32_t>(s[q]) << 8) | s[q + 1];
            t.chain[q & kArchiveMask] = t.head[kq];
            t.head[kq] = static_cast<int32_t>(q);
        }
        p += bestLen;
        lit = s + p;
    }
    w.End(lit, static_cast<size_t>(s + n - lit));
    return w.Size();
}

}  // namespace

uint32_t PackedSize(std::span<const uint8_t> block) {
    if (block.size() < 2 || block[1] != kSignature) {
        return 0;
    }
    switch (block[0] & 0xFE) {
        case 0x10:
        case 0x18:
        case 0x1A:
        case 0x1E:
        case 0x30:
        case 0x32:
        case 0x34:
        case 0x46:
            return block.size() >= 5 ? LoadBE24(block.data() + 2) : 0;
        case 0x90:
        case 0x98:
        case 0x9A:
        case 0x9E:
        case 0xB0:
        case 0xB2:
        case 0xB4:
        case 0xC6:
            return block.size() >= 6 ? LoadBE32(block.data() + 2) : 0;
        default:
            return 0;
    }
}

uint32_t UnpackChecked(std::span<const uint8_t> block, std::vector<uint8_t>& out) {
    if (block.size() < 2 || block[1] != kSignature) {
        return 0;
    }
    const uint8_t method = block[0] & 0xFE;
    if (method != kType3 && method != kType4) {
        return 0;
    }
    return Unpack(block, out);
}

uint32_t Unpack(std::span<const uint8_t> block, std::vector<uint8_t>& out, size_t* consumed) {
    if (consumed) {
        *consumed = 0;
    }
    StreamHeader header;
    if (!ReadStreamHeader(block, header) ||
        !SizeFitsStream(header.size, block.size() - header.length)) {
        out.clear();
        return 0;
    }
    out.resize(header.size);
    const uint8_t* ip = block.data() + header.length;
    uint8_t* op = out.data();
    const bool ended = DecodeStream<false>(ip, block.data() + block.size(), out.data(), op,
                                           out.data() + out.size());
    if (!ended || op != out.data() + out.size()) {
        out.clear();
        return 0;
    }
    if (consumed) {
        *consumed = static_cast<size_t>(ip - block.data());
    }
    return header.size;
}

size_t Pack(std::span<const uint8_t> source, std::vector<uint8_t>* out) {
    const size_t n = source.size();
    if (n > 0x7FFFFFFF) {
        return 0;
    }
    std::unique_ptr<CChunkChains> buckets(new (std::nothrow) CChunkChains);
    if (!buckets || !buckets->Init(n)) {
        return 0;
    }
    const bool wide = n > 0xFFFFFF;
    const size_t headerLength = wide ? 6 : 5;
    if (!out) {
        return headerLength + PackChunkBody<false>(source.data(), n, nullptr, *buckets);
    }
    out->resize(PackBound(n));
    WriteHeader(out->data(), static_cast<uint32_t>(n), wide);
    const size_t length =
        headerLength + PackChunkBody<true>(source.data(), n, out->data() + headerLength, *buckets);
    out->resize(length);
    return length;
}

bool IsPacked(std::span<const uint8_t> block) {
    return block.size() >= 2 && block[0] == kType3 && block[1] == kSignature;
}

uint32_t PackedSize10(std::span<const uint8_t> block) {
    return IsPacked(block) && block.size() >= 5 ? LoadBE24(block.data() + 2) : 0;
}

bool UnpackInPlace(std::vector<uint8_t>& buffer) {
    const uint32_t size = PackedSize10(buffer);
    if (size == 0 || !SizeFitsStream(size, buffer.size() - 5)) {
        return false;
    }
    std::vector<uint8_t> unpacked(size);
    const uint8_t* ip = buffer.data() + 5;
    uint8_t* op = unpacked.data();
    const bool ended = DecodeStream<true>(ip, buffer.data() + buffer.size(), unpacked.data(), op,
                                          unpacked.data() + unpacked.size());
    if (!ended || op != unpacked.data() + unpacked.size()) {
        return false;
    }
    buffer.swap(unpacked);
    return true;
}

bool PackInPlace(std::vector<uint8_t>& buffer) {
    const size_t n = buffer.size();
    if (n == 0 || n > 0xFFFFFF || IsPacked(buffer)) {
        return false;
    }
    // The tables (768 KB) are kept for the thread's next archive: taking fresh ones for every
    // call costs more than packing a small one. PackArchiveBody starts them afresh each time.
    thread_local std::unique_ptr<ArchiveTables> kept;
    std::unique_ptr<ArchiveTables> tables = std::move(kept);
    if (!tables) {
        tables.reset(new (std::nothrow) ArchiveTables);
        if (!tables) {
            return false;
        }
    }
    std::vector<uint8_t> scratch(n + kMaxMatch, 0);
    std::memcpy(scratch.data(), buffer.data(), n);
    std::vector<uint8_t> packed(PackBound(n));
    const size_t header = WriteHeader(packed.data(), static_cast<uint32_t>(n), false);
    packed.resize(header + PackArchiveBody(scratch.data(), n, packed.data() + header, *tables));
    kept = std::move(tables);
    buffer.swap(packed);
    return true;
}

}  // namespace kadrex
