// The window's table commands without their dialogs: an import is one undoable edit whose
// undo gives the saved bytes back; a refused file changes nothing and says why.
#include "shell/tablecommands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/userinterface.h"
#include "editing/document.h"
#include "support/completeworld.h"
#include "support/savedfiles.h"
#include "support/tempdir.h"
#include "world/world.h"

namespace kadrex {
namespace {

using ::testing::HasSubstr;

// Every country from kFirstCountry to kLastCountry, both ends included, gets Repair before any
// test runs. The scripted ui collects each message and question, and dir holds the CSV files the
// tests write and read.
class TableCommands : public ::testing::Test {
protected:
    TableCommands() : document(test::MakeCompleteWorld()) {
        for (int n = kFirstCountry; n <= kLastCountry; ++n) {
            document.World().Country(n).Repair();
        }
    }
    CDocument document;
    CScriptedUserInterface ui;
    test::TempDir dir;
};

TEST_F(TableCommands, AnImportIsOneEditThatUndoesExactly) {
    CWorld& world = document.World();
    // The saved-file form of the untouched world; FirstDifference returning an empty string
    // against it shows that an undo gave every byte back.
    const auto saved = test::SavedFiles(world);
    // The export runs before the import, so csv holds the values the later "same.csv" check needs
    // the world to be back at.
    ASSERT_TRUE(ExportTableToFile(ui, world, ETable::kClubs, 0, dir / "clubs.csv"));
    std::string csv = test::ReadFile(dir / "clubs.csv");
    // The club is looked up once, before the import, and the expectations below read that same
    // object after the import and its undo.
    const CClub& club = *world.Country(14).FindClub(MakeClubId(14, 2));
    // Two records carry four values in all, but the expected message counts 3 changed fields, so
    // one of the four given values is not counted as a change.
    test::WriteFile(dir / "edit.csv",
                    "Pays,N° club,Capital initial,Ville (allemand)\r\n"
                    "14,2,1000000,Neustadt\r\n45,1,0,Sevilla\r\n");
    ASSERT_TRUE(ImportTableFromFile(ui, document, dir / "edit.csv"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0], "Tableau importé : 2 enregistrement(s), 3 champ(s) modifié(s).");
    // The whole import is a single history entry, not one per changed field.
    EXPECT_EQ(document.History().Count(), 1u);
    EXPECT_EQ(document.UndoText(), "Importer tableau");
    EXPECT_EQ(club.initialCapital, 1000000);
    EXPECT_EQ(club.cities[0], "Neustadt");
    const auto edited = test::SavedFiles(world);

    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(test::FirstDifference(saved, test::SavedFiles(world)), "");
    ASSERT_TRUE(document.Redo());
    EXPECT_EQ(test::FirstDifference(edited, test::SavedFiles(world)), "");

    // The unchanged export is no edit at all.
    test::WriteFile(dir / "same.csv", csv);
    // Undo comes first because csv was exported before the import. Against the redone world the
    // old values would differ and count as an edit, so only the undone world makes "same.csv" a
    // no-change file.
    ASSERT_TRUE(document.Undo());
    // A file that changes nothing makes the import return false, reports its own message, and adds
    // no history entry.
    EXPECT_FALSE(ImportTableFromFile(ui, document, dir / "same.csv"));
    EXPECT_EQ(ui.messages.back(), "Le tableau ne modifie rien.");
}

TEST_F(TableCommands, AnAdditionalManagerIsUndoneInHisCountry) {
    CWorld& world = document.World();
    const auto saved = test::SavedFiles(world);
    const PersonId otto = world.Country(14).additionalManagers.begin()->first;
    test::WriteFile(dir / "staff.csv", "ID,Pays du club,N° club,Emploi,Nom\r\n" +
                                           std::to_string(otto) + ",14,,1,Freiherr\r\n");
    ASSERT_TRUE(ImportTableFromFile(ui, document, dir / "staff.csv"));
    EXPECT_EQ(world.Country(14).additionalManagers.at(otto)->surname, "Freiherr");
    const auto edited = test::SavedFiles(world);
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(test::FirstDifference(saved, test::SavedFiles(world)), "");
    ASSERT_TRUE(document.Redo());
    EXPECT_EQ(test::FirstDifference(edited, test::SavedFiles(world)), "");
}

TEST_F(TableCommands, ARefusedFileChangesNothingAndListsItsErrors) {
    const PersonId id = document.World().Country(14).Clubs().begin()->second->squad[0];
    test::WriteFile(dir / "bad.csv", "ID,Pays du club,N° club,Aptitude,Taille\r\n" +
                                         std::to_string(id) + ",14,1,120,180\r\n");
    EXPECT_FALSE(ImportTableFromFile(ui, document, dir / "bad.csv"));
    EXPECT_FALSE(document.CanUndo());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_THAT(ui.messages[0], HasSubstr("rien n'a été modifié (1 erreur(s))"));
    EXPECT_THAT(ui.messages[0], HasSubstr("\nligne 2, colonne 4 (Aptitude) : valeur hors limites"));

    EXPECT_FALSE(ImportTableFromFile(ui, document, dir / "missing.csv"));
    EXPECT_EQ(ui.messages.back(), "Ce fichier n'a pas pu être lu.");
}

}  // namespace
}  // namespace kadrex
