/*
 * Carries out the admin menu's commands on the current database. Run refuses unless admin tools
 * are enabled and a document is open. It then dispatches each entry to a member that asks for
 * confirmation, builds an edit command, pushes it onto the document and shows a count or a done
 * message. The mapping commands read a CSV table the user chooses, ask for a report file and write
 * the report through WriteFileAtomically. Declining or cancelling a prompt returns false and
 * pushes nothing.
 */
#include "shell/admincommands.h"

#include <array>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "admin/admintools.h"
#include "admin/facemapping.h"
#include "admin/zestclubmapping.h"
#include "admin/zestplayermapping.h"
#include "base/admintexts.h"
#include "base/buildflags.h"
#include "base/cp1252.h"
#include "base/strings.h"
#include "base/userinterface.h"
#include "editing/admincommands.h"
#include "editing/document.h"
#include "persistence/namepool.h"
#include "platform/atomicfile.h"
#include "platform/paths.h"
#include "platform/wholefile.h"
#include "shell/appcontext.h"
#include "shell/databasefolders.h"
#include "shell/databaseoperations.h"
#include "world/club.h"
#include "world/world.h"

namespace kadrex {

namespace {

namespace fs = std::filesystem;

// The menu rows and their commands; captions have none.
constexpr std::array<std::optional<EAdminEntry>, ui::kAdminMenuEntries.size()> kMenuRows = {
    std::nullopt,
    EAdminEntry::kClubShoes,
    std::nullopt,
    EAdminEntry::kRenameStaff,
    EAdminEntry::kRenameStadiums,
    EAdminEntry::kRemoveUnusedStadiums,
    EAdminEntry::kClearMatchRecords,
    EAdminEntry::kClearLeagueStats,
    EAdminEntry::kCountryShoes,
    std::nullopt,
    EAdminEntry::kMapClubs,
    EAdminEntry::kMapPlayers,
    EAdminEntry::kMapFaces,
    EAdminEntry::kUpdateNicknames,
    EAdminEntry::kTacticalEducation,
    EAdminEntry::kBirthDates,
    EAdminEntry::kMergeClubNames,
    EAdminEntry::kDeleteStaff,
    EAdminEntry::kWorldShoes,
    std::nullopt,
    EAdminEntry::kMapConsoleFaces,
    EAdminEntry::kWriteConsoleDatabase,
};

// The name files of the staff names: the program folder's "database" folder.
constexpr std::string_view kMaleNamesFile = "MaleNames.txt";
constexpr std::string_view kSurnamesFile = "Surnames.txt";
// These kinds go to CNamePool::LoadNamesFile together with the matching file named above.
constexpr int kMaleFirstNameKind = 1;
constexpr int kSurnameKind = 4;

std::string PathText(const fs::path& path) {
    return path.string();
}

// A file's name as record text, for the reports.
std::string FileNameText(const fs::path& path) {
    return Utf8ToCp1252(path.filename().string());
}

// Pushes the edit when there is one.
void PushEdit(CDocument& document, std::unique_ptr<CCommand> command) {
    // A null command is dropped, so nothing is pushed for it.
    if (command != nullptr) {
        document.Push(std::move(command));
    }
}

}  // namespace

// A row past the table behaves like a caption row: it has no command.
std::optional<EAdminEntry> AdminEntryAt(size_t row) {
    return row < kMenuRows.size() ? kMenuRows[row] : std::nullopt;
}

// build_ may be empty, which only makes WriteConsoleDatabase fail.
CAdminCommands::CAdminCommands(CAppContext& context, CAdminPrompts& prompts,
                               SDatabaseEntryPoints::BuildFn build)
    : context_(context), prompts_(prompts), build_(std::move(build)) {}

bool CAdminCommands::Run(EAdminEntry entry, SAdminSelection selection) {
    // This check lets every member below dereference CurrentDocument without testing it.
    if (!context_.settings.adminTools || context_.databases.CurrentDocument() == nullptr) {
        return false;
    }
    switch (entry) {
        case EAdminEntry::kClubShoes:
            return ClubShoes(selection.club);
        case EAdminEntry::kRenameStaff:
            return RenameStaff(selection.country);
        case EAdminEntry::kRenameStadiums:
            return RenameStadiums(selection.country);
        case EAdminEntry::kRemoveUnusedStadiums:
            return IsCountryIndex(selection.country);  // no defined effect
        case EAdminEntry::kClearMatchRecords:
            return ClearMatchRecords(selection.country);
        case EAdminEntry::kClearLeagueStats:
            return ClearLeagueStats(selection.country);
        case EAdminEntry::kCountryShoes:
            return CountryShoes(selection.country);
        case EAdminEntry::kMapClubs:
            return MapClubs();
        case EAdminEntry::kMapPlayers:
            return MapPlayers();
        case EAdminEntry::kMapFaces:
            return MapFaces();
        case EAdminEntry::kUpdateNicknames:
            return UpdateNicknames();
        case EAdminEntry::kTacticalEducation:
            return TacticalEducation();
        case EAdminEntry::kBirthDates:
            return BirthDates();
        case EAdminEntry::kMergeClubNames:
            // Only a message is shown; the entry reports success without touching the database.
            context_.Ui().Message(ui::kMergeClubNamesNotHere);
            return true;
        case EAdminEntry::kDeleteStaff:
            return DeleteStaff();
        case EAdminEntry::kWorldShoes:
            return WorldShoes();
        case EAdminEntry::kMapConsoleFaces:
            return MapConsoleFaces();
        case EAdminEntry::kWriteConsoleDatabase:
            return WriteConsoleDatabase();
    }
    // Reached only for a value outside the enumeration, since every case returns.
    return false;
}

// --- club and country commands ---

bool CAdminCommands::ClubShoes(ClubRef club) {
    CDocument& document = *context_.databases.CurrentDocument();
    const CWorld& world = document.World();
    // A club reference of 0 is treated as no selection and refused, as is one that FindClub does
    // not resolve.
    const CClub* found = club != 0 ? world.FindClub(WithoutSecondTeam(club)) : nullptr;
    if (found == nullptr || !context_.Ui().AskYesNo(FormatText(
                                ui::kAskClubShoes, Cp1252ToUtf8(found->Name(world.language))))) {
        return false;
    }
    int count = 0;
    // count starts at 0 and is shown as it stands after YellowShoesCommand has been called with
    // its address.
    PushEdit(document, YellowShoesCommand(world, {found->id}, &count));
    context_.Ui().Message(FormatText(ui::kDoneShoes, count));
    return true;
}

namespace {

// The country's name in the database's language, UTF-8.
std::string CountryName(const CWorld& world, int country) {
    // A language outside 0 to kLanguageCount - 1 falls back to index 0 before it indexes the
    // names.
    const int language =
        world.language >= 0 && world.language < kLanguageCount ? world.language : 0;
    return Cp1252ToUtf8(world.Country(country).names[static_cast<size_t>(language)]);
}

}  // namespace

bool CAdminCommands::CountryShoes(int country) {
    CDocument& document = *context_.databases.CurrentDocument();
    const CWorld& world = document.World();
    // The country index is checked before CountryName uses it.
    if (!IsCountryIndex(country) ||
        !context_.Ui().AskYesNo(FormatText(ui::kAskClubShoes, CountryName(world, country)))) {
        return false;
    }
    int count = 0;
    PushEdit(document, YellowShoesCommand(world, ClubsOfCountry(world, country), &count));
    context_.Ui().Message(FormatText(ui::kDoneShoes, count));
    return true;
}

bool CAdminCommands::RenameStaff(int country) {
    CDocument& document = *context_.databases.CurrentDocument();
    CWorld& world = document.World();
    if (!IsCountryIndex(country) ||
        !context_.Ui().AskYesNo(FormatText(ui::kAskRenameStaff, CountryName(world, country)))) {
        return false;
    }
    // The lists of the names files, as the master data build loads them.
    auto names = std::make_shared<CNamePool>();
    // The names files are loaded afresh on each run, from the program folder's database folder in
    // whatever letter case that folder exists.
    const fs::path folder =
        platform::FindCaseInsensitive(context_.databases.ProgramFolder() / "database");
    names->LoadNamesFile(kMaleFirstNameKind, folder / kMaleNamesFile);
    names->LoadNamesFile(kSurnameKind, folder / kSurnamesFile);
    // The seed is drawn once here from the world's own generator and handed to the command.
    const auto seed = static_cast<uint32_t>(world.Random().Uniform(0, INT_MAX));
    PushEdit(document, RenameStaffCommand(world, country, std::move(names), seed));
    // The done message is shown whether or not RenameStaffCommand produced an edit.
    context_.Ui().Message(ui::kDoneRenameStaff);
    return true;
}

bool CAdminCommands::RenameStadiums(int country) {
    CDocument& document = *context_.databases.CurrentDocument();
    const CWorld& world = document.World();
    if (!IsCountryIndex(country) ||
        !context_.Ui().AskYesNo(FormatText(ui::kAskRenameStadiums, CountryName(world, country)))) {
        return false;
    }
    PushEdit(document, RenameStadiumsCommand(world, country));
    context_.Ui().Message(ui::kDoneRenameStadiums);
    return true;
}

bool CAdminCommands::ClearMatchRecords(int country) {
    CDocument& document = *context_.databases.CurrentDocument();
    const CWorld& world = document.World();
    if (!IsCountryIndex(country) || !context_.Ui().AskYesNo(FormatText(
                                        ui::kAskClearMatchRecords, CountryName(world, country)))) {
        return false;
    }
    PushEdit(document, ClearMatchRecordsCommand(world, country));
    context_.Ui().Message(ui::kDoneClearMatchRecords);
    return true;
}

bool CAdminCommands::ClearLeagueStats(int country) {
    CDocument& document = *context_.databases.CurrentDocument();
    const CWorld& world = document.World();
    if (!IsCountryIndex(country) || !context_.Ui().AskYesNo(FormatText(
                                        ui::kAskClearLeagueStats, CountryName(world, country)))) {
        return false;
    }
    PushEdit(document, ClearLeagueStatsCommand(world, country));
    context_.Ui().Message(ui::kDoneClearLeagueStats);
    return true;
}

// --- database commands ---

bool CAdminCommands::WorldShoes() {
    CDocument& document = *context_.databases.CurrentDocument();
    if (!context_.Ui().AskYesNo(ui::kAskWorldShoes)) {
        return false;
    }
    int count = 0;
    PushEdit(document,
             YellowShoesCommand(document.World(), ClubsOfWorld(document.World(), true), &count));
    context_.Ui().Message(FormatText(ui::kDoneShoes, count));
    return true;
}

bool CAdminCommands::TacticalEducation() {
    CDocument& document = *context_.databases.CurrentDocument();
    if (!context_.Ui().AskYesNo(ui::kAskTacticalEducation)) {
        return false;
    }
    int count = 0;
    PushEdit(document, TacticalEducationCommand(document.World(), &count));
    context_.Ui().Message(FormatText(ui::kDoneTacticalEducation, count));
    return true;
}

bool CAdminCommands::BirthDates() {
    CDocument& document = *context_.databases.CurrentDocument();
    if (!context_.Ui().AskYesNo(ui::kAskBirthDates)) {
        return false;
    }
    int count = 0;
    PushEdit(document, BirthDatesCommand(document.World(), &count));
    context_.Ui().Message(FormatText(ui::kDoneBirthDates, count));
    return true;
}

bool CAdminCommands::DeleteStaff() {
    CDocument& document = *context_.databases.CurrentDocument();
    if (!context_.Ui().AskYesNo(ui::kAskDeleteStaff)) {
        return false;
    }
    int count = 0;
    PushEdit(document, DeleteStaffCommand(document.World(), &count));
    context_.Ui().Message(FormatText(ui::kDoneDeleteStaff, count));
    return true;
}

bool CAdminCommands::UpdateNicknames() {
    CDatabaseList& databases = context_.databases;
    // The nicknames are compared with another open database, so fewer than two databases ends the
    // command at once.
    if (databases.Count() < 2) {
        return false;
    }
    CDocument& document = *databases.CurrentDocument();
    const CWorld* other = nullptr;
    // The first database in list order that is not the current one is used.
    for (size_t i = 0; i < databases.Count() && other == nullptr; ++i) {
        if (i != databases.CurrentPosition()) {
            other = databases.At(i);
        }
    }
    const EYesNoCancel answer = prompts_.AskYesNoCancel(
        FormatText(ui::kAskUpdateNicknames, DatabaseName(document.World()), DatabaseName(*other)));
    // Cancel stops. Yes and No both go on, and the flag passed to UpdateNicknamesCommand is true
    // only for Yes.
    if (answer == EYesNoCancel::kCancel) {
        return false;
    }
    int count = 0;
    PushEdit(document, UpdateNicknamesCommand(document.World(), *other,
                                              answer == EYesNoCancel::kYes, &count));
    context_.Ui().Message(FormatText(ui::kDoneUpdateNicknames, count));
    return true;
}

// --- the mapping commands ---

std::optional<std::string> CAdminCommands::ChooseTable(std::string_view title, fs::path& file) {
    const auto chosen =
        prompts_.ChooseFileToOpen(title, ui::kMappingTableFilter, ui::kMappingTableExtension);
    if (!chosen) {
        return std::nullopt;
    }
    // The chosen path is stored for the caller's later messages.
    file = *chosen;
    // The file is read with the exact spelling the dialog returned, without a letter-case search.
    auto bytes = platform::ReadWholeFile<std::string>(file, platform::ENameCase::kExact);
    // An unreadable file is reported here, so callers only return false when they get none.
    if (!bytes) {
        context_.Ui().Message(FormatText(ui::kMappingTableUnreadable, PathText(file)));
    }
    return bytes;
}

bool CAdminCommands::WriteReport(const fs::path& file, std::string_view text) {
    // A failed write leaves any earlier report file whole and is reported to the user; callers may
    // ignore the result.
    if (platform::WriteFileAtomically(file, text)) {
        return true;
    }
    context_.Ui().Message(FormatText(ui::kReportNotWritten, PathText(file)));
    return false;
}

bool CAdminCommands::MapClubs() {
    // The answer is passed later to Map as true only for Yes; Cancel stops before any file dialog.
    const EYesNoCancel answer = prompts_.AskYesNoCancel(ui::kAskMapClubs);
    if (answer == EYesNoCancel::kCancel) {
        return false;
    }
    fs::path tableFile;
    const auto bytes = ChooseTable(ui::kClubTableTitle, tableFile);
    if (!bytes) {
        return false;
    }
    CZestClubMapping table;
    // A table that LoadCsv refuses is reported with its path and the error text, and nothing else
    // happens.
    if (const auto error = table.LoadCsv(*bytes)) {
        context_.Ui().Message(
            FormatText(ui::kMappingTableRefused, PathText(tableFile), error->Text()));
        return false;
    }
    // The report file is chosen before mapping, so a cancel here leaves no work done.
    const auto report = prompts_.ChooseFileToSave(ui::kReportFileTitle, ui::kReportFileFilter,
                                                  ui::kReportFileExtension);
    if (!report) {
        return false;
    }
    // The club mapping changes no record: its report is all it gives.
    const SClubMappingResult result =
        table.Map(context_.databases.CurrentDocument()->World(), answer == EYesNoCancel::kYes);
    // A failed report write changes only the final message; the command still returns true.
    const bool written = WriteReport(*report, table.Report(result));
    context_.Ui().Message(written ? ui::kDoneMapClubs : ui::kFailedMapClubs);
    return true;
}

bool CAdminCommands::MapPlayers() {
    const EYesNoCancel answer = prompts_.AskYesNoCancel(ui::kAskMapPlayers);
    if (answer == EYesNoCancel::kCancel) {
        return false;
    }
    fs::path tableFile;
    const auto bytes = ChooseTable(ui::kPlayerTableTitle, tableFile);
    if (!bytes) {
        return false;
    }
    CZestPlayerMapping table;
    if (const auto error = table.LoadCsv(*bytes, FileNameText(tableFile))) {
        context_.Ui().Message(
            FormatText(ui::kMappingTableRefused, PathText(tableFile), error->Text()));
        return false;
    }
    const auto report = prompts_.ChooseFileToSave(ui::kReportFileTitle, ui::kReportFileFilter,
                                                  ui::kReportFileExtension);
    if (!report) {
        return false;
    }
    // An empty table maps nothing and writes no report.
    if (!table.Empty()) {
        CDocument& document = *context_.databases.CurrentDocument();
        const bool overwrite = answer == EYesNoCancel::kYes;
        // The report text is built from run first, because run is moved into ZestIdsCommand on the
        // next line.
        SPlayerMappingRun run = table.Map(document.World());
        const std::string text = table.Report(run);
        PushEdit(document, ZestIdsCommand(document.World(), std::move(run), overwrite));
        // The report is written after the edit is pushed, so a failed write leaves the edit in
        // place.
        WriteReport(*report, text);
    }
    // The done message also appears for an empty table, which changed nothing.
    context_.Ui().Message(ui::kDoneMapPlayers);
    return true;
}

bool CAdminCommands::MapFaces() {
    const CBaseTextFile& faces = context_.supportTables.FaceIds();
    // With no face ids loaded, the command stops before asking anything; beyond Cancel, the answer
    // is not used.
    if (faces.Count() == 0 || prompts_.AskYesNoCancel(ui::kAskMapFaces) == EYesNoCancel::kCancel) {
        return false;
    }
    const auto report = prompts_.ChooseFileToSave(ui::kReportFileTitle, ui::kReportFileFilter,
                                                  ui::kReportFileExtension);
    if (!report) {
        return false;
    }
    // The report is built from the face id table alone; the database is not changed.
    WriteReport(*report, FaceMappingReport(faces));
    context_.Ui().Message(ui::kDoneMapFaces);
    return true;
}

bool CAdminCommands::MapConsoleFaces() {
    if (prompts_.AskYesNoCancel(ui::kAskMapConsoleFaces) == EYesNoCancel::kCancel) {
        return false;
    }
    // A report file must be chosen for the command to return true, yet nothing is written to it.
    if (!prompts_.ChooseFileToSave(ui::kReportFileTitle, ui::kReportFileFilter,
                                   ui::kReportFileExtension)) {
        return false;
    }
    // The console faces have no mapping to apply: nothing is changed or written.
    context_.Ui().Message(ui::kDoneMapConsoleFaces);
    return true;
}

bool CAdminCommands::WriteConsoleDatabase() {
    // Without a build function the console database cannot be written, so the entry fails.
    if (!build_) {
        return false;
    }
    CWorld& world = context_.databases.CurrentDocument()->World();
    // The operation builds from the current world in the settings' database language, with the
    // kPs2 and kLogPs2 flags.
    CLongtimeWriteDB operation(build_, context_, world, context_.settings.databaseLanguage, false,
                               buildflag::kPs2 | buildflag::kLogPs2);
    // RunLongOperation drives the operation to its end; the true returned below does not depend on
    // its outcome.
    prompts_.RunLongOperation(operation);
    return true;
}

}  // namespace kadrex
