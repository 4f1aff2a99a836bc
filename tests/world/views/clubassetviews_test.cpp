// The club editor as the main window opens it: the "Logo" and "Tenue" pages sit in their place
// among the club pages, and the kit page shows the club's figure; a player of the squad view
// opens his editor with its appearance page.
#include "world/views/worldviews.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

#include "base/personuitexts.h"
#include "base/uitexts.h"
#include "shell/views/editorviews.h"
#include "shell/views/qtext.h"
#include "support/views/demodocument.h"
#include "world/views/clubbadgepage.h"
#include "world/views/clubkitpage.h"
#include "world/views/dlgclubeditor.h"
#include "world/views/dlgsquad.h"
#include "world/views/playerappearancepage.h"
#include "world/views/renderpreview.h"

namespace kadrex {
namespace {

using ClubAssetViews = test::DemoDocument;

TEST_F(ClubAssetViews, TheClubEditorHasTheBadgeAndKitPagesInTheirPlace) {
    // The kit page's preview is asked for a surface further down, so this test installs a built
    // renderer first.
    UseRenderer(BuiltRenderer());
    SEditorViews views;
    AddWorldViews(views, context);
    ASSERT_TRUE(views.clubSettings);
    // WithModal takes the work on the dialog first and the call that opens it second; here the
    // editor is opened through the clubSettings entry that AddWorldViews registered.
    test::WithModal<DlgClubEditor>(
        [&](DlgClubEditor& editor) {
            QTabWidget* pages = editor.Pages();
            const std::vector<std::string_view> titles = {ui::kClubPageGeneral, ui::kClubPageLogo,
                                                          ui::kClubPageKit, ui::kClubPageStadium,
                                                          ui::kClubPageHistory,
                                                          ui::kClubManagersPage};
            // Comparing counts first keeps the loop from reading past the titles list when a page
            // is added or missing.
            ASSERT_EQ(pages->count(), static_cast<int>(titles.size()));
            for (int i = 0; i < pages->count(); ++i) {
                EXPECT_EQ(pages->tabText(i), Utf8(titles[static_cast<size_t>(i)])) << i;
            }
            // The indexes follow the titles list: the Logo page sits at 1 and the kit page at 2.
            EXPECT_NE(qobject_cast<CClubBadgePage*>(pages->widget(1)), nullptr);
            auto* kit = qobject_cast<CClubKitPage*>(pages->widget(2));
            ASSERT_NE(kit, nullptr);
            pages->setCurrentIndex(2);
            test::ShowAndWait(editor);
            // The surface is checked only after the kit tab has been made current and the editor
            // shown and waited on.
            EXPECT_TRUE(kit->Preview()->HoldsSurface());
            // Rejecting closes the editor without accepting it, which ends the modal run.
            editor.reject();
        },
        [&] { views.clubSettings(nullptr, Document(), FirstClub()); });
}

TEST_F(ClubAssetViews, APlayerOfTheSquadOpensHisEditorWithItsAppearancePage) {
    SEditorViews views;
    AddWorldViews(views, context);
    ASSERT_TRUE(views.squad);
    const PersonId player = FirstPlayer();
    bool opened = false;
    test::WithModal<DlgSquad>(
        [&](DlgSquad& squad) {
            QTreeWidget* list = squad.List(DlgSquad::kFirstTeam);
            QTreeWidgetItem* entry = nullptr;
            for (int row = 0; row < list->topLevelItemCount(); ++row) {
                // Each row carries its person's id in column 0 under Qt::UserRole; the loop keeps
                // the last matching row.
                if (list->topLevelItem(row)->data(0, Qt::UserRole).toUInt() == player) {
                    entry = list->topLevelItem(row);
                }
            }
            // When the first player is not on the first-team list, the top row is used, so the
            // assertion below fails only on an empty list.
            if (entry == nullptr) {
                entry = list->topLevelItem(0);
            }
            ASSERT_NE(entry, nullptr);
            list->setCurrentItem(entry);
            // The player editor opens modally over the squad view, with the appearance page.
            QTimer poll;
            poll.setInterval(10);
            // Emitting itemActivated opens the player editor modally and returns only once it
            // closes, so this 10 ms timer runs inside that modal loop, finds a modal widget other
            // than the squad view holding an appearance page, records it and closes it.
            QObject::connect(&poll, &QTimer::timeout, [&] {
                QWidget* looks = QApplication::activeModalWidget();
                if (looks != nullptr && looks != &squad &&
                    looks->findChild<CPlayerAppearancePage*>() != nullptr) {
                    poll.stop();
                    opened = true;
                    looks->close();
                }
            });
            poll.start();
            emit list->itemActivated(entry, 0);
            poll.stop();
            squad.reject();
        },
        [&] { views.squad(nullptr, Document(), FirstClub()); });
    // False here means no editor with an appearance page came up during the activation.
    EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace kadrex
