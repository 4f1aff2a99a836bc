// Loading and saving a whole database of full size (every country complete, about 5,000 clubs
// and 150,000 persons), against what the disk and memory allow:
//   Load      Load() of the database folder            vs LoadBaseline: read the same files
//                                                          into memory and split them into lines
//   Save      Save() of the loaded world                vs SaveBaseline: write the same bytes,
//                                                          each file replaced atomically as Save
//                                                          does
//   LoadPeakMemory  the peak resident memory of a load (in a child process) against the size
//                   of the database files
// Throughput is given in bytes of the database files and in records ("%INDEX%" records of the
// files, nested ones included) per second.
//
// The world is written once into a temporary folder by the benchmark world generator; set
// KADREX_BENCH_WORLD to a program folder made by make-bench-world to use that one instead.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/progress.h"
#include "databaseio/database.h"
#include "demogen/programfolder.h"
#include "platform/atomicfile.h"
#include "platform/paths.h"
#include "platform/tempfile.h"
#include "platform/wholefile.h"
#include "world/world.h"

namespace {

namespace fs = std::filesystem;
using kadrex::CWorld;

struct SBenchWorld {
    fs::path programFolder;
    fs::path database;
    bool temporary = false;
    std::vector<fs::path> files;  // the database files, in name order
    uint64_t bytes = 0;
    uint64_t records = 0;
    uint64_t persons = 0;
};

SBenchWorld& World() {
    static SBenchWorld world;
    return world;
}

std::string ReadWhole(const fs::path& path) {
    return kadrex::platform::ReadWholeFile<std::string>(path, kadrex::platform::ENameCase::kExact)
        .value_or("");
}

// Writes the benchmark world in a child process, so that this process stays as small as a
// fresh one for the memory measurement.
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
            std::fprintf(stderr, "database_bench: %s\n", error.c_str());
        }
        std::fflush(nullptr);
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool PrepareWorld() {
    SBenchWorld& world = World();
    if (const char* given = std::getenv("KADREX_BENCH_WORLD"); given != nullptr && *given) {
        world.programFolder = given;
    } else {
        world.programFolder = kadrex::platform::MakeTempFolder("kadrex-bench-world");
        world.temporary = true;
        std::cerr << "database_bench: writing the benchmark world into "
                  << world.programFolder.string() << '\n';
        if (world.programFolder.empty() || !GenerateWorld(world.programFolder)) {
            return false;
        }
    }
    world.database = world.programFolder / "database";
    for (const char* name : {"Rules.sav", "Without.sav"}) {
        world.files.push_back(world.database / name);
    }
    for (int n = kadrex::kFirstCountry; n <= kadrex::kLastCountry; ++n) {
        world.files.push_back(kadrex::CountryFilePath(world.database, n));
    }
    for (const fs::path& file : world.files) {
        const std::string bytes = ReadWhole(file);
        world.bytes += bytes.size();
        for (size_t at = bytes.find("%INDEX%"); at != std::string::npos;
             at = bytes.find("%INDEX%", at + 7)) {
            ++world.records;
        }
    }
    return world.bytes > 0;
}

std::unique_ptr<CWorld> NewWorld() {
    auto world = kadrex::CreateWorld(World().programFolder);
    world->Scripts().LoadCupAllocations(World().programFolder / "script");
    return world;
}

void SetThroughput(benchmark::State& state) {
    const SBenchWorld& world = World();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * world.bytes));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * world.records));
    state.counters["MB"] = static_cast<double>(world.bytes) / 1e6;
}

void Load(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = NewWorld();
        state.ResumeTiming();
        kadrex::Load(*world, World().database);
        benchmark::DoNotOptimize(world->PersonCount());
        state.PauseTiming();
        World().persons = world->PersonCount();
        world.reset();
        state.ResumeTiming();
    }
    SetThroughput(state);
    state.counters["persons"] = static_cast<double>(World().persons);
}

void LoadBaseline(benchmark::State& state) {
    for (auto _ : state) {
        uint64_t lines = 0;
        for (const fs::path& file : World().files) {
            std::ifstream in(file, std::ios::binary | std::ios::ate);
            std::string bytes(static_cast<size_t>(in.tellg()), '\0');
            in.seekg(0);
            in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
            // Split into lines as a reader would: a view on each line, CR LF or LF ends.
            const char* p = bytes.data();
            const char* end = p + bytes.size();
            while (p < end) {
                const void* lf = std::memchr(p, '\n', static_cast<size_t>(end - p));
                const char* stop = lf != nullptr ? static_cast<const char*>(lf) : end;
                std::string_view line(p, static_cast<size_t>(stop - p));
                if (!line.empty() && line.back() == '\r') {
                    line.remove_suffix(1);
                }
                benchmark::DoNotOptimize(line);
                ++lines;
                p = stop + 1;
            }
        }
        benchmark::DoNotOptimize(lines);
    }
    SetThroughput(state);
}

// A scratch folder for the saves, removed at the end of the benchmark.
struct SScratch {
    fs::path folder = kadrex::platform::MakeTempFolder("kadrex-bench-save");
    ~SScratch() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

void Save(benchmark::State& state) {
    auto world = NewWorld();
    kadrex::Load(*world, World().database);
    World().persons = world->PersonCount();
    SScratch scratch;
    world->folder = scratch.folder;
    kadrex::CNullProgress progress;
    for (auto _ : state) {
        if (!kadrex::Save(*world, progress)) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    SetThroughput(state);
    state.counters["persons"] = static_cast<double>(World().persons);
}

void SaveBaseline(benchmark::State& state) {
    std::vector<std::string> contents;
    for (const fs::path& file : World().files) {
        contents.push_back(ReadWhole(file));
    }
    SScratch scratch;
    for (auto _ : state) {
        for (size_t i = 0; i < contents.size(); ++i) {
            if (!kadrex::platform::WriteFileAtomically(scratch.folder / World().files[i].filename(),
                                                       contents[i])) {
                state.SkipWithError("writing failed");
                break;
            }
        }
    }
    SetThroughput(state);
}

// A value of /proc/self/status in kB, or -1.
long StatusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t length = std::strlen(key);
    while (std::getline(status, line)) {
        if (line.compare(0, length, key) == 0 && line.size() > length && line[length] == ':') {
            return std::strtol(line.c_str() + length + 1, nullptr, 10);
        }
    }
    return -1;
}

// Loads the database in a child process: its peak resident memory (VmHWM, reset just before
// the load where the system allows it) and its resident memory before the load.
bool MeasureLoadPeak(long& peakKb, long& beforeKb) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        close(pipeFds[0]);
        // The peak so far belongs to the parent: start counting afresh.
        if (FILE* clear = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", clear);
            std::fclose(clear);
        }
        long values[2] = {StatusKb("VmRSS"), 0};
        {
            auto world = NewWorld();
            kadrex::Load(*world, World().database);
            values[1] = StatusKb("VmHWM");
        }
        const ssize_t written = write(pipeFds[1], values, sizeof values);
        _exit(written == static_cast<ssize_t>(sizeof values) ? 0 : 1);
    }
    close(pipeFds[1]);
    long values[2] = {-1, -1};
    const ssize_t got = read(pipeFds[0], values, sizeof values);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    beforeKb = values[0];
    peakKb = values[1];
    return got == static_cast<ssize_t>(sizeof values) && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

void LoadPeakMemory(benchmark::State& state) {
    long peakKb = -1;
    long beforeKb = -1;
    for (auto _ : state) {
        if (!MeasureLoadPeak(peakKb, beforeKb)) {
            state.SkipWithError("the measuring child failed");
            return;
        }
    }
    const double folderMb = static_cast<double>(World().bytes) / 1e6;
    state.counters["peak_MB"] = static_cast<double>(peakKb) * 1024 / 1e6;
    state.counters["before_MB"] = static_cast<double>(beforeKb) * 1024 / 1e6;
    state.counters["files_MB"] = folderMb;
    state.counters["peak_per_file_byte"] = static_cast<double>(peakKb) * 1024 / 1e6 / folderMb;
}

// The memory measurement first, while this process holds nothing of its own.
BENCHMARK(LoadPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(Load)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(SaveBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(Save)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (!PrepareWorld()) {
        std::cerr << "database_bench: no benchmark world\n";
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (World().temporary) {
        std::error_code ec;
        fs::remove_all(World().programFolder, ec);
    }
    return 0;
}
