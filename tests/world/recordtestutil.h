#pragma once
// Helpers of the record tests: text records as lists of lines, and the two-pass binary write.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/klfile.h"
#include "persistence/memstream.h"

namespace kadrex::testing {

using Bytes = std::vector<uint8_t>;

// The lines, each ended by CR LF, as the text stream writes them.
inline std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        text.append(line);
        text.append("\r\n");
    }
    return text;
}

inline std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

// What `write` puts into a buffer stream.
inline std::string WrittenText(const std::function<bool(CKLFile&)>& write) {
    CKLFile file;
    file.OpenWriteBuffer();
    EXPECT_TRUE(write(file));
    file.Close();
    return file.Written();
}

// `write` run measuring, then writing into a buffer of the measured size, as every binary
// writer is driven; the bytes of the writing pass.
inline Bytes TwoPass(const std::function<void(CMemStream&)>& write) {
    CMemStream stream;
    stream.Reset();
    write(stream);
    EXPECT_TRUE(stream.Allocate());
    write(stream);
    EXPECT_TRUE(stream.Complete());
    return Bytes(stream.Bytes().begin(), stream.Bytes().end());
}

// Little-endian pieces for expected images.
inline void Append16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<uint8_t>(v));
    b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Append32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}

}  // namespace kadrex::testing
