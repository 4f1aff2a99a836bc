/*
 * Str maps a string number to its fixed text; any number not listed returns an empty view.
 */
#include "shell/strings.h"
namespace kadrex {
std::string_view Str(int n) {
    switch (n) {
        case 863:
            return "La base de données %s existe déjà. L'écraser?";
        case 888:
            return "Le dossier actuel ou le dossier \"Mes documents\" contient des caractères "
                   "Unicode non compatibles avec l'éditeur.";
        case 899:
            return "VEROVUV";
    }
    return {};
}
}  // namespace kadrex
