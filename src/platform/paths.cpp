/*
 * Resolves the program's folders from environment variables, each read through an EnvLookup so
 * tests can supply their own, and from key=value lines of kadrex.conf under the configuration
 * home. Case-insensitive lookup walks a path component by component and takes the first folder
 * entry that differs only in ASCII case. Deleting a folder tries the freedesktop trash first: it
 * claims a unique name by creating an info file exclusively, then renames the folder into the
 * trash. When that fails, it removes the tree for good.
 */
#include "platform/paths.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <system_error>

#include "platform/wholefile.h"

namespace kadrex::platform {

#ifndef KADREX_DEMO_DIR
#define KADREX_DEMO_DIR "demo"
#endif

std::optional<std::string> SystemEnv(std::string_view name) {
    const char* value = std::getenv(std::string(name).c_str());
    // An empty variable counts as unset, so HOME= behaves as if HOME were missing.
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

fs::path BundledDemoFolder() {
    return fs::path(KADREX_DEMO_DIR);
}

namespace {

std::optional<fs::path> ConfigHome(const EnvLookup& env) {
    if (auto xdg = env("XDG_CONFIG_HOME")) {
        return fs::path(*xdg);
    }
    if (auto home = env("HOME")) {
        return fs::path(*home) / ".config";
    }
    return std::nullopt;
}

// The value of the first line "key=value" of the configuration file.
std::optional<std::string> ValueFromConfig(const fs::path& configFile, std::string_view key) {
    const std::optional<std::string> text =
        ReadWholeFile<std::string>(configFile, ENameCase::kExact);
    if (!text) {
        return std::nullopt;
    }
    const std::string kKey = std::string(key) + "=";
    std::string_view rest = *text;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        // The last line need not end in a newline; npos leaves rest empty and ends the loop.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // Without this, a CRLF file would keep '\r' at the end of each value.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // A line with nothing after the '=' is skipped and the search goes on. With the lines
        // "install_dir=" then "install_dir=/opt/k", the result is /opt/k.
        if (line.starts_with(kKey) && line.size() > kKey.size()) {
            return std::string(line.substr(kKey.size()));
        }
    }
    return std::nullopt;
}

}  // namespace

fs::path ResolveInstallDir(const EnvLookup& env) {
    // The environment variable takes precedence over the configuration file, which takes
    // precedence over the bundled demo folder.
    if (auto dir = env("KADREX_INSTALL_DIR")) {
        return fs::path(*dir);
    }
    if (auto config = ConfigHome(env)) {
        if (auto dir = ValueFromConfig(*config / "kadrex" / "kadrex.conf", "install_dir")) {
            return fs::path(*dir);
        }
    }
    return BundledDemoFolder();
}

std::optional<std::string> ConfigValue(std::string_view key, const EnvLookup& env) {
    if (auto config = ConfigHome(env)) {
        return ValueFromConfig(*config / "kadrex" / "kadrex.conf", key);
    }
    return std::nullopt;
}

fs::path DocumentsFolder(const EnvLookup& env) {
    fs::path folder;
    if (auto docs = env("XDG_DOCUMENTS_DIR")) {
        folder = *docs;
    } else if (auto home = env("HOME")) {
        folder = fs::path(*home) / "Documents";
    } else {
        return {};
    }
    std::error_code ec;
    // A folder that cannot be created is still returned; the error code only keeps the call from
    // throwing.
    fs::create_directories(folder, ec);
    return folder;
}

namespace {

char FoldChar(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // The four-iterator std::equal returns false for names of different lengths, so "abc" and
    // "abcd" never match.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return FoldChar(x) == FoldChar(y); });
}

std::string FoldCase(std::string_view name) {
    std::string folded(name);
    std::transform(folded.begin(), folded.end(), folded.begin(), FoldChar);
    return folded;
}

fs::path FindCaseInsensitive(const fs::path& path) {
    std::error_code ec;
    if (fs::exists(path, ec)) {
        return path;
    }
    fs::path found;
    for (const fs::path& part : path) {
        const std::string wanted = part.string();
        // Root parts, dots and components that already exist as spelled are taken unchanged; only
        // a missing component leads to a scan of the folder found so far.
        if (part == part.root_name() || part == part.root_directory() || wanted == "." ||
            wanted == ".." || fs::exists(found / part, ec)) {
            found /= part;
            continue;
        }
        bool matched = false;
        // A relative path starts with an empty result, so its first component is searched in the
        // working folder.
        const fs::path folder = found.empty() ? fs::path(".") : found;
        for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path name = it->path().filename();
            // The first entry in directory order that matches wins. If "country3.sav" is wanted
            // and both Country3.sav and COUNTRY3.SAV exist, either may be chosen.
            if (EqualsIgnoreCase(name.string(), wanted)) {
                found /= name;
                matched = true;
                break;
            }
        }
        // One unmatched component abandons the search and returns the original spelling, not a
        // partial result.
        if (!matched) {
            return path;
        }
    }
    return found;
}

std::vector<std::string> ListSubfolders(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // A separate error code keeps an entry whose type cannot be read from ending the listing;
        // that entry is just skipped.
        if (it->is_directory(typeError)) {
            names.push_back(it->path().filename().string());
        }
    }
    return names;
}

namespace {

std::optional<fs::path> TrashFolder(const EnvLookup& env) {
    if (auto data = env("XDG_DATA_HOME")) {
        return fs::path(*data) / "Trash";
    }
    if (auto home = env("HOME")) {
        return fs::path(*home) / ".local" / "share" / "Trash";
    }
    return std::nullopt;
}

// Moves `folder` into the trash following the freedesktop layout (files/ and info/).
bool MoveToTrash(const fs::path& folder, const fs::path& trash) {
    std::error_code ec;
    fs::create_directories(trash / "files", ec);
    fs::create_directories(trash / "info", ec);
    const std::string base = folder.filename().string();
    // The names tried are base, base.1, base.2 and so on up to base.999; a clash with an existing
    // info file moves on to the next name.
    for (int n = 0; n < 1000; ++n) {
        const std::string name = n == 0 ? base : base + "." + std::to_string(n);
        const fs::path info = trash / "info" / (name + ".trashinfo");
        // Claim the name through the info file first, as the trash protocol asks.
        std::FILE* f = std::fopen(info.c_str(), "wx");
        if (f == nullptr) {
            // Exclusive creation ("x") fails with EEXIST only when the name is taken; any other
            // failure, such as an unwritable trash, gives up at once.
            if (errno == EEXIST) {
                continue;
            }
            return false;
        }
        char stamp[32];
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S", &local);
        std::fprintf(f, "[Trash Info]\nPath=%s\nDeletionDate=%s\n",
                     fs::absolute(folder, ec).c_str(), stamp);
        std::fclose(f);
        // The rename fails when the tree cannot be moved, for example across file systems. The
        // claimed info file is then removed so the name is free again.
        fs::rename(folder, trash / "files" / name, ec);
        if (ec) {
            fs::remove(info, ec);
            return false;
        }
        return true;
    }
    return false;
}

}  // namespace

bool DeleteFolderTree(const fs::path& folder, bool silent, const EnvLookup& env) {
    std::error_code ec;
    if (!fs::exists(folder, ec)) {
        return true;
    }
    if (!silent) {
        // Any trash failure falls through to permanent deletion below.
        if (auto trash = TrashFolder(env); trash && MoveToTrash(folder, *trash)) {
            return true;
        }
    }
    fs::remove_all(folder, ec);
    // Success is judged by the folder being gone, because remove_all may delete part of a tree and
    // then fail.
    return !fs::exists(folder, ec);
}

}  // namespace kadrex::platform
