#pragma once
// Reading and writing a file whole, the way database files, tables, pictures and container
// chunks move between memory and disk. Every part of the program that takes a whole file into
// memory does it through ReadWholeFile.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace kadrex::platform {

// An allocator whose elements start out uninitialised when a container grows (`resize`): for
// buffers a read fills at once, where zeros written first would only be overwritten. Elements
// given a value are constructed as usual.
template <typename T>
class CUninitializedAllocator : public std::allocator<T> {
public:
    template <typename U>
    struct rebind {
        using other = CUninitializedAllocator<U>;
    };
    using std::allocator<T>::allocator;

    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        std::allocator_traits<std::allocator<U>>::construct(static_cast<std::allocator<U>&>(*this),
                                                            p, std::forward<Args>(args)...);
    }
};

// A file's bytes as text, read without first filling the buffer with zeros (a database file
// takes tens of megabytes; std::string would write each byte twice).
using FileText = std::vector<char, CUninitializedAllocator<char>>;

// How ReadWholeFile finds the file.
enum class ENameCase {
    kExact,  // the path as given
    kAny,    // the path as given, else a name that differs only in letter case
             // (country5.sav for Country5.sav; FindCaseInsensitive)
};

// The whole content of the file at `path`, as bytes (std::vector<uint8_t>) or as text
// (std::string or FileText, the bytes unchanged). None when the path is empty, names a folder, or
// the file cannot be opened or read to its end.
template <typename Bytes = std::vector<uint8_t>>
std::optional<Bytes> ReadWholeFile(const std::filesystem::path& path,
                                   ENameCase nameCase = ENameCase::kAny);

extern template std::optional<std::vector<uint8_t>> ReadWholeFile(const std::filesystem::path&,
                                                                  ENameCase);
extern template std::optional<std::string> ReadWholeFile(const std::filesystem::path&, ENameCase);
extern template std::optional<FileText> ReadWholeFile(const std::filesystem::path&, ENameCase);

// Where to write `path` so that a file or folder already present under another letter case
// is the one replaced: every leading component that exists in another case is taken in
// that case, the rest stays as given.
std::filesystem::path PathForWriting(const std::filesystem::path& path);

// Writes `bytes` as the whole content of the file at `path` (through PathForWriting), replacing
// it atomically: a failed write leaves any previous file whole. Refuses an empty path and an
// empty `bytes`. When the file cannot be created and `createFolders` is set, creates the
// missing folders of the path and tries once more. True when the file was written.
bool WriteWholeFile(const std::filesystem::path& path, std::span<const uint8_t> bytes,
                    bool createFolders);

}  // namespace kadrex::platform
