#pragma once
// The side reports of the master data build: plain-text lines for the people who prepare the
// console database and the ID exports, appended while the country and club records are
// written. Each report is switched on by its build flag:
//
//   "logPS2_Database.txt"  0x40        country name, club names and badge templates
//   "badges.txt"           0x4         country name, club name with its badge template
//   "kits.txt"             0x8         country name, two lines of kit numbers per club
//   "stadium.txt"          0x10        club name with its stadium number
//   "MappingTeamIDs.txt"   0x80000000  one line per club (national teams excluded)
//   "MappingPlayer.txt"    0x40000000  per club of a country: a club line, then its persons
//
//   "MappingLeagues.txt"   0x20000000  one line per league, as the league records report it
//
// Every line group is appended to its file by name in the report folder, the file being
// opened for appending and closed again at once; nothing here ever truncates a report. A file
// that cannot be opened is skipped without a word. Lines end in a single line feed. Texts are
// the records' Windows-1252 bytes as they stand.
//
// The build hands the reports to the record writers as their report sink, only in the pass
// that fills the buffer, so each line is written once per build.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "world/buildreportsink.h"

namespace kadrex {

class CCountry;
class CDBLeague;
class CWorld;
struct CClub;
struct CPlayer;

// Report file names, as they are created in the report folder.
inline constexpr std::string_view kReportLog = "logPS2_Database.txt";
inline constexpr std::string_view kReportBadges = "badges.txt";
inline constexpr std::string_view kReportKits = "kits.txt";
inline constexpr std::string_view kReportStadiums = "stadium.txt";
inline constexpr std::string_view kReportTeamIds = "MappingTeamIDs.txt";
inline constexpr std::string_view kReportPlayers = "MappingPlayer.txt";
inline constexpr std::string_view kReportLeagues = "MappingLeagues.txt";

class CBuildReports final : public CBuildReportSink {
public:
    // Reports of a build in `language` (0..4) with `flags`, appended to files in `folder`
    // (empty: the current folder).
    CBuildReports(std::filesystem::path folder, int language, uint32_t flags);

    // Whether any report of the record writers is switched on.
    bool Any() const;

    // The country record, before anything else: its name (slot 0) to "badges.txt", "kits.txt"
    // and "logPS2_Database.txt"; then "MappingPlayer.txt" for each of its clubs in club order.
    void Country(const CCountry& country) override;

    // The club record, at its start: "  %s\n" with the name in the build's language to the
    // log; then its "MappingTeamIDs.txt" line unless it is a national team.
    void ClubStart(const CClub& club) override;
    // The club record's badge step, with the badge name template it writes: "  %s\n" to the
    // log and "  %-30s %s\n" with the club's name (slot 0) to "badges.txt".
    void ClubBadge(const CClub& club, std::string_view badgeTemplate) override;
    // The club record's end: its two kit lines to "kits.txt" and its stadium line to
    // "stadium.txt".
    void ClubEnd(const CClub& club) override;
    // A league of a league-mapping build: "%d,0,%s,%s\n" with its competition id, the French
    // name of its country (empty outside a country) and its French name, to
    // "MappingLeagues.txt".
    void League(const CDBLeague& league) override;

    // --- the lines, as they are appended ---
    // The team id line names the club's league in `language`.
    static std::string TeamIdLine(const CClub& club, int language);
    static std::string KitLines(const CClub& club);
    static std::string PlayerClubLine(const CClub& club);
    static std::string PlayerLine(const CPlayer& person);
    static std::string LeagueLine(const CDBLeague& league);
    // The line of the person's main position: 0 none, 1 goalkeeper, 2 defence (RB, LB, CD, SW,
    // RWB, LWB), 3 midfield (ANC, DM, RM, LM, CM, AM), 4 attack (RW, LW, CF, ST).
    static int TeamLine(const CPlayer& person);

private:
    bool On(uint32_t flag) const { return (flags_ & flag) != 0; }
    void Append(std::string_view file, std::string_view text) const;

    std::filesystem::path folder_;
    int language_;
    uint32_t flags_;
};

}  // namespace kadrex
