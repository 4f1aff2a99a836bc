#pragma once
// Club badges: four TGA images of one emblem (256, 128, 64 and 32 pixels) found either as
// loose files under the badge folder or as members of the badge archive "badges.big". A club
// holds only the relative path of its 256-pixel image, with backslash separators and the
// folder component "Badge256" in any letter case (color\Badge256\bl_sw.tga); the other sizes
// replace that component by "Badge128", "Badge64" and "Badge32".
//
// Badge paths come from record files and export archives: a path that is absolute or climbs
// out of the badge folder ("..") names no badge and is never opened or written.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/dibimage.h"

namespace kadrex {

class CVantorBig;

// Where badges are looked up: the badge folder (the program folder's "badges") and the badge
// archive, which may be absent or closed (it then holds nothing).
struct SBadgePlaces {
    std::filesystem::path folder;
    CVantorBig* archive = nullptr;
};

inline constexpr std::array<int, 4> kBadgeSizes = {256, 128, 64, 32};
// The badge field of a club is 41 bytes: at most 40 characters.
inline constexpr size_t kBadgePathWidth = 41;
// The badge of a club created in the editor.
inline constexpr std::string_view kNewClubBadgePath = "color\\Badge256\\bl_sw.tga";
// Members of the archive are named this prefix followed by the badge path.
inline constexpr std::string_view kBadgeMemberPrefix = "Badges\\";

// The 24 two-colour pattern badges under color\Badge256\, by team colour id.
inline constexpr int kDefaultBadgeCount = 24;
extern const std::array<std::string_view, kDefaultBadgeCount> kDefaultBadgeFiles;

// The pattern badge file of a team colour id, the id first limited to 0..23.
std::string_view DefaultBadgeFile(int teamColourId);
// "color\badge256\" followed by the pattern badge file: what the club's consistency pass
// gives a club without a badge.
std::string DefaultBadgePath(int teamColourId);

// The badge name template the game's database and the export use: the path in upper case,
// backslashes turned into "/", and each "BADGE256" replaced by "Badge%d" (the size is filled
// in later). color\Badge256\bl_sw.tga gives COLOR/Badge%d/BL_SW.TGA; empty gives empty.
std::string MakeBadgeTemplate(std::string_view badgePath);
// The template with the size filled in for each "%d" (only "%d" is a placeholder; any other
// '%' is text).
std::string FillBadgeSize(std::string_view badgeTemplate, int size);

// The archive member name of a badge path: "Badges\" + path, every "/" turned into "\".
std::string BadgeMemberName(std::string_view badgePath);

// The loose file of a relative badge path under `folder` (backslashes and slashes both
// separate), found case-insensitively when the exact name is missing. nullopt when the path
// is empty, absolute or climbs out of the folder.
std::optional<std::filesystem::path> BadgeFile(const std::filesystem::path& folder,
                                               std::string_view badgePath);

// The picture of a badge path (any size's path): the loose file first, else the archive
// member (unpacked). nullopt for an empty path and when neither gives a picture; when the
// archive was asked and failed, its LastMessage() says why (a member it does not hold).
std::optional<CDibImage> LoadBadgeImage(const SBadgePlaces& places, std::string_view badgePath);

// True when all four sizes of the badge exist, each as a loose file or an archive member. A
// path without "Badge256" (any case) never exists.
bool BadgeExists(const SBadgePlaces& places, std::string_view badgePath);

// The payloads of the export archive's "BADG" chunks for a club's badge: for each size in the
// order 256, 128, 64, 32 whose file <badge folder>/<template with the size> can be read, the
// name, a NUL and the file's bytes. Missing sizes are skipped.
std::vector<std::vector<uint8_t>> ExportBadge(const std::filesystem::path& badgeFolder,
                                              std::string_view badgePath);

// Writes a "BADG" payload back: the bytes behind the first NUL become the file named before
// it, under `badgeFolder` (folders created as needed, an existing file of that name in any
// letter case replaced). False, writing nothing, when there is no NUL, the name is unsafe or
// the file cannot be written.
bool ImportBadge(const std::filesystem::path& badgeFolder, std::span<const uint8_t> payload);

}  // namespace kadrex
