/*
 * Edits which clubs play in each division of one country, pushing every action to the document at
 * once as its own undoable command. Three panes show the country's divisions with their team
 * counts, the teams of the chosen division with their marks, and the country's clubs; Rebuild
 * redraws all three from the document after every command. Activating a club adds it to the chosen
 * division, the buttons empty one or all divisions, and the clubs' context menu sets or removes a
 * cup or promotion mark. The single OK only closes, since nothing is left to apply.
 */
#include "competitions/views/dlgleaguecomposition.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/countryuitexts.h"
#include "competitions/dbleague.h"
#include "competitions/leaguecomposition.h"
#include "competitions/leaguesystem.h"
#include "editing/countrycommands.h"
#include "editing/document.h"
#include "shell/views/qtext.h"
#include "world/world.h"

namespace kadrex {

namespace {

// Role carrying a division's id value in the divisions list and a ClubRef in the division and
// clubs lists.
constexpr int kValueRole = Qt::UserRole;

// Text of a mark for the division pane; kNone, and any value not listed, gives empty text.
std::string_view MarkText(EClubMark mark) {
    switch (mark) {
        case EClubMark::kPromoted:
            return ui::kCmdPromoted;
        case EClubMark::kRelegated:
            return ui::kCmdRelegated;
        case EClubMark::kCupWinner:
            return ui::kCmdCupWinner;
        case EClubMark::kCupFinalist:
            return ui::kCmdCupFinalist;
        case EClubMark::kNone:
            break;
    }
    return {};
}

}  // namespace

DlgLeagueComposition::DlgLeagueComposition(CDocument& document, int country, int language,
                                           QWidget* parent)
    : QDialog(parent), document_(document), country_(country), language_(language) {
    setObjectName(QStringLiteral("DlgLeagueComposition"));
    setWindowTitle(Utf8(ui::kCompositionTitle));
    resize(900, 560);

    auto* divisionsGroup = new QGroupBox(Utf8(ui::kCompositionDivisions), this);
    divisions_ = new QListWidget(divisionsGroup);
    divisions_->setObjectName(QStringLiteral("divisions"));
    auto* emptyOne = new QPushButton(Utf8(ui::kBtnEmptyDivision), divisionsGroup);
    emptyOne->setObjectName(QStringLiteral("emptyDivision"));
    auto* emptyAll = new QPushButton(Utf8(ui::kBtnEmptyAllDivisions), divisionsGroup);
    emptyAll->setObjectName(QStringLiteral("emptyAllDivisions"));
    auto* divisionsLayout = new QVBoxLayout(divisionsGroup);
    divisionsLayout->addWidget(divisions_);
    divisionsLayout->addWidget(emptyOne);
    divisionsLayout->addWidget(emptyAll);

    auto* divisionGroup = new QGroupBox(Utf8(ui::kCompositionDivision), this);
    division_ = new QTreeWidget(divisionGroup);
    division_->setObjectName(QStringLiteral("division"));
    division_->setColumnCount(2);
    division_->setHeaderLabels({Utf8(ui::kColCompositionClub), Utf8(ui::kColCompositionInfo)});
    division_->setRootIsDecorated(false);
    division_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    auto* divisionLayout = new QVBoxLayout(divisionGroup);
    divisionLayout->addWidget(division_);

    auto* clubsGroup = new QGroupBox(Utf8(ui::kCompositionClubs), this);
    clubs_ = new QListWidget(clubsGroup);
    clubs_->setObjectName(QStringLiteral("clubs"));
    clubs_->setContextMenuPolicy(Qt::CustomContextMenu);
    hideReserves_ = new QCheckBox(Utf8(ui::kHideReserves), clubsGroup);
    hideReserves_->setObjectName(QStringLiteral("hideReserves"));
    // Reserves start hidden; toggling the box redraws through Rebuild.
    hideReserves_->setChecked(true);
    auto* clubsLayout = new QVBoxLayout(clubsGroup);
    clubsLayout->addWidget(clubs_);
    clubsLayout->addWidget(hideReserves_);

    // Only OK is offered, and it merely closes, because every change has already been pushed.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setText(Utf8(ui::kBtnOk));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* lists = new QHBoxLayout;
    lists->addWidget(divisionsGroup, 2);
    lists->addWidget(divisionGroup, 3);
    lists->addWidget(clubsGroup, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addWidget(buttons);

    // Rebuild clears and refills this list, which fires currentRowChanged. filling_ makes those
    // signals ignored so that refilling cannot move current_, and a row of -1 from an emptied list
    // is ignored too.
    connect(divisions_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!filling_ && row >= 0) {
            current_ = CompetitionId::FromValue(divisions_->item(row)->data(kValueRole).toUInt());
            Rebuild();
        }
    });
    // itemActivated fires on double click or Enter, depending on the platform, and adds the club
    // to the chosen division.
    connect(clubs_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { AddClub(item->data(kValueRole).toUInt()); });
    connect(clubs_, &QListWidget::customContextMenuRequested, this,
            &DlgLeagueComposition::OnClubMenu);
    connect(hideReserves_, &QCheckBox::toggled, this, &DlgLeagueComposition::Rebuild);
    connect(emptyOne, &QPushButton::clicked, this, &DlgLeagueComposition::EmptyDivision);
    connect(emptyAll, &QPushButton::clicked, this, &DlgLeagueComposition::EmptyAllDivisions);

    // The country's first division is chosen at start; with no divisions, current_ stays as
    // constructed.
    const auto leagues = LeaguesOf(document_.World(), country_);
    if (!leagues.empty()) {
        current_ = leagues.front()->Id();
    }
    Rebuild();
}

// Redraws every pane from the document, so the view shows the state after any pushed command,
// including refusals that changed nothing.
void DlgLeagueComposition::Rebuild() {
    const CWorld& world = document_.World();
    const size_t slot = static_cast<size_t>(language_);
    filling_ = true;
    divisions_->clear();
    for (const CDBLeague* league : LeaguesOf(world, country_)) {
        // Each line reads the name and then teams over the maximum, e.g. 18 teams in 20 places
        // give " (18/20)".
        auto* item = new QListWidgetItem(
            FromRecord(league->names[slot]) +
            QStringLiteral(" (%1/%2)").arg(league->TeamCount()).arg(league->maxTeams));
        item->setData(kValueRole, league->Id().Value());
        divisions_->addItem(item);
        // The chosen division is reselected by id, so it stays chosen across redraws; while
        // filling_ is set, this does not loop back into Rebuild.
        if (league->Id() == current_) {
            divisions_->setCurrentItem(item);
        }
    }

    division_->clear();
    if (const auto* league = world.Competitions().FindAs<CDBLeague>(current_)) {
        for (ClubRef team : league->Teams()) {
            // A team whose club is not found shows as "-"; reserve sides are named through
            // IsSecondTeam.
            const CClub* club = world.FindClub(team);
            QStringList marks;
            for (EClubMark mark : TeamMarks(world, team)) {
                marks << Utf8(MarkText(mark));
            }
            auto* item = new QTreeWidgetItem(
                division_,
                {club != nullptr ? FromRecord(club->DisplayName(language_, IsSecondTeam(team)))
                                 : QStringLiteral("-"),
                 marks.join(Utf8(ui::kInfoSeparator))});
            item->setData(0, kValueRole, static_cast<uint>(team));
        }
    }

    // The clubs list keeps its row by position: a previous row 7 with five clubs now becomes row
    // 4, and no previous row (-1) becomes row 0.
    const int clubRow = clubs_->currentRow();
    clubs_->clear();
    for (const SCompositionClub& row :
         CompositionClubs(world, country_, hideReserves_->isChecked(), language_)) {
        auto* item = new QListWidgetItem(FromRecord(row.name));
        item->setData(kValueRole, static_cast<uint>(row.team));
        clubs_->addItem(item);
    }
    if (clubs_->count() > 0) {
        clubs_->setCurrentRow(std::clamp(clubRow, 0, clubs_->count() - 1));
    }
    filling_ = false;
}

void DlgLeagueComposition::AddClub(ClubRef team) {
    // A full league or a club already in it refuse silently.
    if (!current_.IsNone()) {
        document_.Push(AddTeamCommand(document_.World(), current_, team));
    }
    // Rebuild runs even when nothing is pushed, so the lists stay current.
    Rebuild();
}

void DlgLeagueComposition::EmptyDivision() {
    if (!current_.IsNone()) {
        document_.Push(EmptyLeagueCommand(current_));
    }
    Rebuild();
}

// Empties every division of the country in one command, whichever division is chosen.
void DlgLeagueComposition::EmptyAllDivisions() {
    document_.Push(EmptyAllLeaguesCommand(document_.World(), country_));
    Rebuild();
}

// Used by the context menu; kNone removes the team's mark.
void DlgLeagueComposition::Mark(ClubRef team, EClubMark mark) {
    document_.Push(MarkTeamCommand(document_.World(), team, mark));
    Rebuild();
}

// A right click that hits no item shows no menu. The clicked club becomes current so it is the
// visible target, and its ClubRef is read before the menu runs.
void DlgLeagueComposition::OnClubMenu(const QPoint& at) {
    QListWidgetItem* item = clubs_->itemAt(at);
    if (item == nullptr) {
        return;
    }
    clubs_->setCurrentItem(item);
    const ClubRef team = item->data(kValueRole).toUInt();
    QMenu menu(this);
    QAction* winner = menu.addAction(Utf8(ui::kCmdCupWinner));
    QAction* finalist = menu.addAction(Utf8(ui::kCmdCupFinalist));
    menu.addAction(Utf8(ui::kCmdRemove));  // takes no cup mark: nothing happens
    menu.addSeparator();
    QAction* promoted = menu.addAction(Utf8(ui::kCmdPromoted));
    QAction* relegated = menu.addAction(Utf8(ui::kCmdRelegated));
    QAction* clear = menu.addAction(Utf8(ui::kCmdRemove));
    // exec blocks until a choice is made. A dismissed menu returns null, which matches no branch,
    // so nothing is pushed.
    QAction* chosen = menu.exec(clubs_->viewport()->mapToGlobal(at));
    if (chosen == winner) {
        Mark(team, EClubMark::kCupWinner);
    } else if (chosen == finalist) {
        Mark(team, EClubMark::kCupFinalist);
    } else if (chosen == promoted) {
        Mark(team, EClubMark::kPromoted);
    } else if (chosen == relegated) {
        Mark(team, EClubMark::kRelegated);
    } else if (chosen == clear) {
        Mark(team, EClubMark::kNone);
    }
}

}  // namespace kadrex
