/*
 * Tests the view that lists the database folders under the documents folder, once for opening and
 * once for saving under a new name, plus the one-line text input view. The fixture writes three
 * folders under Database: "Saison 2006" with a Database.txt remark using CR LF, "Vide" with only a
 * save file, and "tempExport". Opening removes tempExport and lists the other two. Selecting a row
 * shows its remark and enables the buttons, and deleting asks through the scripted ui. Saving
 * checks the typed name, takes a listed name and remark but keeps a remark the user typed, writes
 * the remark with CR LF, and asks before using an existing folder.
 */
#include "shell/views/dlgdatabasefolders.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>

#include "base/strings.h"
#include "shell/appcontext.h"
#include "shell/views/dlgtextinput.h"
#include "support/tempdir.h"
#include "world/world.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::TempDir;
using test::WriteFile;

class DatabaseFolderViews : public ::testing::Test {
protected:
    DatabaseFolderViews() : context(ui) {
        context.documentsFolder = docs.Path();
        // One database is created so the save-as view has a world whose folder it can set.
        context.databases.CreateDatabase();
        WriteFile(docs / "Database/Saison 2006/Database.txt", "Ligue \xE9t\xE9\r\nsuite");
        WriteFile(docs / "Database/Vide/Country1.sav", "x");
        WriteFile(docs / "Database/tempExport/Country1.sav", "x");
    }

    // Returns -1 when no row has exactly that text; setCurrentRow(-1) then clears the selection.
    static int Row(QListWidget* list, const QString& name) {
        const auto items = list->findItems(name, Qt::MatchExactly);
        return items.isEmpty() ? -1 : list->row(items.front());
    }

    TempDir docs;
    CScriptedUserInterface ui;
    CAppContext context;
};

TEST_F(DatabaseFolderViews, OpenViewListsDatabasesAndShowsTheRemark) {
    CDlgDatabaseFolders view(CDlgDatabaseFolders::EMode::kOpen, context);
    // Building the open view is enough to delete the tempExport folder.
    EXPECT_FALSE(fs::exists(docs / "Database/tempExport")) << "the export's scratch goes";
    // Only the two real database folders are listed. Nothing is selected yet, so both buttons
    // start disabled and the remark is empty.
    ASSERT_EQ(view.List()->count(), 2);
    EXPECT_FALSE(view.ConfirmButton()->isEnabled());
    EXPECT_FALSE(view.DeleteButton()->isEnabled());
    EXPECT_TRUE(view.Remark()->toPlainText().isEmpty());

    view.List()->setCurrentRow(Row(view.List(), QStringLiteral("Saison 2006")));
    // The remark's CR LF is shown as a single line break.
    EXPECT_EQ(view.Remark()->toPlainText(), QStringLiteral("Ligue \u00E9t\u00E9\nsuite"));
    EXPECT_TRUE(view.ConfirmButton()->isEnabled());
    view.List()->setCurrentRow(Row(view.List(), QStringLiteral("Vide")));
    EXPECT_TRUE(view.Remark()->toPlainText().isEmpty()) << "no Database.txt";

    view.ConfirmButton()->click();
    EXPECT_EQ(view.result(), QDialog::Accepted);
    EXPECT_EQ(view.ChosenName(), "Vide");
}

TEST_F(DatabaseFolderViews, DeleteAsksAndRemovesTheFolder) {
    CDlgDatabaseFolders view(CDlgDatabaseFolders::EMode::kOpen, context);
    view.List()->setCurrentRow(Row(view.List(), QStringLiteral("Saison 2006")));
    // The first delete is answered no and keeps the folder; the second is answered yes.
    ui.answers = {false, true};
    view.DeleteButton()->click();
    EXPECT_TRUE(fs::exists(docs / "Database/Saison 2006"));
    view.DeleteButton()->click();
    EXPECT_FALSE(fs::exists(docs / "Database/Saison 2006"));
    EXPECT_EQ(ui.questions.back(), FormatStr(814, "Saison 2006"));
    // After the deletion the list has one row and no selection, so both buttons are disabled and
    // the remark is cleared.
    EXPECT_EQ(view.List()->count(), 1);
    EXPECT_FALSE(view.DeleteButton()->isEnabled());
    EXPECT_FALSE(view.ConfirmButton()->isEnabled());
    EXPECT_TRUE(view.Remark()->toPlainText().isEmpty());
}

TEST_F(DatabaseFolderViews, SaveAsEnablesSaveOnlyForAllowedNames) {
    CDlgDatabaseFolders view(CDlgDatabaseFolders::EMode::kSaveAs, context);
    EXPECT_TRUE(fs::exists(docs / "Database/tempExport")) << "only the open view clears it";
    EXPECT_FALSE(view.ConfirmButton()->isEnabled());
    struct Case {
        const char* name;
        bool allowed;
    };
    // Names containing ':', '.' or '/', and the empty name, leave the confirm button disabled.
    // Spaces and accented letters are allowed.
    for (const Case& c : {Case{"Ma base", true}, Case{"a:b", false}, Case{"v1.0", false},
                          Case{"a/b", false}, Case{"", false}, Case{"Équipe", true}}) {
        view.NameEdit()->setText(QString::fromUtf8(c.name));
        EXPECT_EQ(view.ConfirmButton()->isEnabled(), c.allowed) << c.name;
    }
}

TEST_F(DatabaseFolderViews, SaveAsTakesNameAndRemarkFromTheList) {
    CDlgDatabaseFolders view(CDlgDatabaseFolders::EMode::kSaveAs, context);
    view.List()->setCurrentRow(Row(view.List(), QStringLiteral("Saison 2006")));
    EXPECT_EQ(view.NameEdit()->text(), QStringLiteral("Saison 2006"));
    EXPECT_EQ(view.Remark()->toPlainText(), QStringLiteral("Ligue \u00E9t\u00E9\nsuite"));
    view.List()->setCurrentRow(Row(view.List(), QStringLiteral("Vide")));
    EXPECT_TRUE(view.Remark()->toPlainText().isEmpty()) << "the shown remark gives way";

    // A remark typed by the user is not replaced when another listed folder is selected; only a
    // remark shown from the list gives way.
    view.Remark()->setPlainText(QStringLiteral("Ma remarque\nsur deux lignes"));
    view.List()->setCurrentRow(Row(view.List(), QStringLiteral("Saison 2006")));
    EXPECT_EQ(view.Remark()->toPlainText(), QStringLiteral("Ma remarque\nsur deux lignes"))
        << "the user's remark stays";

    view.NameEdit()->setText(QStringLiteral("Nouvelle \u00E9dition"));
    view.ConfirmButton()->click();
    EXPECT_EQ(view.result(), QDialog::Accepted);
    EXPECT_TRUE(ui.questions.empty());
    // The folder name is stored as UTF-8 bytes in the path.
    const fs::path folder = docs /
                            "Database/Nouvelle \xC3\xA9"
                            "dition";
    EXPECT_EQ(context.World()->folder, folder);
    // The two-line remark is written to the new folder with CR LF between its lines.
    EXPECT_EQ(ReadFile(folder / "Database.txt"), "Ma remarque\r\nsur deux lignes")
        << "record text with CR LF line ends";
}

TEST_F(DatabaseFolderViews, SaveAsOverAnExistingDatabaseAsksAndNoCancels) {
    CDlgDatabaseFolders view(CDlgDatabaseFolders::EMode::kSaveAs, context);
    view.List()->setCurrentRow(Row(view.List(), QStringLiteral("Vide")));
    // Answering no to the overwrite question rejects the dialog. The existing save file and the
    // world's empty folder stay as they were.
    ui.answers = {false};
    view.ConfirmButton()->click();
    EXPECT_EQ(view.result(), QDialog::Rejected);
    EXPECT_EQ(ui.questions, std::vector<std::string>{FormatStr(863, "Vide")});
    EXPECT_EQ(ReadFile(docs / "Database/Vide/Country1.sav"), "x");
    EXPECT_TRUE(context.World()->folder.empty());
}

TEST(TextInput, TakesCaptionPromptAndDefaultFromOneString) {
    // One string gives the title and the default text, and 32 caps the length: the 40 characters
    // typed come back as 32.
    CDlgTextInput input(Str(858), 32);
    EXPECT_EQ(input.windowTitle(),
              QStringLiteral("Cr\u00E9ation d'une nouvelle base de donn\u00E9es"));
    EXPECT_EQ(input.Text(), QStringLiteral("Nouvelle base de donn\u00E9es"));
    input.Edit()->setText(QString(40, QLatin1Char('x')));
    EXPECT_EQ(input.Text().size(), 32);
}

}  // namespace
}  // namespace kadrex
