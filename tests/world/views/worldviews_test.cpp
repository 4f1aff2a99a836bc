// The openers the world views give the main window, played as a user would: from a club's
// squad a double-click opens the player's editor beside his list, a manager's pages or a staff
// member's page; the club editor shows its managers and opens the staff list.
#include "world/views/worldviews.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <string>
#include <vector>

#include "base/userinterface.h"
#include "shell/appcontext.h"
#include "editing/squadcommands.h"
#include "shell/personviewmodel.h"
#include "shell/views/qtext.h"
#include "support/completeworld.h"
#include "support/views/personviewfixture.h"
#include "world/club.h"
#include "world/staff.h"
#include "world/views/dlgclubeditor.h"
#include "world/views/dlgmanagereditor.h"
#include "world/views/dlgplayereditor.h"
#include "world/views/dlgsquad.h"
#include "world/views/dlgstaffeditor.h"
#include "world/views/dlgstafflist.h"
#include "world/views/managerlistpage.h"

namespace kadrex {
namespace {

// Plays the user: every few milliseconds `step` sees the modal view on top. What would block
// (opening a view, closing one) is queued, so the user goes on inside the nested view. After
// too many steps every modal view is closed, so that a fault fails the test instead of
// hanging it.
class User {
public:
    // Each tick counts only when a modal view is on top, so time spent between views does not
    // bring the give-up nearer.
    explicit User(std::function<void(QWidget*)> step) : step_(std::move(step)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* top = QApplication::activeModalWidget();
            if (top == nullptr) {
                return;
            }
            // Past 400 counted ticks, each further tick closes whatever is on top, one view per
            // tick, so nested views unwind and the opener returns; the test then sees gaveUp set.
            if (++steps_ > kGiveUp) {
                gaveUp = true;
                Later([top] { top->close(); });
                return;
            }
            // Message boxes are answered here and never reach step_, so the steps only have to
            // know the world views.
            if (auto* box = qobject_cast<QMessageBox*>(top)) {
                // The squad check's findings: close anyway.
                for (QAbstractButton* button : box->buttons()) {
                    if (box->buttonRole(button) == QMessageBox::AcceptRole) {
                        Later([button] { button->click(); });
                        return;
                    }
                }
                // When no button has the accept role, accepting the box still ends it.
                Later([box] { box->accept(); });
                return;
            }
            step_(top);
        });
        // The timer runs from construction, so the User must exist before the opener is called,
        // since that call does not return until its views have closed.
        timer_.start(5);
    }
    // A zero delay runs the action on the next pass of whatever event loop is running, which may
    // be a modal view's own loop.
    static void Later(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }
    bool gaveUp = false;

private:
    static constexpr int kGiveUp = 400;
    std::function<void(QWidget*)> step_;
    QTimer timer_;
    int steps_ = 0;
};

// ui is declared before context, so it is built by the time context(ui) runs; AddWorldViews then
// fills the openers in views.
class WorldViews : public test::PersonViewTest {
protected:
    WorldViews() : context(ui) { AddWorldViews(views, context); }
    CScriptedUserInterface ui;
    CAppContext context;
    SEditorViews views;
};

TEST_F(WorldViews, TheSquadOpensThePlayerEditorBesideItsListAndItsEditStands) {
    CClub& club = ClubAt(test::kHomeCountry, 0);
    bool opened = false;
    PersonId shown = 0;
    int listed = 0;
    int squadFirstTeam = 0;
    User user([&](QWidget* top) {
        if (auto* squad = qobject_cast<DlgSquad*>(top)) {
            // opened tells the first sight of the squad from its return after the player editor
            // closes, when it is rejected.
            if (!opened) {
                opened = true;
                QTreeWidget* list = squad->List(DlgSquad::kFirstTeam);
                squadFirstTeam = list->topLevelItemCount();
                // A fatal assertion inside the lambda only leaves the lambda; the squad stays on
                // top and the next tick, with opened already set, rejects it.
                ASSERT_GT(squadFirstTeam, 1);
                // Row 1 is both made current and activated, as a double-click on it would do.
                list->setCurrentItem(list->topLevelItem(1));
                User::Later([list] { list->itemActivated(list->topLevelItem(1), 0); });
            } else {
                User::Later([squad] { squad->reject(); });
            }
        } else if (auto* editor = qobject_cast<DlgPlayerEditor*>(top)) {
            // Read while the editor is up, since the dialog is gone once the opener returns.
            shown = editor->ShownPerson();
            listed = editor->PlayerList()->count();
            // The field is found by object names; renaming either widget in the editor makes
            // findChild return null here.
            auto* surname = editor->findChild<QWidget*>(QStringLiteral("personalPage"))
                                ->findChild<QLineEdit*>(QStringLiteral("surname"));
            // Selecting all first makes the typed text replace the surname instead of being added
            // to it.
            surname->selectAll();
            test::TypeText(surname, QStringLiteral("Müller"));
            // Rejecting rather than accepting: the checks below show the typed surname stays in
            // the world all the same.
            User::Later([editor] { editor->reject(); });
        } else {
            // Any other modal view is closed so it cannot stall the test.
            User::Later([top] { top->close(); });
        }
    });
    ASSERT_TRUE(views.squad);
    views.squad(nullptr, document, club.id);
    EXPECT_FALSE(user.gaveUp);
    ASSERT_NE(shown, 0u);
    EXPECT_EQ(listed, squadFirstTeam) << "the editor lists the players he was picked among";
    // Typed as a QString but compared with the single byte 0xFC, so the world holds the surname in
    // a one-byte form, not UTF-8.
    EXPECT_EQ(World().FindPerson(shown)->surname.view(), "M\xFCller");
    // The same byte must survive a save and a reload.
    const auto loaded = SavedAndLoaded();
    EXPECT_EQ(loaded->FindPerson(shown)->surname.view(), "M\xFCller");
    ExpectEverythingUndone();
}

TEST_F(WorldViews, APersonOpensTheEditorOfHisKind) {
    // A staff member besides the managers the clubs have.
    PersonId assistant = 0;
    // Adds an assistant coach to the first home club, so a person above kPresident exists for the
    // staff case.
    ASSERT_TRUE(document.Push(NewClubStaffCommand(ClubAt(test::kHomeCountry, 0).id,
                                                  staffkind::kAssistantCoach, &assistant)));
    // The first person of a kind among the country's clubs.
    const auto first = [&](auto wanted) {
        for (const auto& [clubId, club] : World().Country(test::kHomeCountry).Clubs()) {
            for (PersonId id : club->squad.Ids()) {
                if (wanted(World().FindPerson(id)->kind)) {
                    return id;
                }
            }
        }
        // No match gives 0, which the ASSERT_NE below rejects before any view is opened.
        return PersonId{0};
    };
    const struct {
        const char* what;
        PersonId person;
        const char* view;
    } cases[] = {
        {"player", first([](int kind) { return kind == 0; }), "DlgPlayerEditor"},
        {"manager", first([](int kind) { return kind >= 1 && kind <= staffkind::kPresident; }),
         "DlgManagerEditor"},
        {"staff member", first([](int kind) { return kind > staffkind::kPresident; }),
         "DlgStaffEditor"},
    };
    ASSERT_TRUE(views.person);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.person, 0u);
        QString seen;
        // A new User for each case, destroyed at the end of the iteration, so each case starts
        // with its own step count and timer.
        User user([&](QWidget* top) {
            // Each view's object name is compared with its class name; the last view seen is the
            // one checked.
            seen = top->objectName();
            User::Later([top] { top->close(); });
        });
        // The person is offered as the only one in his list.
        views.person(nullptr, document, c.person, std::vector<PersonId>{c.person});
        EXPECT_EQ(seen, QString::fromLatin1(c.view));
        EXPECT_FALSE(user.gaveUp);
    }
}

TEST_F(WorldViews, TheClubEditorShowsItsManagersAndOpensItsStaffList) {
    CClub& club = ClubAt(test::kHomeCountry, 0);
    bool opened = false;
    int staffRows = -1;
    QString managersTab;
    int managersListed = -1;
    User user([&](QWidget* top) {
        if (auto* editor = qobject_cast<DlgClubEditor*>(top)) {
            if (!opened) {
                opened = true;
                auto* pages = editor->findChild<QTabWidget*>(QStringLiteral("clubPages"));
                // The managers page is expected as the last tab.
                managersTab = pages->tabText(pages->count() - 1);
                auto* managers = editor->findChild<CManagerListPage*>();
                // -1 when no manager page exists, so the comparison below fails instead of
                // dereferencing null.
                managersListed =
                    managers != nullptr
                        ? managers->findChild<QListWidget*>(QStringLiteral("managerList"))->count()
                        : -1;
                auto* button = editor->findChild<QPushButton*>(QStringLiteral("staffButton"));
                ASSERT_NE(button, nullptr);
                // Visibility is asked relative to the editor, which holds even if the editor
                // itself is not yet shown.
                EXPECT_TRUE(button->isVisibleTo(editor));
                // Opens the staff list; once it is rejected the editor is on top again and, with
                // opened set, is rejected in turn.
                User::Later([button] { button->click(); });
            } else {
                User::Later([editor] { editor->reject(); });
            }
        } else if (auto* staff = qobject_cast<DlgStaffList*>(top)) {
            staffRows = staff->StaffList()->topLevelItemCount();
            User::Later([staff] { staff->reject(); });
        } else {
            User::Later([top] { top->close(); });
        }
    });
    ASSERT_TRUE(views.clubSettings);
    views.clubSettings(nullptr, document, club.id);
    EXPECT_FALSE(user.gaveUp);
    EXPECT_EQ(managersTab, QStringLiteral("Managers"));
    // Both counts come from the world's own row builders, so the test follows whatever rows they
    // produce.
    EXPECT_EQ(managersListed, static_cast<int>(ClubManagerRows(World(), club.id).size()));
    EXPECT_EQ(staffRows, static_cast<int>(ClubStaffRows(World(), club.id).size()));
}

}  // namespace
}  // namespace kadrex
