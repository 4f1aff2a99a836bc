#pragma once
// The badge catalogue the badge chooser ("Choisir logo club") shows: the badges found as loose
// files under the badge folder and as members of the badge archive, in groups by folder, each
// folder joined to the country whose name it begins like. And the chooser's presentation model:
// its group list, its badge list, the picture to show and the entry it returns.
//
// Texts are Windows-1252 record text, as the country names and the file names are.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assets/badges.h"

namespace kadrex {

struct SBadgeEntry {
    int archiveIndex = -1;   // the member of the badge archive, or -1
    std::string loosePath;   // <folder>\Badge256\<file> of a loose file, or empty
    std::string memberPath;  // the archive member's name without "Badges\", or empty

    // The badge path a club takes for this entry: the loose file's, else the member's.
    const std::string& BadgePath() const { return loosePath.empty() ? memberPath : loosePath; }
};

struct SBadgeGroup {
    std::string name;  // the country's name (language slot 1), else the folder's name
    int country = 0;   // 1..206; 0 when no country's name begins like the folder's
    std::vector<SBadgeEntry> entries;
};

// Whether two names agree in their first eight characters, letter case aside (a shorter name
// agrees only with a name of the same length).
bool SameFirstEight(std::string_view a, std::string_view b);

// Builds the catalogue. `countryNames[n]` is the name of country n (1..206) in language slot
// 1; the span may be shorter (missing countries match nothing).
//  - Loose files: each folder directly under the badge folder whose name does not begin with
//    "." and whose "Badge256" folder (any letter case) holds files gives an entry for each of
//    its ".tga" files (any case), with the loose path <folder>\Badge256\<file>. Folders and files
//    are taken in name order.
//  - The archive: each member, in index order, whose name contains "Badge256" and ends in ".tga"
//    (any case) belongs to the folder named before the first backslash behind "Badges\". A loose
//    entry of the same path (any case) takes the member's index; otherwise the member is an
//    entry of its own. A badge both loose and in the archive is thus listed once.
//  - A folder joins the first group whose name, or whose country's name, agrees with it in the
//    first eight characters; else it opens a group for the first country whose name agrees so,
//    named after the country; else a group of its own name without a country. A group that
//    got no entry is dropped.
std::vector<SBadgeGroup> BuildBadgeCatalogue(const SBadgePlaces& places,
                                             std::span<const std::string> countryNames);

// The badge chooser's state. The group list holds " Aucun logo" first, then the groups sorted
// by the name they show (their country's name in the current language, else their own);
// choosing a group lists its badges sorted by their file name without its extension.
class CBadgeChooserModel {
public:
    using TextLess = std::function<bool(std::string_view, std::string_view)>;

    struct SLine {
        std::string text;  // Windows-1252
        int index = -1;    // the group (group list) or the entry (badge list); -1: " Aucun logo"
    };

    // `displayNames[n]` is the name of country n in the current language. `currentPath` is the
    // club's badge path, which preselects its group and badge; without a match the first group
    // is selected. `less` orders the lines (byte order when empty).
    CBadgeChooserModel(std::vector<SBadgeGroup> groups, std::span<const std::string> displayNames,
                       std::string_view currentPath, TextLess less = {});

    const std::vector<SBadgeGroup>& Groups() const { return groups_; }
    const std::vector<SLine>& GroupLines() const { return groupLines_; }
    int SelectedGroupLine() const { return groupLine_; }
    // Fills the badge list with the group's badges, or empties it for " Aucun logo"; no badge
    // is selected afterwards.
    void SelectGroupLine(int line);

    const std::vector<SLine>& BadgeLines() const { return badgeLines_; }
    int SelectedBadgeLine() const { return badgeLine_; }
    // Selects a badge of the list (-1 or a line outside it selects none).
    void SelectBadgeLine(int line);

    // The selected badge, which confirming returns; nullptr when none is selected.
    const SBadgeEntry* Selected() const;
    // The status line under the badge list: the selected badge's path, or empty.
    std::string StatusLine() const;

private:
    std::vector<SBadgeGroup> groups_;
    TextLess less_;
    std::vector<SLine> groupLines_;
    std::vector<SLine> badgeLines_;
    int groupLine_ = -1;
    int badgeLine_ = -1;
};

// The line a badge shows in the chooser: its path after the last backslash, cut at the last
// ".".
std::string BadgeLineText(std::string_view badgePath);

}  // namespace kadrex
