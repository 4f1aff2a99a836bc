#include "databaseio/database.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/cp1252.h"
#include "base/progress.h"
#include "base/strings.h"
#include "databaseio/cupformats.h"
#include "databaseio/loadcheck.h"
#include "databaseio/personextras.h"
#include "persistence/klfile.h"
#include "persistence/recordversion.h"
#include "platform/paths.h"
#include "platform/wholefile.h"
#include "world/namegroups.h"
#include "world/pendingentries.h"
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
            written[static_cast<size_t>(n)] = WriteFile(
                CountryFilePath(world.folder, n),
                [&country, whole](CKLFile& file) { return country.WriteText(file, whole); });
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

// Where each country's file is, as a lookup of its name in any letter case finds it (see
// platform::FindCaseInsensitive): the name as it is when a file of that spelling exists,
// else the first entry of the folder's listing that matches in another case. Empty for a
// country without a file. The folder is listed once: looking up each of the 206 names alone
// lists it again for every country that has no file.
std::array<std::filesystem::path, kCountrySlots> FindCountryFiles(
    const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    const fs::path found = platform::FindCaseInsensitive(folder);
    std::unordered_set<std::string> exact;
    std::unordered_map<std::string, fs::path> folded;  // first entry of each folded name
    std::error_code ec;
    for (fs::directory_iterator it(found, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path name = it->path().filename();
        exact.insert(name.string());
        folded.emplace(platform::FoldCase(name.string()), it->path());
    }
    std::array<fs::path, kCountrySlots> files;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        const fs::path wanted = CountryFilePath(found, n);
        const std::string name = wanted.filename().string();
        if (exact.contains(name)) {
            files[static_cast<size_t>(n)] = wanted;
        } else if (const auto match = folded.find(platform::FoldCase(name));
                   match != folded.end()) {
            files[static_cast<size_t>(n)] = match->second;
        }
    }
    return files;
}

// Reads the country files of a folder side by side. Helper threads (one fewer than the
// cores: the calling thread is one) each take the next country file, read it from disk and
// read its record away from the world (CCountry::ReadTextAway); the calling thread enters the
// countries into the world in country order as they are ready, and whenever the next one is
// still being read it reads one itself. Countries are only taken a few ahead of the last one
// entered, so the files never all sit in memory.
class CCountryReads {
public:
    CCountryReads(CWorld& world, const std::filesystem::path& folder)
        : world_(world), paths_(FindCountryFiles(folder)) {
        const unsigned cores = std::thread::hardware_concurrency();
        const unsigned helpers = std::min(cores > 1 ? cores - 1 : 0U, kMaxHelpers);
        helpers_.reserve(helpers);
        for (unsigned i = 0; i < helpers; ++i) {
            try {
                helpers_.emplace_back([this] { Help(); });
            } catch (const std::system_error&) {
                break;  // the threads started so far, and the calling thread, do it all
            }
        }
    }
    ~CCountryReads() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
        for (std::thread& helper : helpers_) {
            helper.join();
        }
    }
    CCountryReads(const CCountryReads&) = delete;
    CCountryReads& operator=(const CCountryReads&) = delete;

    // Reads every country file of the folder into the world (ReadText and AfterReading of each
    // country whose file can be read), in effect one by one in country order.
    void ReadAll() {
        for (int n = kFirstCountry; n <= kLastCountry; ++n) {
            SRead& read = reads_[static_cast<size_t>(n)];
            {
                std::unique_lock lock(mutex_);
                while (!read.done) {
                    if (!ReadNext(lock)) {
                        changed_.wait(lock);
                    }
                }
            }
            if (read.failure) {
                std::rethrow_exception(read.failure);
            }
            if (read.file) {
                Enter(n, read);
            }
            read = SRead{};
            {
                const std::lock_guard lock(mutex_);
                entered_ = n;
            }
            changed_.notify_all();
        }
    }

private:
    static constexpr unsigned kMaxHelpers = 7;
    static constexpr int kAhead = 8;

    struct SRead {
        std::unique_ptr<CKLFile> file;  // none when the file cannot be read
        CPendingEntries pending;
        bool found = false;  // the file holds a "COUNTRY" record
        bool done = false;
        std::exception_ptr failure;
    };

    void Help() {
        std::unique_lock lock(mutex_);
        while (!stop_ && next_ <= kLastCountry) {
            if (!ReadNext(lock)) {
                changed_.wait(lock);
            }
        }
    }

    // Takes the next country not yet taken, when it is near enough, and reads it with the lock
    // let go meanwhile. False when there is none to take now.
    bool ReadNext(std::unique_lock<std::mutex>& lock) {
        if (next_ > kLastCountry || next_ > entered_ + kAhead) {
            return false;
        }
        const int n = next_++;
        SRead& read = reads_[static_cast<size_t>(n)];
        lock.unlock();
        try {
            const std::filesystem::path& path = paths_[static_cast<size_t>(n)];
            std::optional<platform::FileText> bytes =
                path.empty() ? std::nullopt
                             : platform::ReadWholeFile<platform::FileText>(
                                   path, platform::ENameCase::kExact);
            if (bytes) {
                read.file = std::make_unique<CKLFile>();
                read.file->OpenReadBuffer(std::move(*bytes));
                read.found = world_.Country(n).ReadTextAway(*read.file, read.pending);
            }
        } catch (...) {
            read.failure = std::current_exception();
        }
        lock.lock();
        read.done = true;
        changed_.notify_all();
        return true;
    }

    void Enter(int n, SRead& read) {
        if (read.found) {
            world_.EnterCountryReadAway(n, *read.file, read.pending);
        }
        world_.Country(n).AfterReading();
    }

    CWorld& world_;
    const std::array<std::filesystem::path, kCountrySlots> paths_;
    std::array<SRead, kCountrySlots> reads_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int next_ = kFirstCountry;  // the next country to take
    int entered_ = kFirstCountry - 1;
    bool stop_ = false;
    std::vector<std::thread> helpers_;  // last: they start once the rest is in place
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
    CCountryReads(world, folder).ReadAll();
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
