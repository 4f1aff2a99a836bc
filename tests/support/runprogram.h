#pragma once
// Runs one of this build's own programs as a user or a build script does: through the shell, in
// a folder of the test's choosing, its output kept for the test to read.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace kadrex::test {

struct SProgramRun {
    int exitCode = -1;  // -1 when the program did not end by itself
    std::string out;
    std::string err;
};

// The program `name` of this build's bin folder.
std::filesystem::path BuiltProgram(std::string_view name);

// `path` quoted for the shell.
std::string ShellQuoted(const std::filesystem::path& path);

// Runs `program` with `arguments` (a shell command line, quoted where needed) in `folder`, with
// the variables of `environment` set for it on top of the test's own.
SProgramRun RunProgram(const std::filesystem::path& program, const std::string& arguments,
                       const std::filesystem::path& folder,
                       const std::map<std::string, std::string>& environment = {});

}  // namespace kadrex::test
