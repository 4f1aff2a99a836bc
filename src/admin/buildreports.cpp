/*
 * Writes the text reports of a database build into one folder: CBuildReports keeps the folder, a
 * clamped language and the build flags, and each of Country, ClubStart, ClubBadge, ClubEnd and
 * League appends lines to the reports its flags enable. The static line builders format one club,
 * league or person each, looking up country and league names through the world the record belongs
 * to. Every write reopens its file for appending, so lines accumulate in call order.
 */
#include "admin/buildreports.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "base/buildflags.h"
#include "base/strings.h"
#include "competitions/countrycompetitions.h"
#include "competitions/dbleague.h"
#include "world/club.h"
#include "world/country.h"
#include "world/date.h"
#include "world/player.h"
#include "world/world.h"

namespace kadrex {

namespace {

// Position labels by position number 0..17.
constexpr std::array<std::string_view, 18> kPositionLabels = {
    "",   "GK", "RB", "LB", "CD", "SW", "RWB", "LWB", "ANC",
    "DM", "RM", "LM", "CM", "RW", "LW", "AM",  "CF",  "ST"};
// The preferred foot by foot value 0..3.
constexpr std::array<std::string_view, 4> kFootLabels = {"both", "right", "left", "both"};

// The team mapping report looks for the club's league among the first six levels.
constexpr int kTeamIdLeagueNumbers = 6;
// The person mapping report takes the club's league among all of the country's leagues.
constexpr int kPlayerLeagueNumbers = 20;

// Position numbers outside 0..17 give an empty label, as 0 itself does.
std::string_view PositionLabel(int position) {
    return position >= 0 && position < static_cast<int>(kPositionLabels.size())
               ? kPositionLabels[static_cast<size_t>(position)]
               : std::string_view();
}

// The name of country `index` in name slot `slot`; empty for no country.
std::string_view CountryName(const CWorld* world, int index, size_t slot) {
    // A record without a world, or an invalid country index, gives an empty name.
    if (world == nullptr || !IsCountryIndex(index)) {
        return {};
    }
    return world->Country(index).names[slot];
}

// The name in `language` of the first league of the club's country that lists the club among
// `numbers` league numbers; empty when none does.
std::string_view LeagueName(const CClub& club, int language, int numbers) {
    // A club with no owning world gives an empty name; the language is clamped to a valid name
    // slot.
    if (club.owner == nullptr) {
        return {};
    }
    const CDBLeague* league =
        LeagueOfClub(club.owner->Competitions(), club.Country(), club.id, numbers);
    if (league == nullptr) {
        return {};
    }
    return league->names[static_cast<size_t>(std::clamp(language, 0, kLanguageCount - 1))];
}

std::string NameLine(std::string_view name) {
    return FormatText("%s\n", name);
}

}  // namespace

// The language is clamped once here, so language_ is always a valid name index.
CBuildReports::CBuildReports(std::filesystem::path folder, int language, uint32_t flags)
    : folder_(std::move(folder)),
      language_(std::clamp(language, 0, kLanguageCount - 1)),
      flags_(flags) {}

bool CBuildReports::Any() const {
    return On(buildflag::kLogPs2 | buildflag::kOutputBadge | buildflag::kOutputKits |
              buildflag::kOutputStadium | buildflag::kExport | buildflag::kExportToWorldDb);
}

// Binary append mode writes the bytes as given and never truncates; a failed open loses only this
// text.
void CBuildReports::Append(std::string_view file, std::string_view text) const {
    const std::filesystem::path path = folder_ / file;
    std::FILE* out = std::fopen(path.c_str(), "ab");
    if (out == nullptr) {
        return;  // a report that cannot be opened is skipped
    }
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
}

void CBuildReports::Country(const CCountry& country) {
    const std::string name = NameLine(country.names[0]);
    if (On(buildflag::kOutputBadge)) {
        Append(kReportBadges, name);
    }
    if (On(buildflag::kOutputKits)) {
        Append(kReportKits, name);
    }
    if (On(buildflag::kLogPs2)) {
        Append(kReportLog, name);
    }
    // The players report is written only with the world-database export, one block per club.
    if (!On(buildflag::kExportToWorldDb)) {
        return;
    }
    for (const auto& [id, club] : country.Clubs()) {
        std::vector<const CPlayer*> persons;
        // Entries without a person are left out.
        for (size_t i = 0; i < club->squad.Count(); ++i) {
            if (const CPlayer* person = club->PersonAt(i)) {
                persons.push_back(person);
            }
        }
        // Byte order of the surnames; persons with equal surnames keep their squad order.
        std::stable_sort(persons.begin(), persons.end(), [](const CPlayer* a, const CPlayer* b) {
            return a->surname.view() < b->surname.view();
        });
        // The club's header line and its sorted players go out in a single append.
        std::string lines = PlayerClubLine(*club);
        for (const CPlayer* person : persons) {
            lines += PlayerLine(*person);
        }
        Append(kReportPlayers, lines);
    }
}

void CBuildReports::ClubStart(const CClub& club) {
    if (On(buildflag::kLogPs2)) {
        Append(kReportLog, FormatText("  %s\n", club.Name(language_)));
    }
    // National teams get no line in the team id report.
    if (On(buildflag::kExport) && !club.IsNationalTeam()) {
        Append(kReportTeamIds, TeamIdLine(club, language_));
    }
}

void CBuildReports::ClubBadge(const CClub& club, std::string_view badgeTemplate) {
    if (On(buildflag::kLogPs2)) {
        Append(kReportLog, FormatText("  %s\n", badgeTemplate));
    }
    if (On(buildflag::kOutputBadge)) {
        // %-30s pads the club name to 30 characters, left-aligned, so the templates line up.
        Append(kReportBadges, FormatText("  %-30s %s\n", club.names[0].view(), badgeTemplate));
    }
}

void CBuildReports::ClubEnd(const CClub& club) {
    if (On(buildflag::kOutputKits)) {
        Append(kReportKits, KitLines(club));
    }
    if (On(buildflag::kOutputStadium)) {
        Append(kReportStadiums, FormatText("  %-30s %d\n", club.names[0].view(),
                                           static_cast<int32_t>(club.stadium)));
    }
}

void CBuildReports::League(const CDBLeague& league) {
    Append(kReportLeagues, LeagueLine(league));
}

// A league with id 7 gives "7,0," followed by country name slot 2 and league name slot 2; the
// country name is empty when the league has no world or its owner is not a country.
std::string CBuildReports::LeagueLine(const CDBLeague& league) {
    std::string_view countryName;
    const CWorld* world = league.World();
    if (world != nullptr && IsCountryIndex(league.Owner())) {
        countryName = world->Country(league.Owner()).names[2];
    }
    return FormatText("%d,0,%s,%s\n", static_cast<int32_t>(league.Id().Value()), countryName,
                      league.names[2]);
}

// The league is sought among the first six league numbers; country, club and city names come from
// slot 1.
std::string CBuildReports::TeamIdLine(const CClub& club, int language) {
    return FormatText("%d, %d, %s, %s, %s, %s\n", static_cast<int32_t>(club.extraValue),
                      static_cast<int32_t>(club.id), CountryName(club.owner, club.Country(), 1),
                      LeagueName(club, language, kTeamIdLeagueNumbers), club.names[1].view(),
                      club.cities[1].view());
}

// One line per kit; only the first carries the club name, the others a blank 30-column field, so
// values line up. Each design and colour prints as " %02d,", so 3 gives " 03,".
std::string CBuildReports::KitLines(const CClub& club) {
    std::string lines;
    for (int k = 0; k < kKitCount; ++k) {
        lines += FormatText("  %-30s,", k == 0 ? club.names[0].view() : std::string_view());
        const size_t kit = static_cast<size_t>(k);
        for (uint8_t design : club.kit.designs[kit]) {
            lines += FormatText(" %02d,", design);
        }
        for (const auto& slot : club.kit.colours[kit]) {
            for (uint8_t colour : slot) {
                lines += FormatText(" %02d,", colour);
            }
        }
        lines += '\n';
    }
    return lines;
}

std::string CBuildReports::PlayerClubLine(const CClub& club) {
    // The first field is always 0, and the league name is always taken in language 0 among all 20
    // league numbers.
    return FormatText("%d,%s,%d,%s\n", 0, LeagueName(club, 0, kPlayerLeagueNumbers),
                      static_cast<int32_t>(club.extraValue), club.names[1].view());
}

std::string CBuildReports::PlayerLine(const CPlayer& person) {
    const CivilDate birth = ToCivilDate(person.birthDate);
    // The birth date prints as dd/mm/yyyy, e.g. 07/03/1990; masking the foot with 3 keeps it
    // inside the four labels; two fixed 0 columns precede the team line.
    return FormatText(
        "%d,%s,%s,%s,%02d/%02d/%04d,%d,%s,%s,%s,%s,%s,%s,0,0,%d,%d,%d,%d,%d,%d,%d,%d,%d\n",
        static_cast<int32_t>(person.reserved2), person.firstName.view(), person.surname.view(),
        person.pseudonym.view(), birth.day, birth.month, birth.year, person.shirtNumbers[0],
        PositionLabel(person.positions[0]), PositionLabel(person.positions[1]),
        PositionLabel(person.positions[2]), CountryName(person.owner, person.nationality, 1),
        CountryName(person.owner, person.secondNationality, 1),
        kFootLabels[static_cast<size_t>(person.Foot() & 3)], TeamLine(person),
        person.appearance[CPlayer::kHeight], person.appearance[CPlayer::kWeight],
        person.appearance[1], person.appearance[0], person.appearance[2], person.appearance[3],
        person.leagueExperience, person.internationalExperience);
}

// Groups the first position: 1 (GK) gives 1, 2..7 give 2, 8..12 and 15 give 3, 13, 14, 16 and 17
// give 4, anything else 0. An AM (15) thus gives 3.
int CBuildReports::TeamLine(const CPlayer& person) {
    const int position = person.positions[0];
    if (position == 1) {
        return 1;
    }
    if (position >= 2 && position <= 7) {
        return 2;
    }
    if ((position >= 8 && position <= 12) || position == 15) {
        return 3;
    }
    if (position == 13 || position == 14 || position == 16 || position == 17) {
        return 4;
    }
    return 0;
}

}  // namespace kadrex
