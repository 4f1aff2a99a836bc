// kadrex-tool version: which build this is.
#include <iostream>

#include "command.h"

namespace kadrex::tool {
namespace {

int Run(std::span<const std::string> arguments);

const Command kVersion{"version", "print the tool's version", "usage: kadrex-tool version\n", Run};

int Run(std::span<const std::string> arguments) {
    // --help never reaches here, because main answers it first. Any other argument is bad usage.
    if (!arguments.empty()) {
        return Usage(kVersion);
    }
    std::cout << "kadrex-tool 0.1.0\n";
    return kOk;
}

const CommandRegistration kRegistration(kVersion);

}  // namespace
}  // namespace kadrex::tool
