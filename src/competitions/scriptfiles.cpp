/*
 * Locates and reads the competition script files. A league-system file, named from its number, is
 * read into one country's tree. The four continental files are read into the international tree,
 * and each node read is marked in its file's day mark table. Every read goes through CKLFile and
 * ReadNodeFile with the script-file version, and InternationalCalendars::Load clears the tables
 * and supplies the root before the per-file reads.
 */
#include "competitions/scriptfiles.h"

#include <memory>

#include "competitions/competitionregistry.h"
#include "competitions/dbroot.h"
#include "competitions/noderecords.h"
#include "persistence/klfile.h"

namespace kadrex {

namespace {

// Indexed by EInternationalFile, so the order here is the order in which Load reads the files.
constexpr SInternationalFile kFiles[kInternationalFiles] = {
    {"EuropeanCup.txt", "EURO"},
    {"SouthAmCup.txt", "SOUTHAM"},
    {"QualiEC.txt", "QUALI_EC"},
    {"WC.txt", "WORLD_CUP"},
};

}  // namespace

std::string LeagueSystemFileName(int system) {
    // System 3 gives "Lg3.txt".
    return "Lg" + std::to_string(system) + ".txt";
}

int LoadLeagueSystem(CompetitionRegistry& registry, const std::filesystem::path& scriptFolder,
                     int system, int country) {
    CKLFile file;
    if (!file.OpenRead(scriptFolder / LeagueSystemFileName(system))) {
        return -1;
    }
    return ReadNodeFile(file, registry, kLeagueSystemPrefix, CompetitionId(country, kKindRoot, 0),
                        kScriptFileVersion);
}

const SInternationalFile& InternationalFile(int file) {
    // Masking keeps any index within the four entries: 5 picks entry 1.
    return kFiles[file & 3];
}

void InternationalCalendars::Clear() {
    for (DayMarkTable& table : tables_) {
        table.Clear();
    }
}

int InternationalCalendars::Load(CompetitionRegistry& registry,
                                 const std::filesystem::path& scriptFolder) {
    Clear();
    if (registry.Find(kInternationalRoot) == nullptr) {
        // Makes sure the international root exists before any file reads nodes under it.
        registry.Add(std::make_unique<CDBRoot>(kInternationalRoot));
    }
    int nodes = 0;
    // A missing file returns -1, which is left out of the total.
    for (int file = 0; file < kInternationalFiles; ++file) {
        const int read = LoadFile(registry, scriptFolder, file);
        if (read > 0) {
            nodes += read;
        }
    }
    return nodes;
}

int InternationalCalendars::LoadFile(CompetitionRegistry& registry,
                                     const std::filesystem::path& scriptFolder, int file) {
    const SInternationalFile& info = InternationalFile(file);
    CKLFile stream;
    if (!stream.OpenRead(scriptFolder / info.fileName)) {
        return -1;
    }
    DayMarkTable& table = Table(file);
    return ReadNodeFile(stream, registry, info.prefix, kInternationalRoot, kScriptFileVersion,
                        [&table](const CDBCompetition& node) { table.Mark(node); });
}

}  // namespace kadrex
