/*
 * Builds the badge catalogue in two passes, loose files first and then the badge archive, so that
 * an archive member can merge into the loose entry of the same path. CCatalogueBuilder keeps its
 * groups in creation order and joins each folder to a group or a country by the first eight
 * characters. CBadgeChooserModel sorts the groups into a list headed by the none line. It rebuilds
 * the badge list whenever a group is chosen and maps the selected pair of lines back to a
 * catalogue entry.
 */
#include "assets/badgecatalogue.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "assets/vantorbig.h"
#include "base/strings.h"
#include "platform/paths.h"

namespace kadrex {

namespace fs = std::filesystem;

namespace {

constexpr int kNoneStringNumber = 887;  // " Aucun logo"
constexpr std::string_view kSizeFolder = "Badge256";
constexpr size_t kMatchedCharacters = 8;

bool ContainsIgnoreCase(std::string_view text, std::string_view needle) {
    for (size_t i = 0; i + needle.size() <= text.size(); ++i) {
        if (platform::EqualsIgnoreCase(text.substr(i, needle.size()), needle)) {
            return true;
        }
    }
    return false;
}

bool EndsWithTga(std::string_view name) {
    return name.size() >= 4 && platform::EqualsIgnoreCase(name.substr(name.size() - 4), ".tga");
}

// Returns the names of the subfolders or regular files, in byte order. A folder that cannot be
// read, or an error partway through, ends the list with what was already gathered. An entry whose
// type cannot be read is left out.
std::vector<std::string> SortedNames(const fs::path& folder, bool folders) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (folders ? it->is_directory(kind) : it->is_regular_file(kind)) {
            names.push_back(it->path().filename().string());
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

class CCatalogueBuilder {
public:
    explicit CCatalogueBuilder(std::span<const std::string> countryNames)
        : countryNames_(countryNames) {}

    void AddLooseFiles(const fs::path& badgeFolder) {
        for (const std::string& folder : SortedNames(badgeFolder, true)) {
            if (folder.starts_with(".")) {
                continue;
            }
            const fs::path sizeFolder =
                platform::FindCaseInsensitive(badgeFolder / folder / std::string(kSizeFolder));
            const std::vector<std::string> files = SortedNames(sizeFolder, false);
            if (files.empty()) {
                continue;
            }
            // This is read before Group, which may append a new group. If that new group gets no
            // ".tga" file it is popped again, which is right only because Group appends at the
            // back.
            const bool existed = FindGroup(folder) != nullptr;
            SBadgeGroup& group = Group(folder);
            for (const std::string& file : files) {
                if (EndsWithTga(file)) {
                    SBadgeEntry entry;
                    // The path keeps the folder's own name, not the group's, and the literal
                    // "Badge256" spelling, whatever case the folder has on disk.
                    entry.loosePath = folder + "\\" + std::string(kSizeFolder) + "\\" + file;
                    group.entries.push_back(std::move(entry));
                }
            }
            if (!existed && group.entries.empty()) {
                groups_.pop_back();
            }
        }
    }

    void AddArchive(CVantorBig& archive) {
        for (int index = 0; index < archive.GetCount(); ++index) {
            std::string_view name = archive.GetEntry(index).name;
            if (!ContainsIgnoreCase(name, kSizeFolder) || !EndsWithTga(name)) {
                continue;
            }
            // Names that begin with the member prefix lose it. Other names are used whole, so
            // their first component is taken as the folder, and a name without a backslash is its
            // own folder.
            if (name.size() >= kBadgeMemberPrefix.size() &&
                platform::EqualsIgnoreCase(name.substr(0, kBadgeMemberPrefix.size()),
                                           kBadgeMemberPrefix)) {
                name.remove_prefix(kBadgeMemberPrefix.size());
            }
            const std::string_view folder = name.substr(0, name.find('\\'));
            SBadgeGroup& group = Group(folder);
            // The search covers only this folder's group. Letter case is ignored, so a loose
            // "Badge256" path matches a member spelled "BADGE256".
            auto loose = std::find_if(group.entries.begin(), group.entries.end(),
                                      [&](const SBadgeEntry& entry) {
                                          return platform::EqualsIgnoreCase(entry.loosePath, name);
                                      });
            if (loose != group.entries.end()) {
                loose->archiveIndex = index;
                loose->memberPath = std::string(name);
            } else {
                SBadgeEntry entry;
                entry.archiveIndex = index;
                entry.memberPath = std::string(name);
                group.entries.push_back(std::move(entry));
            }
        }
    }

    std::vector<SBadgeGroup> Take() {
        // Drops every group without entries and moves the list out, so the builder holds no groups
        // afterwards.
        std::erase_if(groups_, [](const SBadgeGroup& group) { return group.entries.empty(); });
        return std::move(groups_);
    }

private:
    std::string_view CountryName(int country) const {
        return country > 0 && static_cast<size_t>(country) < countryNames_.size()
                   ? std::string_view(countryNames_[static_cast<size_t>(country)])
                   : std::string_view();
    }

    SBadgeGroup* FindGroup(std::string_view folder) {
        for (SBadgeGroup& group : groups_) {
            // The first group in creation order wins. A group is found by its own name or by its
            // country's name, each compared on the first eight characters only.
            if (SameFirstEight(group.name, folder) ||
                (group.country != 0 && SameFirstEight(CountryName(group.country), folder))) {
                return &group;
            }
        }
        return nullptr;
    }

    SBadgeGroup& Group(std::string_view folder) {
        if (SBadgeGroup* found = FindGroup(folder)) {
            return *found;
        }
        SBadgeGroup group;
        group.name = std::string(folder);
        // Countries are tried in ascending number, and those without a name are skipped. Example:
        // folder "Argentine" and a country "Argentina" share "Argentin", so the group takes that
        // country's name and number.
        for (int country = kFirstCountryNumber; country <= kLastCountryNumber; ++country) {
            const std::string_view name = CountryName(country);
            if (!name.empty() && SameFirstEight(name, folder)) {
                group.name = std::string(name);
                group.country = country;
                break;
            }
        }
        groups_.push_back(std::move(group));
        return groups_.back();
    }

    static constexpr int kFirstCountryNumber = 1;
    static constexpr int kLastCountryNumber = 206;

    std::span<const std::string> countryNames_;
    std::vector<SBadgeGroup> groups_;
};

}  // namespace

bool SameFirstEight(std::string_view a, std::string_view b) {
    // Both sides are cut to eight characters before comparing. "Argentina" and "Argentine" agree
    // as "Argentin". "France" against "Francexx" fails, because the cut lengths differ.
    a = a.substr(0, std::min(a.size(), kMatchedCharacters));
    b = b.substr(0, std::min(b.size(), kMatchedCharacters));
    return platform::EqualsIgnoreCase(a, b);
}

std::vector<SBadgeGroup> BuildBadgeCatalogue(const SBadgePlaces& places,
                                             std::span<const std::string> countryNames) {
    CCatalogueBuilder builder(countryNames);
    // An empty folder skips the loose pass, and a missing or closed archive skips the archive
    // pass, so either source alone still yields a catalogue.
    if (!places.folder.empty()) {
        builder.AddLooseFiles(places.folder);
    }
    if (places.archive != nullptr && places.archive->IsOpen()) {
        builder.AddArchive(*places.archive);
    }
    return builder.Take();
}

// Example: "Spain\Badge256\real.tga" gives "real". A path without a backslash is taken whole, and
// a file name without a dot keeps its full length.
std::string BadgeLineText(std::string_view badgePath) {
    const size_t slash = badgePath.rfind('\\');
    std::string_view file =
        slash == std::string_view::npos ? badgePath : badgePath.substr(slash + 1);
    const size_t dot = file.rfind('.');
    if (dot != std::string_view::npos) {
        file = file.substr(0, dot);
    }
    return std::string(file);
}

CBadgeChooserModel::CBadgeChooserModel(std::vector<SBadgeGroup> groups,
                                       std::span<const std::string> displayNames,
                                       std::string_view currentPath, TextLess less)
    : groups_(std::move(groups)), less_(std::move(less)) {
    if (!less_) {
        less_ = [](std::string_view a, std::string_view b) { return a < b; };
    }
    for (size_t i = 0; i < groups_.size(); ++i) {
        const SBadgeGroup& group = groups_[i];
        // A country number outside displayNames, or one with an empty display name, falls back to
        // the group's own name.
        const bool named = group.country > 0 &&
                           static_cast<size_t>(group.country) < displayNames.size() &&
                           !displayNames[static_cast<size_t>(group.country)].empty();
        groupLines_.push_back(
            {named ? displayNames[static_cast<size_t>(group.country)] : group.name,
             static_cast<int>(i)});
    }
    std::stable_sort(groupLines_.begin(), groupLines_.end(),
                     [&](const SLine& a, const SLine& b) { return less_(a.text, b.text); });
    groupLines_.insert(groupLines_.begin(), SLine{StrCp1252(kNoneStringNumber), -1});

    // The club's badge: its group by the folder its path begins with, and in it the badge of
    // that path. A badge filed under a group of another name is still found.
    const std::string_view folder = currentPath.substr(0, currentPath.find('\\'));
    int groupLine = -1;
    int entry = -1;
    const auto findEntry = [&](const SBadgeGroup& group) {
        for (size_t e = 0; e < group.entries.size(); ++e) {
            if (!currentPath.empty() &&
                platform::EqualsIgnoreCase(group.entries[e].BadgePath(), currentPath)) {
                return static_cast<int>(e);
            }
        }
        return -1;
    };
    // First pass: the first group line whose group name equals the whole folder, letter case
    // aside. That line is kept even if the badge is not found in its group.
    for (size_t line = 1; line < groupLines_.size() && groupLine < 0; ++line) {
        const SBadgeGroup& group = groups_[static_cast<size_t>(groupLines_[line].index)];
        if (!folder.empty() && platform::EqualsIgnoreCase(group.name, folder)) {
            groupLine = static_cast<int>(line);
            entry = findEntry(group);
        }
    }
    // When the first pass found no badge, every group is searched in list order. The first one
    // holding the path replaces the line the first pass chose.
    if (entry < 0) {
        for (size_t line = 1; line < groupLines_.size(); ++line) {
            const int found = findEntry(groups_[static_cast<size_t>(groupLines_[line].index)]);
            if (found >= 0) {
                groupLine = static_cast<int>(line);
                entry = found;
                break;
            }
        }
    }
    // Neither pass matched, so the first real group is chosen, or the none line when the catalogue
    // is empty. An empty currentPath always ends here, because both the folder test and findEntry
    // reject it.
    if (groupLine < 0) {
        groupLine = groupLines_.size() > 1 ? 1 : 0;
    }
    SelectGroupLine(groupLine);
    // Badge lines carry entry indices of 0 or more, so with entry -1 no badge is selected.
    for (size_t line = 0; line < badgeLines_.size(); ++line) {
        if (badgeLines_[line].index == entry) {
            SelectBadgeLine(static_cast<int>(line));
        }
    }
}

void CBadgeChooserModel::SelectGroupLine(int line) {
    // The list and the badge selection are cleared first, so a badge line of the previous group
    // never stays selected. An out-of-range line also drops the group selection, while the none
    // line keeps it with an empty list.
    badgeLines_.clear();
    badgeLine_ = -1;
    if (line < 0 || static_cast<size_t>(line) >= groupLines_.size()) {
        groupLine_ = -1;
        return;
    }
    groupLine_ = line;
    const int group = groupLines_[static_cast<size_t>(line)].index;
    if (group < 0) {
        return;
    }
    const std::vector<SBadgeEntry>& entries = groups_[static_cast<size_t>(group)].entries;
    for (size_t e = 0; e < entries.size(); ++e) {
        badgeLines_.push_back({BadgeLineText(entries[e].BadgePath()), static_cast<int>(e)});
    }
    std::stable_sort(badgeLines_.begin(), badgeLines_.end(),
                     [&](const SLine& a, const SLine& b) { return less_(a.text, b.text); });
}

void CBadgeChooserModel::SelectBadgeLine(int line) {
    badgeLine_ = line >= 0 && static_cast<size_t>(line) < badgeLines_.size() ? line : -1;
}

const SBadgeEntry* CBadgeChooserModel::Selected() const {
    if (badgeLine_ < 0 || groupLine_ < 0) {
        return nullptr;
    }
    const int group = groupLines_[static_cast<size_t>(groupLine_)].index;
    if (group < 0) {
        return nullptr;
    }
    return &groups_[static_cast<size_t>(group)]
                .entries[static_cast<size_t>(badgeLines_[static_cast<size_t>(badgeLine_)].index)];
}

std::string CBadgeChooserModel::StatusLine() const {
    const SBadgeEntry* entry = Selected();
    return entry != nullptr ? entry->BadgePath() : std::string();
}

}  // namespace kadrex
