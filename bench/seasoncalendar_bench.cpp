// What the calendar "Principales rencontres" computes when it repaints, on its widest country:
// 20 leagues of 18 teams with their play-offs, the six cups and a comparison column (29
// columns of 360 days), and what a click costs.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "competitions/countrycompetitions.h"
#include "competitions/dbcup.h"
#include "competitions/dbleague.h"
#include "competitions/dbround.h"
#include "competitions/seasoncalendar.h"
#include "world/world.h"

namespace kadrex {
namespace {

// Every competition in WideWorld and both calendars use this one country.
constexpr int kCountry = 14;
// The click benchmark's item count (2 * kLeagues) also relies on this value.
constexpr int kLeagues = 20;

// Builds a world that holds only competitions: per league a CDBLeague and a relegation round
// linked to it, then six cups, all under one root.
std::unique_ptr<CWorld> WideWorld() {
    auto world = std::make_unique<CWorld>();
    CompetitionRegistry& registry = world->Competitions();
    const CompetitionId root(kCountry, kKindRoot, 0);
    for (int number = 0; number < kLeagues; ++number) {
        auto league =
            std::make_unique<CDBLeague>(CompetitionId(kCountry, kKindLeague, number), root);
        // Groups the leagues four per level, so league 9 gets level 9 / 4 = 2, and levels run 0 to
        // 4.
        league->level = static_cast<int8_t>(number / 4);
        league->ResizeFixtures();
        for (int variant = 0; variant < 2; ++variant) {
            // The bound MatchdayCount is read after ResizeFixtures above.
            for (int matchday = 0; matchday < league->MatchdayCount(); ++matchday) {
                // Both variants get the same days: matchday index 0 on day 10, index 1 on day 19,
                // index 2 on day 28, and so on, so day 19 is a matchday in every league.
                league->SetMatchday(variant, 10 + matchday * 9, matchday + 1);
            }
        }
        // The league is moved into the registry, so Link below refers to it by id only.
        registry.Add(std::move(league));
        registry.Add(
            std::make_unique<CDBRound>(CompetitionId(kCountry, kKindRelegation, number), root));
        registry.Link(CompetitionId(kCountry, kKindLeague, number),
                      CompetitionId(kCountry, kKindRelegation, number));
    }
    for (const CompetitionId id :
         {NationalCupId(kCountry), CompetitionId(kCountry, kKindLeagueCup, 0),
          CompetitionId(kCountry, kKindLeagueCup, 1), CompetitionId(kCountry, kKindLeagueCup, 2),
          CompetitionId(kCountry, kKindLeagueCup, 3), CompetitionId(kCountry, kKindSuperCup, 0)}) {
        registry.Add(std::make_unique<CDBCup>(id, root));
    }
    return world;
}

void BM_CalendarRepaint(benchmark::State& state) {
    const auto world = WideWorld();
    CSeasonCalendar calendar(*world, kCountry, 0);
    size_t characters = 0;
    for (auto _ : state) {
        for (int row = 0; row < calendar.RowCount(); ++row) {
            for (int column = 0; column < calendar.ColumnCount(); ++column) {
                // Characters add up across iterations and are used only after the loop, so the
                // cell texts count as used.
                characters += calendar.CellText(row, column).size();
            }
        }
    }
    benchmark::DoNotOptimize(characters);
    state.SetItemsProcessed(state.iterations() * calendar.RowCount() * calendar.ColumnCount());
}
BENCHMARK(BM_CalendarRepaint)->Unit(benchmark::kMillisecond);

void BM_CalendarClickAllDivisions(benchmark::State& state) {
    const auto world = WideWorld();
    CSeasonCalendar calendar(*world, kCountry, 0);
    // Leaves the edit mode set to all leagues for the whole benchmark, before any click.
    calendar.SetEditMode(ECalendarEditMode::kAllLeagues);
    for (auto _ : state) {
        // Taking a matchday away and putting it back: two clicks on every league.
        for (int click = 0; click < 2; ++click) {
            // Targets are asked for again on the second click, after the first toggle has changed
            // the world.
            for (CompetitionId id : calendar.ClickTargets(19, 2)) {
                ToggleMatchday(*world->Competitions().Find(id), 0, 19);
            }
        }
        // One refresh covers both clicks of an iteration.
        calendar.Refresh();
    }
    state.SetItemsProcessed(state.iterations() * 2 * kLeagues);
}
BENCHMARK(BM_CalendarClickAllDivisions)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kadrex
