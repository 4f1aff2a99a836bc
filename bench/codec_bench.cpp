// Packing and unpacking throughput of both packers of the block codec, beside zlib on the same
// bytes. The inputs are generated here and look like what the program packs: tagged text save
// data, binary record images and 24-bit TGA pictures. Throughput counts unpacked bytes for
// every direction; the "packed" counter is the compressed size.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "persistence/codec.h"
#include "persistence/endian.h"

namespace {

using Bytes = std::vector<uint8_t>;

// kFirstNames holds 12 names, kSurnames 15 and kClubs 6, and the generators below pick from them
// with rng() % 12, % 15 and % 6, so a name added here is only used once that modulus changes too.
const char* const kFirstNames[] = {"Thomas", "Michael", "José",   "Luca",     "Jean",   "Pierre",
                                   "Andrés", "Marco",   "Stefan", "François", "Miguel", "Paolo"};
const char* const kSurnames[] = {"Müller",  "Schmidt",   "García",   "Rossi",  "Dupont",
                                 "Weber",   "Fernández", "Bianchi",  "Martin", "López",
                                 "Schäfer", "Moreau",    "Esposito", "Romero", "Lefèvre"};
const char* const kClubs[] = {"FC Nordstadt", "Sporting Vilar", "AS Montclair",
                              "Real Oviedo",  "US Castellane",  "VfB Altenau"};

// Tagged text as in a country save file: nested records, names, small numbers, CR LF.
Bytes SaveText(size_t size) {
    // A fixed seed gives the same bytes on every run, so the packed sizes and ratios of different
    // runs stay comparable.
    std::mt19937 rng(1);
    std::string text;
    auto line = [&](const std::string& value) { text += value + "\r\n"; };
    auto number = [&](unsigned bound) { line(std::to_string(rng() % bound)); };
    int id = 1000;
    // The size is checked only between lines, in this loop and in the player loop, so the text
    // usually overshoots; the resize at the end cuts it to exactly size bytes, possibly in the
    // middle of a line.
    while (text.size() < size) {
        line("%INDEX%CLUB");
        line(kClubs[rng() % 6]);
        number(100000);
        line("\"" + std::string(kClubs[rng() % 6]) + "\",\"" + kClubs[rng() % 6] +
             "\",\"\",\"\",\"\"");
        for (int player = 0; player < 22 && text.size() < size; ++player) {
            line("%INDEX%PLAYER");
            number(20);
            line(std::to_string(++id));
            line(kFirstNames[rng() % 12]);
            line(kSurnames[rng() % 15]);
            line("%INDEX%DATE");
            line(std::to_string(1 + rng() % 28) + "." + std::to_string(1 + rng() % 12) + "." +
                 std::to_string(1970 + rng() % 20));
            line("%INDEXEND%DATE");
            for (int i = 0; i < 14; ++i) {
                number(i < 4 ? 10 : 100);
            }
            std::string list;
            for (int i = 0; i < 8; ++i) {
                list += std::to_string(rng() % 100) + (i < 7 ? "," : "");
            }
            line(list);
            line("%INDEXEND%PLAYER");
        }
        line("%INDEXEND%CLUB");
    }
    text.resize(size);
    return Bytes(text.begin(), text.end());
}

// Binary record images: little-endian structs of small integers and fixed-width names.
Bytes RecordImages(size_t size) {
    std::mt19937 rng(2);
    Bytes out;
    // The last 64-byte record can overrun size by up to 63 bytes before the final resize cuts it;
    // for 2 << 20 = 2,097,152 bytes that is exactly 32,768 records and nothing is cut.
    out.reserve(size + 64);
    uint32_t id = 5000;
    while (out.size() < size) {
        // Zero-initialised, so the unused tail of the 24-byte name field stays zero; layout is the
        // id at 0-3, four small fields at 4-15, attributes below 100 at 16-39 and the name at
        // 40-63.
        uint8_t record[64] = {};
        kadrex::StoreLE32(record, ++id);
        kadrex::StoreLE16(record + 4, static_cast<uint16_t>(rng() % 600));  // first-name index
        kadrex::StoreLE16(record + 6, static_cast<uint16_t>(rng() % 900));  // surname index
        kadrex::StoreLE32(record + 8, 2440000 + rng() % 9000);              // birth day
        kadrex::StoreLE32(record + 12, (14u << 16) | (1 + rng() % 40));     // club reference
        for (int i = 16; i < 40; ++i) {
            record[i] = static_cast<uint8_t>(rng() % 100);  // attributes
        }
        const std::string name = kSurnames[rng() % 15];
        std::copy(name.begin(), name.end(), record + 40);  // 24-byte text field
        out.insert(out.end(), record, record + 64);
    }
    out.resize(size);
    return out;
}

// A 24-bit TGA picture of a badge as drawn emblems are: a black background, a shield of flat
// stripes, a shaded half, a diagonal band and an outline, every edge antialiased.
Bytes TgaPicture(int width, int height) {
    // The 18-byte header starts as zeros and only the type at byte 2, width and height at 12 and
    // 14, and the 24 bits per pixel at 16 are set; pixels follow as blue, green, red bytes, so 512
    // x 512 gives 18 + 786,432 = 786,450 bytes.
    Bytes out(18, 0);
    out[2] = 2;  // uncompressed true colour
    kadrex::StoreLE16(&out[12], static_cast<uint16_t>(width));
    kadrex::StoreLE16(&out[14], static_cast<uint16_t>(height));
    out[16] = 24;
    struct Colour {
        double b, g, r;
    };
    // Clamping t to 0..1 makes each edge term "(distance) + 0.5" below a one-pixel ramp: full
    // colour on one side, none on the other and linear in between, which is the antialiasing.
    auto mix = [](Colour a, Colour c, double t) {
        t = std::clamp(t, 0.0, 1.0);
        return Colour{a.b + (c.b - a.b) * t, a.g + (c.g - a.g) * t, a.r + (c.r - a.r) * t};
    };
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    const double radius = width / 2.0 - 4;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            Colour c{30, 40, 200};  // red stripe
            // Stripes are width / 8 columns wide, 64 at width 512, alternating red and white; a
            // width below 8 would divide by zero here.
            if ((x / (width / 8)) % 2 == 1) {
                c = {240, 240, 240};  // white stripe
            }
            if (px > cx) {  // shaded half
                // The shading weight runs from 0.3 on the top row to almost 0.7 on the bottom row.
                c = mix(c, Colour{120, 60, 20}, 0.3 + 0.4 * py / height);
            }
            const double band = std::abs((px - py) / std::sqrt(2.0));  // diagonal band
            // The band's half width is width / 16; at 512, t = 32.5 - band, so pixels within 31.5
            // of the diagonal are fully cyan and those from 32.5 out are untouched.
            c = mix(c, Colour{0, 200, 255}, (width / 16.0 - band) + 0.5);
            const double d = std::hypot(px - cx, py - cy);
            // At width 512 the radius is 252, so the outline is fully dark from d = 246.5 and the
            // background fully black from d = 252.5; the background is mixed last so it wins
            // outside the circle.
            c = mix(c, Colour{20, 20, 20}, (d - (radius - 6)) + 0.5);  // outline
            c = mix(c, Colour{0, 0, 0}, (d - radius) + 0.5);           // background
            out.push_back(static_cast<uint8_t>(std::lround(c.b)));
            out.push_back(static_cast<uint8_t>(std::lround(c.g)));
            out.push_back(static_cast<uint8_t>(std::lround(c.r)));
        }
    }
    return out;
}

// Each input is a function-local static built on its first call, once per process, and every
// benchmark calls Input before its timing loop; 0 gives the text, 1 the records and any other
// value the picture.
const Bytes& Input(int which) {
    static const Bytes text = SaveText(2 << 20);
    static const Bytes records = RecordImages(2 << 20);
    static const Bytes picture = TgaPicture(512, 512);
    return which == 0 ? text : which == 1 ? records : picture;
}

// Bytes processed counts the unpacked input size per iteration in both directions, so pack and
// unpack figures compare directly; ratio% of a 524,288-byte result from 2,097,152 input bytes is
// 25.
void Finish(benchmark::State& state, const Bytes& input, size_t packed) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * input.size()));
    state.counters["packed"] = static_cast<double>(packed);
    state.counters["ratio%"] =
        100.0 * static_cast<double>(packed) / static_cast<double>(input.size());
}

void ChunkPack(benchmark::State& state, int which) {
    const Bytes& input = Input(which);
    Bytes packed;
    // The output vector is reused across iterations and its size after the last one is what gets
    // reported.
    for (auto _ : state) {
        benchmark::DoNotOptimize(kadrex::Pack(input, &packed));
    }
    Finish(state, input, packed.size());
}

void ChunkUnpack(benchmark::State& state, int which) {
    const Bytes& input = Input(which);
    Bytes packed;
    // Packed once outside the loop so only UnpackChecked is timed; out is reused and compared with
    // the input after the loop.
    kadrex::Pack(input, &packed);
    Bytes out;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kadrex::UnpackChecked(packed, out));
    }
    if (out != input) {
        state.SkipWithError("round trip failed");
    }
    Finish(state, input, packed.size());
}

void ArchivePack(benchmark::State& state, int which) {
    const Bytes& input = Input(which);
    Bytes buffer;
    for (auto _ : state) {
        // PackInPlace rewrites the buffer, so it is refilled from the input each iteration and
        // that copy is part of the timed work; afterwards buffer.size() is the packed size.
        buffer = input;
        benchmark::DoNotOptimize(kadrex::PackInPlace(buffer));
    }
    Finish(state, input, buffer.size());
}

void ArchiveUnpack(benchmark::State& state, int which) {
    const Bytes& input = Input(which);
    Bytes packed = input;
    kadrex::PackInPlace(packed);
    Bytes buffer;
    for (auto _ : state) {
        // The packed bytes are copied back in every iteration because UnpackInPlace consumes the
        // buffer it is given.
        buffer = packed;
        benchmark::DoNotOptimize(kadrex::UnpackInPlace(buffer));
    }
    if (buffer != input) {
        state.SkipWithError("round trip failed");
    }
    Finish(state, input, packed.size());
}

void ZlibCompress(benchmark::State& state, int which, int level) {
    const Bytes& input = Input(which);
    Bytes out(compressBound(input.size()));
    uLongf length = 0;
    for (auto _ : state) {
        // compress2 takes the capacity in length and returns the compressed size there, so it is
        // reset each iteration; otherwise the next call would see the previous result as its
        // capacity.
        length = out.size();
        compress2(out.data(), &length, input.data(), input.size(), level);
    }
    Finish(state, input, length);
}

void ZlibPack1(benchmark::State& state, int which) {
    ZlibCompress(state, which, 1);
}
void ZlibPack6(benchmark::State& state, int which) {
    ZlibCompress(state, which, 6);
}

void ZlibUnpack(benchmark::State& state, int which) {
    const Bytes& input = Input(which);
    Bytes packed(compressBound(input.size()));
    uLongf packedLength = packed.size();
    // Compressed once at level 6 outside the loop so only uncompress is timed; out is sized
    // exactly to the input and the length is reset to that size each iteration.
    compress2(packed.data(), &packedLength, input.data(), input.size(), 6);
    Bytes out(input.size());
    for (auto _ : state) {
        uLongf length = out.size();
        benchmark::DoNotOptimize(uncompress(out.data(), &length, packed.data(), packedLength));
    }
    if (out != input) {
        state.SkipWithError("round trip failed");
    }
    Finish(state, input, packedLength);
}

// Registers fn three times, once per input index, under names such as ChunkPack/save_text.
#define KADREX_CODEC_BENCH(fn)               \
    BENCHMARK_CAPTURE(fn, save_text, 0);     \
    BENCHMARK_CAPTURE(fn, record_images, 1); \
    BENCHMARK_CAPTURE(fn, tga_picture, 2)

KADREX_CODEC_BENCH(ChunkPack);
KADREX_CODEC_BENCH(ArchivePack);
KADREX_CODEC_BENCH(ZlibPack1);
KADREX_CODEC_BENCH(ZlibPack6);
KADREX_CODEC_BENCH(ChunkUnpack);
KADREX_CODEC_BENCH(ArchiveUnpack);
KADREX_CODEC_BENCH(ZlibUnpack);

}  // namespace
