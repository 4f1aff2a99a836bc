#include "persistence/supporttables.h"

#include <array>

#include "base/strings.h"

namespace kadrex {

namespace {

// String-table numbers of the texts the lists use.
constexpr int kNoneText = 789;      // " non disponible"
constexpr int kLanguageText = 799;  // "fre"

// Entries follow ETable order, because FileName indexes this array by the enum's value. A new
// table needs an entry here, a member, a case in MutableTable and a larger kTableCount.
constexpr std::array<std::string_view, CSupportTables::kTableCount> kFileNames = {
    "StadiumList.txt",  "shoe.txt",      "faceIDs.txt", "TeamColour.txt", "MerchandiseColour.txt",
    "LeagueSystem.txt", "formation.txt", "ClubIDs.txt", "HairStyle.txt",
};

}  // namespace

// Each member's arguments go straight to its CBaseTextFile or CTeamColourTextFile constructor.
CSupportTables::CSupportTables()
    : stadiums_(100, false),
      shoes_(5, true),
      faceIds_(6000, false, kNoneText),
      teamColours_(30, true),
      merchandiseColours_(5, true),
      leagueSystems_(100, false, kNoneText),
      formations_(25, false),
      clubKits_(1000, false, kNoneText),
      hairStyles_(50, false) {}

std::string_view CSupportTables::FileName(ETable table) {
    return kFileNames[static_cast<size_t>(table)];
}

std::string CSupportTables::LanguageFolder() {
    // Copies the string-table text, so the folder name follows the interface language.
    return std::string(Str(kLanguageText));
}

std::filesystem::path CSupportTables::TablePath(const std::filesystem::path& databaseFolder,
                                                std::string_view languageFolder, ETable table) {
    return databaseFolder / languageFolder / FileName(table);
}

int CSupportTables::Load(const std::filesystem::path& databaseFolder,
                         std::string_view languageFolder) {
    // A list that fails to load does not stop the loop; it only leaves this count lower.
    int read = 0;
    for (int i = 0; i < kTableCount; ++i) {
        const auto table = static_cast<ETable>(i);
        // While the stadium list loads, the date still holds its earlier value: 0 on a first Load
        // or after Free.
        if (table == ETable::kShoes) {
            // The reference date is set before the eight choice lists, after the stadium list.
            referenceDate_ = kReferenceDate;
        }
        // Load is called through the base reference, so each member's own overrides apply.
        read += MutableTable(table).Load(TablePath(databaseFolder, languageFolder, table)) ? 1 : 0;
    }
    return read;
}

int CSupportTables::Load(const std::filesystem::path& databaseFolder) {
    return Load(databaseFolder, LanguageFolder());
}

void CSupportTables::Free() {
    for (int i = 0; i < kTableCount; ++i) {
        MutableTable(static_cast<ETable>(i)).Free();
    }
    // After Free, ReferenceDate() reads 0 again until the next Load.
    referenceDate_ = 0;
}

const CBaseTextFile& CSupportTables::Table(ETable table) const {
    // The const_cast only reuses the switch below; the reference is returned as const and nothing
    // is changed.
    return const_cast<CSupportTables*>(this)->MutableTable(table);
}

CBaseTextFile& CSupportTables::MutableTable(ETable table) {
    switch (table) {
        case ETable::kStadiums:
            return stadiums_;
        case ETable::kShoes:
            return shoes_;
        case ETable::kFaceIds:
            return faceIds_;
        case ETable::kTeamColours:
            return teamColours_;
        case ETable::kMerchandiseColours:
            return merchandiseColours_;
        case ETable::kLeagueSystems:
            return leagueSystems_;
        case ETable::kFormations:
            return formations_;
        case ETable::kClubKits:
            return clubKits_;
        case ETable::kHairStyles:
            break;
    }
    // kHairStyles breaks out of the switch to here, so any ETable value not listed in the switch
    // also gives the hair styles.
    return hairStyles_;
}

}  // namespace kadrex
