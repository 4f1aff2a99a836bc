// kadrex-tool: the command-line companion for people who script their data.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "command.h"
#include "heapreserve.h"

namespace kadrex::tool {

// A function-local static is created on first use, so other files' static CommandRegistrations can
// append before main runs, whatever their initialisation order.
std::vector<Command>& Commands() {
    static std::vector<Command> commands;
    return commands;
}

int Fail(std::string_view message) {
    std::cerr << "kadrex-tool: " << message << '\n';
    return kFailed;
}

int Usage(const Command& command) {
    std::cerr << command.usage;
    return kUsage;
}

namespace {

int Overview(std::ostream& out) {
    out << "usage: kadrex-tool COMMAND [ARGS...]\n\ncommands:\n";
    // A sorted copy is printed, so the registration order in Commands() is left unchanged.
    std::vector<Command> sorted = Commands();
    std::sort(sorted.begin(), sorted.end(),
              [](const Command& a, const Command& b) { return a.name < b.name; });
    for (const Command& c : sorted) {
        // Names shorter than 12 characters are padded to column 12, so "pack" gets 8 spaces.
        // Longer names get a single space.
        out << "  " << c.name << std::string(c.name.size() < 12 ? 12 - c.name.size() : 1, ' ')
            << c.summary << '\n';
    }
    out << "\n'kadrex-tool COMMAND --help' tells more.\n";
    return kOk;
}

}  // namespace
}  // namespace kadrex::tool

int main(int argc, char** argv) {
    using namespace kadrex::tool;
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        // With no arguments, the overview goes to stderr and the exit is kUsage, unlike an
        // explicit "help", which exits kOk.
        Overview(std::cerr);
        return kUsage;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        return Overview(std::cout);
    }
    for (const Command& command : Commands()) {
        if (command.name == args[0]) {
            // The heap reservation runs for every matched command, even "version" or a --help
            // request, before the arguments are looked at.
            ReserveHeapForWorld();
            std::span<const std::string> rest(args.begin() + 1, args.end());
            // "--help" anywhere in the arguments, even as an option's value, prints the usage on
            // stdout and exits 0 without running the command.
            if (std::find(rest.begin(), rest.end(), "--help") != rest.end()) {
                std::cout << command.usage;
                return kOk;
            }
            return command.run(rest);
        }
    }
    std::cerr << "kadrex-tool: unknown command '" << args[0] << "'\n";
    Overview(std::cerr);
    return kUsage;
}
