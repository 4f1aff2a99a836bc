#pragma once
// The fixed texts of the synchronisation of databases: the view "Synchroniser bases de
// données", its two option views with one caption per option bit, and the names its copies
// take in the history of edits. UTF-8, exactly as shown; "&" marks a mnemonic. The messages of
// a refused drop are strings 846 and 847 of the string table.

#include <array>
#include <cstdint>
#include <string_view>

namespace kadrex::ui {

// --- the view
inline constexpr std::string_view kSyncTitle = "Synchroniser bases de données";
// Copies the entry chosen in the left tree onto the entry chosen in the right one.
inline constexpr std::string_view kSyncCopyButton = "&Copier";
inline constexpr std::string_view kSyncCloseButton = "&Fermer";
// How a pane's database list and its tree's first entry name an open database: its number in
// the list of open databases (1-6) and its name.
inline constexpr std::string_view kSyncDatabaseEntry = "Base de données %d : %s";
inline constexpr std::string_view kSyncLeftDatabase = "Base de données &source";
inline constexpr std::string_view kSyncRightDatabase = "Base de données &cible";
inline constexpr std::string_view kSyncHint =
    "Faites glisser une entrée sur une autre, ou choisissez-en une de chaque côté et cliquez "
    "sur Copier.";

// --- option views: one check box per option bit, in bit order
struct SSyncOption {
    uint32_t bit;
    std::string_view caption;
};
inline constexpr std::string_view kCountryOptionsTitle = "Copier données pays";
inline constexpr std::array<SSyncOption, 6> kCountryOptions = {{
    {0x02, "Général"},
    {0x04, "Junior"},
    {0x08, "Arbitres"},
    {0x10, "Liste stades"},
    {0x20, "Manager et président"},
    {0x40, "Clubs / infos matchs"},
}};
inline constexpr std::string_view kClubOptionsTitle = "Copier propriétés club";
inline constexpr std::array<SSyncOption, 14> kClubOptions = {{
    {0x0002, "Général : général"},
    {0x0004, "Général : finances"},
    {0x0008, "Général : adresse et journal local"},
    {0x0010, "Général : affluence potentielle"},
    {0x0020, "Logo et couleurs"},
    {0x0040, "Equipement"},
    {0x0080, "Stade : stade"},
    {0x0100, "Stade : adresse"},
    {0x0200, "Stade : environnement"},
    {0x0400, "Transferts favoris"},
    {0x0800, "Historique"},
    {0x1000, "Equipe 1"},
    {0x2000, "Réserve"},
    {0x4000, "Entraîneur et manager"},
}};

// --- the copies in the history of the target database
inline constexpr std::string_view kSyncContinentEdit = "Synchroniser continent";
inline constexpr std::string_view kSyncCountryEdit = "Synchroniser pays";
inline constexpr std::string_view kSyncClubEdit = "Synchroniser club";
inline constexpr std::string_view kSyncNewClubEdit = "Ajouter club synchronisé";
// A club dropped onto a country that has no club of its name, when the country's club list is
// full.
inline constexpr std::string_view kSyncClubListFull =
    "Ce pays a déjà 511 clubs : le club n'a pas été ajouté.";

}  // namespace kadrex::ui
