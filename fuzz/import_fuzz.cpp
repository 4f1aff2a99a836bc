// The database import on arbitrary container bytes, into a database folder and badge and
// picture folders of its own: it must not crash, and a container it refuses must leave every
// file as it was (checked by hashing the folders before and after).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <string>
#include <system_error>

#include "base/progress.h"
#include "databaseio/databasecontainer.h"
#include "platform/tempfile.h"
#include "platform/wholefile.h"
#include "world/world.h"

namespace {

namespace fs = std::filesystem;

void Check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

void Write(const fs::path& file, std::string_view bytes) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream(file, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// FNV-1a over every file's relative path and content, in path order.
uint64_t HashTree(const fs::path& root) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::path relative = fs::relative(it->path(), root, ec);
        if (it->is_regular_file(ec)) {
            files[relative.string()] = kadrex::platform::ReadWholeFile<std::string>(
                                           it->path(), kadrex::platform::ENameCase::kExact)
                                           .value_or("");
        } else {
            files[relative.string() + "/"] = {};
        }
    }
    uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](std::string_view bytes) {
        for (unsigned char byte : bytes) {
            hash = (hash ^ byte) * 1099511628211ull;
        }
        hash = (hash ^ 0xFF) * 1099511628211ull;  // separates the fields
    };
    for (const auto& [path, content] : files) {
        mix(path);
        mix(content);
    }
    return hash;
}

// A database folder with a few files, and the program's badge and picture folders. Kept in
// memory-backed storage when there is some: a sound container writes its country files with
// a flush to disk each.
class CImportPlace {
public:
    CImportPlace() {
        std::string pattern = "/dev/shm/kadrex-import-fuzz-XXXXXX";
        root_ = ::mkdtemp(pattern.data()) != nullptr
                    ? fs::path(pattern)
                    : kadrex::platform::MakeTempFolder("kadrex-import-fuzz");
        Check(!root_.empty());
        Reset();
    }
    ~CImportPlace() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Back to the first state.
    void Reset() {
        std::error_code ec;
        fs::remove_all(root_ / "db", ec);
        fs::remove_all(root_ / "program", ec);
        Write(root_ / "db/Country1.sav", "%INDEX%COUNTRY\r\n%INDEXEND%COUNTRY\r\n");
        Write(root_ / "db/country45.sav", "lower-case name\r\n");
        Write(root_ / "db/Rules.sav", "rules\r\n");
        Write(root_ / "program/badges/color/Badge256/bl_sw.tga", "badge");
        fs::create_directories(root_ / "program/picture", ec);
        world.folder = root_ / "db";
        world.badgeFolder = root_ / "db/Badge";
    }

    const fs::path& Root() const { return root_; }
    kadrex::SContainerFolders Folders() const {
        return {root_ / "program/badges", root_ / "program/picture"};
    }

    kadrex::CWorld world;

private:
    fs::path root_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CImportPlace place;
    const std::span<const uint8_t> container(data, size);
    const uint64_t before = HashTree(place.Root());
    kadrex::CNullProgress progress;
    const kadrex::EImportResult result =
        kadrex::ImportDatabaseContainer(place.world, container, place.Folders(), progress);
    const bool sound = kadrex::IsSoundDatabaseContainer(container);
    if (result == kadrex::EImportResult::kDamaged) {
        Check(!sound);
        Check(HashTree(place.Root()) == before);
        Check(place.world.folder == place.Root() / "db");
    } else {
        Check(sound);
        // Names in a sound container stay inside their folders: nothing appears beside them.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(place.Root(), ec)) {
            const std::string name = entry.path().filename().string();
            Check(name == "db" || name == "program");
        }
        for (const auto& entry : fs::directory_iterator(place.Root() / "program", ec)) {
            const std::string name = entry.path().filename().string();
            Check(name == "badges" || name == "picture");
        }
        place.Reset();
    }
    return 0;
}
