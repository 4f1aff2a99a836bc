#pragma once
// Replacing a file without ever destroying it: the new content goes to a
// temporary file in the same folder, which is renamed over the target only when
// everything was written. An interrupted or failed write leaves the old file whole.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace kadrex::platform {

class CAtomicFile {
public:
    CAtomicFile() = default;
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;
    ~CAtomicFile();  // discards the temporary file unless committed

    // Creates the temporary file beside `target`. False when the folder cannot take it.
    bool Open(const std::filesystem::path& target);
    bool IsOpen() const { return fd_ >= 0; }

    // Appends bytes; false (and the file is then doomed) when the disk refuses them.
    bool Write(std::span<const std::byte> bytes);
    bool Write(std::string_view text);
    // Overwrites bytes already written, at `offset` from the start (a header field filled in
    // at the end); the append position stays where it was. False, and the file doomed, when
    // the range was not written yet or the disk refuses.
    bool WriteAt(uint64_t offset, std::span<const std::byte> bytes);

    // Flushes the data to disk and renames the temporary file over the target. False when
    // anything failed since Open; the target is then untouched.
    bool Commit();
    // Throws the temporary file away; the target is untouched.
    void Discard();

private:
    std::filesystem::path target_;
    std::filesystem::path temp_;
    int fd_ = -1;
    bool failed_ = false;
    uint64_t size_ = 0;  // bytes appended so far
};

// Writes `bytes` as the whole content of `target` through a CAtomicFile.
bool WriteFileAtomically(const std::filesystem::path& target, std::span<const std::byte> bytes);
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace kadrex::platform
