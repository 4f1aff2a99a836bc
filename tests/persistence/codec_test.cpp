/*
 * Checks the packers and unpackers of one block format: a header of flag byte, 0xFB and a
 * big-endian size, then copy commands that each carry up to three literals, literal runs in fours,
 * and an end command holding the last zero to three literals. Pack, the chunk packer, and
 * PackInPlace, the archive packer, are compared byte for byte with plain reference packers built
 * on RefWriter over generated inputs, and each result is unpacked again with RoundTrip.
 * Hand-written blocks pin the smallest outputs, every header form read by the size probes, and the
 * damaged streams the unpackers refuse without leaving partial output.
 */
#include "persistence/codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace kadrex {
namespace {

using Bytes = std::vector<uint8_t>;

// Builds bytes from ints, each cut to its low 8 bits, so tables can mix characters and hex values.
Bytes B(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) {
        out.push_back(static_cast<uint8_t>(v));
    }
    return out;
}

Bytes FromText(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---------------------------------------------------------------------------------------
// Reference packers: the match-finding rules written out as plainly as possible, with none
// of the production code's shortcuts. The production packers must agree byte for byte.

struct RefWriter {
    // The stream built so far; every writer call appends to it.
    Bytes out;
    // Emits literals from `from` in runs whose length is a multiple of four, at most 112 each,
    // with command byte 0xE0 + run/4 - 1, and leaves fewer than four in `count` for the next
    // command to carry; e.g. 9 pending give one run of 8 (0xE1) and leave 1.
    void Runs(const Bytes& s, size_t& from, size_t& count) {
        while (count > 3) {
            size_t run = std::min<size_t>(count & ~size_t{3}, 112);
            out.push_back(static_cast<uint8_t>(0xE0 + run / 4 - 1));
            out.insert(out.end(), s.begin() + from, s.begin() + from + run);
            from += run;
            count -= run;
        }
    }
    // Writes one copy command, where off is the distance minus one and l counts the 0 to 3
    // literals written right after it. Cost 2 holds off below 1024 and len 3 to 10 in two bytes,
    // cost 3 holds len 4 to 67 with off below 16384 in three, and cost 4 splits len-5 over bits
    // 2-3 of the first byte and all of the last, which reaches len 1028.
    void Match(int cost, size_t len, size_t off, size_t l) {
        if (cost == 2) {
            out.push_back(static_cast<uint8_t>(((off >> 8) << 5) | ((len - 3) << 2) | l));
            out.push_back(static_cast<uint8_t>(off & 0xFF));
        } else if (cost == 3) {
            out.push_back(static_cast<uint8_t>(0x80 + (len - 4)));
            out.push_back(static_cast<uint8_t>((l << 6) | (off >> 8)));
            out.push_back(static_cast<uint8_t>(off & 0xFF));
        } else {
            out.push_back(
                static_cast<uint8_t>(0xC0 | ((off >> 16) << 4) | (((len - 5) >> 8) << 2) | l));
            out.push_back(static_cast<uint8_t>((off >> 8) & 0xFF));
            out.push_back(static_cast<uint8_t>(off & 0xFF));
            out.push_back(static_cast<uint8_t>((len - 5) & 0xFF));
        }
    }
    // Flag 0x10, then 0xFB and a three-byte big-endian size, or flag 0x90 with a four-byte size
    // when wide; 20 bytes give 10 FB 00 00 14.
    void Header(size_t n, bool wide) {
        out.push_back(wide ? 0x90 : 0x10);
        out.push_back(0xFB);
        if (wide) {
            out.push_back(static_cast<uint8_t>(n >> 24));
        }
        out.push_back(static_cast<uint8_t>(n >> 16));
        out.push_back(static_cast<uint8_t>(n >> 8));
        out.push_back(static_cast<uint8_t>(n));
    }
    // Flushes the remaining literals in fours, then writes 0xFC plus the 0 to 3 left, followed by
    // those bytes.
    void End(const Bytes& s, size_t from, size_t count) {
        Runs(s, from, count);
        out.push_back(static_cast<uint8_t>(0xFC + count));
        out.insert(out.end(), s.begin() + from, s.begin() + from + count);
    }
};

Bytes ReferenceChunkPack(const Bytes& s) {
    const int64_t n = static_cast<int64_t>(s.size());
    RefWriter w;
    // Wide only above 0xFFFFFF, so a source of exactly 0xFFFFFF bytes still gets the short header.
    w.Header(s.size(), s.size() > 0xFFFFFF);
    // head starts one chain per hash of three bytes; chain links positions modulo 16384, and since
    // candidates must lie within 16383 positions, a slot is only reused by a position that has
    // already left the window.
    std::vector<int32_t> head(7331, -1);
    std::vector<int32_t> chain(16384, -1);
    // Mixes the bytes at p, p+1 and p+2; it is only called for positions with at least two bytes
    // after them.
    auto hash = [&](int64_t p) {
        uint32_t h = ((uint32_t(s[p]) << 16) | (~uint32_t(s[p + 2]) & 0xFF)) ^
                     ((uint32_t(s[p + 1]) ^ 0xAA) << 8);
        return h % 7331;
    };
    auto enter = [&](int64_t q) {
        chain[q & 16383] = head[hash(q)];
        head[hash(q)] = static_cast<int32_t>(q);
    };
    int64_t p = 0;
    size_t litFrom = 0;
    // Matches start only where at least four bytes follow, and limit = n-4-p keeps every match
    // clear of the last four bytes, so End always writes those as literals.
    while (p <= n - 4) {
        const int64_t r = n - 4 - p;
        const int64_t limit = std::min<int64_t>(r, 1028);
        int64_t bestLen = 2;
        int64_t bestCost = 2;
        int64_t bestOff = 0;
        // Walks the chain newest first and stops at the first candidate more than 16383 positions
        // back.
        for (int64_t cand = head[hash(p)]; cand >= std::max<int64_t>(0, p - 16384 + 1);
             cand = chain[cand & 16383]) {
            // A candidate that differs at index bestLen cannot be longer than the current best, so
            // it is skipped before counting.
            if (s[cand + bestLen] != s[p + bestLen]) {
                continue;
            }
            int64_t len = 0;
            while (len < limit && s[p + len] == s[cand + len]) {
                ++len;
            }
            if (len > bestLen) {
                const int64_t off = p - cand - 1;
                // Cost is the command size in bytes; a candidate wins only if len minus cost beats
                // the best so far, so a longer match can lose to a shorter, cheaper one, and the
                // start values of length 2 and cost 2 mean a match must save at least one byte.
                const int64_t cost = (off < 1024 && len <= 10)    ? 2
                                     : (off < 16384 && len <= 67) ? 3
                                                                  : 4;
                if (len - cost > bestLen - bestCost) {
                    bestLen = len;
                    bestCost = cost;
                    bestOff = off;
                }
            }
            // 1028 is the longest length a four-byte command holds, so no later candidate can do
            // better.
            if (len == 1028) {
                break;
            }
        }
        // r >= 4 needs eight bytes from p to the end: with eight z's position 1 has r = 3 and
        // stays literal, with nine it has r = 4 and takes a copy of four.
        if (bestCost < bestLen && r >= 4) {
            // Literals since the last match go out in runs of four, and the 0 to 3 left ride in
            // this match's command.
            size_t pending = static_cast<size_t>(p) - litFrom;
            w.Runs(s, litFrom, pending);
            w.Match(static_cast<int>(bestCost), static_cast<size_t>(bestLen),
                    static_cast<size_t>(bestOff), pending);
            w.out.insert(w.out.end(), s.begin() + litFrom, s.begin() + litFrom + pending);
            // Every covered position is entered, so later matches can start from inside this one.
            for (int64_t q = p; q < p + bestLen; ++q) {
                enter(q);
            }
            p += bestLen;
            litFrom = static_cast<size_t>(p);
        } else {
            enter(p);
            ++p;
        }
    }
    w.End(s, litFrom, s.size() - litFrom);
    return w.out;
}

Bytes ReferenceArchivePack(const Bytes& source) {
    const int64_t n = static_cast<int64_t>(source.size());
    Bytes s = source;
    // 1028 zero bytes of padding let the length compare run 1028 bytes past any position without a
    // bounds check; the header still carries the source's own size.
    s.resize(source.size() + 1028, 0);
    RefWriter w;
    w.Header(source.size(), false);
    // head is indexed by the exact two-byte value at p, and chain links positions modulo 131072,
    // the window the candidate loop keeps to.
    std::vector<int32_t> head(65536, -1);
    std::vector<int32_t> chain(131072, -1);
    size_t litFrom = 0;
    int64_t covered = 0;  // positions below this were covered by an emitted match
    for (int64_t p = 0; p < n; ++p) {
        // Every position enters the tables, including those a match already covers, before covered
        // ones are skipped.
        const int key = s[p] * 256 + s[p + 1];
        const int32_t previous = head[key];
        chain[p & 131071] = previous;
        head[key] = static_cast<int32_t>(p);
        if (p < covered) {
            continue;
        }
        int64_t bestLen = 0;
        int64_t bestDist = 0;
        int64_t cand = previous;
        // At most 50 candidates, newest first, each at most 131071 back; len starts at 2 because a
        // shared key already guarantees the first two bytes.
        for (int tries = 0; tries < 50 && cand != -1 && p - cand < 131072; ++tries) {
            int64_t len = 2;
            while (len < 1028 && s[p + len] == s[cand + len]) {
                ++len;
            }
            // Only a strictly longer candidate replaces the best, so ties keep the nearer one.
            if (len > bestLen) {
                bestLen = len;
                bestDist = p - cand;
            }
            cand = chain[cand & 131071];
        }
        // A match that runs into the padding is dropped whole, not shortened; with 20 'a' the
        // match at position 1 stops at the first zero with length 19 = n - p and is taken, so no
        // literal tail is kept back.
        bool use = bestLen <= n - p && bestLen >= 3;
        // Short matches need near distances: three bytes within 1024, four within 16384, while
        // longer ones may reach the whole window.
        if (bestLen == 3 && bestDist > 1024) {
            use = false;
        }
        if (bestLen == 4 && bestDist > 16384) {
            use = false;
        }
        if (!use) {
            continue;
        }
        // The same cost classes as the chunk packer, but bounds are on the distance rather than
        // distance minus one, so they are inclusive.
        const int cost = (bestLen <= 10 && bestDist <= 1024)    ? 2
                         : (bestLen <= 67 && bestDist <= 16384) ? 3
                                                                : 4;
        size_t pending = static_cast<size_t>(p) - litFrom;
        w.Runs(s, litFrom, pending);
        w.Match(cost, static_cast<size_t>(bestLen), static_cast<size_t>(bestDist - 1), pending);
        w.out.insert(w.out.end(), s.begin() + litFrom, s.begin() + litFrom + pending);
        // Positions below `covered` only feed the tables from here on.
        covered = p + bestLen;
        litFrom = static_cast<size_t>(covered);
    }
    w.End(s, litFrom, source.size() - litFrom);
    return w.out;
}

// ---------------------------------------------------------------------------------------
// Inputs

Bytes RandomBytes(size_t n, uint32_t seed, int alphabet = 256) {
    std::mt19937 rng(seed);
    Bytes out(n);
    for (auto& b : out) {
        b = static_cast<uint8_t>(rng() % alphabet);
    }
    return out;
}

// Tagged text like a save file: markers, names, small numbers, CR LF.
Bytes SaveText(size_t n, uint32_t seed) {
    static const char* const kNames[] = {"Müller",    "Schmidt", "García",  "Rossi",  "Dupont",
                                         "Fernández", "Weber",   "Bianchi", "Martin", "López"};
    std::mt19937 rng(seed);
    std::string text;
    while (text.size() < n) {
        text += "%INDEX%PLAYER\r\n";
        text += kNames[rng() % 10];
        text += "\r\n";
        for (int i = 0; i < 12; ++i) {
            text += std::to_string(rng() % 100) + "\r\n";
        }
        text += "%INDEXEND%PLAYER\r\n";
    }
    // Cut to exactly n, so the last record may end part-way.
    text.resize(n);
    return FromText(text);
}

// Binary records: little-endian structs of small numbers and zero-padded names.
Bytes Records(size_t n, uint32_t seed) {
    static const char* const kNames[] = {"Weber", "Rossi", "Lefèvre", "Romero", "Schäfer"};
    std::mt19937 rng(seed);
    Bytes out;
    uint32_t id = 5000;
    while (out.size() < n) {
        // Each 48-byte record holds a little-endian id counting up from 5001, a few small values,
        // and from offset 30 a name padded with zeros.
        Bytes record(48, 0);
        ++id;
        for (int i = 0; i < 4; ++i) {
            record[i] = static_cast<uint8_t>(id >> (8 * i));
        }
        record[4] = static_cast<uint8_t>(rng() % 250);
        record[5] = static_cast<uint8_t>(rng() % 4);
        record[8] = static_cast<uint8_t>(rng());
        record[9] = static_cast<uint8_t>(rng());
        record[10] = 0x25;
        for (int i = 12; i < 30; ++i) {
            record[i] = static_cast<uint8_t>(rng() % 100);
        }
        const std::string name = kNames[rng() % 5];
        std::copy(name.begin(), name.end(), record.begin() + 30);
        out.insert(out.end(), record.begin(), record.end());
    }
    out.resize(n);
    return out;
}

// Mixed material that reaches every command form: long runs, far repeats, near repeats.
Bytes Structured(size_t n, uint32_t seed) {
    std::mt19937 rng(seed);
    Bytes out;
    while (out.size() < n) {
        switch (rng() % 5) {
            case 0:
                // Case 0: a run of up to 1500 equal bytes, longer than one match can cover.
                out.insert(out.end(), 1 + rng() % 1500, static_cast<uint8_t>(rng()));
                break;
            case 1: {
                // Case 1: random bytes over an alphabet of 4 to 253 values.
                Bytes r = RandomBytes(1 + rng() % 200, rng(), 4 + rng() % 250);
                out.insert(out.end(), r.begin(), r.end());
                break;
            }
            default:
                if (out.size() > 10) {
                    // Cases 2 to 4: copy up to 1102 bytes from up to 40000 back, beyond the chunk
                    // packer's 16384 window; byte-by-byte copying lets the source overlap what is
                    // being written.
                    size_t dist = 1 + rng() % std::min<size_t>(out.size(), 40000);
                    size_t len = 3 + rng() % 1100;
                    for (size_t i = 0; i < len; ++i) {
                        out.push_back(out[out.size() - dist]);
                    }
                }
                break;
        }
    }
    out.resize(n);
    return out;
}

// Thousands of rare strings, each seen fourteen times, then again after long quiet stretches:
// the packer's table space fills and is recycled while those buckets' entries have all left
// the window.
Bytes QuietBuckets(int kinds, int rounds, size_t quiet) {
    Bytes out;
    auto word = [&](int k) {
        // Each word is four bytes derived from k, so each kind has its own repeated string.
        for (int b : {k & 0xFF, 0x80 | (k >> 8), 0x41 + k % 7, 0}) {
            out.push_back(static_cast<uint8_t>(b));
        }
    };
    for (int k = 0; k < kinds; ++k) {
        for (int i = 0; i < 14; ++i) {
            word(k);
        }
    }
    for (int r = 0; r < rounds; ++r) {
        // With a quiet of 17000, as the large test uses, each stretch of 0xEE is longer than the
        // chunk packer's 16384-position window.
        out.insert(out.end(), quiet, 0xEE);
        for (int k = 0; k < kinds; ++k) {
            word(k);
        }
    }
    return out;
}

// Picture-like rows: flat stretches of pixels 1 to 4 bytes wide in a few colours, of lengths
// from a handful to beyond the longest match, with stray bytes between them, and rows that
// mostly repeat the one before. Candidates then lie in long stretches that end everywhere
// relative to the position's own, the case the packer judges stretch by stretch.
Bytes FlatRows(size_t n, uint32_t seed) {
    std::mt19937 rng(seed);
    const size_t rowBytes = 1536;
    Bytes out;
    while (out.size() < n) {
        const size_t rowStart = out.size();
        while (out.size() < rowStart + rowBytes) {
            // From the second row on, a third of the steps copy up to 400 bytes from the row
            // above.
            if (rowStart >= rowBytes && rng() % 3 == 0) {
                const size_t len = 1 + rng() % 400;  // copy the row above
                for (size_t i = 0; i < len; ++i) {
                    out.push_back(out[out.size() - rowBytes]);
                }
                continue;
            }
            const size_t width = 1 + rng() % 4;
            uint8_t pixel[4];
            for (size_t i = 0; i < width; ++i) {
                pixel[i] = static_cast<uint8_t>(rng() % 3 * 0x70);
            }
            // One stretch in four runs to 700 pixels, which for wide pixels exceeds the 1028-byte
            // longest match.
            const size_t count = rng() % 4 == 0 ? 1 + rng() % 700 : 1 + rng() % 40;
            for (size_t i = 0; i < count * width; ++i) {
                out.push_back(pixel[i % width]);
            }
            if (rng() % 2 == 0) {
                out.push_back(static_cast<uint8_t>(rng()));  // an edge pixel
            }
        }
    }
    out.resize(n);
    return out;
}

std::vector<Bytes> SampleInputs() {
    std::vector<Bytes> inputs;
    // Small sizes, each as random bytes over 3 values and as a run of 'a'.
    for (size_t n : {0, 1, 2, 3, 4, 5, 7, 8, 9, 12, 13, 100, 115, 116, 117}) {
        inputs.push_back(RandomBytes(n, static_cast<uint32_t>(n), 3));
        inputs.push_back(Bytes(n, 'a'));
    }
    inputs.push_back(RandomBytes(5000, 1));
    inputs.push_back(RandomBytes(70000, 2, 2));
    inputs.push_back(RandomBytes(70000, 3, 16));
    inputs.push_back(SaveText(90000, 4));
    inputs.push_back(Structured(200000, 5));
    inputs.push_back(Structured(60000, 6));
    inputs.push_back(Bytes(5000, 0));
    return inputs;
}

Bytes RoundTrip(const Bytes& packed) {
    Bytes out;
    size_t consumed = 0;
    Unpack(packed, out, &consumed);
    // The whole block must be consumed, so stray bytes written after the end command would fail
    // here.
    EXPECT_EQ(consumed, packed.size());
    return out;
}

// ---------------------------------------------------------------------------------------
// Golden blocks

TEST(Codec, PacksTheSmallestSourcesToTheirKnownForms) {
    struct Case {
        const char* name;
        Bytes source;
        Bytes packed;
    };
    // Empty gives the header plus 0xFC; three bytes fit in the end command itself (0xFF = 0xFC +
    // 3); four form one literal run 0xE0 and an empty end.
    const Case cases[] = {
        {"empty", {}, B({0x10, 0xFB, 0, 0, 0, 0xFC})},
        {"three bytes", FromText("abc"), B({0x10, 0xFB, 0, 0, 3, 0xFF, 'a', 'b', 'c'})},
        {"four bytes", FromText("abcd"), B({0x10, 0xFB, 0, 0, 4, 0xE0, 'a', 'b', 'c', 'd', 0xFC})},
        // One literal rides on a 3-byte copy of distance 1; the last four stay literal.
        {"twenty equal bytes", Bytes(20, 'a'),
         B({0x10, 0xFB, 0, 0, 20, 0x8B, 0x40, 0x00, 'a', 0xE0, 'a', 'a', 'a', 'a', 0xFC})},
    };
    // In the twenty case 0x8B = 0x80 + 11 is a three-byte copy of 15 with one literal and offset
    // 0, that is distance 1; then come 'a' and the run of the last four, 1 + 15 + 4 = 20.
    for (const Case& c : cases) {
        Bytes packed;
        // Pack returns the packed length, and the nullptr call must measure the same length
        // without writing.
        EXPECT_EQ(Pack(c.source, &packed), c.packed.size()) << c.name;
        EXPECT_EQ(packed, c.packed) << c.name;
        EXPECT_EQ(Pack(c.source, nullptr), c.packed.size()) << c.name;
        EXPECT_EQ(RoundTrip(packed), c.source) << c.name;
    }
}

TEST(Codec, ArchivePackerRunsItsMatchesToTheLastByte) {
    Bytes buffer(20, 'a');
    // The archive packer takes 19 bytes at position 1 (0x8F = 0x80 + 15) right up to the last
    // byte, where the chunk packer's limit kept four back.
    ASSERT_TRUE(PackInPlace(buffer));
    EXPECT_EQ(buffer, B({0x10, 0xFB, 0, 0, 20, 0x8F, 0x40, 0x00, 'a', 0xFC}));
    ASSERT_TRUE(UnpackInPlace(buffer));
    EXPECT_EQ(buffer, Bytes(20, 'a'));
}

TEST(Codec, ADistanceOneCopyRepeatsTheLastByte) {
    // 0x1D is a two-byte command: bits 2-4 hold 7, so length 10, and l = 1; the literal x followed
    // by ten copies from distance 1 makes eleven.
    const Bytes block = B({0x10, 0xFB, 0, 0, 11, 0x1D, 0x00, 'x', 0xFC});
    Bytes out;
    EXPECT_EQ(UnpackChecked(block, out), 11u);
    EXPECT_EQ(out, Bytes(11, 'x'));
    Bytes inPlace = block;
    ASSERT_TRUE(UnpackInPlace(inPlace));
    EXPECT_EQ(inPlace, Bytes(11, 'x'));
}

TEST(Codec, WidensTheHeaderAboveSixteenMebibytes) {
    // One size just below 0x1000000 and one at it, the first that needs four size bytes.
    for (size_t n : {size_t{0xFFFFFF}, size_t{0x1000000}}) {
        const Bytes source(n, 7);
        Bytes packed;
        const size_t length = Pack(source, &packed);
        ASSERT_EQ(length, packed.size());
        EXPECT_EQ(Pack(source, nullptr), length);
        if (n == 0xFFFFFF) {
            EXPECT_EQ(Bytes(packed.begin(), packed.begin() + 5), B({0x10, 0xFB, 0xFF, 0xFF, 0xFF}));
        } else {
            EXPECT_EQ(Bytes(packed.begin(), packed.begin() + 6), B({0x90, 0xFB, 1, 0, 0, 0}));
        }
        EXPECT_EQ(PackedSize(packed), n);
        Bytes out;
        EXPECT_EQ(UnpackChecked(packed, out), n);
        EXPECT_TRUE(out == source);
    }
    // The archive packer writes only the short header, so it refuses 0x1000000 bytes and leaves
    // the buffer as it was.
    Bytes tooBig(0x1000000, 7);
    EXPECT_FALSE(PackInPlace(tooBig));
    EXPECT_EQ(tooBig.size(), 0x1000000u);
}

// ---------------------------------------------------------------------------------------
// Packers against their rules

TEST(Codec, ChunkPackerFollowsItsMatchRulesExactly) {
    // Besides the bytes matching, Pack with nullptr must measure the same length it writes.
    for (const Bytes& source : SampleInputs()) {
        Bytes packed;
        const size_t length = Pack(source, &packed);
        EXPECT_EQ(packed, ReferenceChunkPack(source)) << "size " << source.size();
        EXPECT_EQ(length, packed.size());
        EXPECT_EQ(Pack(source, nullptr), length);
        EXPECT_TRUE(RoundTrip(packed) == source) << "size " << source.size();
    }
}

TEST(Codec, ChunkPackerFollowsItsRulesOnLargeVariedSources) {
    // Long enough for the packer to recycle its table space many times over.
    Bytes mixed = Concat(SaveText(400000, 7), RandomBytes(600000, 8));
    mixed = Concat(mixed, Structured(500000, 9));
    mixed = Concat(mixed, RandomBytes(300000, 10, 40));
    // Records, QuietBuckets and FlatRows add what the sample inputs lack: chain slots reused many
    // times over, buckets whose entries have all left the window, and candidates inside long flat
    // stretches.
    for (const Bytes& source : {Records(1000000, 11), mixed, QuietBuckets(7300, 4, 17000),
                                FlatRows(300000, 12), FlatRows(100000, 13)}) {
        Bytes packed;
        Pack(source, &packed);
        // EXPECT_TRUE on == keeps a failure from printing megabyte-long vectors.
        EXPECT_TRUE(packed == ReferenceChunkPack(source)) << "size " << source.size();
        EXPECT_TRUE(RoundTrip(packed) == source);
    }
}

TEST(Codec, ArchivePackerFollowsItsMatchRulesExactly) {
    for (const Bytes& source : SampleInputs()) {
        // PackInPlace refuses an empty buffer, so the empty sample is skipped.
        if (source.empty()) {
            continue;
        }
        Bytes buffer = source;
        ASSERT_TRUE(PackInPlace(buffer)) << "size " << source.size();
        EXPECT_EQ(buffer, ReferenceArchivePack(source)) << "size " << source.size();
        EXPECT_TRUE(RoundTrip(buffer) == source);
        // Unpacking in place must give back the source in the same buffer.
        ASSERT_TRUE(UnpackInPlace(buffer));
        EXPECT_TRUE(buffer == source);
    }
}

TEST(Codec, MatchesNeedEightBytesToTheEnd) {
    struct Case {
        size_t n;
        Bytes packed;
    };
    const Case cases[] = {
        // Position 1 has only seven bytes to the end: all literal.
        {8, Concat(Concat(B({0x10, 0xFB, 0, 0, 8, 0xE1}), Bytes(8, 'z')), B({0xFC}))},
        // Position 1 has eight: a copy of four, then the last four stay literal.
        {9, B({0x10, 0xFB, 0, 0, 9, 0x05, 0x00, 'z', 0xE0, 'z', 'z', 'z', 'z', 0xFC})},
    };
    // For nine, 0x05 is a two-byte copy of 4 ((4-3)<<2) carrying one literal at distance 1, and
    // the last four follow as a run.
    for (const Case& c : cases) {
        Bytes packed;
        Pack(Bytes(c.n, 'z'), &packed);
        EXPECT_EQ(packed, c.packed) << c.n;
    }
}

TEST(Codec, PackInPlaceRefusesEmptyAndPackedBuffers) {
    Bytes empty;
    EXPECT_FALSE(PackInPlace(empty));
    // A buffer that already holds this packed block is refused and left unchanged.
    Bytes packed = B({0x10, 0xFB, 0, 0, 3, 0xFF, 1, 2, 3});
    const Bytes before = packed;
    EXPECT_FALSE(PackInPlace(packed));
    EXPECT_EQ(packed, before);
    Bytes one = B({0x42});
    // One byte packs to the header plus 0xFD, the end command with one literal.
    ASSERT_TRUE(PackInPlace(one));
    EXPECT_EQ(one, B({0x10, 0xFB, 0, 0, 1, 0xFD, 0x42}));
}

// ---------------------------------------------------------------------------------------
// Headers and damaged streams

TEST(Codec, ReadsTheSizeFromEveryHeaderForm) {
    struct Case {
        Bytes block;
        uint32_t packedSize;
        uint32_t packedSize10;
    };
    const Case cases[] = {
        {B({0x10, 0xFB, 0x01, 0x02, 0x03}), 0x010203, 0x010203},
        {B({0x11, 0xFB, 0x01, 0x02, 0x03}), 0x010203, 0},
        {B({0x46, 0xFB, 0x00, 0x00, 0x09}), 9, 0},
        {B({0x90, 0xFB, 0x01, 0x02, 0x03, 0x04}), 0x01020304, 0},
        {B({0xC7, 0xFB, 0x00, 0x00, 0x00, 0x05}), 5, 0},
        {B({0x10, 0xFA, 0x01, 0x02, 0x03}), 0, 0},  // wrong signature
        {B({0x12, 0xFB, 0x01, 0x02, 0x03}), 0, 0},  // unknown method
        {B({0x10, 0xFB, 0x01, 0x02}), 0, 0},        // too short
        {B({0x90, 0xFB, 0x01, 0x02, 0x03}), 0, 0},  // too short for the wide field
        {B({0x10}), 0, 0},
        {{}, 0, 0},
    };
    // PackedSize reads three size bytes after flags 0x10, 0x11 and 0x46 and four after 0x90 and
    // 0xC7, while PackedSize10 answers only for 0x10; a wrong signature, an unknown flag or too
    // few bytes give 0 from both.
    for (const Case& c : cases) {
        EXPECT_EQ(PackedSize(c.block), c.packedSize);
        EXPECT_EQ(PackedSize10(c.block), c.packedSize10);
    }
}

TEST(Codec, SkipsTheExtraFieldOfOddTypes) {
    // The field behind the signature (9) is what the size probe reports; the unpacker skips
    // it and reads the real size behind it.
    const Bytes block = B({0x11, 0xFB, 0, 0, 9, 0, 0, 3, 0xFF, 'a', 'b', 'c'});
    EXPECT_EQ(PackedSize(block), 9u);
    Bytes out;
    EXPECT_EQ(UnpackChecked(block, out), 3u);
    EXPECT_EQ(out, FromText("abc"));
    // With 0x91 the extra field and the size both take four bytes.
    const Bytes wide = B({0x91, 0xFB, 0, 0, 0, 9, 0, 0, 0, 2, 0xFE, 'a', 'b'});
    EXPECT_EQ(UnpackChecked(wide, out), 2u);
    EXPECT_EQ(out, FromText("ab"));
}

TEST(Codec, UnpackCheckedRefusesForeignHeadersWithoutTouchingTheOutput) {
    for (const Bytes& block : {B({0x10, 0xFA, 0, 0, 3, 0xFF, 1, 2, 3}),
                               B({0x18, 0xFB, 0, 0, 3, 0xFF, 1, 2, 3}), B({0x10}), Bytes{}}) {
        // The output is prefilled so a refused header can be seen to leave it untouched.
        Bytes out = B({9, 9});
        EXPECT_EQ(UnpackChecked(block, out), 0u);
        EXPECT_EQ(out, B({9, 9}));
    }
}

TEST(Codec, RefusesDamagedStreams) {
    struct Case {
        const char* name;
        Bytes block;
        bool inPlaceAccepts;  // the archive unpacker lets a stream end with its input
    };
    const Case cases[] = {
        {"no stream at all", B({0x10, 0xFB, 0, 0, 1}), false},
        {"command cut short", B({0x10, 0xFB, 0, 0, 5, 0x00}), false},
        {"three-byte command cut short", B({0x10, 0xFB, 0, 0, 5, 0x80, 0x00}), false},
        {"four-byte command cut short", B({0x10, 0xFB, 0, 0, 5, 0xC0, 0x00, 0x00}), false},
        {"copy from an empty output", B({0x10, 0xFB, 0, 0, 3, 0x00, 0x00, 0xFC}), false},
        {"copy from before the start", B({0x10, 0xFB, 0, 0, 4, 0x01, 0x01, 'a', 0xFC}), false},
        {"far copy from before the start",
         B({0x10, 0xFB, 0, 0, 9, 0xC1, 0xFF, 0xFF, 0x00, 'a', 0xFC}), false},
        {"literal run past the declared size",
         B({0x10, 0xFB, 0, 0, 3, 0xE0, 'a', 'b', 'c', 'd', 0xFC}), false},
        {"copy past the declared size", B({0x10, 0xFB, 0, 0, 4, 0x1D, 0x00, 'x', 0xFC}), false},
        {"end literals past the declared size", B({0x10, 0xFB, 0, 0, 2, 0xFF, 'a', 'b', 'c'}),
         false},
        {"literal run past the input", B({0x10, 0xFB, 0, 0, 4, 0xE0, 'a', 'b'}), false},
        {"copy literals past the input", B({0x10, 0xFB, 0, 0, 6, 0x03, 0x00, 'a'}), false},
        {"end literals past the input", B({0x10, 0xFB, 0, 0, 3, 0xFF, 'a'}), false},
        {"stream ends short of the declared size", B({0x10, 0xFB, 0, 0, 5, 0xFF, 'a', 'b', 'c'}),
         false},
        {"no end command", B({0x10, 0xFB, 0, 0, 4, 0xE0, 'a', 'b', 'c', 'd'}), true},
        {"declared size the stream cannot reach", B({0x10, 0xFB, 0xFF, 0xFF, 0xFF, 0xFC}), false},
    };
    // Every case must make Unpack return 0, empty the output and report 0 consumed, and make
    // UnpackChecked return 0; e.g. 0x01 0x01 asks for distance 2 when one byte has been written.
    // The in-place unpacker either refuses and keeps its buffer or, for a stream that stops at the
    // end of its input, accepts.
    for (const Case& c : cases) {
        Bytes out = B({1});
        size_t consumed = 99;
        EXPECT_EQ(Unpack(c.block, out, &consumed), 0u) << c.name;
        EXPECT_TRUE(out.empty()) << c.name;
        EXPECT_EQ(consumed, 0u) << c.name;
        EXPECT_EQ(UnpackChecked(c.block, out), 0u) << c.name;
        Bytes inPlace = c.block;
        EXPECT_EQ(UnpackInPlace(inPlace), c.inPlaceAccepts) << c.name;
        if (!c.inPlaceAccepts) {
            EXPECT_EQ(inPlace, c.block) << c.name;
        }
    }
}

TEST(Codec, RefusesAHugeDeclaredSizeWithoutAllocatingIt) {
    Bytes out;
    // A wide header declaring 0xFFFFFFFF bytes, with an end command right after, is refused before
    // any output storage is reserved.
    EXPECT_EQ(Unpack(B({0x90, 0xFB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFC}), out), 0u);
    EXPECT_EQ(out.capacity(), 0u);
}

TEST(Codec, ReportsTheBytesReadAndIgnoresWhatFollows) {
    const Bytes block = B({0x10, 0xFB, 0, 0, 3, 0xFF, 'a', 'b', 'c', 0xAA, 0xBB});
    Bytes out;
    size_t consumed = 0;
    // 9 bytes are consumed: five of header, the 0xFF command and its three literals; 0xAA 0xBB are
    // left alone.
    EXPECT_EQ(Unpack(block, out, &consumed), 3u);
    EXPECT_EQ(consumed, 9u);
    // An empty block is a success with size 0: only `consumed` tells it from a failure.
    EXPECT_EQ(Unpack(B({0x10, 0xFB, 0, 0, 0, 0xFC}), out, &consumed), 0u);
    EXPECT_EQ(consumed, 6u);
    EXPECT_EQ(Unpack({}, out, &consumed), 0u);
    EXPECT_EQ(consumed, 0u);
}

TEST(Codec, UnpackInPlaceNeedsTheShortHeader) {
    // Each of these is refused with the buffer kept: a wide header, an extra field, a declared
    // size of 0, and a header cut short.
    for (Bytes block : {B({0x90, 0xFB, 0, 0, 0, 3, 0xFF, 1, 2, 3}),        // wide header
                        B({0x11, 0xFB, 0, 0, 3, 0, 0, 3, 0xFF, 1, 2, 3}),  // extra field
                        B({0x10, 0xFB, 0, 0, 0, 0xFC}),                    // declared size 0
                        B({0x10, 0xFB, 0, 0})}) {
        const Bytes before = block;
        EXPECT_FALSE(UnpackInPlace(block));
        EXPECT_EQ(block, before);
    }
}

}  // namespace
}  // namespace kadrex
