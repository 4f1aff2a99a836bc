#include "support/refusingdisk.h"

#include <sys/syscall.h>
#include <unistd.h>

namespace kadrex::test {

FullDisk::FullDisk(uint64_t bytes) {
    // A write past the limit also raises SIGXFSZ, which ends the process unless ignored.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, &savedSignal_);
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limited = saved_;
    limited.rlim_cur = static_cast<rlim_t>(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limited);
}

FullDisk::~FullDisk() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    ::sigaction(SIGXFSZ, &savedSignal_, nullptr);
}

namespace {

// The raw calls: the C library has no wrapper, and libcap is not worth a dependency here.
bool Capabilities(__user_cap_data_struct* data) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool SetCapabilities(const __user_cap_data_struct* data) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

WithoutSuperuserRights::WithoutSuperuserRights() {
    if (!Capabilities(saved_)) {
        return;
    }
    __user_cap_data_struct reduced[_LINUX_CAPABILITY_U32S_3];
    for (int i = 0; i < _LINUX_CAPABILITY_U32S_3; ++i) {
        reduced[i] = saved_[i];
        reduced[i].effective = 0;  // the permitted set stays, so the rights can come back
    }
    changed_ = SetCapabilities(reduced);
    active_ = changed_;
}

WithoutSuperuserRights::~WithoutSuperuserRights() {
    if (changed_) {
        SetCapabilities(saved_);
    }
}

}  // namespace kadrex::test
