/*
 * Holds every fixed English string of the administration menu as constexpr string_views: the menu
 * entries, the confirmation question each command asks, the result message it ends with, and the
 * dialog texts of the mapping commands. kAdminMenuEntries fixes the order of the entries, so
 * editing that array changes what each menu position shows. Strings with %s or %i are printf-style
 * patterns that take one argument per placeholder, in the order the placeholders appear.
 */
#pragma once
// The texts of the administration menu. Unlike the rest of the editor, the administration
// tools speak English; their entries, questions and result messages are shown exactly as
// written here ("%s" takes a club or country name, "%i" a count). UTF-8.

#include <array>
#include <string_view>

namespace kadrex::ui {

// --- entries ---
inline constexpr std::string_view kAdminCaptionClub = "--- Club ---";
// The four captions are the only entries framed by "---". They split kAdminMenuEntries into club,
// country, database and misc blocks of 1, 6, 9 and 2 commands, 22 entries in all.
inline constexpr std::string_view kAdminCaptionCountry = "--- Country ---";
inline constexpr std::string_view kAdminCaptionDatabase = "--- Database ---";
inline constexpr std::string_view kAdminCaptionMisc = "--- Misc ---";
// The only text used more than once in kAdminMenuEntries: at positions 1, 8 and 18, as the last
// command of the club, country and database blocks. Those three entries cannot be told apart by
// their text.
inline constexpr std::string_view kAdminYellowShoes = "Replace all yellow shoes with black ones";
inline constexpr std::string_view kAdminRenameStaff = "Rename country staffnames";
inline constexpr std::string_view kAdminRenameStadiums = "Rename country stadiums";
inline constexpr std::string_view kAdminRemoveUnusedStadiums = "Remove unused stadiums";
inline constexpr std::string_view kAdminClearMatchRecords = "Clear Historical data (Match records)";
inline constexpr std::string_view kAdminClearLeagueStats =
    "Clear Historical data (1st league stats)";
inline constexpr std::string_view kAdminMapClubs = "Map Zest Pitch06 club IDs";
inline constexpr std::string_view kAdminMapPlayers = "Map Zest Pitch06 player IDs";
inline constexpr std::string_view kAdminMapFaces = "Map Zest Pitch06 face IDs";
inline constexpr std::string_view kAdminUpdateNicknames = "Update spain nicknames from other DB";
inline constexpr std::string_view kAdminTacticalEducation = "Change tactical education from 0 to 3";
inline constexpr std::string_view kAdminBirthDates =
    "Check for invalid days of birth (1920 and 1900)";
inline constexpr std::string_view kAdminMergeClubNames = "Merge french / spain clubnames";
inline constexpr std::string_view kAdminDeleteStaff =
    "Delete staff (except manager, chairman, president)";
inline constexpr std::string_view kAdminMapConsoleFaces = "Map PS2 Zest Pitch 2003 face IDs";
// The last entry, index 21 of kAdminMenuEntries, following kAdminMapConsoleFaces in the misc
// block.
inline constexpr std::string_view kAdminWriteConsoleDatabase = "Write DB for PS2";

// The administration menu's entries in their order; entries framed by "---" are disabled
// captions.
inline constexpr std::array<std::string_view, 22> kAdminMenuEntries = {
    kAdminCaptionClub,       kAdminYellowShoes,
    kAdminCaptionCountry,    kAdminRenameStaff,
    kAdminRenameStadiums,    kAdminRemoveUnusedStadiums,
    kAdminClearMatchRecords, kAdminClearLeagueStats,
    kAdminYellowShoes,       kAdminCaptionDatabase,
    kAdminMapClubs,          kAdminMapPlayers,
    kAdminMapFaces,          kAdminUpdateNicknames,
    kAdminTacticalEducation, kAdminBirthDates,
    kAdminMergeClubNames,    kAdminDeleteStaff,
    kAdminYellowShoes,       kAdminCaptionMisc,
    kAdminMapConsoleFaces,   kAdminWriteConsoleDatabase,
};

// --- questions ---
inline constexpr std::string_view kAskClubShoes =
    "This option changes all yellow shoes of %s to black. Do you really want to do this?";
inline constexpr std::string_view kAskRenameStaff = "Do you really want to rename all staff in %s?";
inline constexpr std::string_view kAskRenameStadiums =
    "Do you really want to rename all stadiums in %s?";
// These two questions, and their results kDoneClearMatchRecords and kDoneClearLeagueStats, differ
// only in "match" versus "1st league". The questions take one %s and the results none.
inline constexpr std::string_view kAskClearMatchRecords =
    "This option clears all historical match records from the country %s. Do you really want "
    "to clear the match records?";
inline constexpr std::string_view kAskClearLeagueStats =
    "This option clears all historical 1st league records from the country %s. Do you really "
    "want to clear the 1st league records?";
// Like kAskMapPlayers, kAskMapFaces and kAskMapConsoleFaces, this question has no placeholder and
// asks whether unrecognized ids are to be overwritten with 0.
inline constexpr std::string_view kAskMapClubs =
    "This option will map all clubs to the zest-ids. Do you want to overwrite unrecognized "
    "club-ids with 0?";
inline constexpr std::string_view kAskMapPlayers =
    "This option will remap all players in the world. Do you want to overwrite unrecognized "
    "players with 0?";
inline constexpr std::string_view kAskMapFaces =
    "This option will map all faces of the players to the Zest Faces. Do you want to overwrite "
    "unrecognized face-ids with 0?";
// The only text with two %s; the arguments fill them in order.
inline constexpr std::string_view kAskUpdateNicknames =
    "This option replaces all nicknames from the spain league in %s with the nicknames from "
    "%s. Do you want to reset all nicknames before replacing them?";
inline constexpr std::string_view kAskTacticalEducation =
    "This option sets all players with tactical education = 0 to tactical education = 3. Do "
    "you really want to do this?";
inline constexpr std::string_view kAskBirthDates =
    "This option sets 1900-01-01 and 1920-01-01 birthdays to 1980-01-01. Do you really want to "
    "change them?";
inline constexpr std::string_view kAskDeleteStaff =
    "This option deletes all staffs except manager, trainer and presidents. Do you really want "
    "to delete them?";
// The shoe question for the whole database; unlike kAskClubShoes, it takes no %s.
inline constexpr std::string_view kAskWorldShoes =
    "This option changes all yellow shoes of the database to black. Do you really want to do "
    "this?";
inline constexpr std::string_view kAskMapConsoleFaces =
    "This option will remap all player faces in the world to the PS2 face ids.Do you want to "
    "overwrite unrecognized players with 0?";

// --- results ---
inline constexpr std::string_view kDoneShoes = "Changed %i shoes to black";
inline constexpr std::string_view kDoneRenameStaff = "Renamed all staff in the country";
inline constexpr std::string_view kDoneRenameStadiums = "Finished renaming stadiums";
inline constexpr std::string_view kDoneClearMatchRecords =
    "Cleared all club match history in the the country";
inline constexpr std::string_view kDoneClearLeagueStats =
    "Cleared all club 1st league history in the the country";
// kDoneMapClubs and kFailedMapClubs are the only pair of results here, one for success and one for
// failure.
inline constexpr std::string_view kDoneMapClubs = "Successful";
inline constexpr std::string_view kFailedMapClubs = "Failure while mapping";
inline constexpr std::string_view kDoneMapPlayers = "Mapped all players in the database";
inline constexpr std::string_view kDoneMapFaces = "Finished mapping the player faces";
// Five results take a single %i count: this one, kDoneShoes, kDoneTacticalEducation,
// kDoneBirthDates and kDoneDeleteStaff.
inline constexpr std::string_view kDoneUpdateNicknames = "Replaced %i Nicknames";
inline constexpr std::string_view kDoneTacticalEducation =
    "Changed the tactical skill of %i players";
inline constexpr std::string_view kDoneBirthDates = "Changed the birthday of %i players";
// The only result text that reports a command as not carried out.
inline constexpr std::string_view kMergeClubNamesNotHere =
    "This function is only avaiable in debug build";
inline constexpr std::string_view kDoneDeleteStaff = "Deleted %i staffs";
inline constexpr std::string_view kDoneMapConsoleFaces = "Finished mapping the ps2 faces";

// --- the files of the mapping commands ---
// The save dialog of the mapping reports.
inline constexpr std::string_view kReportFileTitle = "Select report outputfile";
// Pairs of description and pattern, separated by "|", with the list closed by "||"; text files
// first, then all files.
inline constexpr std::string_view kReportFileFilter = "Text files|*.txt|All files|*.*||";
// The extension is given without its dot.
inline constexpr std::string_view kReportFileExtension = "txt";
// The open dialog of the mapping tables (CSV files, see the README).
inline constexpr std::string_view kClubTableTitle = "Select club mapping table";
inline constexpr std::string_view kPlayerTableTitle = "Select player mapping table";
// Same layout as kReportFileFilter, with CSV files first.
inline constexpr std::string_view kMappingTableFilter = "CSV files|*.csv|All files|*.*||";
inline constexpr std::string_view kMappingTableExtension = "csv";
// A table that cannot be used: the file's name, then where and why ("line 3: ...").
inline constexpr std::string_view kMappingTableUnreadable = "Cannot read the mapping table %s";
inline constexpr std::string_view kMappingTableRefused = "The mapping table %s was not loaded: %s";
// A report the user asked for that could not be written.
inline constexpr std::string_view kReportNotWritten = "Cannot write the report file %s";

}  // namespace kadrex::ui
