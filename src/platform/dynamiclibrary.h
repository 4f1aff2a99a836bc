#pragma once
// Loading a plug-in library at run time (dlopen) and looking up its entry points.

#include <filesystem>
#include <string>

namespace kadrex::platform {

class CDynamicLibrary {
public:
    CDynamicLibrary() = default;
    CDynamicLibrary(const CDynamicLibrary&) = delete;
    CDynamicLibrary& operator=(const CDynamicLibrary&) = delete;
    ~CDynamicLibrary();

    // False, with Error() telling why, when the library cannot be loaded.
    bool Open(const std::filesystem::path& file);
    bool IsOpen() const { return handle_ != nullptr; }
    // The address of an exported symbol, or nullptr.
    void* Symbol(const char* name);
    void Close();
    const std::string& Error() const { return error_; }

private:
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace kadrex::platform
