/*
 * Registers the main window's openers for the person-list views. Each opener builds its dialog on
 * the stack, gives it a person opener made from the selection, and runs it modally. The prompts
 * object is shared by the openers that need it. A given pointer is wrapped without taking
 * ownership, and a null one is replaced by a CQtPeoplePrompts that the capturing lambdas keep
 * alive.
 */
#include "world/views/peopleviews.h"

#include <memory>

#include "base/userinterface.h"
#include "editing/document.h"
#include "world/views/dlgclubless.h"
#include "world/views/dlgcompareplayers.h"
#include "world/views/dlgduplicateplayers.h"
#include "world/views/dlgnationalselection.h"
#include "world/views/dlgplayersearch.h"
#include "world/views/dlgquicktransfers.h"
#include "world/views/peopleprompts.h"
#include "world/world.h"

namespace kadrex {

namespace {

// The main window's player editor, opened over `view`.
OpenPersonLink PersonOpener(QWidget* view, const SMainMenuSelection& selection) {
    // With no editor in the selection, the view gets an empty opener and has nothing to open.
    if (!selection.openPerson) {
        return {};
    }
    // The lambda keeps the raw view pointer, so it can only be called while the stack-built view
    // exists, which is during its exec.
    return [view, open = selection.openPerson](PersonId person) { open(view, person); };
}

}  // namespace

void AddPeopleViews(SEditorViews& views, CPeoplePrompts* prompts) {
    std::shared_ptr<CPeoplePrompts> shared;
    if (prompts == nullptr) {
        shared = std::make_shared<CQtPeoplePrompts>();
    } else {
        // The no-op deleter leaves the caller's object alone when the last opener is dropped; the
        // caller must keep it alive as long as the views.
        shared = std::shared_ptr<CPeoplePrompts>(prompts, [](CPeoplePrompts*) {});
    }
    // Quick transfers and national selections ask nothing through the prompts, so they do not
    // capture the shared object.
    views.quickTransfers = [](QWidget* parent, CDocument& document,
                              const SMainMenuSelection& selection) {
        DlgQuickTransfers view(document, document.World().language, selection.country, parent);
        view.SetPersonOpener(PersonOpener(&view, selection));
        view.exec();
    };
    // The main window's search is not opened from a club: it offers no "Signer joueur".
    views.searchPlayer = [shared](QWidget* parent, CDocument& document,
                                  const SMainMenuSelection& selection) {
        // The 0 passed after the language is the club argument: the search starts from no club.
        DlgPlayerSearch view(document, *shared, document.World().language, 0, selection.showClub,
                             parent);
        view.SetPersonOpener(PersonOpener(&view, selection));
        view.exec();
    };
    views.duplicatePlayers = [shared](QWidget* parent, CDocument& document,
                                      const SMainMenuSelection& selection) {
        // Without a user interface in the selection, the duplicates view reports through a silent
        // one. That object lives on this stack frame, so it outlasts the modal view.
        CSilentUserInterface silent;
        CUserInterface& ui = selection.ui != nullptr ? *selection.ui : silent;
        DlgDuplicatePlayers view(document, ui, *shared, document.World().language,
                                 selection.country, selection.club, parent);
        view.SetPersonOpener(PersonOpener(&view, selection));
        view.exec();
    };
    views.nationalTeams = [](QWidget* parent, CDocument& document,
                             const SMainMenuSelection& selection) {
        DlgNationalSelection view(document, document.World().language, selection.country, parent);
        view.SetPersonOpener(PersonOpener(&view, selection));
        view.exec();
    };
    views.freeAgents = [shared](QWidget* parent, CDocument& document,
                                const SMainMenuSelection& selection) {
        DlgClubless view(document, *shared, document.World().language, selection.country, parent);
        view.SetPersonOpener(PersonOpener(&view, selection));
        view.exec();
    };
    // The comparison ignores the selection, starts with 0 for both of its number arguments, and
    // gets no person opener.
    views.comparePlayers = [](QWidget* parent, CDocument& document, const SMainMenuSelection&) {
        DlgComparePlayers view(document.World(), document.World().language, 0, 0, parent);
        view.exec();
    };
}

}  // namespace kadrex
