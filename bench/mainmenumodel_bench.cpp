// What the main window computes on every refresh, on a world of full size: 206 countries of
// 25 clubs with 30 players each (154,500 persons).
#include <benchmark/benchmark.h>

#include <memory>

#include "shell/mainmenumodel.h"
#include "world/club.h"
#include "world/player.h"
#include "world/world.h"

namespace kadrex {
namespace {

constexpr int kClubsPerCountry = 25;
constexpr int kPlayersPerClub = 30;

const CWorld& FullWorld() {
    // Built once on first call: each country gets kClubsPerCountry clubs with local numbers 1 to
    // 25, each holding kPlayersPerClub new players.
    static const std::unique_ptr<CWorld> world = [] {
        auto w = std::make_unique<CWorld>();
        for (int country = kFirstCountry; country <= kLastCountry; ++country) {
            w->Country(country).names.fill("Country " + std::to_string(country));
            w->Country(country).regionByte = static_cast<uint8_t>(country % 6);
            for (int local = 1; local <= kClubsPerCountry; ++local) {
                auto club = std::make_unique<CClub>(w.get(), MakeClubId(country, uint16_t(local)));
                for (int p = 0; p < kPlayersPerClub; ++p) {
                    CPlayer* player = w->CreatePerson(0, true, 0, uint8_t(country));
                    // Attribute values fall in 30..89; for p = 2 and local = 1 they are 30 + 15 =
                    // 45, and talent cycles through 0..4 with p.
                    player->attributes.fill(uint8_t(30 + (p * 7 + local) % 60));
                    player->SetTalent(p % 5);
                    // The player is created in the world first and the club then records it by id.
                    club->AddPerson(player->id);
                }
                w->Country(country).InsertClub(std::move(club));
            }
        }
        return w;
    }();
    return *world;
}

void BM_WorldStatistics(benchmark::State& state) {
    const CWorld& world = FullWorld();
    for (auto _ : state) {
        benchmark::DoNotOptimize(WorldStatistics(world));
    }
    state.SetItemsProcessed(state.iterations() * int64_t(world.PersonCount()));
}
BENCHMARK(BM_WorldStatistics)->Unit(benchmark::kMillisecond);

void BM_ClubListByLevel(benchmark::State& state) {
    const CWorld& world = FullWorld();
    for (auto _ : state) {
        // Country 14 holds kClubsPerCountry clubs, so the items count is iterations times 25.
        benchmark::DoNotOptimize(ClubList(world, 14, 0, EClubSort::kTeamLevel, ByteOrderLess));
    }
    state.SetItemsProcessed(state.iterations() * kClubsPerCountry);
}
BENCHMARK(BM_ClubListByLevel)->Unit(benchmark::kMicrosecond);

void BM_CountriesOfContinent(benchmark::State& state) {
    const CWorld& world = FullWorld();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CountriesOfContinent(world, 0, 0, ByteOrderLess));
    }
    // Each call is counted as kLastCountry items.
    state.SetItemsProcessed(state.iterations() * kLastCountry);
}
BENCHMARK(BM_CountriesOfContinent)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kadrex
