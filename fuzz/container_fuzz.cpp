// The container reader on arbitrary bytes, with the checks the import makes on each chunk.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "persistence/formchunk.h"
#include "persistence/formreader.h"

namespace {

// Traps instead of returning, so a broken rule stops the fuzzer just as a bad memory access would.
void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kadrex::CFormReader reader;
    if (!reader.OpenMemory(std::span<const uint8_t>(data, size))) {
        // A refused buffer must leave the reader closed and empty.
        Check(!reader.IsOpen() && reader.Length() == 0);
        return 0;
    }
    Check(reader.Length() == size);
    uint64_t offset = reader.Offset();
    while (const auto chunk = reader.NextChunk()) {
        // Each chunk must be non-empty and move the offset forward, staying within the buffer, so
        // the loop always ends.
        Check(!chunk->bytes.empty() && reader.Offset() > offset && reader.Offset() <= size);
        offset = reader.Offset();
        if (const auto number = kadrex::ChunkCountryNumber(*chunk)) {
            Check(*number >= kadrex::kFirstChunkCountry && *number <= kadrex::kLastChunkCountry);
        }
        if (const auto name = kadrex::ChunkFileName(*chunk)) {
            if (const auto path = kadrex::SafeRelativePath(*name)) {
                // A name accepted as a safe path must be relative with no root and no ".." part.
                Check(path->is_relative() && !path->has_root_name() && !path->has_root_directory());
                for (const auto& part : *path) {
                    Check(part != "..");
                }
            }
        }
    }
    // The walk ends either on damage or with every byte taken.
    Check(reader.Damaged() || reader.Offset() == size);
    return 0;
}
