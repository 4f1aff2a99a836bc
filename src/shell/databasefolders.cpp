/*
 * Resolves the databases folder under the documents folder and does the small folder tasks of the
 * database commands: checking a new name, taking a world's name from its folder path, reading the
 * start of a remark file and pointing a world at a folder. CreateFolder chains these steps in
 * order: it checks the name, makes sure the databases folder exists, replaces an existing folder
 * only after the user agrees, then sets the world's folders and writes the remark.
 */
#include "shell/databasefolders.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "base/strings.h"
#include "base/userinterface.h"
#include "platform/atomicfile.h"
#include "platform/paths.h"
#include "world/world.h"

namespace kadrex {

namespace fs = std::filesystem;

namespace {
constexpr size_t kRemarkPreview = 2003;
constexpr std::string_view kRemarkFile = "Database.txt";
}  // namespace

fs::path DatabasesFolder(const fs::path& documents) {
    return platform::FindCaseInsensitive(documents / "Database");
}

bool IsValidDatabaseName(std::string_view name) {
    return !name.empty() && name.find_first_of("\\/\"*?<>:.") == std::string_view::npos;
}

std::string DatabaseName(const CWorld& world) {
    const std::string path = world.folder.string();
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string ReadDatabaseRemark(const fs::path& databaseFolder) {
    std::ifstream in(platform::FindCaseInsensitive(databaseFolder / kRemarkFile), std::ios::binary);
    std::string remark(kRemarkPreview, '\0');
    in.read(remark.data(), static_cast<std::streamsize>(remark.size()));
    // gcount is the number of bytes actually read. A 500-byte file gives 500, and a missing file
    // leaves the stream failed, so it gives 0 and the remark is empty.
    remark.resize(static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return remark;
}

void SetDatabaseFolder(CWorld& world, const fs::path& folder) {
    world.folder = folder;
    world.badgeFolder = folder / "Badge";
}

bool CreateFolder(CUserInterface& ui, const fs::path& documents, CWorld& world,
                  std::string_view name, std::string_view remark) {
    if (!IsValidDatabaseName(name)) {
        return false;
    }
    const fs::path databases = DatabasesFolder(documents);
    std::error_code ec;
    fs::create_directories(databases, ec);
    const fs::path folder = databases / name;
    if (fs::exists(folder, ec)) {
        if (!ui.AskYesNo(FormatStr(863, name))) {
            return false;
        }
        platform::DeleteFolderTree(folder, true);
    }
    // create_directory reports false when the folder already exists, so is_directory decides
    // whether that case still counts as success.
    if (!fs::create_directory(folder, ec) && !fs::is_directory(folder, ec)) {
        return false;
    }
    // The world's folders are set before the remark is written, so they stay changed even when
    // that write fails and the call returns false.
    SetDatabaseFolder(world, folder);
    return platform::WriteFileAtomically(folder / kRemarkFile, remark);
}

}  // namespace kadrex
