/*
 * Wraps one dlopen handle. Open loads a library and closes any earlier one first, Symbol looks up
 * exported names in it, and the destructor closes it. A failure keeps the dlerror text in the
 * error string.
 */
#include "platform/dynamiclibrary.h"

#include <dlfcn.h>

namespace kadrex::platform {

CDynamicLibrary::~CDynamicLibrary() {
    Close();
}

bool CDynamicLibrary::Open(const std::filesystem::path& file) {
    Close();
    // RTLD_NOW resolves every undefined symbol at load, so a broken library fails here rather than
    // at a later call.
    handle_ = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* why = ::dlerror();
        error_ = why != nullptr ? why : "cannot load " + file.string();
        return false;
    }
    error_.clear();
    return true;
}

void* CDynamicLibrary::Symbol(const char* name) {
    if (handle_ == nullptr) {
        return nullptr;
    }
    ::dlerror();
    // dlerror is cleared first because a symbol's address may itself be nullptr; only a fresh
    // error text marks a failed lookup.
    void* address = ::dlsym(handle_, name);
    if (const char* why = ::dlerror()) {
        error_ = why;
        return nullptr;
    }
    return address;
}

void CDynamicLibrary::Close() {
    if (handle_ != nullptr) {
        ::dlclose(handle_);
        handle_ = nullptr;
    }
}

}  // namespace kadrex::platform
