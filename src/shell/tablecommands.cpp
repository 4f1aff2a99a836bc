/*
 * Links table export and import and world comparison to the document and the user interface.
 * Export writes the file atomically and reports a failed write. Import reads the file and parses
 * it with ReadTable. It turns each record into a replace command and pushes all of them as one
 * CCommandGroup, so a single undo reverts the import. LoadWorldForComparison loads a second world
 * only when a country file exists. ComparisonRows turns a diff result into Windows-1252 rows under
 * a header.
 */
#include "shell/tablecommands.h"

#include <algorithm>
#include <optional>

#include "base/cp1252.h"
#include "base/strings.h"
#include "base/uitexts.h"
#include "base/userinterface.h"
#include "databaseio/database.h"
#include "editing/commandgroup.h"
#include "editing/document.h"
#include "editing/recordreplace.h"
#include "platform/wholefile.h"
#include "platform/atomicfile.h"
#include "platform/paths.h"
#include "shell/appcontext.h"
#include "world/world.h"

namespace kadrex {

namespace {

constexpr int kWriteFailed = 798;
// The refusal message lists at most this many errors.
constexpr size_t kShownErrors = 20;

// An additional manager of a country replaced as a whole. He lives outside the person
// registry, where another person may carry the same id, so he is found in his country.
class CManagerReplace final : public CCommand {
public:
    CManagerReplace(int country, CPlayer after)
        : CCommand(ui::kEditImportTable), country_(country), after_(std::move(after)) {}

    // The prior state is saved only on the first Do, so a redo after an undo keeps the original
    // state. A manager missing from his country makes the command fail.
    bool Do(CWorld& world) override {
        CPlayer* manager = Find(world);
        if (manager == nullptr) {
            return false;
        }
        if (!before_) {
            before_.emplace(*manager);
        }
        *manager = after_;
        return true;
    }
    // Puts back the state saved by the first Do, if the manager is still in his country.
    void Undo(CWorld& world) override {
        if (CPlayer* manager = Find(world)) {
            *manager = *before_;
        }
    }
    // Reports both the country and the person so that views of either refresh.
    SChangeSet Changes() const override {
        SChangeSet changes;
        changes.countries.insert(country_);
        changes.persons.insert(after_.id);
        return changes;
    }

private:
    // Looks up by the replacement's id in the country's own map, not the registry, since the
    // registry may hold another person with that id.
    CPlayer* Find(CWorld& world) const {
        auto& managers = world.Country(country_).additionalManagers;
        const auto found = managers.find(after_.id);
        return found != managers.end() ? found->second.get() : nullptr;
    }

    int country_;
    CPlayer after_;
    std::optional<CPlayer> before_;
};

}  // namespace

bool ExportTableToFile(CUserInterface& ui, const CWorld& world, ETable table, int country,
                       const std::filesystem::path& file) {
    if (!platform::WriteFileAtomically(file, ExportTable(world, table, country))) {
        ui.Message(Str(kWriteFailed));
        return false;
    }
    return true;
}

// With 25 errors the message lists the first 20 and then a line counting the other 5.
std::string TableImportMessage(const STableImport& import) {
    if (!import.Ok()) {
        std::string text =
            FormatText(ui::kTableImportRefused, static_cast<int>(import.errors.size()));
        for (size_t i = 0; i < import.errors.size() && i < kShownErrors; ++i) {
            text += '\n' + FormatTableError(import.errors[i]);
        }
        if (import.errors.size() > kShownErrors) {
            text += '\n' + FormatText(ui::kTableImportMoreErrors,
                                      static_cast<int>(import.errors.size() - kShownErrors));
        }
        return text;
    }
    // A valid file with no records gets its own message rather than a zero count.
    if (import.Records() == 0) {
        return std::string(ui::kTableImportNothing);
    }
    return FormatText(ui::kTableImportDone, static_cast<int>(import.Records()),
                      static_cast<int>(import.fields));
}

bool ImportTableFromFile(CUserInterface& ui, CDocument& document,
                         const std::filesystem::path& file) {
    const auto bytes = platform::ReadWholeFile<std::string>(file, platform::ENameCase::kExact);
    if (!bytes) {
        ui.Message(std::string(ui::kTableFileNotRead));
        return false;
    }
    const STableImport import = ReadTable(document.World(), std::nullopt, *bytes);
    bool changed = false;
    // A refused or empty import pushes nothing, but its message is still shown.
    if (import.Ok() && import.Records() > 0) {
        std::vector<std::unique_ptr<CCommand>> commands;
        commands.reserve(import.Records());
        for (size_t i = 0; i < import.persons.size(); ++i) {
            const CPlayer& person = import.persons[i];
            // managerCountries runs parallel to persons; a non-zero country marks that country's
            // additional manager, who is replaced inside the country.
            if (const int country = import.managerCountries[i]; country != 0) {
                commands.push_back(std::make_unique<CManagerReplace>(country, person));
            } else {
                commands.push_back(ReplaceRecord<CPlayer>(ui::kEditImportTable, person.id, person));
            }
        }
        for (const CClub& club : import.clubs) {
            commands.push_back(ReplaceRecord<CClub>(ui::kEditImportTable, club.id, club));
        }
        // The result reports whether the document accepted the group.
        changed = document.Push(
            std::make_unique<CCommandGroup>(ui::kEditImportTable, std::move(commands)));
    }
    ui.Message(TableImportMessage(import));
    return changed;
}

std::unique_ptr<CWorld> LoadWorldForComparison(const CAppContext& context,
                                               const std::filesystem::path& folder) {
    bool any = false;
    std::error_code error;
    // Stops at the first country file found; filesystem errors count as no file.
    for (int n = kFirstCountry; n <= kLastCountry && !any; ++n) {
        any = std::filesystem::is_regular_file(
            platform::FindCaseInsensitive(CountryFilePath(folder, n)), error);
    }
    if (!any) {
        return nullptr;
    }
    // The new world is created from the program folder's setup and then filled from the compared
    // folder.
    std::unique_ptr<CWorld> world = CreateWorld(context.settings.programFolder);
    Load(*world, folder);
    return world;
}

ListExportRows ComparisonRows(const SDiffResult& result) {
    ListExportRows rows;
    rows.reserve(result.entries.size() + 1);
    // The first row is the header; each diff entry then adds one row in the same column order.
    rows.push_back({Utf8ToCp1252(ui::kColCompareCountry), Utf8ToCp1252(ui::kColCompareClub),
                    Utf8ToCp1252(ui::kColCompareRecord), Utf8ToCp1252(ui::kColCompareChange),
                    Utf8ToCp1252(ui::kColCompareField), Utf8ToCp1252(ui::kColCompareOld),
                    Utf8ToCp1252(ui::kColCompareNew)});
    for (const SDiffEntry& e : result.entries) {
        rows.push_back({Utf8ToCp1252(e.countryName), Utf8ToCp1252(e.clubName),
                        Utf8ToCp1252(e.record), Utf8ToCp1252(ChangeName(e.change)),
                        Utf8ToCp1252(e.field), Utf8ToCp1252(e.oldValue), Utf8ToCp1252(e.newValue)});
    }
    return rows;
}

}  // namespace kadrex
