// Name lookups and binary stream throughput: the master data build calls NameIndex once per
// name field of every person in both passes, and writes the whole world through CMemStream.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "persistence/memstream.h"
#include "persistence/namepool.h"

namespace {

using kadrex::CMemStream;
using kadrex::CNamePool;

// Surname-like names of 5 to 12 letters, deterministic.
std::vector<std::string> MakeNames(size_t count, uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<std::string> names;
    names.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        std::string name(1, static_cast<char>('A' + random() % 26));
        const size_t length = 4 + random() % 8;
        for (size_t j = 0; j < length; ++j) {
            name += static_cast<char>('a' + random() % 26);
        }
        names.push_back(name + std::to_string(i % 10));
    }
    return names;
}

// A table as the build sees it: a names file of `state.range(0)` names, then lookups of
// names that are mostly there (9 in 10) and sometimes new.
void BM_NameIndex(benchmark::State& state) {
    const size_t tableSize = static_cast<size_t>(state.range(0));
    const std::vector<std::string> known = MakeNames(tableSize, 1);
    const std::vector<std::string> fresh = MakeNames(tableSize / 10 + 1, 2);
    std::string file;
    for (const std::string& name : known) {
        file += name + "\r\n";
    }
    std::vector<const std::string*> queries;
    std::mt19937 random(3);
    for (size_t i = 0; i < 4096; ++i) {
        queries.push_back(random() % 10 != 0 ? &known[random() % known.size()]
                                             : &fresh[random() % fresh.size()]);
    }
    CNamePool pool;
    pool.ResetForBuild();
    pool.LoadNames(4, file);
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pool.NameIndex(1, 4, *queries[next], true));
        next = (next + 1) % queries.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NameIndex)->Arg(1000)->Arg(4000)->Arg(16000);

// The same lookups done the way the list alone allows: front to back.
void BM_NameIndexLinearBaseline(benchmark::State& state) {
    const size_t tableSize = static_cast<size_t>(state.range(0));
    const std::vector<std::string> known = MakeNames(tableSize, 1);
    std::vector<const std::string*> queries;
    std::mt19937 random(3);
    for (size_t i = 0; i < 4096; ++i) {
        queries.push_back(&known[random() % known.size()]);
    }
    size_t next = 0;
    for (auto _ : state) {
        const std::string& wanted = *queries[next];
        size_t found = 0;
        while (found < known.size() && known[found] != wanted) {
            ++found;
        }
        benchmark::DoNotOptimize(found);
        next = (next + 1) % queries.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NameIndexLinearBaseline)->Arg(1000)->Arg(4000);

// Both passes of 1 MiB of dwords.
void BM_PutDword(benchmark::State& state) {
    constexpr uint32_t kCount = 1 << 18;
    CMemStream stream;
    for (auto _ : state) {
        stream.Reset();
        for (uint32_t i = 0; i < kCount; ++i) {
            stream.PutDword(i);
        }
        if (!stream.Allocate()) {
            state.SkipWithError("no buffer");
            return;
        }
        for (uint32_t i = 0; i < kCount; ++i) {
            stream.PutDword(i);
        }
        benchmark::DoNotOptimize(stream.Data());
    }
    state.SetBytesProcessed(state.iterations() * int64_t{kCount} * 4);
    state.SetItemsProcessed(state.iterations() * int64_t{kCount});
}
BENCHMARK(BM_PutDword);

// Both passes of club- and person-like strings.
void BM_PutString(benchmark::State& state) {
    const std::vector<std::string> texts = MakeNames(4096, 4);
    uint64_t bytes = 0;
    for (const std::string& text : texts) {
        bytes += text.size() + 1;
    }
    CMemStream stream;
    for (auto _ : state) {
        stream.Reset();
        for (const std::string& text : texts) {
            stream.PutString(text);
        }
        if (!stream.Allocate()) {
            state.SkipWithError("no buffer");
            return;
        }
        for (const std::string& text : texts) {
            stream.PutString(text);
        }
        benchmark::DoNotOptimize(stream.Data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}
BENCHMARK(BM_PutString);

}  // namespace
