/*
 * Reads and writes whole files. ReadWholeFile resolves letter case when asked and reads into a
 * growing buffer until the end. WriteWholeFile corrects the spelling through PathForWriting and
 * hands the bytes to WriteFileAtomically, creating folders only after a first attempt fails.
 */
#include "platform/wholefile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <system_error>

#include "platform/atomicfile.h"
#include "platform/paths.h"

namespace kadrex::platform {

namespace fs = std::filesystem;

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

template <typename Bytes>
std::optional<Bytes> ReadWholeFile(const fs::path& path, ENameCase nameCase) {
    if (path.empty()) {
        return std::nullopt;
    }
    const fs::path found = nameCase == ENameCase::kAny ? FindCaseInsensitive(path) : path;
    std::error_code ec;
    if (fs::is_directory(found, ec)) {
        return std::nullopt;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(found.c_str(), "rb"));
    if (!file) {
        return std::nullopt;
    }
    // Read until the end rather than trusting the size (the file may change meanwhile); the
    // size only saves growing the buffer, and one byte more tells the end in one read.
    constexpr size_t kStep = size_t{1} << 16;
    const auto size = fs::file_size(found, ec);
    Bytes bytes;
    // For a 1000-byte file the buffer starts at 1001 bytes; fread returns 1000, fewer than asked,
    // and the loop ends after one read. The guard keeps size + 1 from overflowing, and a failed
    // size query starts the buffer at 64 KiB.
    bytes.resize(!ec && size < SIZE_MAX - kStep ? static_cast<size_t>(size) + 1 : kStep);
    size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            // A file that grew fills the buffer exactly; the buffer then grows by half its size,
            // at least 64 KiB, so 1001 bytes become 66537.
            bytes.resize(bytes.size() + std::max(bytes.size() / 2, kStep));
        }
        const size_t wanted = bytes.size() - used;
        const size_t got = std::fread(bytes.data() + used, 1, wanted, file.get());
        used += got;
        if (got < wanted) {
            break;
        }
    }
    // A short read means either end of file or an error; ferror tells them apart, so a failed read
    // yields none rather than a truncated file.
    if (std::ferror(file.get())) {
        return std::nullopt;
    }
    bytes.resize(used);
    return bytes;
}

// Only these three buffer types are instantiated, matching the extern declarations.
template std::optional<std::vector<uint8_t>> ReadWholeFile(const fs::path&, ENameCase);
template std::optional<std::string> ReadWholeFile(const fs::path&, ENameCase);
template std::optional<FileText> ReadWholeFile(const fs::path&, ENameCase);

fs::path PathForWriting(const fs::path& path) {
    std::error_code ec;
    if (path.empty() || fs::exists(path, ec)) {
        return path;
    }
    // The longest leading part that exists in some letter case decides the spelling.
    std::vector<fs::path> parts(path.begin(), path.end());
    // Example: for saves/New/a.sav, where only SAVES exists, keep 3 and 2 find nothing, and keep 1
    // yields SAVES/New/a.sav.
    for (size_t keep = parts.size(); keep > 0; --keep) {
        fs::path prefix;
        for (size_t i = 0; i < keep; ++i) {
            prefix /= parts[i];
        }
        const fs::path found = FindCaseInsensitive(prefix);
        // FindCaseInsensitive returns its input unchanged when it finds no match, so existence
        // decides whether this prefix was found.
        if (!fs::exists(found, ec)) {
            continue;
        }
        fs::path result = found;
        for (size_t i = keep; i < parts.size(); ++i) {
            result /= parts[i];
        }
        return result;
    }
    return path;
}

bool WriteWholeFile(const fs::path& path, std::span<const uint8_t> bytes, bool createFolders) {
    if (path.empty() || bytes.empty()) {
        return false;
    }
    const auto data = std::as_bytes(bytes);
    fs::path target = PathForWriting(path);
    if (WriteFileAtomically(target, data)) {
        return true;
    }
    // Folders are created only after a plain write fails, and then the write is retried just once.
    if (!createFolders || !target.has_parent_path()) {
        return false;
    }
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
        return false;
    }
    return WriteFileAtomically(target, data);
}

}  // namespace kadrex::platform
