/*
 * Resolves club badge paths to pictures. Default badges come by team colour, and a relative path
 * is made safe and looked up under the badge folder, with the badge archive as a fallback for
 * loading and existence checks. Badge paths carry a "Badge256" component. MakeBadgeTemplate and
 * FillBadgeSize rewrite it per size, so ExportBadge can pack every size as a name, a NUL and the
 * file bytes. ImportBadge unpacks one such payload back into the folder.
 */
#include "assets/badges.h"

#include <algorithm>
#include <system_error>

#include "assets/vantorbig.h"
#include "platform/atomicfile.h"
#include "platform/paths.h"
#include "platform/wholefile.h"

namespace kadrex {

namespace fs = std::filesystem;

const std::array<std::string_view, kDefaultBadgeCount> kDefaultBadgeFiles = {
    "bl_sw.tga",   "bl_gr.tga",  "bl_ro.tga", "bl_ws.tga", "bl_ge.tga", "dro_sw.tga",
    "dro_hbl.tga", "dro_ws.tga", "gr_ws.tga", "gr_ro.tga", "gr_sw.tga", "gr_ge.tga",
    "hbl_sw.tga",  "hbl_ws.tga", "or_sw.tga", "or_ws.tga", "li_sw.tga", "li_ws.tga",
    "ro_sw.tga",   "ro_ws.tga",  "ro_ge.tga", "ge_sw.tga", "ge_ws.tga", "sw_ws.tga",
};

namespace {

constexpr std::string_view kSizeComponent = "Badge256";

char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// The first occurrence of `needle` in `text`, ASCII letters compared without case.
size_t FindIgnoreCase(std::string_view text, std::string_view needle) {
    if (needle.size() > text.size()) {
        return std::string_view::npos;
    }
    for (size_t i = 0; i + needle.size() <= text.size(); ++i) {
        if (platform::EqualsIgnoreCase(text.substr(i, needle.size()), needle)) {
            return i;
        }
    }
    return std::string_view::npos;
}

// The components of a relative badge path; nullopt when it is empty, absolute or climbs out.
std::optional<std::vector<std::string>> SafeComponents(std::string_view path) {
    if (path.empty() || path.front() == '\\' || path.front() == '/' ||
        path.find(':') != std::string_view::npos) {
        return std::nullopt;
    }
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = std::min(path.find_first_of("\\/", start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part == "..") {
            return std::nullopt;
        }
        if (!part.empty() && part != ".") {
            parts.emplace_back(part);
        }
        start = end + 1;
    }
    if (parts.empty()) {
        return std::nullopt;
    }
    return parts;
}

bool ArchiveOpen(const SBadgePlaces& places) {
    return places.archive != nullptr && places.archive->IsOpen();
}

}  // namespace

std::string_view DefaultBadgeFile(int teamColourId) {
    // Ids outside the table are clamped: a negative id gives the first file, and one past the end
    // gives the last.
    const int id = std::clamp(teamColourId, 0, kDefaultBadgeCount - 1);
    return kDefaultBadgeFiles[static_cast<size_t>(id)];
}

std::string DefaultBadgePath(int teamColourId) {
    // The lowercase "badge256" still qualifies for BadgeExists, which looks for the size component
    // without letter case.
    return "color\\badge256\\" + std::string(DefaultBadgeFile(teamColourId));
}

std::string MakeBadgeTemplate(std::string_view badgePath) {
    std::string upper;
    upper.reserve(badgePath.size() + 8);
    for (char c : badgePath) {
        upper.push_back(c == '\\' ? '/' : UpperAscii(c));
    }
    std::string out;
    size_t pos = 0;
    // Every "BADGE256" in the uppercased text becomes "Badge%d". Example: Spain\Badge256\real.tga
    // gives SPAIN/Badge%d/REAL.TGA.
    for (size_t hit; (hit = upper.find("BADGE256", pos)) != std::string::npos; pos = hit + 8) {
        out.append(upper, pos, hit - pos);
        out.append("Badge%d");
    }
    out.append(upper, pos, std::string::npos);
    return out;
}

std::string FillBadgeSize(std::string_view badgeTemplate, int size) {
    const std::string number = std::to_string(size);
    std::string out;
    size_t pos = 0;
    // Every "%d" takes the size, including any that was already in the path. Example:
    // SPAIN/Badge%d/REAL.TGA with size 64 gives SPAIN/Badge64/REAL.TGA.
    for (size_t hit; (hit = badgeTemplate.find("%d", pos)) != std::string_view::npos;
         pos = hit + 2) {
        out.append(badgeTemplate.substr(pos, hit - pos));
        out.append(number);
    }
    out.append(badgeTemplate.substr(pos));
    return out;
}

std::string BadgeMemberName(std::string_view badgePath) {
    std::string name(kBadgeMemberPrefix);
    name.append(badgePath);
    std::replace(name.begin(), name.end(), '/', '\\');
    return name;
}

std::optional<fs::path> BadgeFile(const fs::path& folder, std::string_view badgePath) {
    const auto parts = SafeComponents(badgePath);
    if (!parts) {
        return std::nullopt;
    }
    fs::path file = folder;
    for (const std::string& part : *parts) {
        file /= part;
    }
    return platform::FindCaseInsensitive(file);
}

std::optional<CDibImage> LoadBadgeImage(const SBadgePlaces& places, std::string_view badgePath) {
    if (badgePath.empty()) {
        return std::nullopt;
    }
    // The loose file is tried first. A missing file, a failed read or a TGA that does not decode
    // all fall through to the archive.
    if (const auto file = BadgeFile(places.folder, badgePath)) {
        if (const auto bytes = platform::ReadWholeFile(*file, platform::ENameCase::kExact)) {
            if (auto image = CDibImage::FromTga(*bytes)) {
                return image;
            }
        }
    }
    if (!ArchiveOpen(places)) {
        return std::nullopt;
    }
    std::vector<uint8_t> data;
    if (!places.archive->Export(BadgeMemberName(badgePath), data, true)) {
        return std::nullopt;
    }
    return CDibImage::FromTga(data);
}

bool BadgeExists(const SBadgePlaces& places, std::string_view badgePath) {
    // Only the first "Badge256" (any case) is replaced, and the rest of the path keeps its case,
    // unlike in MakeBadgeTemplate.
    const size_t at = FindIgnoreCase(badgePath, kSizeComponent);
    if (at == std::string_view::npos) {
        return false;
    }
    // Every size must be present, either as a loose regular file or as an archive member. One
    // missing size makes the whole badge count as absent.
    for (int size : kBadgeSizes) {
        std::string name(badgePath.substr(0, at));
        name.append("Badge").append(std::to_string(size));
        name.append(badgePath.substr(at + kSizeComponent.size()));
        std::error_code ec;
        const auto file = BadgeFile(places.folder, name);
        if (file && fs::is_regular_file(*file, ec)) {
            continue;
        }
        if (ArchiveOpen(places) && places.archive->FindIndex(BadgeMemberName(name)) >= 0) {
            continue;
        }
        return false;
    }
    return true;
}

std::vector<std::vector<uint8_t>> ExportBadge(const fs::path& badgeFolder,
                                              std::string_view badgePath) {
    std::vector<std::vector<uint8_t>> payloads;
    const std::string badgeTemplate = MakeBadgeTemplate(badgePath);
    // An empty path gives an empty template and therefore no payloads.
    if (badgeTemplate.empty()) {
        return payloads;
    }
    for (int size : kBadgeSizes) {
        const std::string name = FillBadgeSize(badgeTemplate, size);
        const auto file = BadgeFile(badgeFolder, name);
        // A size whose path is refused or whose file cannot be read is skipped, so the list may be
        // shorter than kBadgeSizes or empty. The archive is not consulted here.
        if (!file) {
            continue;
        }
        const auto bytes = platform::ReadWholeFile(*file, platform::ENameCase::kExact);
        if (!bytes) {
            continue;
        }
        // The payload is the filled template name (uppercase, forward slashes), a NUL, then the
        // file bytes. ImportBadge splits it at the first NUL.
        std::vector<uint8_t> payload(name.begin(), name.end());
        payload.push_back(0);
        payload.insert(payload.end(), bytes->begin(), bytes->end());
        payloads.push_back(std::move(payload));
    }
    return payloads;
}

bool ImportBadge(const fs::path& badgeFolder, std::span<const uint8_t> payload) {
    // A payload without a NUL is refused. The name cannot contain one, so the first NUL is the
    // separator.
    const auto nul = std::find(payload.begin(), payload.end(), uint8_t{0});
    if (nul == payload.end()) {
        return false;
    }
    const std::string name(payload.begin(), nul);
    const auto parts = SafeComponents(name);
    if (!parts) {
        return false;
    }
    std::error_code ec;
    fs::path folder = badgeFolder;
    if (!fs::is_directory(folder, ec) && !fs::create_directories(folder, ec)) {
        return false;
    }
    // Every component but the last is a folder. An existing one is matched in any letter case, and
    // a missing one is created with the payload's spelling. A component that exists but is not a
    // folder refuses the import.
    for (size_t i = 0; i + 1 < parts->size(); ++i) {
        fs::path next = platform::FindCaseInsensitive(folder / (*parts)[i]);
        if (!fs::exists(next, ec)) {
            next = folder / (*parts)[i];
            if (!fs::create_directory(next, ec)) {
                return false;
            }
        }
        if (!fs::is_directory(next, ec)) {
            return false;
        }
        folder = next;
    }
    // The target is resolved like the folders, so an existing file of another letter case is the
    // one replaced. A folder of that name refuses the import.
    const fs::path target = platform::FindCaseInsensitive(folder / parts->back());
    if (fs::is_directory(target, ec)) {
        return false;
    }
    const auto bytes = std::as_bytes(std::span<const uint8_t>(nul + 1, payload.end()));
    return platform::WriteFileAtomically(target, bytes);
}

}  // namespace kadrex
