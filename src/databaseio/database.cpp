#include "databaseio/database.h"

#include <string>

#include "base/cp1252.h"
#include "base/progress.h"
#include "base/strings.h"
#include "databaseio/cupformats.h"
#include "databaseio/loadcheck.h"
#include "databaseio/personextras.h"
#include "persistence/klfile.h"
#include "persistence/recordversion.h"
#include "world/namegroups.h"
#include "world/playerio.h"
#include "world/recordio.h"
#include "world/repairlog.h"
#include "world/rules.h"
#include "world/world.h"

namespace kadrex {

namespace {

constexpr std::string_view kWithoutTag = "WITHOUT";

// String numbers of the save.
constexpr int kSaveTitle = 206;
constexpr int kSaveNotice = 931;
constexpr int kSavePhase = 835;

// Writes one file through `write`; true when the file was written whole and replaced.
template <class Write>
bool WriteFile(const std::filesystem::path& path, Write write) {
    CKLFile file;
    if (!file.OpenWrite(path)) {
        return false;
    }
    const bool written = write(file);
    // A file that was not written whole is discarded, so the old one stays.
    if (!written) {
        return false;
    }
    return file.Close();
}

}  // namespace

std::filesystem::path CountryFilePath(const std::filesystem::path& folder, int country) {
    return folder / ("Country" + std::to_string(country) + ".sav");
}

std::filesystem::path RulesFilePath(const std::filesystem::path& folder) {
    return folder / "Rules.sav";
}

std::filesystem::path WithoutFilePath(const std::filesystem::path& folder) {
    return folder / "Without.sav";
}

void Load(CWorld& world, const std::filesystem::path& folder, CRepairLog* log) {
    world.ClearIdRemap();
    world.folder = folder;
    world.badgeFolder = folder / "Badge";
    world.Reset();
    // Cups take their rounds from the cup formats, and the rules name international
    // competitions: both come from the script folder and must be there before the countries.
    if (!world.scriptFolder.empty()) {
        world.Scripts().LoadCupAllocations(world.scriptFolder);
        world.internationalCalendars.Load(world.Competitions(), world.scriptFolder);
    }

    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        CKLFile file;
        if (!file.OpenRead(CountryFilePath(folder, n))) {
            continue;
        }
        CCountry& country = world.Country(n);
        country.ReadText(file);
        country.AfterReading();
    }
    world.missingCupFormats = MissingCupFormats(world);
    // The values the game's records have no place for, given while the references they hold
    // are still in text form like the records' own.
    const std::vector<SPersonExtras> extras = ReadPersonExtras(folder);
    ApplyPersonExtras(world, extras, {EPersonPlace::kClub, EPersonPlace::kManager});
    // References of every country can name clubs of every other: translate them all before
    // any repair looks a club up.
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        world.Country(n).ResolveTextReferences();
    }
    // Persons take their default languages from their countries: those first.
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        RepairCountryLanguages(world.Country(n));
    }
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        world.Country(n).Repair();
    }
    LoadRules(world);
    LoadWithout(world);
    ApplyPersonExtras(world, extras, {EPersonPlace::kWithout});
    if (log != nullptr) {
        ReportLoadChanges(world, folder, *log);
    }
}

SSaveResult Save(CWorld& world, CProgress& progress) {
    // The caller's texts stay where the string table has none of its own.
    if (HasStr(kSaveTitle)) {
        progress.SetTitle(Str(kSaveTitle));
    }
    if (HasStr(kSaveNotice)) {
        progress.SetNotice(Str(kSaveNotice));
    }
    progress.SetRange(0, kCountrySlots);
    SSaveResult result;
    // Its cups hold less than their files: writing them would lose the rest.
    if (!world.missingCupFormats.empty()) {
        result.status = ESaveStatus::kMissingCupFormats;
        return result;
    }
    // A world without a folder has nowhere to go (it would land in the current folder).
    if (world.folder.empty()) {
        for (int n = kFirstCountry; n <= kLastCountry; ++n) {
            result.failedFiles.push_back(CountryFilePath(world.folder, n));
        }
        result.failedFiles.push_back(RulesFilePath(world.folder));
        result.failedFiles.push_back(WithoutFilePath(world.folder));
        result.failedFiles.push_back(PersonExtrasFilePath(world.folder));
        result.status = ESaveStatus::kFailed;
        return result;
    }
    world.RebuildTextNumbering();

    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        const CCountry& country = world.Country(n);
        progress.SetPosition(n);
        progress.SetStatus(FormatStr(kSavePhase, 1, Cp1252ToUtf8(country.names[0])));
        const std::filesystem::path path = CountryFilePath(world.folder, n);
        if (!WriteFile(path, [&country](CKLFile& file) { return country.WriteText(file); })) {
            result.failedFiles.push_back(path);
        }
    }
    if (!SaveRules(world)) {
        result.failedFiles.push_back(RulesFilePath(world.folder));
    }
    if (!SaveWithout(world)) {
        result.failedFiles.push_back(WithoutFilePath(world.folder));
    }
    if (!SavePersonExtras(world)) {
        result.failedFiles.push_back(PersonExtrasFilePath(world.folder));
    }
    progress.SetPosition(kCountrySlots);
    if (!result.failedFiles.empty()) {
        result.status = ESaveStatus::kFailed;
    }
    return result;
}

bool SaveRules(const CWorld& world) {
    return WriteFile(RulesFilePath(world.folder),
                     [&world](CKLFile& file) { return WriteRulesText(file, world, world.rules); });
}

void LoadRules(CWorld& world, CRepairLog* log) {
    CKLFile file;
    if (!file.OpenRead(RulesFilePath(world.folder))) {
        return;
    }
    CRules rules = world.rules;
    if (ReadRulesText(file, rules)) {
        CheckRulesReferences(world, rules, log);
        world.rules = rules;
    }
}

bool WriteWithoutText(CKLFile& file, const CWorld& world) {
    std::vector<const CPlayer*> players;
    for (PersonId id : world.clubless) {
        if (const CPlayer* player = world.FindPerson(id)) {
            players.push_back(player);
        }
    }
    bool ok = file.WriteBegin(kWithoutTag);
    ok &= file.WriteInt(static_cast<int32_t>(players.size()));
    for (const CPlayer* player : players) {
        ok &= WritePlayerText(file, *player);
    }
    ok &= file.WriteEnd(kWithoutTag);
    return ok;
}

bool SaveWithout(const CWorld& world) {
    return WriteFile(WithoutFilePath(world.folder),
                     [&world](CKLFile& file) { return WriteWithoutText(file, world); });
}

void LoadWithout(CWorld& world, CRepairLog* log) {
    CKLFile file;
    if (!file.OpenRead(WithoutFilePath(world.folder)) || !BeginRecord(file, kWithoutTag)) {
        return;
    }
    int32_t count = 0;
    file.ReadInt(count);
    for (int32_t i = 0; i < count; ++i) {
        CPlayer* player = world.CreatePerson(world.NewPersonId(), false, 0, 0);
        if (!ReadPlayerText(file, *player, kTextFormatVersion)) {
            world.DeletePerson(player->id);
            break;
        }
        world.clubless.push_back(player->id);
    }
    file.SeekEnd(kWithoutTag);

    for (PersonId id : world.clubless) {
        CPlayer* player = world.FindPerson(id);
        ResolvePlayerReferences(*player);
        const int clubCountry = IsCountryIndex(player->nationality) ? player->nationality : 0;
        RepairReported(
            log, [&] { return PlayerText(*player); }, [&] { RepairPlayer(*player, clubCountry); },
            [&] {
                return "Player without a club " + player->firstName.str() + " " +
                       player->surname.str();
            });
    }
}

}  // namespace kadrex
