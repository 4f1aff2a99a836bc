#include "world/views/worldviews.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/uitexts.h"
#include "editing/document.h"
#include "editing/recordaccess.h"
#include "shell/views/qtext.h"
#include "world/player.h"
#include "world/views/clubbadgepage.h"
#include "world/views/clubkitpage.h"
#include "world/views/dlgclubeditor.h"
#include "world/views/dlgshirtnumbers.h"
#include "world/views/dlgsquad.h"
#include "world/views/playerappearancepage.h"
#include "world/world.h"

namespace kadrex {

namespace {

// Until the player editor opens from the squad view, a player's entry opens his appearance
// page in a window of its own, so that his looks can be seen and edited.
void RunPlayerLooks(QWidget* parent, CAppContext& context, CDocument& document, PersonId person) {
    const CPlayer* record = SRecordAccess<CPlayer>::Find(document.World(), person);
    if (record == nullptr || record->IsStaff()) {
        return;
    }
    QDialog view(parent);
    view.setWindowTitle(Utf8(ui::kAppearancePageTitle));
    auto* pages = new QTabWidget(&view);
    InsertAppearancePage(*pages, 0, context, document, person);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &view);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &view, &QDialog::accept);
    auto* layout = new QVBoxLayout(&view);
    layout->addWidget(pages, 1);
    layout->addWidget(buttons);
    view.exec();
}

void RunSquad(QWidget* parent, CAppContext& context, CDocument& document, ClubRef club) {
    CQtSquadPrompts prompts;
    DlgSquad view(document, club, document.World().language, prompts, parent);
    view.SetPersonOpener(
        [&view, &context, &document](PersonId person, const std::vector<PersonId>&) {
            RunPlayerLooks(&view, context, document, person);
        });
    view.exec();
}

}  // namespace

void AddWorldViews(SEditorViews& views, CAppContext& context) {
    views.clubSettings = [&context](QWidget* parent, CDocument& document, ClubRef club) {
        DlgClubEditor editor(document, club, document.World().language, parent);
        editor.InsertPage(1, new CClubBadgePage(context, document, editor.Club()),
                          Utf8(ui::kClubPageLogo));
        editor.InsertPage(2, new CClubKitPage(context, document, editor.Club()),
                          Utf8(ui::kClubPageKit));
        editor.SetSquadOpener(
            [&editor, &context, &document, club] { RunSquad(&editor, context, document, club); });
        editor.SetNumbersOpener([&editor, &document, club] {
            DlgShirtNumbers view(document, club, &editor);
            view.exec();
        });
        editor.exec();
    };
    views.squad = [&context](QWidget* parent, CDocument& document, ClubRef club) {
        RunSquad(parent, context, document, club);
    };
}

void InsertAppearancePage(QTabWidget& pages, int index, CAppContext& context, CDocument& document,
                          PersonId person) {
    pages.insertTab(index, new CPlayerAppearancePage(context, document, person),
                    Utf8(ui::kAppearancePageTitle));
}

}  // namespace kadrex
