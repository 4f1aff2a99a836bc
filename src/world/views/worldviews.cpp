#include "world/views/worldviews.h"

#include <QTabWidget>
#include <algorithm>
#include <string_view>
#include <vector>

#include "base/personuitexts.h"
#include "base/uitexts.h"
#include "editing/document.h"
#include "shell/appcontext.h"
#include "shell/views/qtext.h"
#include "world/staff.h"
#include "world/views/clubbadgepage.h"
#include "world/views/clubkitpage.h"
#include "world/views/dlgclubeditor.h"
#include "world/views/dlgmanagereditor.h"
#include "world/views/dlgplayereditor.h"
#include "world/views/dlgshirtnumbers.h"
#include "world/views/dlgsquad.h"
#include "world/views/dlgstaffeditor.h"
#include "world/views/dlgstafflist.h"
#include "world/views/managerlistpage.h"
#include "world/views/playerappearancepage.h"
#include "world/world.h"

namespace kadrex {

namespace {

// The club editor's button that opens the club's staff list.
constexpr std::string_view kClubStaffButton = "Personnel...";

// The editor of a person of the registry, by kind: a player's editor beside the players of
// `shown`, a manager's pages, a staff member's staff page.
void RunPerson(QWidget* parent, CAppContext& context, CDocument& document, PersonId person,
               const std::vector<PersonId>& shown) {
    const CBaseTextFile* formations = &context.supportTables.Formations();
    const CPlayer* record = document.World().FindPerson(person);
    if (record == nullptr) {
        return;
    }
    const int language = document.World().language;
    if (!record->IsStaff()) {
        std::vector<PersonId> players;
        for (PersonId id : shown) {
            if (const CPlayer* listed = document.World().FindPerson(id);
                listed != nullptr && !listed->IsStaff()) {
                players.push_back(id);
            }
        }
        if (std::find(players.begin(), players.end(), person) == players.end()) {
            players.insert(players.begin(), person);
        }
        DlgPlayerEditor editor(document, std::move(players), person, language, parent);
        // The looks of the player shown, with the 3D preview.
        auto* looks = new CPlayerAppearancePage(context, document, person);
        editor.InsertPage(editor.Pages()->count(), looks, Utf8(ui::kAppearancePageTitle));
        QObject::connect(&editor, &DlgPlayerEditor::personShown, looks,
                         &CPlayerAppearancePage::ShowPerson);
        editor.exec();
    } else if (record->kind <= staffkind::kPresident) {
        DlgManagerEditor editor(document, person, language, parent);
        editor.SetFormations(formations);
        editor.exec();
    } else {
        DlgStaffEditor editor(document, person, language, parent);
        editor.exec();
    }
}

void RunSquad(QWidget* parent, CAppContext& context, CDocument& document, ClubRef club) {
    CQtSquadPrompts prompts;
    DlgSquad view(document, club, document.World().language, prompts, parent);
    view.SetPersonOpener(
        [&view, &context, &document](PersonId person, const std::vector<PersonId>& shown) {
            RunPerson(&view, context, document, person, shown);
        });
    view.exec();
}

}  // namespace

void AddWorldViews(SEditorViews& views, CAppContext& context) {
    views.clubSettings = [&context](QWidget* parent, CDocument& document, ClubRef club) {
        const int language = document.World().language;
        DlgClubEditor editor(document, club, language, parent);
        editor.InsertPage(1, new CClubBadgePage(context, document, editor.Club()),
                          Utf8(ui::kClubPageLogo));
        editor.InsertPage(2, new CClubKitPage(context, document, editor.Club()),
                          Utf8(ui::kClubPageKit));
        // The club's managers and presidents, as one more page after the club's own.
        auto* managers = new CManagerListPage(document, SClubStaff{club}, language, &editor);
        managers->SetFormations(&context.supportTables.Formations());
        editor.InsertPage(5, managers, Utf8(ui::kClubManagersPage));
        editor.SetSquadOpener(
            [&editor, &context, &document, club] { RunSquad(&editor, context, document, club); });
        editor.SetNumbersOpener([&editor, &document, club] {
            DlgShirtNumbers view(document, club, &editor);
            view.exec();
        });
        editor.AddViewButton(Utf8(kClubStaffButton), QStringLiteral("staffButton"),
                             [&editor, &document, club, language] {
                                 DlgStaffList view(document, club, language, &editor);
                                 view.exec();
                             });
        editor.exec();
    };
    views.squad = [&context](QWidget* parent, CDocument& document, ClubRef club) {
        RunSquad(parent, context, document, club);
    };
    views.person = [&context](QWidget* parent, CDocument& document, PersonId person,
                              const std::vector<PersonId>& shown) {
        RunPerson(parent, context, document, person, shown);
    };
}

void InsertAppearancePage(QTabWidget& pages, int index, CAppContext& context, CDocument& document,
                          PersonId person) {
    pages.insertTab(index, new CPlayerAppearancePage(context, document, person),
                    Utf8(ui::kAppearancePageTitle));
}

}  // namespace kadrex
