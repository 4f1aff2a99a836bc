// The person lists on a world of full size (every country complete, about 5,000 clubs and
// 156,000 persons), as the views and kadrex-tool run them:
//   SearchSurname*    the player search with a wildcard surname pattern
//   SearchAllFields   all three criteria given
//   Duplicates*       the duplicate finder, all pairs and the same-birth-date filter
//   Sort*             a search result of every person sorted by a list order
//   NationalSelection the selection list of one country
// Throughput is given in persons looked at per second.
//
// The world is made in memory by the benchmark world generator (make-bench-world's world);
// set KADREX_BENCH_WORLD to a program folder made by make-bench-world to load that one instead.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "databaseio/database.h"
#include "demogen/programfolder.h"
#include "demogen/worldgenerator.h"
#include "world/duplicatefinder.h"
#include "world/nationalselection.h"
#include "world/personorder.h"
#include "world/personsearch.h"
#include "world/world.h"

namespace {

namespace fs = std::filesystem;
using namespace kadrex;

const CWorld& BenchWorld() {
    static const std::unique_ptr<CWorld> world = [] {
        if (const char* folder = std::getenv("KADREX_BENCH_WORLD")) {
            auto loaded = CreateWorld(folder);
            Load(*loaded, fs::path(folder) / "database");
            return loaded;
        }
        const fs::path data = demogen::ShippedDataFolder();
        auto made = CreateWorld(data);
        demogen::CWorldGenerator generator(demogen::BenchPlan(made->CountryList()), data);
        std::string error;
        if (!generator.Build(*made, error)) {
            std::fprintf(stderr, "personsearch_bench: %s\n", error.c_str());
            std::exit(1);
        }
        return made;
    }();
    return *world;
}

void Search(benchmark::State& state, const SPersonSearch& search) {
    const CWorld& world = BenchWorld();
    size_t found = 0;
    for (auto _ : state) {
        const auto rows = SearchPersons(world, search);
        found = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["persons"] = static_cast<double>(world.PersonCount());
    state.counters["found"] = static_cast<double>(found);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(world.PersonCount()));
}

void BM_SearchSurnamePrefix(benchmark::State& state) {
    Search(state, {"", "M*", ""});
}
BENCHMARK(BM_SearchSurnamePrefix)->Unit(benchmark::kMillisecond);

void BM_SearchSurnameInner(benchmark::State& state) {
    Search(state, {"", "*e?er*", ""});
}
BENCHMARK(BM_SearchSurnameInner)->Unit(benchmark::kMillisecond);

void BM_SearchAllFields(benchmark::State& state) {
    Search(state, {"J*", "*a*", "*"});
}
BENCHMARK(BM_SearchAllFields)->Unit(benchmark::kMillisecond);

void Duplicates(benchmark::State& state, const SDuplicateFilter& filter) {
    const CWorld& world = BenchWorld();
    size_t pairs = 0;
    for (auto _ : state) {
        const auto found = FindDuplicates(world, filter);
        pairs = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["pairs"] = static_cast<double>(pairs);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(world.PersonCount()));
}

void BM_DuplicatesAll(benchmark::State& state) {
    Duplicates(state, {});
}
BENCHMARK(BM_DuplicatesAll)->Unit(benchmark::kMillisecond);

void BM_DuplicatesSameBirthDate(benchmark::State& state) {
    Duplicates(state, {EDuplicateScope::kAll, 0, 0, true});
}
BENCHMARK(BM_DuplicatesSameBirthDate)->Unit(benchmark::kMillisecond);

void Sort(benchmark::State& state, EPersonOrder order) {
    const CWorld& world = BenchWorld();
    const auto everyone = SearchPersons(world, {});
    for (auto _ : state) {
        auto rows = everyone;
        SortRowsByPerson(rows, order, false,
                         [&world](const SFoundPerson& row) { return world.FindPerson(row.person); });
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(everyone.size()));
}

void BM_SortBySurname(benchmark::State& state) {
    Sort(state, EPersonOrder::kSurname);
}
BENCHMARK(BM_SortBySurname)->Unit(benchmark::kMillisecond);

void BM_SortByStrength(benchmark::State& state) {
    Sort(state, EPersonOrder::kStrength);
}
BENCHMARK(BM_SortByStrength)->Unit(benchmark::kMillisecond);

void BM_SortByDisplayName(benchmark::State& state) {
    Sort(state, EPersonOrder::kDisplayName);
}
BENCHMARK(BM_SortByDisplayName)->Unit(benchmark::kMillisecond);

void BM_NationalSelection(benchmark::State& state) {
    const CWorld& world = BenchWorld();
    for (auto _ : state) {
        benchmark::DoNotOptimize(NationalSelection(world, 14));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(world.PersonCount()));
}
BENCHMARK(BM_NationalSelection)->Unit(benchmark::kMillisecond);

}  // namespace
