// "Synchroniser bases de données" on two demo databases: a club dragged onto a country of the
// other database becomes a new club there, shown open in the target tree, and undo takes it
// away again from the tree too; "Copier" asks the options as a drop does; the main window opens
// the view.
#include "shell/views/dlgdatabasecopy.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/cp1252.h"
#include "base/synctexts.h"
#include "databaseio/database.h"
#include "editing/document.h"
#include "shell/appcontext.h"
#include "shell/views/dlgmainmenu.h"
#include "shell/views/editorviews.h"
#include "shell/views/qtext.h"
#include "support/views/scriptedprompts.h"
#include "world/club.h"
#include "world/world.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using EPane = DlgDatabaseCopy::EPane;

// Country numbers of the demo database: the drag and copy tests move English clubs into Germany.
constexpr int kGermany = 14;
constexpr int kEngland = 15;

// The demo database is loaded twice from the built demo folder into positions 0 and 1, and
// database 0 is selected. The two worlds start equal, and edits go to database 1.
class DatabaseCopyView : public ::testing::Test {
protected:
    DatabaseCopyView() : context(ui) {}

    void SetUp() override {
        const fs::path program = KADREX_DEMO_DIR;
        std::error_code error;
        // The error_code form of exists does not throw; without the demo folder the test is
        // skipped.
        if (!fs::exists(program / "database" / "Country14.sav", error)) {
            GTEST_SKIP() << "the demo program folder is not built";
        }
        context.databases.SetProgramFolder(program);
        for (int i = 0; i < 2; ++i) {
            Load(*context.databases.CreateDatabase(), program / "database");
        }
        context.databases.SelectDatabase(0);
    }

    CDocument& Document(size_t position) { return *context.databases.DocumentAt(position); }
    CWorld& World(size_t position) { return *context.databases.At(position); }
    // The first club in Clubs() order that is not a national team; 0 when the country has none.
    ClubId FirstClub(size_t position, int country) {
        for (const auto& [id, club] : World(position).Country(country).Clubs()) {
            if (!club->IsNationalTeam()) {
                return id;
            }
        }
        return 0;
    }
    // The keys by which view.Item finds a tree row: database position, continent and country, or
    // club for a club row.
    SSyncEntry CountryEntry(size_t position, int country) {
        return SSyncEntry::Country(position, World(position).Country(country).Continent(), country);
    }
    SSyncEntry ClubEntry(size_t position, ClubRef club) {
        return SSyncEntry::Club(position, World(position).Country(CountryOf(club)).Continent(),
                                club);
    }

    // Drags `item` of the left tree and releases it over `target` of the right tree.
    static void DragOnto(DlgDatabaseCopy& view, QTreeWidgetItem* item, QTreeWidgetItem* target) {
        QTreeWidget* left = view.Tree(EPane::kLeft);
        QTreeWidget* right = view.Tree(EPane::kRight);
        const QModelIndex index = left->indexFromItem(item);
        std::unique_ptr<QMimeData> data(left->model()->mimeData({index}));
        ASSERT_NE(data, nullptr);
        right->scrollToItem(target);
        const QPoint point = right->visualItemRect(target).center();
        QDragEnterEvent enter(point, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(right->viewport(), &enter);
        QDropEvent drop(point, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(right->viewport(), &drop);
        EXPECT_TRUE(drop.isAccepted());
        QApplication::processEvents();  // the drop runs once the drag is over
    }

    CScriptedUserInterface ui;
    CAppContext context;
};

TEST_F(DatabaseCopyView, AClubDraggedOntoACountryOfTheOtherDatabaseIsAddedAndUndone) {
    DlgDatabaseCopy view(context);
    std::vector<std::pair<bool, uint32_t>> asked;
    // Records each ask and keeps the offered options unchanged; the test then checks that a new
    // club triggers no ask at all.
    view.askOptions = [&asked](bool country, uint32_t current) -> std::optional<uint32_t> {
        asked.emplace_back(country, current);
        return current;
    };
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(view.windowTitle(), Utf8(ui::kSyncTitle));
    // Both panes list the two open databases: the left pane starts on database 0 and the right on
    // database 1.
    ASSERT_EQ(view.Databases(EPane::kLeft)->count(), 2);
    EXPECT_EQ(view.Databases(EPane::kLeft)->currentIndex(), 0);
    EXPECT_EQ(view.Databases(EPane::kRight)->currentIndex(), 1);

    // The four levels: the database, six continents, their countries, their clubs.
    QTreeWidget* right = view.Tree(EPane::kRight);
    ASSERT_EQ(right->topLevelItemCount(), 1);
    EXPECT_EQ(right->topLevelItem(0)->childCount(), 6);

    const ClubId english = FirstClub(0, kEngland);
    QTreeWidgetItem* source = view.Item(EPane::kLeft, ClubEntry(0, english));
    QTreeWidgetItem* germany = view.Item(EPane::kRight, CountryEntry(1, kGermany));
    ASSERT_NE(source, nullptr);
    ASSERT_NE(germany, nullptr);
    EXPECT_EQ(source->text(0), Utf8(Cp1252ToUtf8(World(0).FindClub(english)->Name(0))));
    // The country's child count before the drop, so the new club shows as exactly one more row.
    const int clubs = germany->childCount();

    DragOnto(view, source, germany);
    EXPECT_TRUE(asked.empty()) << "a new club is made without a question";
    ASSERT_EQ(Document(1).History().Count(), 1u);
    EXPECT_TRUE(Document(1).IsModified());
    EXPECT_FALSE(Document(0).IsModified());
    // The country row is looked up again after the drop instead of reusing the earlier pointer.
    germany = view.Item(EPane::kRight, CountryEntry(1, kGermany));
    ASSERT_NE(germany, nullptr);
    EXPECT_EQ(germany->childCount(), clubs + 1);
    EXPECT_TRUE(germany->isExpanded());
    QTreeWidgetItem* chosen = right->currentItem();
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->parent(), germany);
    EXPECT_EQ(chosen->text(0), source->text(0));
    // The new club's id is read back from the tree row the view selected, then checked against
    // database 1.
    const ClubId added = DlgDatabaseCopy::EntryOf(chosen).club;
    ASSERT_NE(World(1).FindClub(added), nullptr);

    // Undone elsewhere (the main window's Edition menu): the tree follows.
    ASSERT_TRUE(Document(1).Undo());
    EXPECT_EQ(World(1).FindClub(added), nullptr);
    germany = view.Item(EPane::kRight, CountryEntry(1, kGermany));
    ASSERT_NE(germany, nullptr);
    EXPECT_EQ(germany->childCount(), clubs);
    EXPECT_EQ(view.Item(EPane::kRight, ClubEntry(1, added)), nullptr);
}

TEST_F(DatabaseCopyView, CopierDropsTheLeftChoiceOntoTheRightOneAfterTheOptions) {
    DlgDatabaseCopy view(context);
    // The answers are consumed in order: the first click gets no options and is cancelled, and the
    // second gets clubcopy::kHistory.
    std::vector<std::optional<uint32_t>> answers = {std::nullopt, clubcopy::kHistory};
    std::vector<std::pair<bool, uint32_t>> asked;
    view.askOptions = [&](bool country, uint32_t current) {
        asked.emplace_back(country, current);
        const std::optional<uint32_t> answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    };
    // Copy stays disabled until a row is current in each tree.
    EXPECT_FALSE(view.CopyButton()->isEnabled());
    const ClubId from = FirstClub(0, kEngland);
    const ClubId to = FirstClub(1, kGermany);
    // A title set on the source club shows up in the target club once the copy is done.
    World(0).FindClub(from)->titles[0] = "1911";
    view.Tree(EPane::kLeft)->setCurrentItem(view.Item(EPane::kLeft, ClubEntry(0, from)));
    view.Tree(EPane::kRight)->setCurrentItem(view.Item(EPane::kRight, ClubEntry(1, to)));
    ASSERT_TRUE(view.CopyButton()->isEnabled());

    view.CopyButton()->click();  // cancelled
    EXPECT_EQ(Document(1).History().Count(), 0u);
    view.CopyButton()->click();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_FALSE(asked[0].first);
    // The ask is for clubs, so its first flag is false. Both asks offer the same set, because the
    // cancelled first one left the stored options as they were.
    EXPECT_EQ(asked[0].second, 0x7FFEu);
    EXPECT_EQ(asked[1].second, 0x7FFEu) << "a cancelled view keeps the set";
    EXPECT_EQ(Document(1).History().Count(), 1u);
    EXPECT_EQ(World(1).FindClub(to)->titles[0], "1911");
    // The options answered on the second ask are kept by the view's sync object.
    EXPECT_EQ(view.Sync().ClubOptions(), clubcopy::kHistory);
}

TEST_F(DatabaseCopyView, ChoosingADatabaseRebuildsThePanesTree) {
    DlgDatabaseCopy view(context);
    // Picking database 0 in the right pane rebuilds that pane's tree, so its top row then belongs
    // to database 0.
    view.Databases(EPane::kRight)->setCurrentIndex(0);
    QTreeWidgetItem* top = view.Tree(EPane::kRight)->topLevelItem(0);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(DlgDatabaseCopy::EntryOf(top).database, 0u);
}

TEST_F(DatabaseCopyView, TheMainWindowOpensTheViewWhenADatabaseIsOpen) {
    test::ScriptedPrompts prompts;
    DlgMainMenu window(context, prompts, SDatabaseEntryPoints{});
    window.Initialise();
    int opened = 0;
    SEditorViews views;
    // The synchronise view is replaced by a counter, so the action can be checked without a real
    // view opening.
    views.synchronise = [&opened](QWidget*, CAppContext&) { ++opened; };
    window.SetEditorViews(views);
    auto* synchronise = window.findChild<QAction*>(QStringLiteral("actionSynchronise"));
    ASSERT_NE(synchronise, nullptr);
    ASSERT_TRUE(synchronise->isEnabled());
    synchronise->trigger();
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace kadrex
