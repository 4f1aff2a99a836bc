#include "databaseio/database.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "base/cp1252.h"
#include "base/progress.h"
#include "base/strings.h"
#include "databaseio/cupformats.h"
#include "databaseio/loadcheck.h"
#include "databaseio/personextras.h"
#include "persistence/klfile.h"
#include "persistence/recordversion.h"
#include "platform/wholefile.h"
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

// Writes the 206 country files, side by side on a second core when there is one: writing a
// country only reads the world. Progress goes out from the calling thread alone, one step per
// country in country order as the files are done, and the files that failed are listed in
// country order.
void WriteCountryFiles(const CWorld& world, CProgress& progress,
                       std::vector<std::filesystem::path>& failedFiles) {
    std::array<bool, kCountrySlots> complete{};
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        complete[static_cast<size_t>(n)] = world.Country(n).IsComplete();
    }
    std::array<bool, kCountrySlots> written{};
    std::array<std::atomic<bool>, kCountrySlots> done{};
    int reported = kFirstCountry - 1;
    const auto report = [&](bool all) {
        while (reported < kLastCountry &&
               (all || done[static_cast<size_t>(reported + 1)].load(std::memory_order_acquire))) {
            ++reported;
            progress.SetPosition(reported);
            progress.SetStatus(
                FormatStr(kSavePhase, 1, Cp1252ToUtf8(world.Country(reported).names[0])));
        }
    };
    std::atomic<int> next{kFirstCountry};
    const auto writeCountries = [&](bool reporting) {
        for (int n = next++; n <= kLastCountry; n = next++) {
            const CCountry& country = world.Country(n);
            const bool whole = complete[static_cast<size_t>(n)];
            written[static_cast<size_t>(n)] =
                WriteFile(CountryFilePath(world.folder, n), [&country, whole](CKLFile& file) {
                    return country.WriteText(file, whole);
                });
            done[static_cast<size_t>(n)].store(true, std::memory_order_release);
            if (reporting) {
                report(false);
            }
        }
    };
    std::future<void> helper;
    if (std::thread::hardware_concurrency() > 1) {
        try {
            helper = std::async(std::launch::async, writeCountries, false);
        } catch (const std::system_error&) {
            // No second thread to be had: the calling thread writes every country.
        }
    }
    writeCountries(true);
    if (helper.valid()) {
        helper.get();
    }
    report(true);
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        if (!written[static_cast<size_t>(n)]) {
            failedFiles.push_back(CountryFilePath(world.folder, n));
        }
    }
}

// Reads the country files of a folder into memory ahead of their parsing, on a second thread
// when there is one, so the disk and the parser work at the same time. It stays a few files
// ahead, so the files do not all sit in memory at once; without a second thread each file is
// read when it is taken.
class CCountryFileReader {
public:
    explicit CCountryFileReader(std::filesystem::path folder) : folder_(std::move(folder)) {
        if (std::thread::hardware_concurrency() > 1) {
            try {
                reader_ = std::thread([this] { ReadAll(); });
            } catch (const std::system_error&) {
                // Read on demand.
            }
        }
    }
    ~CCountryFileReader() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        if (reader_.joinable()) {
            reader_.join();
        }
    }
    CCountryFileReader(const CCountryFileReader&) = delete;
    CCountryFileReader& operator=(const CCountryFileReader&) = delete;

    // The bytes of country n's file, none when it cannot be read. Countries are taken in
    // order, each once.
    std::optional<std::string> Take(int n) {
        if (!reader_.joinable()) {
            return Read(n);
        }
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return readUpTo_ >= n; });
        std::optional<std::string> bytes = std::move(files_[static_cast<size_t>(n)]);
        takenUpTo_ = n;
        lock.unlock();
        changed_.notify_all();
        return bytes;
    }

private:
    static constexpr int kAhead = 4;

    std::optional<std::string> Read(int n) const {
        return platform::ReadWholeFile<std::string>(CountryFilePath(folder_, n));
    }

    void ReadAll() {
        for (int n = kFirstCountry; n <= kLastCountry; ++n) {
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [&] { return stop_ || n - takenUpTo_ <= kAhead; });
                if (stop_) {
                    return;
                }
            }
            std::optional<std::string> bytes = Read(n);
            {
                const std::lock_guard lock(mutex_);
                files_[static_cast<size_t>(n)] = std::move(bytes);
                readUpTo_ = n;
            }
            changed_.notify_all();
        }
    }

    const std::filesystem::path folder_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::array<std::optional<std::string>, kCountrySlots> files_;
    int readUpTo_ = kFirstCountry - 1;
    int takenUpTo_ = kFirstCountry - 1;
    bool stop_ = false;
    std::thread reader_;  // last: it starts once the rest is in place
};

// Starts `work` on a thread of its own when one is to be had, else runs it at once.
template <class Work>
auto Soon(Work work) {
    try {
        return std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        return std::async(std::launch::deferred, work);
    }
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

    // The person extras file is read beside the countries: it stands alone until it is applied.
    std::future<std::vector<SPersonExtras>> extrasRead =
        Soon([folder] { return ReadPersonExtras(folder); });
    {
        CCountryFileReader files(folder);
        for (int n = kFirstCountry; n <= kLastCountry; ++n) {
            std::optional<std::string> bytes = files.Take(n);
            if (!bytes) {
                continue;
            }
            CKLFile file;
            file.OpenReadBuffer(std::move(*bytes));
            CCountry& country = world.Country(n);
            country.ReadText(file);
            country.AfterReading();
        }
    }
    world.missingCupFormats = MissingCupFormats(world);
    // The values the game's records have no place for, given while the references they hold
    // are still in text form like the records' own.
    const std::vector<SPersonExtras> extras = extrasRead.get();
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
    WriteCountryFiles(world, progress, result.failedFiles);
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
