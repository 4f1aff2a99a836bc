#pragma once
// A small world for the club tests: country 14 with the clubs 1, 3 and 5 and its national team,
// a stadium list with numbers 1 and 4 in use and 2 not, and a fixed random source.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/klfile.h"
#include "persistence/memstream.h"
#include "world/club.h"
#include "world/world.h"

namespace kadrex::clubtest {

using Bytes = std::vector<uint8_t>;

inline constexpr int kCountry = 14;

class ClubWorld : public ::testing::Test {
protected:
    ClubWorld() {
        world.SetRandomSource(std::make_unique<CFixedRandomSource>(5));
        CCountry& country = world.Country(kCountry);
        for (uint16_t local : {uint16_t{1}, uint16_t{3}, uint16_t{5}, kNationalTeamLocal}) {
            country.InsertClub(std::make_unique<CClub>(&world, MakeClubId(kCountry, local)));
        }
        for (uint32_t number : {1u, 2u, 4u}) {
            CStadium stadium = NewStadium(number);
            stadium.inUse = number != 2;
            country.stadiums[number] = stadium;
        }
        world.RebuildTextNumbering();
    }

    CClub& Club(uint16_t local) {
        return *world.Country(kCountry).FindClub(MakeClubId(kCountry, local));
    }

    CWorld world;
};

// The lines, each ended by CR LF, as the text stream writes them.
inline std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

inline std::string WrittenText(const std::function<bool(CKLFile&)>& write) {
    CKLFile file;
    file.OpenWriteBuffer();
    EXPECT_TRUE(write(file));
    file.Close();
    return file.Written();
}

// `write` run measuring, then writing into a buffer of the measured size.
inline Bytes TwoPass(const std::function<void(CMemStream&)>& write) {
    CMemStream stream;
    write(stream);
    EXPECT_TRUE(stream.Allocate());
    write(stream);
    EXPECT_TRUE(stream.Complete());
    return Bytes(stream.Bytes().begin(), stream.Bytes().end());
}

// Builds an expected binary image piece by piece, little-endian.
struct ImageBuilder {
    Bytes bytes;
    ImageBuilder& U8(uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    ImageBuilder& U16(uint16_t v) {
        U8(static_cast<uint8_t>(v));
        return U8(static_cast<uint8_t>(v >> 8));
    }
    ImageBuilder& U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            U8(static_cast<uint8_t>(v >> (8 * i)));
        }
        return *this;
    }
    ImageBuilder& Str(std::string_view text) {
        bytes.insert(bytes.end(), text.begin(), text.end());
        return U8(0);
    }
    ImageBuilder& Raw(const Bytes& raw) {
        bytes.insert(bytes.end(), raw.begin(), raw.end());
        return *this;
    }
};

}  // namespace kadrex::clubtest
