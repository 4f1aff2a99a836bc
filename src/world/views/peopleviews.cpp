#include "world/views/peopleviews.h"

#include "shell/appcontext.h"
#include "world/views/dlgclubless.h"
#include "world/views/dlgcompareplayers.h"
#include "world/views/dlgduplicateplayers.h"
#include "world/views/dlgnationalselection.h"
#include "world/views/dlgplayersearch.h"
#include "world/views/dlgquicktransfers.h"
#include "world/world.h"

namespace kadrex {

CPeopleViews::CPeopleViews(CAppContext& context)
    : context_(context), qtPrompts_(std::make_unique<CQtPeoplePrompts>()) {}

CPeopleViews::~CPeopleViews() = default;

void CPeopleViews::QuickTransfers(QWidget* parent, const SMainMenuSelection& selection) {
    OpenQuickTransfers(parent, selection.country);
}

// The main window's search is not opened from a club: it offers no "Signer joueur".
void CPeopleViews::SearchPlayer(QWidget* parent, const SMainMenuSelection& selection) {
    OpenSearch(parent, 0, selection.showClub);
}

void CPeopleViews::DuplicatePlayers(QWidget* parent, const SMainMenuSelection& selection) {
    OpenDuplicates(parent, selection.country, selection.club);
}

void CPeopleViews::NationalTeams(QWidget* parent, const SMainMenuSelection& selection) {
    OpenNationalSelection(parent, selection.country);
}

void CPeopleViews::FreeAgents(QWidget* parent, const SMainMenuSelection& selection) {
    OpenClubless(parent, selection.country);
}

void CPeopleViews::ComparePlayers(QWidget* parent, const SMainMenuSelection&) {
    OpenComparison(parent);
}

void CPeopleViews::OpenSearch(QWidget* parent, ClubRef fromClub, const ShowClubLink& showClub) {
    if (CDocument* document = context_.databases.CurrentDocument()) {
        DlgPlayerSearch view(*document, Prompts(), document->World().language, fromClub, showClub,
                             parent);
        view.exec();
    }
}

void CPeopleViews::OpenComparison(QWidget* parent) {
    if (const CWorld* world = context_.World()) {
        DlgComparePlayers view(*world, world->language, 0, 0, parent);
        view.exec();
    }
}

void CPeopleViews::OpenQuickTransfers(QWidget* parent, int country) {
    if (CDocument* document = context_.databases.CurrentDocument()) {
        DlgQuickTransfers view(*document, document->World().language, country, parent);
        view.exec();
    }
}

void CPeopleViews::OpenClubless(QWidget* parent, int country) {
    if (CDocument* document = context_.databases.CurrentDocument()) {
        DlgClubless view(*document, Prompts(), document->World().language, country, parent);
        view.exec();
    }
}

void CPeopleViews::OpenDuplicates(QWidget* parent, int country, ClubRef club) {
    if (CDocument* document = context_.databases.CurrentDocument()) {
        DlgDuplicatePlayers view(*document, context_.Ui(), Prompts(), document->World().language,
                                 country, club, parent);
        view.exec();
    }
}

void CPeopleViews::OpenNationalSelection(QWidget* parent, int country) {
    if (CDocument* document = context_.databases.CurrentDocument()) {
        DlgNationalSelection view(*document, document->World().language, country, parent);
        view.exec();
    }
}

}  // namespace kadrex
