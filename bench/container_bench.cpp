// Whole-database export into a container and import from it, each beside the load of the
// same database, on the full-scale world: KADREX_BENCH_WORLD names a folder written by
// tools/make-bench-world (a program folder with its "database", or a database folder).
// Without it every benchmark is skipped with a message.
//
// Throughput is counted in bytes of the database's country files, and in clubs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "base/progress.h"
#include "databaseio/database.h"
#include "databaseio/databasecontainer.h"
#include "platform/paths.h"
#include "platform/tempfile.h"
#include "world/world.h"

namespace {

namespace fs = std::filesystem;
using namespace kadrex;

// clubs is filled only by LoadedWorld, so it stays zero until a first load and Report must come
// after one.
struct SBenchWorld {
    fs::path program;   // empty when the folder is a bare database folder
    fs::path database;  // the database folder
    int64_t bytes = 0;  // size of its country files
    int64_t clubs = 0;
};

// The error-code overload makes a missing or unreadable path count as false instead of throwing.
bool HasCountryList(const fs::path& program) {
    std::error_code ec;
    return fs::is_regular_file(
        platform::FindCaseInsensitive(program / "database" / "countries.sav"), ec);
}

std::optional<SBenchWorld>& BenchWorld() {
    // Computed once per process: nullopt when the variable is unset or not a directory; a folder
    // with database/countries.sav is a program folder, otherwise it is the database folder and its
    // parent becomes the program folder if that parent has the list.
    static std::optional<SBenchWorld> world = []() -> std::optional<SBenchWorld> {
        const char* env = std::getenv("KADREX_BENCH_WORLD");
        std::error_code ec;
        if (env == nullptr || !fs::is_directory(env, ec)) {
            return std::nullopt;
        }
        SBenchWorld found;
        const fs::path folder = env;
        if (HasCountryList(folder)) {
            found.program = folder;
            found.database = platform::FindCaseInsensitive(folder / "database");
        } else {
            found.database = folder;
            if (HasCountryList(folder / "..")) {
                found.program = folder / "..";
            }
        }
        for (int n = kFirstCountry; n <= kLastCountry; ++n) {
            const auto size = fs::file_size(
                platform::FindCaseInsensitive(CountryFilePath(found.database, n)), ec);
            // A missing country file sets ec and adds 0, so bytes counts only the files present.
            found.bytes += ec ? 0 : static_cast<int64_t>(size);
        }
        return found;
    }();
    return world;
}

std::unique_ptr<CWorld> NewWorld(const SBenchWorld& bench) {
    // A bare database folder gets a default-constructed world, since there is no program folder
    // for CreateWorld.
    return bench.program.empty() ? std::make_unique<CWorld>() : CreateWorld(bench.program);
}

std::unique_ptr<CWorld> LoadedWorld(SBenchWorld& bench) {
    auto world = NewWorld(bench);
    Load(*world, bench.database);
    // Reset before summing so that repeated loads report the count of one load, not a running
    // total.
    bench.clubs = 0;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        bench.clubs += world->Country(n).ClubCount();
    }
    return world;
}

// Skips the benchmark when no world is given; otherwise the world.
SBenchWorld* Require(benchmark::State& state) {
    std::optional<SBenchWorld>& world = BenchWorld();
    if (!world) {
        state.SkipWithError(
            "KADREX_BENCH_WORLD is not set to a folder from tools/make-bench-world; skipped");
        // Callers must return at once on nullptr; the skip alone does not stop them.
        return nullptr;
    }
    return &*world;
}

void Report(benchmark::State& state, const SBenchWorld& bench) {
    state.SetBytesProcessed(state.iterations() * bench.bytes);
    state.SetItemsProcessed(state.iterations() * bench.clubs);
}

void BM_Load(benchmark::State& state) {
    SBenchWorld* bench = Require(state);
    if (bench == nullptr) {
        return;
    }
    for (auto _ : state) {
        // The world is created, loaded and destroyed inside each iteration, so its construction
        // and teardown are timed along with the load.
        auto world = LoadedWorld(*bench);
        benchmark::DoNotOptimize(world.get());
    }
    Report(state, *bench);
}

void BM_Export(benchmark::State& state) {
    SBenchWorld* bench = Require(state);
    if (bench == nullptr) {
        return;
    }
    auto world = LoadedWorld(*bench);
    const fs::path temp = platform::MakeTempFolder("kadrex-bench");
    // Without a program folder, badges and pictures go into folders under the temporary folder.
    const SContainerFolders folders = bench->program.empty()
                                          ? SContainerFolders{temp / "badges", temp / "picture"}
                                          : ProgramContainerFolders(bench->program);
    uintmax_t size = 0;
    for (auto _ : state) {
        CNullProgress progress;
        if (ExportDatabaseContainer(*world, temp / "out.tdb", temp / "scratch", folders,
                                    progress) != EExportResult::kDone) {
            state.SkipWithError("the export failed");
            break;
        }
        std::error_code ec;
        // out.tdb is rewritten each iteration and container_MB reports the size after the last
        // export, at 1e6 bytes per MB.
        size = fs::file_size(temp / "out.tdb", ec);
    }
    state.counters["container_MB"] = static_cast<double>(size) / 1e6;
    Report(state, *bench);
    platform::DeleteFolderTree(temp, true);
}

void BM_Import(benchmark::State& state) {
    SBenchWorld* bench = Require(state);
    if (bench == nullptr) {
        return;
    }
    const fs::path temp = platform::MakeTempFolder("kadrex-bench");
    {
        auto world = LoadedWorld(*bench);
        const SContainerFolders folders = bench->program.empty()
                                              ? SContainerFolders{temp / "badges", temp / "picture"}
                                              : ProgramContainerFolders(bench->program);
        CNullProgress progress;
        if (ExportDatabaseContainer(*world, temp / "in.tdb", temp / "scratch", folders, progress) !=
            EExportResult::kDone) {
            state.SkipWithError("the export the import reads failed");
            platform::DeleteFolderTree(temp, true);
            return;
        }
    }
    // The pictures go to folders of the benchmark's own, never into the world's program.
    const SContainerFolders into{temp / "badges", temp / "picture"};
    auto world = NewWorld(*bench);
    // The importing world's folder lies inside the temporary folder and is created first, so
    // imports never write into the benchmark world's database.
    world->folder = temp / "db";
    std::error_code ec;
    fs::create_directories(world->folder, ec);
    for (auto _ : state) {
        CNullProgress progress;
        if (ImportDatabaseContainer(*world, temp / "in.tdb", into, progress) !=
            EImportResult::kDone) {
            state.SkipWithError("the import failed");
            break;
        }
    }
    Report(state, *bench);
    platform::DeleteFolderTree(temp, true);
}

// Real time is measured so that time spent waiting on the disk counts, not only CPU time.
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
