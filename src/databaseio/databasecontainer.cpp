#include "databaseio/databasecontainer.h"

#include <algorithm>
#include <climits>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "assets/badges.h"
#include "base/cp1252.h"
#include "base/progress.h"
#include "base/strings.h"
#include "databaseio/database.h"
#include "databaseio/personextras.h"
#include "persistence/formchunk.h"
#include "persistence/formreader.h"
#include "persistence/formwriter.h"
#include "platform/atomicfile.h"
#include "platform/paths.h"
#include "platform/wholefile.h"
#include "world/world.h"

namespace kadrex {

namespace fs = std::filesystem;

namespace {

// String numbers of the export and the import.
constexpr int kExportTitle = 829;
constexpr int kExportNotice = 830;
constexpr int kExportStart = 831;
constexpr int kExportClub = 832;
constexpr int kImporting = 828;

constexpr std::string_view kScratchRemark = "temp directory";
constexpr std::string_view kRemarkFile = "Database.txt";

// Restores the world's folders when the export ends, whichever way it ends.
class CFolderRestorer {
public:
    explicit CFolderRestorer(CWorld& world)
        : world_(world), folder_(world.folder), badgeFolder_(world.badgeFolder) {}
    ~CFolderRestorer() {
        world_.folder = folder_;
        world_.badgeFolder = badgeFolder_;
    }
    CFolderRestorer(const CFolderRestorer&) = delete;
    CFolderRestorer& operator=(const CFolderRestorer&) = delete;

private:
    CWorld& world_;
    fs::path folder_;
    fs::path badgeFolder_;
};

// Deletes the scratch folder when the export ends.
class CScratchFolder {
public:
    explicit CScratchFolder(fs::path folder) : folder_(std::move(folder)) {}
    ~CScratchFolder() { platform::DeleteFolderTree(folder_, true); }
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;

    // Deletes what is there and creates the folder again with its remark.
    bool Create() const {
        if (!platform::DeleteFolderTree(folder_, true)) {
            return false;
        }
        std::error_code ec;
        fs::create_directories(folder_, ec);
        return fs::is_directory(folder_, ec) &&
               platform::WriteFileAtomically(folder_ / kRemarkFile, kScratchRemark);
    }

private:
    fs::path folder_;
};

int TotalClubs(const CWorld& world) {
    int clubs = 0;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        clubs += world.Country(n).ClubCount();
    }
    return clubs;
}

// Container offsets as progress positions: the progress takes an int, the container may be
// up to 4 GiB long.
class CProgressScale {
public:
    explicit CProgressScale(uint64_t length)
        : divisor_(length / static_cast<uint64_t>(INT_MAX) + 1),
          maximum_(static_cast<int>(length / divisor_)) {}
    int Maximum() const { return maximum_; }
    int Position(uint64_t offset) const {
        return static_cast<int>(std::min<uint64_t>(offset / divisor_, maximum_));
    }

private:
    uint64_t divisor_;
    int maximum_;
};

// True when the last component of a chunk's file name is a file name, not a folder.
bool NamesAFile(std::string_view name) {
    const size_t slash = name.find_last_of("\\/");
    const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
    return !last.empty() && last != "." && last != "..";
}

bool IsSoundChunk(const CFormChunk& chunk) {
    switch (chunk.kind) {
        case EChunkKind::Country:
            // A country chunk without file bytes could not be written as a file.
            return ChunkCountryNumber(chunk).has_value() && chunk.bytes.size() > 4;
        case EChunkKind::Badge:
        case EChunkKind::Picture: {
            const std::optional<std::string> name = ChunkFileName(chunk);
            return name && SafeRelativePath(*name) && NamesAFile(*name);
        }
        default:
            return true;
    }
}

// Packs the country chunks of an export ahead of the writer, on the machine's other cores:
// packing is most of an export's work and each country file packs on its own. A few countries
// are in flight at a time; Take hands them out in order, waiting when one is not ready yet.
// A country whose file cannot be read gives an empty chunk, which the writer refuses.
class CCountryChunkPacker {
public:
    explicit CCountryChunkPacker(const fs::path& folder)
        : folder_(folder), ahead_(std::max(2u, std::thread::hardware_concurrency())) {}

    std::vector<uint8_t> Take(int country) {
        while (next_ <= kLastCountry && next_ < country + static_cast<int>(ahead_)) {
            try {
                inFlight_.emplace(next_, std::async(std::launch::async, Pack, folder_, next_));
            } catch (const std::system_error&) {
                break;  // no thread to be had: this country is packed here
            }
            ++next_;
        }
        const auto found = inFlight_.find(country);
        if (found == inFlight_.end()) {
            next_ = std::max(next_, country + 1);
            return Pack(folder_, country);
        }
        std::vector<uint8_t> packed = found->second.get();
        inFlight_.erase(found);
        return packed;
    }

private:
    static std::vector<uint8_t> Pack(const fs::path& folder, int country) {
        const auto payload = CFormWriter::FilePayload(CountryFilePath(folder, country),
                                                      static_cast<uint32_t>(country));
        return payload ? CFormWriter::PackPayload(*payload) : std::vector<uint8_t>{};
    }

    fs::path folder_;
    unsigned ahead_;
    int next_ = kFirstCountry;
    // Destroyed, each future waits for its country: an export that ends early still ends
    // only once nothing reads the scratch folder any more.
    std::map<int, std::future<std::vector<uint8_t>>> inFlight_;
};

}  // namespace

SContainerFolders ProgramContainerFolders(const fs::path& programFolder) {
    return {platform::FindCaseInsensitive(programFolder / "badges"),
            platform::FindCaseInsensitive(programFolder / "picture")};
}

EExportResult ExportDatabaseContainer(CWorld& world, const fs::path& target,
                                      const fs::path& scratchFolder,
                                      const SContainerFolders& folders, CProgress& progress) {
    const CFolderRestorer restorer(world);
    const CScratchFolder scratch(scratchFolder);
    if (!scratch.Create()) {
        return EExportResult::kCannotWrite;
    }
    world.folder = scratchFolder;
    world.badgeFolder = scratchFolder / "Badge";
    switch (Save(world, progress).status) {
        case ESaveStatus::kSaved:
            break;
        case ESaveStatus::kMissingCupFormats:
            return EExportResult::kMissingCupFormats;
        case ESaveStatus::kFailed:
            return EExportResult::kCannotWrite;
    }

    CFormWriter writer;
    if (!writer.Open(target)) {
        return EExportResult::kCannotWrite;
    }
    progress.SetTitle(Str(kExportTitle));
    progress.SetNotice(FormatStr(kExportNotice, target.string()));
    progress.SetStatus(Str(kExportStart));
    progress.SetRange(0, TotalClubs(world));
    progress.SetPosition(0);

    // Clubs share badges (the pattern badges above all): a badge used by several clubs is
    // read and packed once and kept until its last club has been written.
    std::map<std::string, int> badgeUses;
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        for (const auto& [id, club] : world.Country(n).Clubs()) {
            ++badgeUses[club->badgePath.str()];
        }
    }
    std::map<std::string, std::vector<std::vector<uint8_t>>> sharedBadges;
    CCountryChunkPacker countryChunks(scratchFolder);

    int position = 0;
    bool cancelled = false;
    for (int n = kFirstCountry; n <= kLastCountry && !cancelled; ++n) {
        if (progress.Cancelled()) {
            cancelled = true;
            break;
        }
        // A country file the save did not leave gives no chunk; that cannot happen after a
        // save that succeeded, so a failure here is a failed write.
        if (!writer.AddPackedChunk(EChunkKind::Country, countryChunks.Take(n))) {
            return EExportResult::kCannotWrite;
        }
        for (const auto& [id, club] : world.Country(n).Clubs()) {
            if (progress.Cancelled()) {
                cancelled = true;
                break;
            }
            progress.SetStatus(FormatStr(kExportClub, Cp1252ToUtf8(club->Name(world.language))));
            progress.SetPosition(++position);
            const std::string& badge = club->badgePath.str();
            int& usesLeft = badgeUses[badge];
            auto shared = sharedBadges.find(badge);
            if (shared == sharedBadges.end()) {
                std::vector<std::vector<uint8_t>> packed;
                for (const std::vector<uint8_t>& payload : ExportBadge(folders.badges, badge)) {
                    packed.push_back(CFormWriter::PackPayload(payload));
                }
                shared = sharedBadges.emplace(badge, std::move(packed)).first;
            }
            for (const std::vector<uint8_t>& packed : shared->second) {
                if (!writer.AddPackedChunk(EChunkKind::Badge, packed)) {
                    return EExportResult::kCannotWrite;
                }
            }
            if (--usesLeft == 0) {
                sharedBadges.erase(shared);
            }
        }
    }
    if (cancelled) {
        writer.Discard();
        return EExportResult::kCancelled;
    }
    const std::string extras = PersonExtrasText(world);
    if (!writer.AddChunk(
            EChunkKind::PersonExtras,
            std::span(reinterpret_cast<const uint8_t*>(extras.data()), extras.size()))) {
        return EExportResult::kCannotWrite;
    }
    return writer.Close() ? EExportResult::kDone : EExportResult::kCannotWrite;
}

namespace {

// A picture file a container writes: its kind (which folder) and its name.
using PictureKey = std::pair<EChunkKind, std::string>;

// Checks the whole container; when it is sound and `lastWrites` is given, fills it with the
// index of the last chunk that writes each picture (the earlier ones would only be replaced).
bool CheckContainer(std::span<const uint8_t> container, std::map<PictureKey, size_t>* lastWrites) {
    CFormReader reader;
    if (!reader.OpenMemory(container)) {
        return false;
    }
    for (size_t index = 0;; ++index) {
        const std::optional<CFormChunk> chunk = reader.NextChunk();
        if (!chunk) {
            break;
        }
        if (!IsSoundChunk(*chunk)) {
            return false;
        }
        if (lastWrites != nullptr &&
            (chunk->kind == EChunkKind::Badge || chunk->kind == EChunkKind::Picture)) {
            (*lastWrites)[{chunk->kind, *ChunkFileName(*chunk)}] = index;
        }
    }
    return !reader.Damaged();
}

}  // namespace

bool IsSoundDatabaseContainer(std::span<const uint8_t> container) {
    return CheckContainer(container, nullptr);
}

EImportResult ImportDatabaseContainer(CWorld& world, const fs::path& source,
                                      const SContainerFolders& folders, CProgress& progress) {
    // Read once: what is checked is exactly what is written, whatever happens to the file.
    const std::optional<std::vector<uint8_t>> container = platform::ReadWholeFile(source);
    if (!container) {
        return EImportResult::kDamaged;
    }
    return ImportDatabaseContainer(world, *container, folders, progress);
}

EImportResult ImportDatabaseContainer(CWorld& world, std::span<const uint8_t> container,
                                      const SContainerFolders& folders, CProgress& progress) {
    // The check and the writing each take half of the bar.
    const CProgressScale scale(2 * static_cast<uint64_t>(container.size()));
    progress.SetStatus(Str(kImporting));
    progress.SetRange(0, scale.Maximum());
    progress.SetPosition(0);

    std::map<PictureKey, size_t> lastWrites;
    if (!CheckContainer(container, &lastWrites)) {
        return EImportResult::kDamaged;
    }
    if (world.folder.empty()) {
        return EImportResult::kCannotWrite;
    }
    progress.SetPosition(scale.Position(container.size()));

    // Country files are written beside their targets and put in place together at the end,
    // so a folder that refuses files or a disk that fills up half-way leaves the database as
    // it was.
    std::map<uint32_t, std::unique_ptr<platform::CAtomicFile>> countries;
    std::unique_ptr<platform::CAtomicFile> extras;
    bool countryFailed = false;
    bool pictureFailed = false;
    CFormReader reader;
    reader.OpenMemory(container);
    for (size_t index = 0; !countryFailed; ++index) {
        const std::optional<CFormChunk> chunk = reader.NextChunk();
        if (!chunk) {
            break;
        }
        progress.SetPosition(scale.Position(container.size() + reader.Offset()));
        switch (chunk->kind) {
            case EChunkKind::Country: {
                const uint32_t number = *ChunkCountryNumber(*chunk);
                const fs::path path = platform::PathForWriting(
                    CountryFilePath(world.folder, static_cast<int>(number)));
                auto file = std::make_unique<platform::CAtomicFile>();
                countryFailed = !file->Open(path) ||
                                !file->Write(std::as_bytes(std::span(chunk->bytes).subspan(4)));
                countries[number] = std::move(file);  // a later chunk of a country wins
                break;
            }
            case EChunkKind::PersonExtras: {
                // Staged with the country files, whose persons its keys name.
                auto file = std::make_unique<platform::CAtomicFile>();
                countryFailed =
                    !file->Open(platform::PathForWriting(PersonExtrasFilePath(world.folder))) ||
                    !file->Write(std::as_bytes(std::span(chunk->bytes)));
                extras = std::move(file);  // a later chunk wins
                break;
            }
            case EChunkKind::Badge:
            case EChunkKind::Picture:
                // Clubs that share a badge carry it once each: only the last copy is written,
                // which leaves the same file as writing every one in turn.
                if (lastWrites.at({chunk->kind, *ChunkFileName(*chunk)}) == index) {
                    const fs::path& folder =
                        chunk->kind == EChunkKind::Badge ? folders.badges : folders.pictures;
                    pictureFailed |= !ImportBadge(folder, chunk->bytes);
                }
                break;
            default:
                break;  // records of other kinds are not part of a database export
        }
    }
    if (countryFailed) {
        return EImportResult::kCannotWrite;  // the staged files are thrown away
    }
    for (auto& [number, file] : countries) {
        countryFailed |= !file->Commit();
    }
    if (extras) {
        countryFailed |= !extras->Commit();
    }
    countries.clear();
    extras.reset();

    Load(world, world.folder);
    progress.SetPosition(scale.Maximum());
    if (countryFailed) {
        return EImportResult::kCannotWrite;
    }
    return pictureFailed ? EImportResult::kPicturesFailed : EImportResult::kDone;
}

}  // namespace kadrex
