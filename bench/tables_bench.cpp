// The comparison of two databases and the spreadsheet tables on a database of full size (every
// country complete, about 5,000 clubs and 150,000 persons):
//   LoadBoth        loading two copies of the database: the yardstick of the comparison
//   Compare         CompareWorlds of the two loaded copies, 1,000 persons of one changed;
//                   "db diff" takes LoadBoth + Compare
//   ExportPlayers   ExportTable of every player
//   ImportUnchangedPlayers  ReadTable of that export (read, checked, nothing to change)
// Throughput is given in records (persons, or rows) per second and bytes of CSV per second.
//
// The world is written once into a temporary folder by the benchmark world generator; set
// KADREX_BENCH_WORLD to a program folder made by make-bench-world to use that one instead.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "admin/databasediff.h"
#include "admin/tableexchange.h"
#include "databaseio/database.h"
#include "demogen/programfolder.h"
#include "platform/tempfile.h"
#include "world/world.h"

namespace {

namespace fs = std::filesystem;
using kadrex::CWorld;

struct SBenchWorld {
    fs::path programFolder;
    bool temporary = false;
    std::unique_ptr<CWorld> before;
    std::unique_ptr<CWorld> after;
    std::string players;  // the players' table of `before`
    size_t playerRows = 0;
};

SBenchWorld& Bench() {
    static SBenchWorld world;
    return world;
}

// Writes the benchmark world in a child process: the generator's memory is gone after it.
bool GenerateWorld(const fs::path& folder) {
    const pid_t child = fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        const auto plan = kadrex::demogen::BenchPlan(kadrex::ReadCountryList(
            kadrex::demogen::ShippedDataFolder() / "database" / "countries.sav"));
        kadrex::demogen::SProgramFolderReport report;
        std::string error;
        const bool ok = kadrex::demogen::WriteProgramFolder(
            plan, kadrex::demogen::ShippedDataFolder(), folder, report, error);
        if (!ok) {
            std::fprintf(stderr, "tables_bench: %s\n", error.c_str());
        }
        std::fflush(nullptr);
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::unique_ptr<CWorld> LoadWorld() {
    auto world = kadrex::CreateWorld(Bench().programFolder);
    kadrex::Load(*world, Bench().programFolder / "database");
    return world;
}

bool PrepareWorld() {
    SBenchWorld& bench = Bench();
    if (const char* given = std::getenv("KADREX_BENCH_WORLD"); given != nullptr && *given) {
        bench.programFolder = given;
    } else {
        bench.programFolder = kadrex::platform::MakeTempFolder("kadrex-bench-tables");
        bench.temporary = true;
        std::cerr << "tables_bench: writing the benchmark world into "
                  << bench.programFolder.string() << '\n';
        if (bench.programFolder.empty() || !GenerateWorld(bench.programFolder)) {
            return false;
        }
    }
    bench.before = LoadWorld();
    bench.after = LoadWorld();
    // 1,000 persons changed, spread over the registry: a salary and a name each.
    const size_t step = std::max<size_t>(1, bench.after->PersonCount() / 1000);
    size_t changed = 0;
    size_t index = 0;
    for (const auto& [id, person] : bench.after->Persons()) {
        if (index++ % step == 0 && changed < 1000) {
            person->baseSalary += 1000;
            person->nickname = "Bench";
            ++changed;
        }
    }
    bench.players = kadrex::ExportTable(*bench.before, kadrex::ETable::kPlayers);
    for (char c : bench.players) {
        bench.playerRows += c == '\n' ? 1 : 0;
    }
    bench.playerRows -= 1;  // the header
    return bench.before->PersonCount() > 0;
}

void LoadBoth(benchmark::State& state) {
    for (auto _ : state) {
        auto a = LoadWorld();
        auto b = LoadWorld();
        benchmark::DoNotOptimize(a->PersonCount() + b->PersonCount());
    }
    state.SetItemsProcessed(
        static_cast<int64_t>(state.iterations() * 2 * Bench().before->PersonCount()));
}

void Compare(benchmark::State& state) {
    size_t entries = 0;
    for (auto _ : state) {
        const kadrex::SDiffResult result = kadrex::CompareWorlds(*Bench().before, *Bench().after);
        entries = result.entries.size();
    }
    state.SetItemsProcessed(
        static_cast<int64_t>(state.iterations() * Bench().before->PersonCount()));
    state.counters["differences"] = static_cast<double>(entries);
}

void ExportPlayers(benchmark::State& state) {
    for (auto _ : state) {
        const std::string csv = kadrex::ExportTable(*Bench().before, kadrex::ETable::kPlayers);
        benchmark::DoNotOptimize(csv.size());
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Bench().playerRows));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Bench().players.size()));
    state.counters["rows"] = static_cast<double>(Bench().playerRows);
}

void ImportUnchangedPlayers(benchmark::State& state) {
    for (auto _ : state) {
        const kadrex::STableImport import =
            kadrex::ReadTable(*Bench().before, kadrex::ETable::kPlayers, Bench().players);
        if (!import.Ok() || import.Records() != 0) {
            state.SkipWithError("the unchanged table changed something");
            break;
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Bench().playerRows));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Bench().players.size()));
}

BENCHMARK(LoadBoth)->Unit(benchmark::kMillisecond);
BENCHMARK(Compare)->Unit(benchmark::kMillisecond);
BENCHMARK(ExportPlayers)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportUnchangedPlayers)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    if (!PrepareWorld()) {
        std::cerr << "tables_bench: the benchmark world could not be prepared\n";
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const bool temporary = Bench().temporary;
    const fs::path folder = Bench().programFolder;
    Bench().before.reset();
    Bench().after.reset();
    if (temporary) {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    return 0;
}
