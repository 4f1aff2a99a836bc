#pragma once
// Ways to make the system refuse a write that work for every user, the superuser included, so
// the tests of what a failed write leaves behind run on every machine.

#include <linux/capability.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdint>

namespace kadrex::test {

// A full disk: while the object lives, this process can make no file longer than `bytes`; a
// write past that point fails (EFBIG) the way a write to a full disk does. The limit binds
// the superuser as well. Keep the scope tight: files written for the test's own checks are
// limited too.
class FullDisk {
public:
    explicit FullDisk(uint64_t bytes = 0);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit saved_{};
    struct sigaction savedSignal_ {};
};

// While the object lives, the calling thread works without the superuser's rights (its
// effective capabilities are cleared and given back afterwards), so a file or folder without
// write permission refuses it as it refuses an ordinary user. An ordinary user usually has no
// such rights to give up. Threads started inside the scope inherit the restriction; others keep
// their rights.
class WithoutSuperuserRights {
public:
    WithoutSuperuserRights();
    ~WithoutSuperuserRights();
    WithoutSuperuserRights(const WithoutSuperuserRights&) = delete;
    WithoutSuperuserRights& operator=(const WithoutSuperuserRights&) = delete;

    // False when the rights could not be given up: permissions may then not bind.
    bool Active() const { return active_; }

private:
    __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3]{};
    bool active_ = false;
    bool changed_ = false;
};

}  // namespace kadrex::test
