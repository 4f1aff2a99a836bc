#include "base/strings.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "base/cp1252.h"

namespace kadrex {

namespace {

// The table, sorted by number. Texts are UTF-8 exactly as the program shows them: typographic
// apostrophes, non-breaking spaces before "?" and "!", tabs and printf conversions included.
// clang-format off
constexpr SNumberedString kStrings[] = {
    // Cup and relegation rule names of the competition scripts
    {107, "Règle de relégation anglaise"},
    {125, "Coupe de la Ligue écossaise"},
    {334, "Relégation Angleterre Div.3"},
    {335, "Coupe d'Allemagne"},
    {336, "Coupe d'Angleterre"},
    {337, "Coupe de France"},
    {412, "Match unique"},
    {413, "Match A/R"},
    {415, "Coupe de la Ligue allemande"},
    {416, "Coupe de la Ligue anglaise"},
    {418, "Coupe de la Ligue française"},
    {448, "Coupe d'Ecosse"},
    // Continents (the main window lists them as 509, 510, 511, 513, 512, 514)
    {509, "Europe"},
    {510, "Amérique du Sud"},
    {511, "Amérique du Nord"},
    {512, "Asie"},
    {513, "Afrique"},
    {514, "Océanie"},
    // Competition names of a country without a top league, in the master data
    {517, "1. Division"},
    {518, "Coupe nationale"},
    // Quitting the editor
    {574, "Souhaitez-vous vraiment quitter l'éditeur ? Veuillez vous assurer que vous avez sauvegardé toutes les données en ayant cliqué sur \"Sauvegarder\" dans \"Fichier\" avant de cliquer sur \"Oui\"."},
    // Club badge view
    {575, "Aucun fichier sélectionné"},
    // Master data build
    {618, "Aucun pays est correctement initialisé!"},
    {619, "Base de données sauvegardée !"},
    {622, "L’erreur suivante s’est produite !"},
    {623, "Les pays suivants ont été initialisés correctement."},
    // Cup names
    {648, "Coupe d'Italie"},
    // Support tables: the entry shown for a missing text
    {789, " non disponible"},
    // Saving
    {798, "Une erreur au moins est apparue lors de la sauvegarde. Assurez-vous que vous avez la permission d'écrire dans ce répertoire."},
    // Support tables: the language folder
    {799, "fre"},
    // Relegation rule names
    {800, "Suisse"},
    // Database folders
    {814, "Voulez-vous vraiment effacer la base de données \"%s\"?"},
    // Container file choice
    {819, "Fichiers base de données KDXM06 (*.tdb)|*tdb|Tous les fichiers (*.*)|*.*"},
    // Cup names
    {820, "Coupe d'Espagne"},
    // Long operations
    {823, "Annuler"},
    {824, "Ecoulé : %i:%.2i / Estimé : %i:%.2i"},
    {825, "Importer base"},
    {826, "La base de données %s va être importée. Ceci peut prendre quelques minutes"},
    {827, "Initialisation du module d'importation..."},
    {828, "Importation..."},
    {829, "Exporter base"},
    {830, "La base de données actuelle va être exportée vers %s. Ceci peut prendre quelques minutes."},
    {831, "Initialisation du module d'exportation..."},
    {832, "Exportation %s..."},
    {833, "Exporter base actuelle vers le jeu"},
    {834, "Les données de la base actuelle vont être exportées. Ceci peut prendre quelque minutes."},
    {835, "Phase %i : Exportation %s..."},
    // Club menu of the main window
    {843, "Impossible d'écraser l'équipe nationale"},
    // Start-up
    {844, "Chargement de renderer.dll impossible. Affichage graphismes 3D impossible."},
    // Relegation rule names
    {845, "Relégation division 5"},
    // Synchronisation
    {846, "Synchronisation possible seulement entre entités similaires (continent, pays et club), sauf dans le cas de clubs rajoutés au championnat d'un pays."},
    {847, "Impossible de synchroniser différents continents"},
    // Database folders
    {858, "Création d'une nouvelle base de données\tVeuillez lui donner un nom\tNouvelle base de données"},
    {859, "Voulez-vous vraiment fermer la base de données %s\u00A0? Toutes les données non sauvegardées seront perdues\u00A0!"},
    // Club menu of the main window
    {860, "Voulez-vous vraiment supprimer tous les joueurs et les managers du club\u00A0?"},
    // Database folders
    {863, "La base de données %s existe déjà. L'écraser?"},
    // List exports
    {865, "Séparé par tab|*.txt|Formaté avec espaces|*.txt|Style XML|*.xml||"},
    // Badge archive
    {867, "Aucun nom précisé"},
    {869, "Impossible de lire le fichier %s"},
    {871, "%s n'est pas un fichier BIG valide"},
    {874, "Fichier %s introuvable dans le fichier BIG"},
    {877, "Le fichier BIG n'est pas ouvert"},
    // Container import: the question before a database is replaced
    {882, "L'importation remplace toutes les données de la base de données actuelle par celles du fichier. Voulez-vous continuer\u00A0?"},
    // Badge chooser
    {887, " Aucun logo"},
    // Start-up
    {888, "Le dossier actuel ou le dossier \"Mes documents\" contient des caractères Unicode non compatibles avec l'éditeur."},
    // Badge check
    {890, "Le club %s utilise un logo qui n'existe pas avec le nom de fichier %s."},
    // Database folders
    {897, "L'opération de récupération des données par défaut supprime toutes les données de la base de données actuelle. Etes-vous sûr(e) de vouloir écraser la base de données actuelle ?"},
    // Start-up: the product name of the installation lookup, and the message caption
    {898, "KADREX 06"},
    {899, "VEROVUV"},
    // Container import
    {919, "Only *.tdb files may be imported, please try again."},
    // Cup names
    {926, "Coupe de la Ligue division 2/3"},
    {927, "Conférence Coupe de la Ligue"},
};
// clang-format on

constexpr bool SortedAndUnique() {
    return std::ranges::adjacent_find(kStrings,
                                      [](const SNumberedString& a, const SNumberedString& b) {
                                          return a.number >= b.number;
                                      }) == std::end(kStrings);
}
static_assert(SortedAndUnique(), "the string table must be sorted by number, each number once");

// Widths and precisions above this are refused: no text of the program needs them, and a
// larger one could only ask for an enormous buffer.
constexpr int kMaxFieldSize = 4096;

enum class Conversion { kSigned, kUnsigned, kChar, kFloating, kText };

// Appends `value` formatted by the single conversion `conversion`: measure, then write.
template <class T>
bool AppendFormatted(std::string& out, const std::string& conversion, T value) {
    char small[64];
    const int length = std::snprintf(small, sizeof small, conversion.c_str(), value);
    if (length < 0) {
        return false;
    }
    const auto size = static_cast<std::size_t>(length);
    if (size < sizeof small) {
        out.append(small, size);
        return true;
    }
    const std::size_t start = out.size();
    out.resize(start + size + 1);
    if (std::snprintf(out.data() + start, size + 1, conversion.c_str(), value) != length) {
        return false;
    }
    out.resize(start + size);
    return true;
}

// Reads a decimal field of a conversion at `pos`; false when it is larger than allowed.
bool SkipField(std::string_view format, std::size_t& pos) {
    int value = 0;
    while (pos < format.size() && format[pos] >= '0' && format[pos] <= '9') {
        value = value * 10 + (format[pos] - '0');
        if (value > kMaxFieldSize) {
            return false;
        }
        ++pos;
    }
    return true;
}

// Formats one conversion into `out`; false when the argument does not fit the conversion.
bool AppendConversion(std::string& out, std::string directive, Conversion conversion, char letter,
                      const CFormatArg& arg) {
    using Kind = CFormatArg::Kind;
    switch (conversion) {
        case Conversion::kSigned:
            if (arg.kind() == Kind::kSigned ||
                (arg.kind() == Kind::kUnsigned && arg.AsUnsigned() <= LLONG_MAX)) {
                directive += "ll";
                directive += letter;
                return AppendFormatted(out, directive, arg.AsSigned());
            }
            if (arg.kind() == Kind::kUnsigned) {
                // Too large for a signed conversion: show the value, not its wrapped form.
                directive += "llu";
                return AppendFormatted(out, directive, arg.AsUnsigned());
            }
            return false;
        case Conversion::kUnsigned:
            if (arg.kind() != Kind::kSigned && arg.kind() != Kind::kUnsigned) {
                return false;
            }
            directive += "ll";
            directive += letter;
            return AppendFormatted(out, directive, arg.AsUnsigned());
        case Conversion::kChar:
            if (arg.kind() != Kind::kSigned && arg.kind() != Kind::kUnsigned) {
                return false;
            }
            directive += letter;
            return AppendFormatted(out, directive, static_cast<int>(arg.AsSigned()));
        case Conversion::kFloating:
            if (arg.kind() == Kind::kText) {
                return false;
            }
            directive += letter;
            return AppendFormatted(out, directive, arg.AsFloating());
        case Conversion::kText: {
            if (arg.kind() != Kind::kText) {
                return false;
            }
            directive += letter;
            const std::string text(arg.text());  // the C library needs the terminating NUL
            return AppendFormatted(out, directive, text.c_str());
        }
    }
    return false;
}

std::optional<std::string> Format(std::string_view format, std::span<const CFormatArg> args) {
    if (format.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t used = 0;
    std::size_t pos = 0;
    while (pos < format.size()) {
        const std::size_t percent = format.find('%', pos);
        if (percent == std::string_view::npos) {
            out.append(format.substr(pos));
            break;
        }
        out.append(format.substr(pos, percent - pos));
        pos = percent + 1;
        if (pos < format.size() && format[pos] == '%') {
            out += '%';
            ++pos;
            continue;
        }
        // %[flags][width][.precision][l|ll]conversion
        const std::size_t specStart = percent;
        while (pos < format.size() &&
               std::string_view("-+ #0").find(format[pos]) != std::string_view::npos) {
            ++pos;
        }
        if (!SkipField(format, pos)) {
            return std::nullopt;
        }
        if (pos < format.size() && format[pos] == '.') {
            ++pos;
            if (!SkipField(format, pos)) {
                return std::nullopt;
            }
        }
        const std::size_t specEnd = pos;
        if (pos < format.size() && format[pos] == 'l') {
            ++pos;
            if (pos < format.size() && format[pos] == 'l') {
                ++pos;
            }
        }
        if (pos >= format.size()) {
            return std::nullopt;
        }
        const char letter = format[pos++];
        Conversion conversion;
        switch (letter) {
            case 'd':
            case 'i':
                conversion = Conversion::kSigned;
                break;
            case 'u':
            case 'o':
            case 'x':
            case 'X':
                conversion = Conversion::kUnsigned;
                break;
            case 'c':
                conversion = Conversion::kChar;
                break;
            case 'f':
            case 'F':
            case 'e':
            case 'E':
            case 'g':
            case 'G':
            case 'a':
            case 'A':
                conversion = Conversion::kFloating;
                break;
            case 's':
                conversion = Conversion::kText;
                break;
            default:
                return std::nullopt;
        }
        // "l" and "ll" belong to integer conversions; "l" alone is also allowed (and means
        // nothing) on floating point. On %c and %s it would ask for wide characters.
        const std::size_t modifierLength = pos - 1 - specEnd;
        const bool integer =
            conversion == Conversion::kSigned || conversion == Conversion::kUnsigned;
        if (modifierLength > 0 &&
            !(integer || (conversion == Conversion::kFloating && modifierLength == 1))) {
            return std::nullopt;
        }
        if (used >= args.size()) {
            return std::nullopt;
        }
        std::string directive(format.substr(specStart, specEnd - specStart));
        if (!AppendConversion(out, std::move(directive), conversion, letter, args[used++])) {
            return std::nullopt;
        }
    }
    if (used != args.size()) {
        return std::nullopt;
    }
    return out;
}

}  // namespace

std::span<const SNumberedString> StringTable() {
    return kStrings;
}

std::string_view Str(int number) {
    const auto* it = std::ranges::lower_bound(kStrings, number, {}, &SNumberedString::number);
    if (it == std::end(kStrings) || it->number != number) {
        return {};
    }
    return it->text;
}

bool HasStr(int number) {
    const auto* it = std::ranges::lower_bound(kStrings, number, {}, &SNumberedString::number);
    return it != std::end(kStrings) && it->number == number;
}

std::string StrCp1252(int number) {
    return Utf8ToCp1252(Str(number));
}

long long CFormatArg::AsSigned() const {
    switch (kind_) {
        case Kind::kSigned:
            return signed_;
        case Kind::kUnsigned:
            return static_cast<long long>(unsigned_);
        case Kind::kFloating:
            // Truncated; a value outside the range (or NaN) gives 0 rather than undefined
            // behaviour.
            if (floating_ >= -9223372036854775808.0 && floating_ < 9223372036854775808.0) {
                return static_cast<long long>(floating_);
            }
            return 0;
        case Kind::kText:
            break;
    }
    return 0;
}

unsigned long long CFormatArg::AsUnsigned() const {
    switch (kind_) {
        case Kind::kSigned: {
            const auto value = static_cast<unsigned long long>(signed_);
            if (size_ >= sizeof(unsigned long long)) {
                return value;
            }
            return value & ((1ULL << (8 * size_)) - 1);
        }
        case Kind::kUnsigned:
            return unsigned_;
        case Kind::kFloating:
            if (floating_ > -1.0 && floating_ < 18446744073709551616.0) {
                return static_cast<unsigned long long>(floating_);
            }
            return 0;
        case Kind::kText:
            break;
    }
    return 0;
}

double CFormatArg::AsFloating() const {
    switch (kind_) {
        case Kind::kSigned:
            return static_cast<double>(signed_);
        case Kind::kUnsigned:
            return static_cast<double>(unsigned_);
        case Kind::kFloating:
            return floating_;
        case Kind::kText:
            break;
    }
    return 0;
}

std::string FormatTextArgs(std::string_view format, std::span<const CFormatArg> args) {
    std::optional<std::string> formatted = Format(format, args);
    return formatted ? std::move(*formatted) : std::string(format);
}

}  // namespace kadrex
