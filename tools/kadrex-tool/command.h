#pragma once
// kadrex-tool's subcommands. Each lives in its own file and registers itself with
// a static CommandRegistration, so adding one never touches main.cpp.
//
// Exit codes: 0 success, 1 failure (one line on stderr), 2 bad usage, 3 ran fine and found
// something (a check that lists findings).

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kadrex::tool {

inline constexpr int kOk = 0;
inline constexpr int kFailed = 1;
inline constexpr int kUsage = 2;
inline constexpr int kFound = 3;

struct Command {
    std::string_view name;     // first word on the command line
    std::string_view summary;  // one line for the overview
    std::string_view usage;    // the --help text
    // Runs with the arguments behind the command's name.
    int (*run)(std::span<const std::string> arguments);
};

std::vector<Command>& Commands();

struct CommandRegistration {
    explicit CommandRegistration(const Command& command) { Commands().push_back(command); }
};

// Prints "kadrex-tool: <message>" on stderr and returns kFailed.
int Fail(std::string_view message);
// Prints the command's usage on stderr and returns kUsage.
int Usage(const Command& command);

}  // namespace kadrex::tool
