/*
 * Scratch space for tests: TempDir makes a fresh folder when built and deletes it with all its
 * contents when destroyed, WriteFile and ReadFile move whole files as byte strings, and
 * CurrentFolder changes the working folder until it goes out of scope.
 */
#include "support/tempdir.h"

#include <fstream>

#include "platform/tempfile.h"
#include "platform/wholefile.h"

namespace kadrex::test {

namespace fs = std::filesystem;

TempDir::TempDir() : path_(platform::MakeTempFolder("kadrex-test")) {}

TempDir::~TempDir() {
    // Every call here takes the error_code, so no filesystem error escapes the destructor; a
    // removal that fails just leaves the folder.
    std::error_code ec;
    // Tests may leave read-only folders behind; make them writable before removing.
    for (auto it = fs::recursive_directory_iterator(path_, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(path_, ec);
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadFile(const fs::path& file) {
    return platform::ReadWholeFile<std::string>(file, platform::ENameCase::kExact).value_or("");
}

CurrentFolder::CurrentFolder(const fs::path& folder) : saved_(fs::current_path()) {
    fs::current_path(folder);
}

CurrentFolder::~CurrentFolder() {
    std::error_code ec;
    fs::current_path(saved_, ec);
}

}  // namespace kadrex::test
