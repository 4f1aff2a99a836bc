#include "world/views/worldviews.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "base/personuitexts.h"
#include "editing/document.h"
#include "shell/views/qtext.h"
#include "world/staff.h"
#include "world/views/dlgclubeditor.h"
#include "world/views/dlgmanagereditor.h"
#include "world/views/dlgplayereditor.h"
#include "world/views/dlgshirtnumbers.h"
#include "world/views/dlgsquad.h"
#include "world/views/dlgstaffeditor.h"
#include "world/views/dlgstafflist.h"
#include "world/views/managerlistpage.h"
#include "world/world.h"

namespace kadrex {

namespace {

// The club editor's button that opens the club's staff list.
constexpr std::string_view kClubStaffButton = "Personnel...";

// The editor of a person of the registry, by kind: a player's editor beside the players of
// `shown`, a manager's pages, a staff member's staff page.
void RunPerson(QWidget* parent, CDocument& document, PersonId person,
               const std::vector<PersonId>& shown, const CBaseTextFile* formations) {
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

void RunSquad(QWidget* parent, CDocument& document, ClubRef club, const CBaseTextFile* formations) {
    CQtSquadPrompts prompts;
    DlgSquad view(document, club, document.World().language, prompts, parent);
    view.SetPersonOpener(
        [&view, &document, formations](PersonId person, const std::vector<PersonId>& shown) {
            RunPerson(&view, document, person, shown, formations);
        });
    view.exec();
}

}  // namespace

void AddWorldViews(SEditorViews& views, const CBaseTextFile* formations) {
    views.clubSettings = [formations](QWidget* parent, CDocument& document, ClubRef club) {
        const int language = document.World().language;
        DlgClubEditor editor(document, club, language, parent);
        // The club's managers and presidents, as one more page.
        auto* managers = new CManagerListPage(document, SClubStaff{club}, language, &editor);
        managers->SetFormations(formations);
        editor.InsertPage(3, managers, Utf8(ui::kManagersGroup));
        editor.SetSquadOpener([&editor, &document, club, formations] {
            RunSquad(&editor, document, club, formations);
        });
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
    views.squad = [formations](QWidget* parent, CDocument& document, ClubRef club) {
        RunSquad(parent, document, club, formations);
    };
    views.person = [formations](QWidget* parent, CDocument& document, PersonId person,
                                const std::vector<PersonId>& shown) {
        RunPerson(parent, document, person, shown, formations);
    };
}

}  // namespace kadrex
