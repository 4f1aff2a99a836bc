// The master data build of a full-scale world beside the load of the same world, with the
// peak memory each adds. The world comes from tools/make-bench-world: KADREX_BENCH_WORLD names
// either its program folder (with "database" inside) or the database folder itself. Without
// it the benchmarks are skipped with a message.
//
// Aim: the build (measuring pass, writing pass and the write of the file) takes no longer
// than loading the world.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "admin/buildreports.h"
#include "base/progress.h"
#include "databaseio/database.h"
#include "databaseio/masterbuild.h"
#include "persistence/namepool.h"
#include "platform/paths.h"
#include "platform/tempfile.h"
#include "world/world.h"

namespace {

namespace fs = std::filesystem;
using namespace kadrex;

struct SBenchWorld {
    fs::path program;
    fs::path database;
};

std::optional<SBenchWorld> BenchWorld() {
    const char* env = std::getenv("KADREX_BENCH_WORLD");
    if (env == nullptr || *env == '\0') {
        return std::nullopt;
    }
    std::error_code error;
    const fs::path folder = fs::absolute(env, error);
    const fs::path inside = platform::FindCaseInsensitive(folder / "database");
    if (fs::is_directory(inside, error)) {
        return SBenchWorld{folder, inside};
    }
    if (fs::is_directory(folder, error)) {
        return SBenchWorld{folder.parent_path(), folder};
    }
    return std::nullopt;
}

constexpr const char* kNoWorld =
    "KADREX_BENCH_WORLD is not set to a world made by tools/make-bench-world; skipped";

// A value of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 when it cannot be read.
int64_t StatusKb(const std::string& key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key + ":", 0) == 0) {
            return std::strtoll(line.c_str() + key.size() + 1, nullptr, 10);
        }
    }
    return 0;
}

// Starts a new peak: the kernel sets the high-water mark back to the current resident size.
void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// What the measured work added to the resident size at its peak, in MB.
class CPeak {
public:
    CPeak() : base_(StatusKb("VmRSS")) { ResetPeak(); }
    double AddedMb() const { return static_cast<double>(StatusKb("VmHWM") - base_) / 1024.0; }

private:
    int64_t base_;
};

std::unique_ptr<CWorld> LoadWorld(const SBenchWorld& where) {
    auto world = CreateWorld(where.program);
    Load(*world, where.database);
    return world;
}

void BM_LoadWorld(benchmark::State& state) {
    const auto where = BenchWorld();
    if (!where) {
        state.SkipWithError(kNoWorld);
        return;
    }
    double peak = 0;
    size_t persons = 0;
    for (auto _ : state) {
        CPeak measure;
        auto world = LoadWorld(*where);
        peak = std::max(peak, measure.AddedMb());
        persons = world->PersonCount();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["persons"] = static_cast<double>(persons);
    state.counters["peak_added_MB"] = peak;
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(persons));
}
BENCHMARK(BM_LoadWorld)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MasterBuild(benchmark::State& state) {
    const auto where = BenchWorld();
    if (!where) {
        state.SkipWithError(kNoWorld);
        return;
    }
    auto world = LoadWorld(*where);
    const fs::path scratch = platform::MakeTempFolder("kadrex-bench");
    CNamePool names;
    CNullProgress progress;
    SMasterBuildSetup setup;
    setup.namesFolder = where->database;
    setup.outputFile = scratch / "Master.dat";
    CBuildReports reports(scratch, 0, 0);
    setup.reports = &reports;
    setup.badges.folder = platform::FindCaseInsensitive(where->program / "badges");

    double peak = 0;
    uint32_t size = 0;
    for (auto _ : state) {
        CPeak measure;
        CMasterBuild build(*world, names, setup);
        if (build.Run(progress) != EMasterBuildResult::kWritten) {
            state.SkipWithError("the build wrote no file (no complete country?)");
            break;
        }
        peak = std::max(peak, measure.AddedMb());
        size = build.FileSize();
    }
    state.counters["file_MB"] = static_cast<double>(size) / (1024.0 * 1024.0);
    state.counters["peak_added_MB"] = peak;
    state.counters["persons"] = static_cast<double>(world->PersonCount());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(size));
    std::error_code error;
    fs::remove_all(scratch, error);
}
BENCHMARK(BM_MasterBuild)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
