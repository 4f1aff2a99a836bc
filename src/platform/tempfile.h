#pragma once
// A uniquely named temporary file, removed when the object goes away.

#include <filesystem>
#include <string_view>

namespace kadrex::platform {

class CTempFile {
public:
    CTempFile() = default;
    CTempFile(const CTempFile&) = delete;
    CTempFile& operator=(const CTempFile&) = delete;
    CTempFile(CTempFile&& other) noexcept;
    CTempFile& operator=(CTempFile&& other) noexcept;
    ~CTempFile();

    // Creates an empty file in `folder` (the system's temporary folder when empty), named
    // `prefix` followed by six random characters. False when no file could be created.
    bool Create(const std::filesystem::path& folder = {}, std::string_view prefix = "kadrex-");
    const std::filesystem::path& Path() const { return path_; }
    // Deletes the file now.
    void Remove();

private:
    std::filesystem::path path_;
};

// A uniquely named new folder inside the system's temporary folder; empty path on failure.
std::filesystem::path MakeTempFolder(const char* prefix = "kadrex");

}  // namespace kadrex::platform
