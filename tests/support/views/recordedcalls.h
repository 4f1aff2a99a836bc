#pragma once
// The slot calls the recording test plug-in saw, read through a second handle on its module.

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dynamiclibrary.h"

namespace kadrex::test {

class RecordedCalls {
public:
    explicit RecordedCalls(const std::filesystem::path& plugin) {
        if (module_.Open(plugin)) {
            calls_ = reinterpret_cast<const char* (*)()>(module_.Symbol("RecordedCalls"));
            if (auto* clear = reinterpret_cast<void (*)()>(module_.Symbol("ClearRecordedCalls"))) {
                clear();
            }
        }
    }
    std::vector<std::string> Calls() const {
        std::vector<std::string> lines;
        if (calls_ != nullptr) {
            std::istringstream in(calls_());
            for (std::string line; std::getline(in, line);) {
                lines.push_back(line);
            }
        }
        return lines;
    }
    // How many calls begin with `prefix` ("SetKit", "Tick", ...).
    int Count(const std::string& prefix) const {
        int count = 0;
        for (const std::string& line : Calls()) {
            count += line.starts_with(prefix) ? 1 : 0;
        }
        return count;
    }

private:
    platform::CDynamicLibrary module_;
    const char* (*calls_)() = nullptr;
};

}  // namespace kadrex::test
