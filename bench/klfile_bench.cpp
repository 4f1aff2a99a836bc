// Throughput of the text record stream on about 20 MB of player-like records: reading them
// back the way a record reader does (SeekBegin, value reads, SeekEnd), and writing them.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "persistence/klfile.h"
#include "platform/atomicfile.h"
#include "platform/tempfile.h"

namespace {

using kadrex::CKLFile;

// 20u << 20 is 20,971,520 bytes; WriteRecords stops at the first record boundary at or past it.
constexpr size_t kTargetBytes = 20u << 20;
constexpr int kIntsPerRecord = 24;

// One player-like record: names, numbers, a quoted list, a byte list and a nested record.
void WriteRecord(CKLFile& file, int32_t id) {
    // Statics so they are built once rather than per record; kNames has 5 entries and kBytes 12,
    // the same sizes as the names and bytes arrays ReadRecords reads into.
    static const std::array<std::string, 5> kNames{"Allemagne", "Deutschland", "Germany",
                                                   "Alemania", "Germania"};
    static const uint8_t kBytes[] = {12, 200, 7, 0, 99, 255, 3, 14, 150, 60, 61, 62};
    // CONTRACT is written nested inside PLAYER, which is the nesting ReadRecords seeks.
    file.WriteBegin("PLAYER");
    file.WriteInt(id);
    file.WriteString("M\xFCller");
    file.WriteString("Thomas");
    file.WriteString("; a comment line");
    for (int i = 0; i < kIntsPerRecord; ++i) {
        file.WriteInt(id * 31 + i * 977);
    }
    file.WriteQuotedList(kNames);
    file.WriteByteList(kBytes);
    file.WriteBegin("CONTRACT");
    file.WriteHex(0x010E0000u | static_cast<uint32_t>(id & 0xFFFF));
    file.WriteInt(2451545 + id);
    file.WriteEnd("CONTRACT");
    file.WriteEnd("PLAYER");
}

// ids start at 1 and are post-incremented, so after records 1, 2 and 3 id is 4 and the function
// returns 3.
int32_t WriteRecords(CKLFile& file) {
    int32_t id = 1;
    while (file.Written().size() < kTargetBytes) {
        WriteRecord(file, id++);
    }
    return id - 1;
}

struct Sample {
    std::string text;
    int32_t records = 0;
};

const Sample& TheSample() {
    // Built once on first use; the text is taken from the buffer after Close.
    static const Sample sample = [] {
        CKLFile file;
        file.OpenWriteBuffer();
        Sample s;
        s.records = WriteRecords(file);
        file.Close();
        s.text = file.Written();
        return s;
    }();
    return sample;
}

int64_t ReadRecords(CKLFile& file) {
    int64_t records = 0;
    int32_t value = 0;
    std::string first;
    std::string last;
    std::array<std::string, 5> names;
    std::array<uint8_t, 12> bytes{};
    // The loop ends when SeekBegin finds no further PLAYER; values land in scratch variables, the
    // nested CONTRACT is read only if found, and SeekEnd skips whatever the reads left of each
    // record.
    while (file.SeekBegin("PLAYER")) {
        file.ReadInt(value);
        file.ReadString(last, 30);
        file.ReadString(first);
        for (int i = 0; i < kIntsPerRecord; ++i) {
            file.ReadInt(value);
        }
        file.ReadQuotedList(names, 30);
        file.ReadByteList(bytes);
        if (file.SeekBegin("CONTRACT")) {
            file.ReadInt(value);
            file.ReadInt(value);
            file.SeekEnd("CONTRACT");
        }
        file.SeekEnd("PLAYER");
        benchmark::DoNotOptimize(value);
        ++records;
    }
    return records;
}

void BM_ReadBuffer(benchmark::State& state) {
    const std::string& text = TheSample().text;
    int64_t records = 0;
    for (auto _ : state) {
        // OpenReadBuffer takes the string by move and consumes it, so each iteration gets a fresh
        // copy made with timing paused and only opening and parsing are timed.
        state.PauseTiming();
        std::string copy = text;
        CKLFile file;
        state.ResumeTiming();
        file.OpenReadBuffer(std::move(copy));
        records += ReadRecords(file);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.SetItemsProcessed(records);
}
BENCHMARK(BM_ReadBuffer)->Unit(benchmark::kMillisecond);

void BM_ReadFile(benchmark::State& state) {
    const std::string& text = TheSample().text;
    // The sample is written to the temporary file once before the loop; each iteration opens and
    // reads that whole file again.
    kadrex::platform::CTempFile temp;
    if (!temp.Create() || !kadrex::platform::WriteFileAtomically(temp.Path(), text)) {
        state.SkipWithError("no temporary file");
        return;
    }
    int64_t records = 0;
    for (auto _ : state) {
        CKLFile file;
        if (!file.OpenRead(temp.Path())) {
            state.SkipWithError("cannot read the temporary file");
            return;
        }
        records += ReadRecords(file);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.SetItemsProcessed(records);
}
BENCHMARK(BM_ReadFile)->Unit(benchmark::kMillisecond);

void BM_WriteBuffer(benchmark::State& state) {
    int64_t bytes = 0;
    int64_t records = 0;
    for (auto _ : state) {
        CKLFile file;
        file.OpenWriteBuffer();
        records += WriteRecords(file);
        // Bytes come from each iteration's own buffer size, not from the sample.
        bytes += static_cast<int64_t>(file.Written().size());
        file.Close();
    }
    state.SetBytesProcessed(bytes);
    state.SetItemsProcessed(records);
}
BENCHMARK(BM_WriteBuffer)->Unit(benchmark::kMillisecond);

// Through the temporary file and the rename, including the flush to disk on Close.
void BM_WriteFile(benchmark::State& state) {
    const std::filesystem::path folder = kadrex::platform::MakeTempFolder("klfile-bench");
    const std::filesystem::path path = folder / "Country14.sav";
    int64_t bytes = 0;
    int64_t records = 0;
    for (auto _ : state) {
        CKLFile file;
        file.OpenWrite(path);
        // The same record count as the sample, so the file holds the same records the buffer
        // benchmarks use.
        const int32_t count = TheSample().records;
        for (int32_t id = 1; id <= count; ++id) {
            WriteRecord(file, id);
        }
        records += count;
        if (!file.Close()) {
            state.SkipWithError("write failed");
            break;
        }
        // The size is read only after Close has succeeded.
        bytes += static_cast<int64_t>(std::filesystem::file_size(path));
    }
    std::filesystem::remove_all(folder);
    state.SetBytesProcessed(bytes);
    state.SetItemsProcessed(records);
}
BENCHMARK(BM_WriteFile)->Unit(benchmark::kMillisecond);

}  // namespace
