/*
 * Edits one league's fixture list through a CFixtureListEditor copy made at construction and draws
 * one matchday at a time. The scroll bar, the pairing cells, the free-team list and the four
 * command buttons each change the editor and then call ShowMatchday, which rebuilds the table and
 * list from the editor alone. accept compares the edited list with the league's current fixtures
 * and pushes a replacement league only when they differ. When the league is not found there is no
 * editor, the widgets stay empty and the command buttons are disabled.
 */
#include "competitions/views/dlgfixturelist.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/competitiontexts.h"
#include "base/uitexts.h"
#include "competitions/continentalsettings.h"
#include "competitions/dbleague.h"
#include "editing/competitioncommands.h"
#include "editing/document.h"
#include "shell/views/qtext.h"
#include "world/world.h"

namespace kadrex {

namespace {

// Looks the league up afresh in the document on each call rather than keeping a pointer, and
// returns null when the id is not a CDBLeague.
const CDBLeague* FindLeague(CDocument& document, CompetitionId id) {
    return document.World().Competitions().FindAs<CDBLeague>(id);
}

}  // namespace

DlgFixtureList::DlgFixtureList(CDocument& document, CompetitionId league, QWidget* parent)
    : QDialog(parent), document_(document), league_(league) {
    setObjectName(QStringLiteral("DlgFixtureList"));
    const CDBLeague* node = FindLeague(document, league);
    QString title = Utf8(ui::kFixtureTitle);
    if (node != nullptr) {
        // The editor holds its own copy of the fixtures, so nothing in the document changes until
        // accept.
        editor_ = std::make_unique<CFixtureListEditor>(*node);
        title += QStringLiteral(" \u2014 ") +
                 FromRecord(node->names[static_cast<size_t>(document.World().language)]);
    }
    setWindowTitle(title);

    auto* matchdayLabel = new QLabel(Utf8(ui::kFixtureMatchday), this);
    matchday_ = new QLabel(this);
    matchday_->setObjectName(QStringLiteral("matchdayNumber"));
    scroller_ = new QScrollBar(Qt::Horizontal, this);
    scroller_->setObjectName(QStringLiteral("matchdayScroller"));
    // Scroll positions are zero-based matchdays: 34 matchdays give the range 0..33, shown as 1..34
    // by ShowMatchday. Zero matchdays, or no editor, give 0..0.
    scroller_->setRange(0, editor_ ? std::max(editor_->Matchdays() - 1, 0) : 0);
    scroller_->setPageStep(1);
    matchdayLabel->setBuddy(scroller_);
    connect(scroller_, &QScrollBar::valueChanged, this, [this](int row) {
        if (editor_) {
            editor_->SetMatchday(row);
        }
        ShowMatchday();
    });

    pairings_ = new QTableWidget(this);
    pairings_->setObjectName(QStringLiteral("pairings"));
    pairings_->setColumnCount(2);
    pairings_->setHorizontalHeaderLabels({Utf8(ui::kFixtureHome), Utf8(ui::kFixtureAway)});
    pairings_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    pairings_->verticalHeader()->hide();
    pairings_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pairings_->setSelectionMode(QAbstractItemView::SingleSelection);
    // A click on a cell clears that place; column 1 is the away side and any other column the home
    // side.
    connect(pairings_, &QTableWidget::cellClicked, this, &DlgFixtureList::OnPairingClicked);
    // Delete works only while the table has focus and acts on the current cell, just as a click on
    // that cell would.
    auto* clearPlace = new QShortcut(QKeySequence(Qt::Key_Delete), pairings_);
    clearPlace->setContext(Qt::WidgetShortcut);
    connect(clearPlace, &QShortcut::activated, this,
            [this] { OnPairingClicked(pairings_->currentRow(), pairings_->currentColumn()); });

    auto* freeGroup = new QGroupBox(Utf8(ui::kFixtureFreeTeams), this);
    freeTeams_ = new QListWidget(freeGroup);
    freeTeams_->setObjectName(QStringLiteral("freeTeams"));
    auto* freeLayout = new QVBoxLayout(freeGroup);
    freeLayout->addWidget(freeTeams_);
    connect(freeTeams_, &QListWidget::itemClicked, this, &DlgFixtureList::OnFreeTeamChosen);
    // Return in the free list places the current item, like a click.
    auto* choose = new QShortcut(QKeySequence(Qt::Key_Return), freeTeams_);
    choose->setContext(Qt::WidgetShortcut);
    connect(choose, &QShortcut::activated, this, &DlgFixtureList::OnFreeTeamChosen);

    // Builds a command button that runs `action` on the editor and then redraws. Buttons are
    // disabled when there is no editor, and the click handler still checks the editor before
    // acting.
    const auto command = [this](const char* name, std::string_view text, auto action) {
        auto* button = new QPushButton(Utf8(text), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        button->setEnabled(editor_ != nullptr);
        connect(button, &QPushButton::clicked, this, [this, action] {
            if (editor_) {
                action(*editor_);
                ShowMatchday();
            }
        });
        return button;
    };
    auto* commands = new QVBoxLayout;
    commands->addWidget(command("clearMatchday", ui::kBtnClearMatchday,
                                [](CFixtureListEditor& e) { e.ClearMatchday(); }));
    commands->addWidget(command("clearAllMatchdays", ui::kBtnClearAllMatchdays,
                                [](CFixtureListEditor& e) { e.ClearAll(); }));
    commands->addWidget(command("generateFixtures", ui::kBtnGenerateFixtures,
                                [](CFixtureListEditor& e) { e.Generate(); }));
    commands->addWidget(command("mirrorFixtures", ui::kBtnMirrorFixtures,
                                [](CFixtureListEditor& e) { e.MirrorFirstHalf(); }));
    commands->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(Utf8(ui::kBtnCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &DlgFixtureList::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(matchdayLabel);
    top->addWidget(matchday_);
    top->addWidget(scroller_, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(pairings_, 2);
    body->addWidget(freeGroup, 1);
    body->addLayout(commands);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);
    resize(820, 460);

    ShowMatchday();
}

DlgFixtureList::~DlgFixtureList() = default;

// team is 1-based, so team 3 is Teams()[2]. Team 0, or a number beyond TeamCount, gives an empty
// name, which is how an empty place shows.
QString DlgFixtureList::TeamName(int team) const {
    const CDBLeague* league = FindLeague(document_, league_);
    if (league == nullptr || team < 1 || team > league->TeamCount()) {
        return {};
    }
    const CWorld& world = document_.World();
    return FromRecord(
        ClubReferenceName(world, league->Teams()[static_cast<size_t>(team - 1)], world.language));
}

// Without an editor everything is emptied. Otherwise the table gets one row per pairing, with home
// in column 0 and away in column 1, and the free list is rebuilt with each team's number stored
// under Qt::UserRole for OnFreeTeamChosen.
void DlgFixtureList::ShowMatchday() {
    if (!editor_) {
        matchday_->clear();
        pairings_->setRowCount(0);
        freeTeams_->clear();
        return;
    }
    // Matchday() is zero-based, so the first matchday shows as 1.
    matchday_->setText(QString::number(editor_->Matchday() + 1));
    pairings_->setRowCount(editor_->Pairings());
    for (int column = 0; column < editor_->Pairings(); ++column) {
        const auto [home, away] = editor_->Pairing(column);
        pairings_->setItem(column, 0, new QTableWidgetItem(TeamName(home)));
        pairings_->setItem(column, 1, new QTableWidgetItem(TeamName(away)));
    }
    freeTeams_->clear();
    for (int team : editor_->FreeTeams()) {
        auto* item = new QListWidgetItem(TeamName(team), freeTeams_);
        item->setData(Qt::UserRole, team);
    }
}

// Negative cells come from the Delete shortcut when the table has no current cell, and they are
// ignored.
void DlgFixtureList::OnPairingClicked(int row, int column) {
    if (!editor_ || row < 0 || column < 0) {
        return;
    }
    editor_->ClearPlace(row, column == 1);
    ShowMatchday();
}

// Places the team number stored on the current free item; where it goes in the matchday is up to
// the editor.
void DlgFixtureList::OnFreeTeamChosen() {
    QListWidgetItem* item = freeTeams_->currentItem();
    if (!editor_ || item == nullptr) {
        return;
    }
    editor_->PlaceTeam(item->data(Qt::UserRole).toInt());
    ShowMatchday();
}

// The league is read again at OK. The edit copies the whole league node and swaps in only the
// fixtures, so its other fields keep their current document values. An unchanged list, or a league
// no longer found, pushes nothing.
void DlgFixtureList::accept() {
    if (editor_) {
        if (const CDBLeague* league = FindLeague(document_, league_);
            league != nullptr && !(league->fixtures == editor_->List())) {
            CDBLeague edited = *league;
            edited.fixtures = editor_->List();
            document_.Push(ReplaceCompetitionNode(ui::kFixtureTitle, edited));
        }
    }
    QDialog::accept();
}

}  // namespace kadrex
