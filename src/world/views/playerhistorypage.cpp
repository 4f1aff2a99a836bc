/*
 * Builds the history page of the player editor. The upper part holds the national-team flags,
 * first and previous club, joined year, and caps and goals, each wired to a Change of one CPlayer
 * member. Below it, a tree lists the history entries, and a small editor shows the selected one.
 * ShowEntry fills that editor from the current row. EditEntry copies the whole history vector,
 * changes only the selected entry and submits the vector as a single Change. Load rebuilds the
 * list with its signals blocked, keeps the previous row where it still exists and then calls
 * ShowEntry itself.
 */
#include "world/views/playerhistorypage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/personuitexts.h"
#include "editing/personedits.h"
#include "shell/personviewmodel.h"
#include "shell/views/qtext.h"
#include "world/player.h"
#include "world/views/clubreffield.h"
#include "world/views/datefields.h"

namespace kadrex {

namespace {

// The joined-year range fits the uint16_t cast in its handler.
constexpr int kFirstJoinedYear = 1900;
constexpr int kLastJoinedYear = 2100;
// kMaxByte bounds the uint8_t caps and goals; kMaxWord bounds the uint16_t match and goal counts
// of an entry, so none of the casts truncate.
constexpr int kMaxByte = 255;
constexpr int kMaxWord = 65535;

QSpinBox* Spin(QWidget* parent, const char* name, int low, int high) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QString::fromLatin1(name));
    spin->setRange(low, high);
    return spin;
}

QCheckBox* Check(QWidget* parent, const char* name, std::string_view text) {
    auto* box = new QCheckBox(Utf8(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// Sets a spin value with its signals blocked, so loading never emits valueChanged and records an
// edit.
void SetSpin(QSpinBox* spin, int value) {
    const QSignalBlocker block(spin);
    spin->setValue(value);
}

// The check box counterpart of SetSpin: setChecked without emitting toggled.
void SetCheck(QCheckBox* box, bool on) {
    const QSignalBlocker block(box);
    box->setChecked(on);
}

}  // namespace

CPlayerHistoryPage::CPlayerHistoryPage(CDocument& document, int language, QWidget* parent)
    : CPersonPage(document, language, parent),
      inNationalTeam_(Check(this, "inNationalTeam", ui::kInNationalTeam)),
      leftNationalTeam_(Check(this, "leftNationalTeam", ui::kLeftNationalTeam)),
      firstClub_(new CClubRefField(World(), language, this)),
      previousClub_(new CClubRefField(World(), language, this)),
      joinedYear_(Spin(this, "joinedYear", kFirstJoinedYear, kLastJoinedYear)),
      caps_(Spin(this, "caps", 0, kMaxByte)),
      goals_(Spin(this, "goals", 0, kMaxByte)),
      history_(new QTreeWidget(this)),
      entryClub_(new CClubRefField(World(), language, this)),
      entryJoined_(new CDateFields(this)),
      entryLeft_(new CDateFields(this)),
      entryMatches_(Spin(this, "entryMatches", 0, kMaxWord)),
      entryGoals_(Spin(this, "entryGoals", 0, kMaxWord)),
      entryLoan_(Check(this, "entryLoan", ui::kHistoryLoan)),
      entryEditor_(new QWidget(this)) {
    firstClub_->setObjectName(QStringLiteral("firstClub"));
    previousClub_->setObjectName(QStringLiteral("previousClub"));
    history_->setObjectName(QStringLiteral("history"));
    entryClub_->setObjectName(QStringLiteral("entryClub"));
    entryJoined_->setObjectName(QStringLiteral("entryJoined"));
    entryLeft_->setObjectName(QStringLiteral("entryLeft"));
    entryEditor_->setObjectName(QStringLiteral("entryEditor"));

    // The tree gets one header column for each entry in ui::kHistoryColumns, in that order.
    QStringList columns;
    for (std::string_view column : ui::kHistoryColumns) {
        columns << Utf8(column);
    }
    history_->setHeaderLabels(columns);
    history_->setRootIsDecorated(false);
    history_->setUniformRowHeights(true);
    history_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* historic = new QGroupBox(Utf8(ui::kHistoryGroup), this);
    auto* historicForm = new QFormLayout(historic);
    historicForm->addRow(inNationalTeam_);
    historicForm->addRow(leftNationalTeam_);
    historicForm->addRow(Utf8(ui::kFirstClub), firstClub_);
    historicForm->addRow(Utf8(ui::kPreviousClub), previousClub_);
    historicForm->addRow(Utf8(ui::kJoinedYear), joinedYear_);
    auto* statistics = new QGroupBox(Utf8(ui::kStatisticsGroup), this);
    auto* statisticsForm = new QFormLayout(statistics);
    statisticsForm->addRow(Utf8(ui::kCaps), caps_);
    statisticsForm->addRow(Utf8(ui::kGoals), goals_);
    // Zero margins let the entry editor's rows line up with the page's other forms.
    auto* entryForm = new QFormLayout(entryEditor_);
    entryForm->setContentsMargins(0, 0, 0, 0);
    entryForm->addRow(Utf8(ui::kHistoryClub), entryClub_);
    entryForm->addRow(Utf8(ui::kHistoryJoined), entryJoined_);
    entryForm->addRow(Utf8(ui::kHistoryLeft), entryLeft_);
    entryForm->addRow(Utf8(ui::kCaps), entryMatches_);
    entryForm->addRow(Utf8(ui::kGoals), entryGoals_);
    entryForm->addRow(entryLoan_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(historic);
    layout->addWidget(statistics);
    layout->addWidget(history_, 1);
    layout->addWidget(entryEditor_);

    using SContract = SMemberField<&CPlayer::contract>;
    // The national-team flags are bits of contract, so each toggle reads the stored contract and
    // changes only its own bit; with no record loaded it does nothing.
    connect(inNationalTeam_, &QCheckBox::toggled, this, [this](bool on) {
        if (const CPlayer* person = Record()) {
            Change<SContract>(ui::kInNationalTeam,
                              WithBits(person->contract, CPlayer::kContractInNationalTeam, on));
        }
    });
    connect(leftNationalTeam_, &QCheckBox::toggled, this, [this](bool on) {
        if (const CPlayer* person = Record()) {
            Change<SContract>(ui::kLeftNationalTeam,
                              WithBits(person->contract, CPlayer::kContractLeftNationalTeam, on));
        }
    });
    connect(firstClub_, &CClubRefField::chosen, this, [this](ClubRef club) {
        Change<SMemberField<&CPlayer::firstClub>>(ui::kFirstClub, club);
    });
    connect(previousClub_, &CClubRefField::chosen, this, [this](ClubRef club) {
        Change<SMemberField<&CPlayer::previousClub>>(ui::kPreviousClub, club);
    });
    // The spin range of 1900 to 2100 keeps this uint16_t cast lossless.
    connect(joinedYear_, &QSpinBox::valueChanged, this, [this](int year) {
        Change<SMemberField<&CPlayer::joinedYear>>(ui::kJoinedYear, static_cast<uint16_t>(year));
    });
    connect(caps_, &QSpinBox::valueChanged, this, [this](int value) {
        Change<SMemberField<&CPlayer::caps>>(ui::kCaps, static_cast<uint8_t>(value));
    });
    connect(goals_, &QSpinBox::valueChanged, this, [this](int value) {
        Change<SMemberField<&CPlayer::goals>>(ui::kGoals, static_cast<uint8_t>(value));
    });

    // ShowEntry ignores the item arguments and reads the current row from the tree.
    connect(history_, &QTreeWidget::currentItemChanged, this, &CPlayerHistoryPage::ShowEntry);
    connect(entryClub_, &CClubRefField::chosen, this,
            [this](ClubRef club) { EditEntry([club](CHistoryEntry& e) { e.club = club; }); });
    connect(entryJoined_, &CDateFields::dateEdited, this,
            [this](uint32_t day) { EditEntry([day](CHistoryEntry& e) { e.joined = day; }); });
    connect(entryLeft_, &CDateFields::dateEdited, this,
            [this](uint32_t day) { EditEntry([day](CHistoryEntry& e) { e.left = day; }); });
    connect(entryMatches_, &QSpinBox::valueChanged, this, [this](int value) {
        EditEntry([value](CHistoryEntry& e) { e.matches = static_cast<uint16_t>(value); });
    });
    connect(entryGoals_, &QSpinBox::valueChanged, this, [this](int value) {
        EditEntry([value](CHistoryEntry& e) { e.goals = static_cast<uint16_t>(value); });
    });
    connect(entryLoan_, &QCheckBox::toggled, this,
            [this](bool on) { EditEntry([on](CHistoryEntry& e) { e.loan = on ? 1 : 0; }); });
}

// The row must be an index into the stored history. With two entries, row 2 or the row -1 of no
// selection returns without any change.
void CPlayerHistoryPage::EditEntry(const std::function<void(CHistoryEntry&)>& edit) {
    const CPlayer* person = Record();
    const int row = history_->currentIndex().row();
    if (person == nullptr || row < 0 || static_cast<size_t>(row) >= person->history.size()) {
        return;
    }
    // The stored record is reached only through a const pointer, so the edit is made on a copy,
    // and the whole copied vector is what Change receives.
    std::vector<CHistoryEntry> history = person->history;
    edit(history[static_cast<size_t>(row)]);
    Change<SMemberField<&CPlayer::history>>(ui::kEditHistoryEntry, history);
}

void CPlayerHistoryPage::Load(const CPlayer& person) {
    SetCheck(inNationalTeam_, (person.contract & CPlayer::kContractInNationalTeam) != 0);
    SetCheck(leftNationalTeam_, (person.contract & CPlayer::kContractLeftNationalTeam) != 0);
    firstClub_->SetClub(person.firstClub);
    previousClub_->SetClub(person.previousClub);
    SetSpin(joinedYear_, person.joinedYear);
    SetSpin(caps_, person.caps);
    SetSpin(goals_, person.goals);

    // The row is read before clear(), which discards the items and with them the current
    // selection.
    const int row = history_->currentIndex().row();
    {
        // Blocking the tree keeps clear and setCurrentItem from calling ShowEntry on a half-built
        // list; ShowEntry runs once below instead.
        const QSignalBlocker block(history_);
        history_->clear();
        for (const CHistoryEntry& entry : person.history) {
            QStringList texts;
            for (const std::string& text : HistoryRow(World(), entry, Language())) {
                texts << Utf8(text);
            }
            history_->addTopLevelItem(new QTreeWidgetItem(texts));
        }
        const int count = history_->topLevelItemCount();
        if (count > 0) {
            // The old row is kept if it still exists: row 4 with three entries becomes row 2, and
            // row -1 (no selection) becomes row 0.
            history_->setCurrentItem(history_->topLevelItem(std::clamp(row, 0, count - 1)));
        }
    }
    // This call is needed because currentItemChanged was blocked during the rebuild.
    ShowEntry();
}

// With no valid row, the editor is disabled and shows the values of a default CHistoryEntry.
void CPlayerHistoryPage::ShowEntry() {
    const CPlayer* person = Record();
    const int row = history_->currentIndex().row();
    const bool shown =
        person != nullptr && row >= 0 && static_cast<size_t>(row) < person->history.size();
    entryEditor_->setEnabled(shown);
    const CHistoryEntry entry = shown ? person->history[static_cast<size_t>(row)] : CHistoryEntry{};
    entryClub_->SetClub(entry.club);
    entryJoined_->SetDate(entry.joined);
    entryLeft_->SetDate(entry.left);
    // SetSpin and SetCheck block signals, so filling the editor does not feed back into EditEntry.
    SetSpin(entryMatches_, entry.matches);
    SetSpin(entryGoals_, entry.goals);
    SetCheck(entryLoan_, entry.loan != 0);
}

}  // namespace kadrex
