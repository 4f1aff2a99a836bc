// Loads a database folder made of one arbitrary country file (the input, as Country1.sav),
// saves the world back into the folder and checks that what the program wrote settles: the
// country record written again and read back gives the same text.
// The folder lies in /dev/shm when there is one, so the 208 files of each save stay in memory;
// it is kept between runs, so each save replaces files that exist.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "base/progress.h"
#include "databaseio/database.h"
#include "persistence/klfile.h"
#include "world/world.h"

namespace {

using namespace kadrex;
namespace fs = std::filesystem;

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

const fs::path& Folder() {
    static const fs::path folder = [] {
        std::error_code error;
        const fs::path base =
            fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path path = base / ("kadrex-database-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(path);
        return path;
    }();
    return folder;
}

void WriteCountryFile(const std::string& bytes) {
    std::ofstream(Folder() / "Country1.sav", std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::unique_ptr<CWorld> NewWorld() {
    auto world = std::make_unique<CWorld>();
    world->SetRandomSource(std::make_unique<CFixedRandomSource>(5));
    return world;
}

// The country's text as the save writes it.
std::string CountryText(CWorld& world) {
    world.RebuildTextNumbering();
    CKLFile file;
    file.OpenWriteBuffer();
    Check(world.Country(1).WriteText(file), "country text written");
    file.Close();
    return file.Written();
}

// What Load does with a folder holding only this country's file, from memory.
std::unique_ptr<CWorld> LoadCountryText(const std::string& text) {
    auto world = NewWorld();
    CKLFile file;
    file.OpenReadBuffer(text);
    CCountry& country = world->Country(1);
    Check(country.ReadText(file), "written country read");
    country.AfterReading();
    country.ResolveTextReferences();
    country.Repair();
    return world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The other files in the folder are those the last save wrote for countries 2..206, the
    // rules and the players without a club: always their created state, whatever the input.
    WriteCountryFile(std::string(reinterpret_cast<const char*>(data), size));

    auto world = NewWorld();
    Load(*world, Folder());
    CNullProgress progress;
    // Cups that name a format are not saved: this world has no cup formats.
    Check(Save(*world, progress).status != ESaveStatus::kFailed, "saved");

    // Names read from outside may be cleaned once more after the first write; from the second
    // write on the text is settled.
    auto again = LoadCountryText(CountryText(*world));
    const std::string second = CountryText(*again);
    auto third = LoadCountryText(second);
    if (CountryText(*third) != second) {
        std::fprintf(stderr, "second:\n%s\n", second.c_str());
        std::abort();
    }
    return 0;
}
