// The main window on the demo program folder with the editor's own whole-database commands:
// what it shows agrees with kadrex-tool's figures, and a save runs through the progress view
// and writes the database's files.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>
#include <filesystem>
#include <sstream>
#include <string>

#include "base/userinterface.h"
#include "editing/fieldchange.h"
#include "shell/appcontext.h"
#include "shell/databasecommands.h"
#include "shell/databasefolders.h"
#include "shell/longtimeoperation.h"
#include "shell/views/dlgmainmenu.h"
#include "shell/views/mainmenuprompts.h"
#include "support/runprogram.h"
#include "support/tempdir.h"
#include "world/world.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;

// The country whose Country14.sav the fixture checks for and whose figures are compared with the
// tool.
constexpr int kGermany = 14;

// The window's views as the editor has them, long operations counted on their way through.
class CountingPrompts : public CQtMainMenuPrompts {
public:
    // The base class still runs the operation with its progress view; the override only counts how
    // many operations pass through.
    void RunLongOperation(QWidget* parent, CLongtimeOperation& operation) override {
        ++longOperations;
        CQtMainMenuPrompts::RunLongOperation(parent, operation);
    }
    int longOperations = 0;
};

// The line `kadrex-tool db stats` prints for `country`, split into its tab-separated fields.
std::vector<std::string> ToolStatistics(const fs::path& database, int country) {
    // The tool's whole standard output is captured, and only the first line for the country is
    // used.
    const std::string output = test::RunProgram(test::BuiltProgram("kadrex-tool"),
                                                "db stats " + test::ShellQuoted(database), database)
                                   .out;
    std::istringstream lines(output);
    // The tab belongs to the prefix so that country 1 cannot match a line starting "14\t". When no
    // line matches, the result is an empty vector, which makes the size check fail.
    const std::string prefix = std::to_string(country) + "\t";
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(prefix)) {
            std::vector<std::string> fields;
            std::istringstream split(line);
            for (std::string field; std::getline(split, field, '\t');) {
                fields.push_back(field);
            }
            return fields;
        }
    }
    return {};
}

class DemoWindow : public ::testing::Test {
protected:
    DemoWindow() : context(ui) {}

    void SetUp() override {
        if (!fs::exists(fs::path(KADREX_DEMO_DIR) / "database" / "Country14.sav")) {
            GTEST_SKIP() << "the demo program folder is not built";
        }
        fs::copy(KADREX_DEMO_DIR, program.Path(), fs::copy_options::recursive);
        context.documentsFolder = docs.Path();
        context.settings.programFolder = program.Path();
        context.databases.SetProgramFolder(program.Path());
        entries = AvailableDatabaseEntryPoints();
        CWorld* world = context.databases.CreateDatabase();
        ASSERT_TRUE(entries.load(*world, program / "database"));
        SetDatabaseFolder(*world, program / "database");
        window = std::make_unique<DlgMainMenu>(context, prompts, entries);
        window->Initialise();
        window->show();
        // Germany is selected so that the labels and the club list show its figures.
        SelectCountry(kGermany);
    }

    // The country is found through the number stored under Qt::UserRole, not through the row text.
    // If no row holds it, the test fails.
    void SelectCountry(int number) {
        auto* list = window->findChild<QListWidget*>(QStringLiteral("countryList"));
        ASSERT_NE(list, nullptr);
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->data(Qt::UserRole).toInt() == number) {
                list->setCurrentRow(row);
                return;
            }
        }
        FAIL() << "country " << number << " not listed";
    }
    // A missing label gives an empty string, so a wrong object name shows up as a failed
    // comparison instead of a null dereference.
    QString Label(const QString& name) const {
        auto* label = window->findChild<QLabel*>(name);
        return label != nullptr ? label->text() : QString();
    }

    test::TempDir docs;
    test::TempDir program;
    CScriptedUserInterface ui;
    CAppContext context;
    CountingPrompts prompts;
    SDatabaseEntryPoints entries;
    std::unique_ptr<DlgMainMenu> window;
};

TEST_F(DemoWindow, StatisticsAgreeWithTheCommandLineTool) {
    const auto fields = ToolStatistics(program / "database", kGermany);
    // Of the eight fields, fields 2 to 6 are compared with statCountry0 to statCountry4, and field
    // 7 holds five slash-separated talent figures. Fields 0 and 1 are not compared.
    ASSERT_EQ(fields.size(), 8u);
    // "leagues 5", "clubs 71", … : the figure is the last word of each field.
    const auto figure = [](const std::string& field) {
        // The text after the last space is taken: "clubs 71" gives "71". A field with no space
        // gives npos, and npos + 1 wraps to 0, which keeps the whole field.
        return QString::fromStdString(field.substr(field.rfind(' ') + 1));
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Label(QStringLiteral("statCountry%1").arg(i)), figure(fields[size_t(i) + 2]))
            << fields[size_t(i) + 2];
    }
    const QStringList talents = figure(fields[7]).split(QLatin1Char('/'));
    ASSERT_EQ(talents.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Label(QStringLiteral("talentCountry%1").arg(i)), talents[i]);
    }

    // A complete country lists its clubs with their league and team level.
    auto* clubs = window->findChild<QTreeWidget*>(QStringLiteral("clubList"));
    ASSERT_NE(clubs, nullptr);
    // 71 rows, the same figure as the clubs count. The item checked is the one at index 1.
    ASSERT_EQ(clubs->topLevelItemCount(), 71);
    const QTreeWidgetItem* first = clubs->topLevelItem(1);
    EXPECT_FALSE(first->text(1).isEmpty());
    EXPECT_TRUE(first->text(2).contains(QLatin1Char('.'))) << first->text(2).toStdString();
}

TEST_F(DemoWindow, SaveRunsThroughTheProgressViewAndWritesTheFiles) {
    const fs::path file = program / "database" / "Country14.sav";
    const std::string before = test::ReadFile(file);
    // The file is removed before saving, so the byte comparison at the end proves that the save
    // wrote it anew.
    fs::remove(file);
    // An edit that ends where it began: the database is modified, its bytes are not.
    CDocument& document = *context.databases.CurrentDocument();
    using SClimate = SMemberField<&CCountry::climate>;
    const uint8_t climate = document.World().Country(14).climate;
    // Two pushes give a modified document whose data is unchanged. The uint8_t cast wraps 255 to
    // 0, so the first change always differs from the stored value.
    ASSERT_TRUE(document.Push(ChangeField<SClimate>("Climat", 14, uint8_t(climate + 1))));
    ASSERT_TRUE(document.Push(ChangeField<SClimate>("Climat", 14, climate)));
    ASSERT_TRUE(window->IsModified());
    QAction* save = window->findChild<QAction*>(QStringLiteral("actionSave"));
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(save->isEnabled());
    save->trigger();
    // The save went through exactly one long operation of the window's prompts and reported no
    // message.
    EXPECT_EQ(prompts.longOperations, 1);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(window->IsModified());
    EXPECT_TRUE(test::ReadFile(file) == before) << "the saved file is the one that was loaded";
}

}  // namespace
}  // namespace kadrex
