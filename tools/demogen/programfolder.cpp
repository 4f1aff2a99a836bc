/*
 * Builds a complete invented program folder under an output directory. WriteProgramFolder first
 * copies the shipped inputs (country list, name lists, the "fre" files and the scripts) from the
 * data folder into the output. It then creates the world from that output, fills it with
 * CWorldGenerator, saves the database, and finally paints every badge at every size, both as loose
 * files and into one badges.big archive. The copying must come first, because CreateWorld reads
 * the output folder. RunGeneratorCommand parses the command line, makes the plan from the data
 * folder's country list and prints a summary.
 */
#include "programfolder.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#include "assets/badges.h"
#include "assets/bigarchivewriter.h"
#include "base/progress.h"
#include "databaseio/database.h"
#include "platform/atomicfile.h"
#include "platform/wholefile.h"
#include "world/world.h"

#ifndef KADREX_SOURCE_DATA_DIR
// Without a build-provided value, the default data folder is the relative path "data", resolved
// against the working directory.
#define KADREX_SOURCE_DATA_DIR "data"
#endif

namespace kadrex::demogen {

namespace {

namespace fs = std::filesystem;

// A shipped input file whole; none when it cannot be read.
std::optional<std::string> ReadInput(const fs::path& path) {
    return platform::ReadWholeFile<std::string>(path, platform::ENameCase::kExact);
}

// Copies the regular files directly inside `from` into `to` (created when missing).
bool CopyFolderFiles(const fs::path& from, const fs::path& to, std::string& error) {
    // Only the regular files directly inside `from` are copied; subfolders are ignored. The first
    // file that cannot be read or written stops the copy and sets `error`.
    std::error_code ec;
    fs::create_directories(to, ec);
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    if (ec) {
        error = "cannot list " + from.string() + ": " + ec.message();
        return false;
    }
    // Sorting the paths makes the copy order the same on every run, whatever order the directory
    // listing returns.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::optional<std::string> bytes = ReadInput(file);
        if (!bytes) {
            error = "cannot read " + file.string();
            return false;
        }
        if (!platform::WriteFileAtomically(to / file.filename(), *bytes)) {
            error = "cannot write " + (to / file.filename()).string();
            return false;
        }
    }
    return true;
}

// A generated picture: written beside its target and renamed over it, without waiting for
// the disk (thousands of badges, all of them made again by running the generator again).
bool WriteGeneratedFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    // For example, ".../Badge64/x.tga" is written as ".../Badge64/x.tga.part" and then renamed to
    // the final name, so a finished name never points to a half-written picture.
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    fs::path temp = path;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // A failed open or write shows up here as a failed stream. The partial temporary file is
        // then removed and false is returned.
        if (!out.flush()) {
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, path, ec);
    return !ec;
}

// The badge path of another size: its "Badge256" (in any letter case) becomes "Badge<size>".
std::string SizedBadgePath(std::string_view path, int size) {
    // The search runs on a lower-cased copy, but the pieces are cut from the original, so the rest
    // of the path keeps its letter case. The offset 8 is the length of "badge256". For example,
    // "color\\Badge256\\ab.tga" with size 64 gives "color\\Badge64\\ab.tga". A path without that
    // word is returned as it is.
    std::string lower(path);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
    const size_t at = lower.find("badge256");
    if (at == std::string::npos) {
        return std::string(path);
    }
    return std::string(path.substr(0, at)) + "Badge" + std::to_string(size) +
           std::string(path.substr(at + 8));
}

// The loose file of a badge path under the badge folder.
fs::path LooseBadgeFile(const fs::path& badgeFolder, std::string_view path) {
    // Backslashes become slashes so that each part of the archive-style path becomes its own
    // folder under `badgeFolder`.
    std::string relative(path);
    std::replace(relative.begin(), relative.end(), '\\', '/');
    return badgeFolder / relative;
}

// Counts every written picture into `files`, which is added to, not reset. The caller starts it at
// zero.
bool WriteBadges(const std::vector<SClubBadge>& clubBadges, const fs::path& out, int& files,
                 std::string& error) {
    std::vector<SClubBadge> badges;
    // The default badges come first, each painted as halves in the two colours PatternBadgeColours
    // gives for its file name. The club badges from the generator follow.
    for (int id = 0; id < kDefaultBadgeCount; ++id) {
        const std::string_view file = DefaultBadgeFile(id);
        const std::array<SRgb, 2> colours = PatternBadgeColours(file);
        badges.push_back({"color\\Badge256\\" + std::string(file),
                          {colours[0], colours[1], EBadgePattern::kHalves}});
    }
    badges.insert(badges.end(), clubBadges.begin(), clubBadges.end());

    const fs::path badgeFolder = out / "badges";
    CBigArchiveWriter archive;
    for (const SClubBadge& badge : badges) {
        // Each badge is painted once per entry of kBadgeSizes. Each picture is written as a loose
        // file and added to the archive under BadgeMemberName, so `files` ends as badges times
        // sizes.
        for (int size : kBadgeSizes) {
            const std::string path = SizedBadgePath(badge.path, size);
            const std::vector<uint8_t> tga = PaintBadge(badge.design, size);
            const fs::path file = LooseBadgeFile(badgeFolder, path);
            if (!WriteGeneratedFile(file, tga)) {
                error = "cannot write " + file.string();
                return false;
            }
            if (!archive.Add(BadgeMemberName(path), tga, true)) {
                error = "cannot add " + path + " to the badge archive";
                return false;
            }
            ++files;
        }
    }
    // The archive is written only after every picture succeeded. Any earlier failure returns
    // before badges.big is touched.
    if (!archive.Write(out / "badges.big")) {
        error = "cannot write " + (out / "badges.big").string();
        return false;
    }
    return true;
}

}  // namespace

fs::path ShippedDataFolder() {
    return fs::path(KADREX_SOURCE_DATA_DIR);
}

bool WriteProgramFolder(const SWorldPlan& plan, const fs::path& dataFolder, const fs::path& out,
                        SProgramFolderReport& report, std::string& error) {
    // Clears the counters so a reused report starts from zero, since WriteBadges adds to
    // badgeFiles.
    report = {};
    std::error_code ec;
    const fs::path database = out / "database";
    fs::create_directories(database, ec);
    if (ec) {
        error = "cannot create " + database.string() + ": " + ec.message();
        return false;
    }
    // The shipped inputs first: the world is created from the folder's own country list.
    for (const char* name : {"countries.sav", "MaleNames.txt", "FemaleNames.txt", "Surnames.txt"}) {
        const std::optional<std::string> bytes = ReadInput(dataFolder / "database" / name);
        if (!bytes) {
            error = "cannot read " + (dataFolder / "database" / name).string();
            return false;
        }
        if (!platform::WriteFileAtomically(database / name, *bytes)) {
            error = "cannot write " + (database / name).string();
            return false;
        }
    }
    if (!CopyFolderFiles(dataFolder / "database" / "fre", database / "fre", error) ||
        !CopyFolderFiles(dataFolder / "script", out / "script", error)) {
        return false;
    }

    std::unique_ptr<CWorld> world = CreateWorld(out);
    // Generation needs at least kLastCountry countries in the copied list; a shorter list stops
    // here before anything is built.
    if (world->CountryList().size() < static_cast<size_t>(kLastCountry)) {
        error = "the country list " + (database / "countries.sav").string() + " is incomplete";
        return false;
    }
    CWorldGenerator generator(plan, dataFolder);
    if (!generator.Build(*world, error)) {
        return false;
    }
    report.world = generator.Stats();

    // The world is pointed at the output's database folder before Save, so the save goes into
    // `out`.
    world->folder = database;
    world->badgeFolder = database / "Badge";
    CNullProgress progress;
    if (!Save(*world, progress)) {
        error = "cannot save the database into " + database.string();
        return false;
    }
    // Badges go to `out`/badges and `out`/badges.big. A failure here leaves the saved database in
    // place.
    return WriteBadges(generator.Badges(), out, report.badgeFiles, error);
}

int RunGeneratorCommand(std::string_view program, std::span<const std::string> arguments,
                        const PlanMaker& makePlan) {
    // The usage text goes to standard error, and the lambda returns exit code 2.
    const auto usage = [&] {
        std::cerr << "usage: " << program << " [--data DIR] OUTDIR\n"
                  << "Writes an invented program folder (database, scripts, badges) into OUTDIR;\n"
                  << "DIR is the shipped data folder (default " << ShippedDataFolder().string()
                  << ").\n";
        return 2;
    };
    fs::path data = ShippedDataFolder();
    fs::path out;
    for (size_t i = 0; i < arguments.size(); ++i) {
        // "--data" takes the next argument as the folder. As the last argument it has no value and
        // falls through to the usage branch.
        if (arguments[i] == "--data" && i + 1 < arguments.size()) {
            data = arguments[++i];
        } else if (arguments[i] == "--help" || arguments[i] == "-h") {
            usage();
            return 0;
        } else if (!arguments[i].empty() && arguments[i][0] != '-' && out.empty()) {
            out = arguments[i];
        } else {
            return usage();
        }
    }
    if (out.empty()) {
        return usage();
    }
    // The plan is made from the country list in the data folder, read before anything is copied
    // into `out`.
    const SWorldPlan plan = makePlan(ReadCountryList(data / "database" / "countries.sav"));
    SProgramFolderReport report;
    std::string error;
    if (!WriteProgramFolder(plan, data, out, report, error)) {
        std::cerr << program << ": " << error << '\n';
        // Exit code 1 means the folder could not be written, and 0 means success.
        return 1;
    }
    std::cout << program << ": " << report.world.clubs << " clubs, " << report.world.persons
              << " persons, " << report.world.completeCountries << " complete countries, "
              << report.badgeFiles << " badge pictures in " << out.string() << '\n';
    return 0;
}

}  // namespace kadrex::demogen
