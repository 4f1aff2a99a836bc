/*
 * Moves whole files between disk and memory. Reading finds the name case-insensitively and
 * collects the file in 64 KiB chunks. Writing first picks a spelling that matches existing folders
 * under any letter case, then replaces the file through WriteFileAtomically, creating missing
 * folders and retrying once when allowed.
 */
#include "persistence/wholefile.h"

#include <cstdio>
#include <memory>
#include <system_error>

#include "platform/atomicfile.h"
#include "platform/paths.h"

namespace kadrex {

namespace fs = std::filesystem;

namespace {

// Used as the unique_ptr deleter, so the file is closed on every return path.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::optional<std::vector<uint8_t>> ReadWholeFile(const fs::path& path) {
    if (path.empty()) {
        return std::nullopt;
    }
    const fs::path found = platform::FindCaseInsensitive(path);
    std::error_code ec;
    // A directory is refused before fopen. An error from is_directory counts as "not a directory",
    // and fopen then decides.
    if (fs::is_directory(found, ec)) {
        return std::nullopt;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(found.c_str(), "rb"));
    if (!file) {
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    uint8_t buffer[65536];
    for (;;) {
        const size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        bytes.insert(bytes.end(), buffer, buffer + got);
        // A short read means end of file or an error; ferror below tells the two apart.
        if (got < sizeof buffer) {
            break;
        }
    }
    if (std::ferror(file.get())) {
        return std::nullopt;
    }
    return bytes;
}

fs::path PathForWriting(const fs::path& path) {
    std::error_code ec;
    // Returns the path unchanged when it exists exactly as written. Errors from exists are read as
    // "missing".
    if (path.empty() || fs::exists(path, ec)) {
        return path;
    }
    // The longest leading part that exists in some letter case decides the spelling.
    std::vector<fs::path> parts(path.begin(), path.end());
    // Tries the longest prefix first. Example: for "/data/Save/new.sav" with "/data/save" on disk,
    // the full path is not found, "/data/Save" resolves to "/data/save", and the result is
    // "/data/save/new.sav".
    for (size_t keep = parts.size(); keep > 0; --keep) {
        fs::path prefix;
        for (size_t i = 0; i < keep; ++i) {
            prefix /= parts[i];
        }
        const fs::path found = platform::FindCaseInsensitive(prefix);
        if (!fs::exists(found, ec)) {
            continue;
        }
        fs::path result = found;
        for (size_t i = keep; i < parts.size(); ++i) {
            result /= parts[i];
        }
        return result;
    }
    // Nothing exists under any letter case, so the path is kept as given.
    return path;
}

bool WriteWholeFile(const fs::path& path, std::span<const uint8_t> bytes, bool createFolders) {
    if (path.empty() || bytes.empty()) {
        return false;
    }
    const auto data = std::as_bytes(bytes);
    fs::path target = PathForWriting(path);
    // The first attempt creates no folders.
    if (platform::WriteFileAtomically(target, data)) {
        return true;
    }
    // Without a parent path there is no folder to create, so the first failure is final.
    if (!createFolders || !target.has_parent_path()) {
        return false;
    }
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) {
        return false;
    }
    // Only one retry; a second failure is returned as it is.
    return platform::WriteFileAtomically(target, data);
}

}  // namespace kadrex
