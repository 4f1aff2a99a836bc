/*
 * Replaces a file atomically: Open creates a hidden temporary file ".<name>.XXXXXX" beside the
 * target, Write appends and WriteAt overwrites bytes already written, and Commit syncs, closes and
 * renames the temporary file over the target. Any write failure sets failed_, which stays set
 * until the next Open and makes Commit fail. Discard, also run by the destructor, closes and
 * deletes an uncommitted temporary file, and WriteFileAtomically runs the whole Open, Write,
 * Commit sequence once.
 */
#include "platform/atomicfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace kadrex::platform {

namespace fs = std::filesystem;

CAtomicFile::~CAtomicFile() {
    Discard();
}

bool CAtomicFile::Open(const fs::path& target) {
    // Reopening drops any earlier uncommitted temporary file first.
    Discard();
    target_ = target;
    failed_ = false;
    // The temporary file sits in the target's own folder, so the final rename stays within one
    // filesystem.
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    size_ = 0;
    // mkstemp fills in the XXXXXX in place, which is why pattern is passed as mutable data.
    fd_ = ::mkstemp(pattern.data());
    if (fd_ < 0) {
        return false;
    }
    // temp_ is set only after creation succeeds, so Discard never unlinks a name that was never
    // created.
    temp_ = pattern;
    // mkstemp makes the file private; give it the target's permissions, or the usual ones.
    struct stat existing {};
    mode_t mode = 0644;
    if (::stat(target.c_str(), &existing) == 0) {
        // Only the permission bits are copied; file-type bits are masked off.
        mode = existing.st_mode & 07777;
    }
    ::fchmod(fd_, mode);
    return true;
}

namespace {

// Writes all of `bytes` through `put(data, size, done)`, one call per piece the system takes
// (`done` bytes were written before); retries on EINTR. False when the system refuses.
template <typename Put>
bool WriteAll(std::span<const std::byte> bytes, Put put) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = put(bytes.data() + done, bytes.size() - done, done);
        if (written < 0) {
            // A write interrupted by a signal is retried from the same offset.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

bool CAtomicFile::Write(std::span<const std::byte> bytes) {
    if (fd_ < 0 || failed_) {
        return false;
    }
    const bool ok = WriteAll(bytes, [this](const std::byte* data, size_t size, size_t) {
        // Plain write appends at the descriptor's current position.
        return ::write(fd_, data, size);
    });
    if (!ok) {
        failed_ = true;
        return false;
    }
    // size_ counts the bytes appended so far and bounds WriteAt.
    size_ += bytes.size();
    return true;
}

bool CAtomicFile::WriteAt(uint64_t offset, std::span<const std::byte> bytes) {
    if (fd_ < 0 || failed_) {
        return false;
    }
    // Subtracting only after the offset check avoids overflow. Example: with size_ 100, offset 96
    // takes 4 bytes but refuses 5.
    if (offset > size_ || bytes.size() > size_ - offset) {
        failed_ = true;
        return false;
    }
    const bool ok =
        WriteAll(bytes, [this, offset](const std::byte* data, size_t size, size_t done) {
            // pwrite leaves the file position alone, so later Write calls still append at the end.
            return ::pwrite(fd_, data, size, static_cast<off_t>(offset + done));
        });
    failed_ = !ok;
    return ok;
}

bool CAtomicFile::Write(std::string_view text) {
    return Write(std::as_bytes(std::span(text.data(), text.size())));
}

bool CAtomicFile::Commit() {
    if (fd_ < 0) {
        return false;
    }
    // The data is synced before the rename, so the target is not replaced by a file whose contents
    // are not yet on disk.
    bool ok = !failed_ && ::fdatasync(fd_) == 0;
    // The descriptor is closed even when earlier steps failed, and a failed close also fails the
    // commit.
    ok = (::close(fd_) == 0) && ok;
    fd_ = -1;
    if (ok) {
        // The rename replaces the target in one step; on any earlier failure the target is
        // untouched.
        ok = ::rename(temp_.c_str(), target_.c_str()) == 0;
    }
    if (!ok) {
        ::unlink(temp_.c_str());
    }
    // Clearing temp_ keeps Discard and the destructor from unlinking after a commit.
    temp_.clear();
    return ok;
}

void CAtomicFile::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
}

bool WriteFileAtomically(const fs::path& target, std::span<const std::byte> bytes) {
    CAtomicFile file;
    // The calls short-circuit on the first failure, and the destructor then removes the temporary
    // file.
    return file.Open(target) && file.Write(bytes) && file.Commit();
}

bool WriteFileAtomically(const fs::path& target, std::string_view bytes) {
    return WriteFileAtomically(target, std::as_bytes(std::span(bytes.data(), bytes.size())));
}

}  // namespace kadrex::platform
