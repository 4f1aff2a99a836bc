#pragma once
// The single-instance rule: one running editor per user. An exclusive flock on a
// lock file in $XDG_RUNTIME_DIR (or /tmp), held for the life of the object.

#include <filesystem>
#include <string_view>

namespace kadrex::platform {

class CInstanceLock {
public:
    CInstanceLock() = default;
    CInstanceLock(const CInstanceLock&) = delete;
    CInstanceLock& operator=(const CInstanceLock&) = delete;
    ~CInstanceLock();

    // Takes the lock named `name` without waiting. False only when another holder has it; a
    // lock file that cannot be created does not stop the program (true, nothing held).
    bool Acquire(std::string_view name);
    // Same, with the lock file in `folder`.
    bool AcquireIn(const std::filesystem::path& folder, std::string_view name);
    void Release();

private:
    int fd_ = -1;
};

}  // namespace kadrex::platform
