#pragma once
// The support text tables of the program folder: the stadium list and the eight lists the
// editing views offer as choices, read once at start (and again for a batch build) from the
// language subfolder of the program's database folder, "<database folder>/fre/<file>".
// The application context owns one CSupportTables; nothing here is global.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "persistence/basetextfile.h"
#include "persistence/teamcolourtextfile.h"

namespace kadrex {

class CSupportTables {
public:
    // The lists, in the order they are loaded.
    enum class ETable {
        kStadiums,            // "StadiumList.txt": stadium types (club "Type de stade")
        kShoes,               // "shoe.txt"
        kFaceIds,             // "faceIDs.txt"
        kTeamColours,         // "TeamColour.txt"
        kMerchandiseColours,  // "MerchandiseColour.txt"
        kLeagueSystems,       // "LeagueSystem.txt": the specific systems "script/Lg%d.txt"
        kFormations,          // "formation.txt"
        kClubKits,            // "ClubIDs.txt"
        kHairStyles,          // "HairStyle.txt"
    };
    static constexpr int kTableCount = 9;

    // The program-wide reference date Load sets before the lists: 3 July 2005, as a day number.
    static constexpr int kReferenceYear = 2005;
    static constexpr int kReferenceMonth = 7;
    static constexpr int kReferenceDay = 3;
    static constexpr uint32_t kReferenceDate = 2453555;

    CSupportTables();

    // The file name of `table`, as the program folder spells it.
    static std::string_view FileName(ETable table);
    // The language subfolder of the editor's interface language (string 799, "fre").
    static std::string LanguageFolder();
    // Where `table` is read from: "<databaseFolder>/<languageFolder>/<file name>".
    static std::filesystem::path TablePath(const std::filesystem::path& databaseFolder,
                                           std::string_view languageFolder, ETable table);

    // Loads the stadium list, sets the reference date, then loads the eight lists in their
    // fixed order (shoes, face ids, team colours, merchandise colours, league systems,
    // formations, club kits, hair styles) from `databaseFolder`/`languageFolder`. Folder and
    // file names that differ only in letter case are found. A missing file gives that list's
    // default entries (numbers 0 to capacity - 1, empty texts) and no message. Returns how many
    // of the nine files were read.
    int Load(const std::filesystem::path& databaseFolder, std::string_view languageFolder);
    // Load with LanguageFolder().
    int Load(const std::filesystem::path& databaseFolder);
    // Releases every list; the reference date goes back to 0.
    void Free();

    // The reference date as a day number; 0 before Load.
    uint32_t ReferenceDate() const { return referenceDate_; }

    const CBaseTextFile& Table(ETable table) const;
    const CBaseTextFile& Stadiums() const { return stadiums_; }
    const CBaseTextFile& Shoes() const { return shoes_; }
    const CBaseTextFile& FaceIds() const { return faceIds_; }
    const CTeamColourTextFile& TeamColours() const { return teamColours_; }
    const CTeamColourTextFile& MerchandiseColours() const { return merchandiseColours_; }
    const CBaseTextFile& LeagueSystems() const { return leagueSystems_; }
    const CBaseTextFile& Formations() const { return formations_; }
    const CBaseTextFile& ClubKits() const { return clubKits_; }
    const CBaseTextFile& HairStyles() const { return hairStyles_; }

private:
    CBaseTextFile& MutableTable(ETable table);

    uint32_t referenceDate_ = 0;
    CBaseTextFile stadiums_;
    CBaseTextFile shoes_;
    CBaseTextFile faceIds_;
    CTeamColourTextFile teamColours_;
    CTeamColourTextFile merchandiseColours_;
    CBaseTextFile leagueSystems_;
    CBaseTextFile formations_;
    CBaseTextFile clubKits_;
    CBaseTextFile hairStyles_;
};

}  // namespace kadrex
