// Loads a database made of one arbitrary country file (the input, as country 1), saves the
// country back and checks that what the program wrote settles: the country record written
// again and read back gives the same text.
// Everything stays in memory: the load runs the steps Load runs for a folder holding only
// this country's file (the other countries, the rules and the players without a club are
// always in their created state, whatever the input), and the save writes the country's text
// as Save writes it, into a buffer. Going through 208 files per input ran some 25 inputs a
// second.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "databaseio/cupformats.h"
#include "persistence/klfile.h"
#include "world/namegroups.h"
#include "world/world.h"
#include "reusable.h"

namespace {

using namespace kadrex;

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

// The two worlds of an input (the input's, and one for each read back of the written text),
// one each per process and as new for every lease (see CWorldLease).
fuzz::CReusableWorld& ReusedWorld(int k) {
    static fuzz::CReusableWorld worlds[2];
    return worlds[k];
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
void LoadCountryText(CWorld& world, const std::string& text) {
    world.SetRandomSource(std::make_unique<CFixedRandomSource>(5));
    CKLFile file;
    file.OpenReadBuffer(text);
    CCountry& country = world.Country(1);
    Check(country.ReadText(file), "written country read");
    country.AfterReading();
    country.ResolveTextReferences();
    country.Repair();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::CWorldLease lease(ReusedWorld(0));
    CWorld* world = &lease.Get();
    world->SetRandomSource(std::make_unique<CFixedRandomSource>(5));
    {
        CKLFile file;
        file.OpenReadBuffer(std::string(reinterpret_cast<const char*>(data), size));
        CCountry& country = world->Country(1);
        country.ReadText(file);
        country.AfterReading();
    }
    world->missingCupFormats = MissingCupFormats(*world);
    // References of every country are translated before any repair, languages before the
    // other repairs, as Load does.
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        world->Country(n).ResolveTextReferences();
    }
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        RepairCountryLanguages(world->Country(n));
    }
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        world->Country(n).Repair();
    }
    // Names read from outside may be cleaned once more after the first write; from the second
    // write on the text is settled. When the second write already equals the first, reading it
    // again would repeat the second round exactly (the same text into a world in the same
    // state), so the third round only runs when the text moved.
    const std::string first = CountryText(*world);
    std::string second;
    {
        fuzz::CWorldLease again(ReusedWorld(1));
        LoadCountryText(again.Get(), first);
        second = CountryText(again.Get());
    }
    if (second == first) {
        return 0;
    }
    fuzz::CWorldLease third(ReusedWorld(1));
    LoadCountryText(third.Get(), second);
    if (CountryText(third.Get()) != second) {
        std::fprintf(stderr, "second:\n%s\n", second.c_str());
        std::abort();
    }
    return 0;
}
