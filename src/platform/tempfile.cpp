/*
 * Owns the path of a temporary file created with mkstemp and unlinks it on destruction, when
 * another file is move-assigned over it, or on a new Create. A move hands the path over and leaves
 * the source empty.
 */
#include "platform/tempfile.h"

#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <system_error>
#include <utility>

namespace kadrex::platform {

namespace fs = std::filesystem;

// Emptying the source's path keeps its destructor from unlinking the file now owned here.
CTempFile::CTempFile(CTempFile&& other) noexcept : path_(std::exchange(other.path_, {})) {}

CTempFile& CTempFile::operator=(CTempFile&& other) noexcept {
    if (this != &other) {
        Remove();
        path_ = std::exchange(other.path_, {});
    }
    return *this;
}

CTempFile::~CTempFile() {
    Remove();
}

bool CTempFile::Create(const fs::path& folder, std::string_view prefix) {
    Remove();
    std::error_code ec;
    const fs::path base = folder.empty() ? fs::temp_directory_path(ec) : folder;
    std::string pattern = (base / (std::string(prefix) + "XXXXXX")).string();
    // mkstemp replaces the six X characters in place and creates the file exclusively; only the
    // name is kept, so the descriptor is closed at once.
    int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        return false;
    }
    ::close(fd);
    path_ = pattern;
    return true;
}

void CTempFile::Remove() {
    if (!path_.empty()) {
        ::unlink(path_.c_str());
        path_.clear();
    }
}

fs::path MakeTempFolder(const char* prefix) {
    std::error_code ec;
    std::string pattern =
        (fs::temp_directory_path(ec) / (std::string(prefix) + "-XXXXXX")).string();
    // mkdtemp fills in the X characters and creates the folder, as in kadrex-ab12Cd inside the
    // system temporary folder.
    if (::mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

}  // namespace kadrex::platform
