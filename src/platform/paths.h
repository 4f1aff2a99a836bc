#pragma once
// Where things live on this machine: the installation (program) folder, the
// user's documents folder, and lookups that tolerate the letter-case
// differences the game's data carries (Country3.sav vs country3.sav).

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kadrex::platform {

namespace fs = std::filesystem;

// Reads an environment variable; tests pass their own to stay independent of the machine.
using EnvLookup = std::function<std::optional<std::string>(std::string_view)>;
std::optional<std::string> SystemEnv(std::string_view name);

// The bundled demo program folder this build was configured with.
fs::path BundledDemoFolder();

// The installation folder: $KADREX_INSTALL_DIR, else the line "install_dir=" of
// $XDG_CONFIG_HOME/kadrex/kadrex.conf (~/.config when unset), else the bundled demo folder.
fs::path ResolveInstallDir(const EnvLookup& env = SystemEnv);

// The value of the line "key=value" of that same kadrex.conf; none when the file or the line
// is missing or the value is empty.
std::optional<std::string> ConfigValue(std::string_view key, const EnvLookup& env = SystemEnv);

// The user's documents folder: $XDG_DOCUMENTS_DIR, else ~/Documents. Created when missing;
// an empty path when there is no home at all.
fs::path DocumentsFolder(const EnvLookup& env = SystemEnv);

// Compares two names the way the game's files are matched: ASCII letters fold, nothing else.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// `name` with its ASCII capitals made small, the key under which EqualsIgnoreCase finds names
// equal (for looking names up in a table).
std::string FoldCase(std::string_view name);

// For reading: `path` itself when it exists, else the same path with each missing component
// replaced by an entry of its folder that differs only in ASCII letter case. When nothing
// matches, `path` is returned unchanged (so the caller's open fails as it would have).
fs::path FindCaseInsensitive(const fs::path& path);

// The names of the subfolders of `folder` in the order the file system lists them; files,
// "." and ".." are skipped. Empty when the folder cannot be read.
std::vector<std::string> ListSubfolders(const fs::path& folder);

// Deletes a folder with everything in it without asking. `silent` deletes for good; otherwise
// the tree goes to the freedesktop trash, or is deleted when the trash cannot take it.
// True when the folder is gone afterwards.
bool DeleteFolderTree(const fs::path& folder, bool silent, const EnvLookup& env = SystemEnv);

}  // namespace kadrex::platform
