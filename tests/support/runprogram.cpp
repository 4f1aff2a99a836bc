/*
 * Runs a built program through std::system. The command changes into the chosen folder, sets the
 * given variables, runs the quoted program with the raw arguments, and sends stdout and stderr
 * into files of a separate temporary folder that are read back afterwards.
 */
#include "support/runprogram.h"

#include <sys/wait.h>

#include <cstdlib>

#include "support/tempdir.h"

namespace kadrex::test {

namespace fs = std::filesystem;

fs::path BuiltProgram(std::string_view name) {
    return fs::path(KADREX_BIN_DIR) / name;
}

std::string ShellQuoted(const fs::path& path) {
    std::string quoted = "'";
    for (const char c : path.string()) {
        // Each single quote closes the quoting, adds an escaped quote and reopens it, so it's
        // becomes 'it'\''s'.
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

SProgramRun RunProgram(const fs::path& program, const std::string& arguments,
                       const fs::path& folder,
                       const std::map<std::string, std::string>& environment) {
    // The output goes to a folder of its own, so the program's folder holds only what it wrote.
    const TempDir capture;
    std::string variables;
    for (const auto& [name, value] : environment) {
        // Writing NAME='value' before the program sets the variable for that command only.
        variables += name + "=" + ShellQuoted(value) + " ";
    }
    const std::string command = "cd " + ShellQuoted(folder) + " && " + variables +
                                ShellQuoted(program) + " " + arguments + " >" +
                                ShellQuoted(capture / "out") + " 2>" + ShellQuoted(capture / "err");
    const int status = std::system(command.c_str());
    SProgramRun run;
    // A program ended by a signal, or a status that is not a normal exit, gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadFile(capture / "out");
    run.err = ReadFile(capture / "err");
    return run;
}

}  // namespace kadrex::test
