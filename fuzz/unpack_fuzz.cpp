// Both unpackers on arbitrary bytes. Whatever they accept must pack and unpack to the same
// bytes again, and the packers must round-trip the raw input too. A few input bytes can stand
// for a quarter of a megabyte each; packing such outputs again would hold the run at a few
// inputs a second, so outputs above kRoundTripLimit are only unpacked (the codec tests pack
// large blocks).
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "persistence/codec.h"

namespace {

constexpr size_t kRoundTripLimit = size_t{1} << 16;

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// Both packers on `bytes`, each followed by its unpacker; blocks above kRoundTripLimit are
// left alone.
void RoundTrip(const std::vector<uint8_t>& bytes) {
    if (bytes.size() > kRoundTripLimit) {
        return;
    }
    std::vector<uint8_t> packed;
    const size_t length = kadrex::Pack(bytes, &packed);
    Check(length == packed.size() && kadrex::Pack(bytes, nullptr) == length);
    std::vector<uint8_t> again;
    size_t consumed = 0;
    Check(kadrex::UnpackChecked(packed, again) == bytes.size() || bytes.empty());
    Check(kadrex::Unpack(packed, again, &consumed) == bytes.size() && consumed == packed.size());
    Check(again == bytes);

    std::vector<uint8_t> buffer = bytes;
    if (kadrex::PackInPlace(buffer)) {
        Check(kadrex::IsPacked(buffer) && kadrex::PackedSize10(buffer) == bytes.size());
        Check(kadrex::UnpackInPlace(buffer) && buffer == bytes);
    } else {
        Check(bytes.empty() || kadrex::IsPacked(bytes) || bytes.size() > 0xFFFFFF);
        Check(buffer == bytes);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> block(data, size);
    const std::vector<uint8_t> input(data, data + size);
    kadrex::PackedSize(block);

    std::vector<uint8_t> out;
    size_t consumed = 0;
    const uint32_t unpacked = kadrex::Unpack(block, out, &consumed);
    if (consumed > 0) {
        Check(consumed <= size && out.size() == unpacked);
        RoundTrip(out);
    } else {
        Check(unpacked == 0 && out.empty());
    }

    std::vector<uint8_t> checked{1, 2, 3};
    const uint32_t checkedSize = kadrex::UnpackChecked(block, checked);
    if (checkedSize > 0) {
        Check(checkedSize == unpacked && checked == out);
    }

    std::vector<uint8_t> buffer = input;
    if (kadrex::UnpackInPlace(buffer)) {
        Check(buffer.size() == kadrex::PackedSize10(block) && !buffer.empty());
        RoundTrip(buffer);
    } else {
        Check(buffer == input);
    }

    RoundTrip(input);
    return 0;
}
