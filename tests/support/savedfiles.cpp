/*
 * Captures exactly what Save writes. SavedFiles points the world's folder at a scratch folder for
 * one save, restores it, and reads every file there into a map from name to bytes. FirstDifference
 * compares two such maps and describes the first missing, changed or new file.
 */
#include "support/savedfiles.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>

#include "base/progress.h"
#include "databaseio/database.h"
#include "support/tempdir.h"
#include "world/world.h"

namespace kadrex::test {

namespace fs = std::filesystem;

namespace {

// A save makes every file durable before it replaces the old one; in memory that costs
// nothing, so the scratch folder goes there when the system has one.
class ScratchFolder {
public:
    ScratchFolder() {
        std::error_code ec;
        // /dev/shm is used only when it exists and mkdtemp succeeds there; otherwise a TempDir is
        // the fallback.
        if (fs::is_directory("/dev/shm", ec)) {
            std::string pattern = "/dev/shm/kadrex-saved-XXXXXX";
            // mkdtemp replaces the XXXXXX in place, so pattern then holds the path of the created
            // folder.
            if (::mkdtemp(pattern.data()) != nullptr) {
                path_ = pattern;
                return;
            }
        }
        fallback_.emplace();
        path_ = fallback_->Path();
    }
    ~ScratchFolder() {
        // Only the /dev/shm folder is removed here; the fallback is left to TempDir's own
        // destructor.
        if (!fallback_) {
            std::error_code ec;
            fs::remove_all(path_, ec);
        }
    }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
    std::optional<TempDir> fallback_;
};

}  // namespace

std::map<std::string, std::string> SavedFiles(CWorld& world) {
    ScratchFolder dir;
    const fs::path folder = std::exchange(world.folder, dir.Path());
    CNullProgress progress;
    // Save's result is not checked here, so a failed save shows up as missing or shorter files in
    // the map.
    Save(world, progress);
    world.folder = folder;
    std::map<std::string, std::string> files;
    // directory_iterator does not descend into subfolders, so only entries directly in the folder
    // are read.
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        files.emplace(entry.path().filename().string(), ReadFile(entry.path()));
    }
    return files;
}

std::string FirstDifference(const std::map<std::string, std::string>& expected,
                            const std::map<std::string, std::string>& actual) {
    for (const auto& [name, bytes] : expected) {
        const auto it = actual.find(name);
        if (it == actual.end()) {
            return name + " is missing";
        }
        if (it->second != bytes) {
            // The four-iterator mismatch stops at the shorter end, so when one file is a prefix of
            // the other, the reported byte is the shorter file's length.
            const auto [a, b] =
                std::mismatch(bytes.begin(), bytes.end(), it->second.begin(), it->second.end());
            const size_t at = static_cast<size_t>(a - bytes.begin());
            // The excerpt starts up to 80 bytes before the difference and runs 160 bytes. A
            // difference at byte 100 shows bytes 20 to 179, one at byte 30 shows from byte 0, and
            // substr stops early at a file's end.
            const size_t from = at < 80 ? 0 : at - 80;
            return name + " differs at byte " + std::to_string(at) + ": expected \"" +
                   bytes.substr(from, 160) + "\", got \"" + it->second.substr(from, 160) + "\"";
        }
    }
    // Missing and changed files are reported first; this pass only looks for names that expected
    // lacks.
    for (const auto& [name, bytes] : actual) {
        if (!expected.contains(name)) {
            return name + " is new";
        }
    }
    return {};
}

}  // namespace kadrex::test
