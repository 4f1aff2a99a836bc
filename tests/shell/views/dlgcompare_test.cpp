// "Comparer avec…" and the table commands of the main window, on the small world: the
// differences grouped by country and club, their list export, and a table exported and
// imported again through the menus as one undoable edit.
#include "shell/views/dlgcompare.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QTreeWidget>

#include "base/uitexts.h"
#include "editing/document.h"
#include "shell/appcontext.h"
#include "shell/databasefolders.h"
#include "shell/longtimeoperation.h"
#include "shell/views/dlgmainmenu.h"
#include "shell/views/qtext.h"
#include "support/smallworld.h"
#include "support/tempdir.h"
#include "support/views/scriptedprompts.h"
#include "world/world.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using test::kGermany;
using ::testing::HasSubstr;

// Two databases are filled with the same small world, each with its own folder (base0, base1)
// under dir. Any difference a comparison finds therefore comes from the edits a test makes.
class CompareView : public ::testing::Test {
protected:
    CompareView() : context(ui) {
        context.documentsFolder = dir.Path();
        context.settings.programFolder = test::ShippedProgramFolder();
        context.databases.SetProgramFolder(test::ShippedProgramFolder());
        for (int i = 0; i < 2; ++i) {
            CWorld* world = context.databases.CreateDatabase();
            test::FillSmallWorld(*world);
            SetDatabaseFolder(*world, dir / ("base" + std::to_string(i)));
        }
    }
    // The world of the context's current database; Club resolves a club by country and local
    // number in it and assumes the club exists.
    CWorld& Current() { return *context.World(); }
    CClub& Club(int country, uint16_t local) {
        return *Current().Country(country).FindClub(MakeClubId(country, local));
    }

    test::TempDir dir;
    CScriptedUserInterface ui;
    CAppContext context;
    test::ScriptedPrompts prompts;
};

TEST_F(CompareView, DifferencesAreListedByCountryAndClubAndExported) {
    // Two edits in two German clubs, one to a club field and one to a squad person, give the two
    // differences expected below.
    CClub& zeta = Club(kGermany, 1);
    zeta.supporters = "Die Zebras";
    Current().FindPerson(Club(kGermany, 2).squad[0])->caps = 7;

    DlgCompare view(context, prompts);
    // The other open database, then the folder choice.
    ASSERT_EQ(view.Sources()->count(), 2);
    EXPECT_EQ(view.Sources()->itemData(0).toInt(), 0);
    ASSERT_TRUE(view.CompareWithDatabase(0));
    ASSERT_EQ(view.Result().entries.size(), 2u);
    EXPECT_EQ(view.Summary()->text(), QStringLiteral("2 différence(s)"));

    QTreeWidget* list = view.List();
    // The differences are grouped in one country node, which holds one node per club. Each club
    // node holds field rows whose columns 2, 3 and 4 give the field, the old value and the new
    // value; the old supporters value is empty.
    ASSERT_EQ(list->topLevelItemCount(), 1);
    QTreeWidgetItem* germany = list->topLevelItem(0);
    EXPECT_THAT(germany->text(0).toStdString(), HasSubstr("(14)"));
    ASSERT_EQ(germany->childCount(), 2);
    QTreeWidgetItem* club = germany->child(0);
    EXPECT_THAT(club->text(0).toStdString(), HasSubstr("Zeta FC (14 1)"));
    ASSERT_EQ(club->childCount(), 1);
    EXPECT_EQ(club->child(0)->text(2), QStringLiteral("Supporters"));
    EXPECT_EQ(club->child(0)->text(3), QString());
    EXPECT_EQ(club->child(0)->text(4), QStringLiteral("Die Zebras"));
    EXPECT_EQ(germany->child(1)->child(0)->text(2), QStringLiteral("Sélections"));

    ASSERT_TRUE(view.ExportList(dir / "list.txt", 1));
    const std::string exported = test::ReadFile(dir / "list.txt");
    // The list export is tab-separated, with CR LF line ends.
    EXPECT_THAT(exported, HasSubstr("\r\nPays\tClub\tEnregistrement\tChangement\tChamp\t"));
    EXPECT_THAT(exported, HasSubstr("\tSupporters\t\tDie Zebras\r\n"));
    EXPECT_THAT(exported, HasSubstr("\tmodifi\xE9\t"));  // Windows-1252

    // Equal databases, and a folder that holds no database.
    zeta.supporters = "";
    Current().FindPerson(Club(kGermany, 2).squad[0])->caps = 0;
    ASSERT_TRUE(view.CompareWithDatabase(0));
    EXPECT_EQ(view.List()->topLevelItemCount(), 0);
    EXPECT_EQ(view.Summary()->text(), Utf8(ui::kCompareEqual));
    // A folder without a database is refused, and the refusal is reported through the ui.
    EXPECT_FALSE(view.CompareWithFolder(dir / "nothing"));
    EXPECT_EQ(ui.messages.back(), ui::kCompareNotDatabase);
}

TEST_F(CompareView, TablesGoOutAndComeBackThroughTheFileMenu) {
    SDatabaseEntryPoints entries;
    DlgMainMenu window(context, prompts, entries);
    window.Initialise();
    auto* exportTable = window.findChild<QAction*>(QStringLiteral("actionExportTable"));
    auto* importTable = window.findChild<QAction*>(QStringLiteral("actionImportTable"));
    auto* compare = window.findChild<QAction*>(QStringLiteral("actionCompare"));
    ASSERT_NE(exportTable, nullptr);
    ASSERT_NE(importTable, nullptr);
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(exportTable->text(), Utf8(ui::kCmdExportTable));
    EXPECT_TRUE(compare->isEnabled());

    // The scripted prompts answer the commands' dialogs: which table, and the file to save or to
    // open.
    prompts.table = 1;  // clubs of every country
    prompts.fileToSave = dir / "clubs.csv";
    exportTable->trigger();
    const std::string csv = test::ReadFile(dir / "clubs.csv");
    ASSERT_THAT(csv, ::testing::StartsWith("Pays,N° club,Nom du club (allemand),"));

    // The import needs only the key columns and the changed column: one record sets the mascot of
    // club 3 of country 14.
    test::WriteFile(dir / "edit.csv", "Pays,N° club,Mascotte\r\n14,3,Alfi\r\n");
    prompts.fileToOpen = dir / "edit.csv";
    importTable->trigger();
    EXPECT_EQ(Club(kGermany, 3).mascot, "Alfi");
    CDocument& document = *context.databases.CurrentDocument();
    EXPECT_EQ(document.UndoText(), "Importer tableau");
    // The import marks the window modified, and its single undo entry takes the mascot back to
    // empty.
    EXPECT_TRUE(window.isWindowModified());
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(Club(kGermany, 3).mascot, "");
}

}  // namespace
}  // namespace kadrex
