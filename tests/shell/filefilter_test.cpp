/*
 * Checks DialogFileFilter, which turns "|"-separated description and pattern pairs into dialog
 * filters joined by ";;". Patterns appear in parentheses, "*.*" is shown as "*" and ";" becomes a
 * space; a pair without a pattern, or a lone description, gives nothing.
 */
#include "shell/filefilter.h"

#include <gtest/gtest.h>

#include "base/strings.h"

namespace kadrex {
namespace {

TEST(DialogFileFilter, ConvertsDescriptionPatternPairs) {
    struct Case {
        std::string_view pairs;
        std::string_view dialog;
    };
    const Case cases[] = {
        {Str(819), "Fichiers base de données KDXM06 (*tdb);;Tous les fichiers (*)"},
        {"Fichiers Club (*.clb)|*.clb|Tous les fichiers (*.*)|*.*",
         "Fichiers Club (*.clb);;Tous les fichiers (*)"},
        {"Images|*.tga;*.bmp", "Images (*.tga *.bmp)"},
        {"Images|*.tga|", "Images (*.tga)"},  // a trailing separator adds nothing
        {"Sans motif||Texte|*.txt", "Texte (*.txt)"},
        {"Seul", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DialogFileFilter(c.pairs), c.dialog) << c.pairs;
    }
}

}  // namespace
}  // namespace kadrex
