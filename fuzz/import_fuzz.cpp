// The database import on arbitrary container bytes, into a database folder and badge and
// picture folders of its own: it must not crash, and a container it refuses must leave every
// file as it was (checked by the status of every folder and file and the content of every
// file: see CTreeState).
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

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

// What a folder tree looks like on disk: the root and every entry below it, each with its
// status, and the content of each file. A file made, removed or renamed anywhere in the tree
// changes the status (size, times, links) of its folder, so comparing the entries the tree
// had tells any change apart without listing the folders again (listing one takes 32 KB for
// the listing alone, which the sanitizers take fresh for every folder of every input).
class CTreeState {
public:
    explicit CTreeState(const fs::path& root) {
        Add(root);
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(root, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            Add(it->path());
        }
    }

    // True when every entry is there with the status it had.
    bool Unchanged() const {
        for (const auto& [path, status] : entries_) {
            struct stat now {};
            if (::lstat(path.c_str(), &now) != 0 || !Same(now, status)) {
                return false;
            }
        }
        for (const auto& [path, content] : files_) {
            if (Content(path) != content) {
                return false;
            }
        }
        return true;
    }

private:
    static bool Same(const struct stat& a, const struct stat& b) {
        return a.st_ino == b.st_ino && a.st_mode == b.st_mode && a.st_size == b.st_size &&
               a.st_nlink == b.st_nlink && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
               a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ctim.tv_sec == b.st_ctim.tv_sec &&
               a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
    }

    static std::string Content(const fs::path& file) {
        return kadrex::platform::ReadWholeFile<std::string>(file,
                                                            kadrex::platform::ENameCase::kExact)
            .value_or("");
    }

    void Add(const fs::path& path) {
        struct stat status {};
        Check(::lstat(path.c_str(), &status) == 0);
        entries_.emplace_back(path, status);
        if (S_ISREG(status.st_mode)) {
            files_.emplace_back(path, Content(path));
        }
    }

    std::vector<std::pair<fs::path, struct stat>> entries_;
    std::vector<std::pair<fs::path, std::string>> files_;
};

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

    // The tree as the last Reset left it.
    const CTreeState& FirstState() const { return *firstState_; }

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
        firstState_ = std::make_unique<CTreeState>(root_);
    }

    const fs::path& Root() const { return root_; }
    kadrex::SContainerFolders Folders() const {
        return {root_ / "program/badges", root_ / "program/picture"};
    }

    kadrex::CWorld world;

private:
    fs::path root_;
    std::unique_ptr<CTreeState> firstState_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CImportPlace place;
    const std::span<const uint8_t> container(data, size);
    // Every input finds the folders in their first state: a refused container must leave
    // them so (checked below), and after any other the place is reset.
    kadrex::CNullProgress progress;
    const kadrex::EImportResult result =
        kadrex::ImportDatabaseContainer(place.world, container, place.Folders(), progress);
    const bool sound = kadrex::IsSoundDatabaseContainer(container);
    if (result == kadrex::EImportResult::kDamaged) {
        Check(!sound);
        Check(place.FirstState().Unchanged());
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
