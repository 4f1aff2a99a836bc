/*
 * Holds an exclusive flock on a lock file whose name is built from the caller's name. Acquire
 * picks the runtime folder, and AcquireIn does the work after releasing any lock held before.
 */
#include "platform/instancelock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/paths.h"

namespace kadrex::platform {

CInstanceLock::~CInstanceLock() {
    Release();
}

bool CInstanceLock::Acquire(std::string_view name) {
    auto runtime = SystemEnv("XDG_RUNTIME_DIR");
    return AcquireIn(runtime ? std::filesystem::path(*runtime) : std::filesystem::path("/tmp"),
                     name);
}

bool CInstanceLock::AcquireIn(const std::filesystem::path& folder, std::string_view name) {
    Release();
    // The name becomes a file name: keep it to characters that are safe there.
    std::string file = "kadrex-";
    // For example "main ed/1" becomes the file kadrex-main_ed_1.lock.
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_';
        file += plain ? c : '_';
    }
    file += ".lock";
    const std::filesystem::path path = folder / file;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return true;
    }
    // LOCK_NB makes a lock that is already held fail at once with EWOULDBLOCK; any other flock
    // error counts as no lock held, and the program goes on.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool heldElsewhere = errno == EWOULDBLOCK;
        ::close(fd);
        return !heldElsewhere;
    }
    fd_ = fd;
    return true;
}

void CInstanceLock::Release() {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace kadrex::platform
