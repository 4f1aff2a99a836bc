#pragma once
// The commands of the administration menu ("AdminTools"), present only when the program was
// started with the administration switch. Every command checks the switch again and does
// nothing without it. Questions and messages are the English texts of base/admintexts.h,
// through the context's user interface (yes/no, messages) and CAdminPrompts (yes/no/cancel,
// file choices, the progress view). Each change of the database is one undoable edit of the
// current document (editing/admincommands.h); a command that would change nothing makes no
// edit but still shows its result.
//
// The mapping commands read their table from a CSV file the user chooses after the question
// (README: "Mapping tables"); a table that cannot be read or is refused is reported with the
// line at fault, and nothing changes. Their report is written (atomically) only after the save
// dialog "Select report outputfile"; a report that cannot be written is reported.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "shell/databasecommands.h"
#include "world/ids.h"

namespace kadrex {

class CAppContext;
class CLongtimeOperation;

// The commands, in the order of the menu.
enum class EAdminEntry {
    kClubShoes,
    kRenameStaff,
    kRenameStadiums,
    kRemoveUnusedStadiums,
    kClearMatchRecords,
    kClearLeagueStats,
    kCountryShoes,
    kMapClubs,
    kMapPlayers,
    kMapFaces,
    kUpdateNicknames,
    kTacticalEducation,
    kBirthDates,
    kMergeClubNames,
    kDeleteStaff,
    kWorldShoes,
    kMapConsoleFaces,
    kWriteConsoleDatabase,
};

// The command of row `row` of ui::kAdminMenuEntries; none for the captions and rows beyond.
std::optional<EAdminEntry> AdminEntryAt(size_t row);

enum class EYesNoCancel { kYes, kNo, kCancel };

// What the administration commands ask through views of their own. The editor shows message
// boxes and file dialogs; tests answer from a script.
class CAdminPrompts {
public:
    virtual ~CAdminPrompts() = default;
    // A question with the buttons Yes, No and Cancel (UTF-8); closing the box is Cancel.
    virtual EYesNoCancel AskYesNoCancel(std::string_view text) = 0;
    // File choices titled `title`, with a "description|patterns|..." filter and a default
    // extension without its dot. The file to open must exist; saving over a file is asked.
    virtual std::optional<std::filesystem::path> ChooseFileToOpen(std::string_view title,
                                                                  std::string_view filter,
                                                                  std::string_view extension) = 0;
    virtual std::optional<std::filesystem::path> ChooseFileToSave(std::string_view title,
                                                                  std::string_view filter,
                                                                  std::string_view extension) = 0;
    // Runs the operation behind the modal progress view; returns when it has ended.
    virtual void RunLongOperation(CLongtimeOperation& operation) = 0;
};

// The main window's selection the club and country commands work on (0: none).
struct SAdminSelection {
    int country = 0;
    ClubRef club = 0;
};

class CAdminCommands {
public:
    // `build` is the master data build of "Write DB for PS2" (empty: that command does
    // nothing). The context and the prompts must outlive the commands.
    CAdminCommands(CAppContext& context, CAdminPrompts& prompts,
                   SDatabaseEntryPoints::BuildFn build = {});

    // Runs one command on the current database. True when it ran to its end; false when the
    // switch is off, there is no database, the club or country it needs is not selected, the
    // user said no or cancelled, or a file could not be used.
    bool Run(EAdminEntry entry, SAdminSelection selection);

private:
    bool ClubShoes(ClubRef club);
    bool CountryShoes(int country);
    bool WorldShoes();
    bool RenameStaff(int country);
    bool RenameStadiums(int country);
    bool ClearMatchRecords(int country);
    bool ClearLeagueStats(int country);
    bool MapClubs();
    bool MapPlayers();
    bool MapFaces();
    bool UpdateNicknames();
    bool TacticalEducation();
    bool BirthDates();
    bool DeleteStaff();
    bool MapConsoleFaces();
    bool WriteConsoleDatabase();

    // The bytes of a mapping table the user chooses; none (said why) when there is none.
    std::optional<std::string> ChooseTable(std::string_view title, std::filesystem::path& file);
    // Writes a report; a failure is told to the user. True when written.
    bool WriteReport(const std::filesystem::path& file, std::string_view text);

    CAppContext& context_;
    CAdminPrompts& prompts_;
    SDatabaseEntryPoints::BuildFn build_;
};

}  // namespace kadrex
