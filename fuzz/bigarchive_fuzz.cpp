// Opens arbitrary bytes as a big-file archive and reads every member, packed and
// stored, by index and by name.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "assets/vantorbig.h"
#include "platform/tempfile.h"

namespace {

// One scratch folder per run, removed at exit; a packed input's temporary file goes there too.
// Memory-backed /dev/shm when there is one: every input is a file, and a disk makes the run
// twenty times slower.
struct SScratch {
    std::filesystem::path folder = MakeFolder();
    ~SScratch() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    static std::filesystem::path MakeFolder() {
        std::string pattern = "/dev/shm/bigfuzz-XXXXXX";
        if (::mkdtemp(pattern.data()) != nullptr) {
            return pattern;
        }
        return kadrex::platform::MakeTempFolder("bigfuzz");
    }
};

const std::filesystem::path& ArchivePath() {
    static const SScratch scratch;
    static const std::filesystem::path path = scratch.folder / "fuzz.big";
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& path = ArchivePath();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        return 0;
    }
    const bool written = size == 0 || std::fwrite(data, 1, size, f) == size;
    std::fclose(f);
    if (!written) {
        return 0;
    }

    kadrex::CVantorBig big;
    if (!big.Open(path, (size & 1) != 0)) {
        if (big.IsOpen() || big.GetCount() != 0) {
            __builtin_trap();
        }
        return 0;
    }
    std::vector<uint8_t> member;
    for (int i = 0; i < big.GetCount(); ++i) {
        const kadrex::SBigEntry& entry = big.GetEntry(i);
        if (uint64_t{entry.offset} + entry.length > big.FileLength()) {
            __builtin_trap();
        }
        if (big.ReadEntry(i, member, false) && member.size() != entry.length) {
            __builtin_trap();
        }
        if (big.ReadEntry(i, member, true) && entry.unpackedLength != 0 &&
            member.size() != entry.unpackedLength && member.size() != entry.length) {
            __builtin_trap();
        }
        const int found = big.FindIndex(entry.name);
        if (!entry.name.empty() && (found < 0 || found > i)) {
            __builtin_trap();
        }
        big.Export(entry.name, member, true);
    }
    big.Close();
    return 0;
}
