#pragma once
// The packed-block codec: a byte-oriented sliding-window format that every container
// chunk payload and every packed archive member is stored in. Blocks are packed and
// unpacked whole, in memory; nothing is kept between calls.
//
// A block is a header (type byte, signature 0xFB, big-endian size fields) followed by a
// command stream of literal runs and back-references. Two packers write the format, each
// with its own fixed match-finding rules, so that the files we write are reproduced byte for
// byte, whichever build wrote them:
//   - the chunk packer (Pack): greedy hash chains over a 16 KiB window;
//   - the archive packer (PackInPlace): 2-byte heads, at most 50 candidates, 128 KiB window.
//
// The unpackers take outside bytes: they never read or write outside their buffers. A
// stream that would write past the size its header declares, copy from before the start of
// its output, run past the end of its input or end before producing the declared size is
// damaged, and is refused rather than followed (the format has no check of its own, so this
// is the only defence against a forged or truncated block).

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kadrex {

// The unpacked size a block's header declares, read from the header alone; 0 when byte 1 is
// not the signature 0xFB, the type (bit 0 ignored) is not one of the known method types, or
// the block is too short to hold the size field. For types with bit 0 set this is the field
// that directly follows the signature.
uint32_t PackedSize(std::span<const uint8_t> block);

// Unpacks a chunk block: refuses (0, `out` untouched) unless byte 1 is 0xFB and the type with
// bit 0 cleared is 0x10 or 0x90; otherwise as Unpack.
uint32_t UnpackChecked(std::span<const uint8_t> block, std::vector<uint8_t>& out);

// Unpacks a block into `out`, which it sizes from the header itself. Returns the unpacked
// size; 0 for an empty block or a damaged one (`out` is then emptied). The signature byte is
// not checked. `consumed` (when given) receives the number of block bytes read, header
// included, or 0 on failure; bytes behind the end command are not read.
uint32_t Unpack(std::span<const uint8_t> block, std::vector<uint8_t>& out,
                size_t* consumed = nullptr);

// Packs `source` with the chunk packer and returns the packed length, header included.
// With `out` null nothing is written and only the length is computed, by the same
// algorithm; otherwise `out` is replaced by the packed block. Sources over 2^31 - 1 bytes are
// not packed (0).
size_t Pack(std::span<const uint8_t> source, std::vector<uint8_t>* out);

// True when the block starts with exactly 0x10 0xFB: the only header form archives treat as
// packed.
bool IsPacked(std::span<const uint8_t> block);

// The 3-byte size of an IsPacked block of at least 5 bytes, else 0.
uint32_t PackedSize10(std::span<const uint8_t> block);

// Unpacks an archive block in place: requires a non-empty buffer with PackedSize10 above 0.
// The stream also ends where the input ends. Succeeds only when exactly the declared number
// of bytes was produced, and then replaces the buffer by them; on failure the buffer is left
// as it was.
bool UnpackInPlace(std::vector<uint8_t>& buffer);

// Packs a buffer in place with the archive packer (always the 5-byte header). Refuses an
// empty buffer, one that IsPacked already, and one of 16,777,216 bytes or more; on failure
// the buffer is left as it was.
bool PackInPlace(std::vector<uint8_t>& buffer);

}  // namespace kadrex
