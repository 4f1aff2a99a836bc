/*
 * Shows a list of persons beside tabbed person pages and keeps every page on the person of the
 * current list row. The constructor builds the pages, fills the list from the requested ids,
 * selects the requested person (or the first row), and only then registers as a document listener.
 * Each row change goes through OnRowChanged, which sets shown_, hands it to every person page and
 * emits personShown. On document changes RecordsChanged either refreshes the pages in place or
 * rebuilds the list and picks the row to show.
 */
#include "world/views/dlgplayereditor.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/personuitexts.h"
#include "shell/personviewmodel.h"
#include "shell/views/qtext.h"
#include "world/views/playerabilitiespage.h"
#include "world/views/playercharacterpage.h"
#include "world/views/playercontractpage.h"
#include "world/views/playerhistorypage.h"
#include "world/views/playerpersonalpage.h"
#include "world/views/playerpositionpage.h"
#include "world/views/playersummarypage.h"
#include "world/world.h"

namespace kadrex {

DlgPlayerEditor::DlgPlayerEditor(CDocument& document, std::vector<PersonId> persons,
                                 PersonId selected, int language, QWidget* parent)
    : QDialog(parent),
      document_(document),
      language_(language),
      persons_(std::move(persons)),
      list_(new QListWidget(this)),
      pages_(new QTabWidget(this)) {
    setObjectName(QStringLiteral("DlgPlayerEditor"));
    setWindowTitle(Utf8(ui::kPlayerEditorTitle));
    list_->setObjectName(QStringLiteral("playerList"));
    pages_->setObjectName(QStringLiteral("pages"));

    // Each page gets an object name and a tab, and is kept in personPages_ so that row changes and
    // refreshes reach it; the order of the calls below is the tab order.
    const auto add = [this](CPersonPage* page, const char* name, std::string_view title) {
        page->setObjectName(QString::fromLatin1(name));
        personPages_.push_back(page);
        pages_->addTab(page, Utf8(title));
    };
    add(new CPlayerPersonalPage(document, language, this), "personalPage", ui::kPagePersonal);
    add(new CPlayerSummaryPage(document, language, this), "summaryPage", ui::kPageSummary);
    add(new CPlayerPositionPage(document, language, this), "positionPage", ui::kPagePosition);
    add(new CPlayerAbilitiesPage(document, language, this), "abilitiesPage", ui::kPageAbilities);
    add(new CPlayerCharacterPage(document, language, this), "characterPage", ui::kPageCharacter);
    add(new CPlayerContractPage(document, language, this), "contractPage", ui::kPageContract);
    add(new CPlayerHistoryPage(document, language, this), "historyPage", ui::kPageHistory);

    auto* players = new QGroupBox(Utf8(ui::kPlayersGroup), this);
    auto* playersLayout = new QVBoxLayout(players);
    playersLayout->addWidget(list_);
    players->setMaximumWidth(260);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* body = new QHBoxLayout;
    body->addWidget(players);
    body->addWidget(pages_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::currentRowChanged, this, &DlgPlayerEditor::OnRowChanged);

    // FillList runs while shown_ is still 0, so it leaves no current row; ShowPerson then selects
    // `selected` when listed, and that row change reaches OnRowChanged.
    FillList();
    ShowPerson(selected);
    // `selected` was not listed: fall back to the first row.
    if (shown_ == 0 && !listed_.empty()) {
        list_->setCurrentRow(0);
    }
    // With an empty list no row change fires, so the pages are told explicitly that no person is
    // shown.
    if (shown_ == 0) {
        OnRowChanged(-1);
    }
    document_.AddListener(this);
}

DlgPlayerEditor::~DlgPlayerEditor() {
    // Pairs with AddListener in the constructor.
    document_.RemoveListener(this);
}

void DlgPlayerEditor::InsertPage(int index, QWidget* page, const QString& title) {
    pages_->insertTab(index, page, title);
}

void DlgPlayerEditor::ShowPerson(PersonId person) {
    const auto found = std::find(listed_.begin(), listed_.end(), person);
    if (found != listed_.end()) {
        // An unlisted person leaves the current row unchanged.
        list_->setCurrentRow(static_cast<int>(found - listed_.begin()));
    }
}

void DlgPlayerEditor::FillList() {
    const std::vector<SPersonRow> rows = PersonRows(document_.World(), persons_);
    listed_.clear();
    // Clearing, refilling and restoring the row must not reach OnRowChanged; the caller decides
    // whether the pages follow.
    const QSignalBlocker block(list_);
    list_->clear();
    for (const SPersonRow& row : rows) {
        // listed_ is filled in step with the items, so a row index is also an index into listed_.
        listed_.push_back(row.person);
        list_->addItem(FromRecord(row.name));
    }
    // Restores the row of shown_; when shown_ is no longer listed the list gets no current row
    // (-1), while shown_ itself is left as it was.
    const auto found = std::find(listed_.begin(), listed_.end(), shown_);
    list_->setCurrentRow(found != listed_.end() ? static_cast<int>(found - listed_.begin()) : -1);
}

void DlgPlayerEditor::OnRowChanged(int row) {
    // Row -1 or a row past listed_ maps to person 0, e.g. after the list becomes empty.
    shown_ = row >= 0 && static_cast<size_t>(row) < listed_.size()
                 ? listed_[static_cast<size_t>(row)]
                 : 0;
    for (CPersonPage* page : personPages_) {
        page->ShowPerson(shown_);
    }
    emit personShown(shown_);
}

void DlgPlayerEditor::RecordsChanged(const CDocument&, const SChangeSet& changes) {
    // The list is rebuilt only when everything changed or one of the requested ids changed.
    const bool listTouched = changes.everything ||
                             std::any_of(persons_.begin(), persons_.end(),
                                         [&](PersonId id) { return changes.persons.contains(id); });
    if (!listTouched) {
        // The pages name clubs and countries the player refers to.
        if (!changes.clubs.empty() || !changes.countries.empty()) {
            for (CPersonPage* page : personPages_) {
                page->Refresh();
            }
        }
        return;
    }
    const PersonId before = shown_;
    FillList();
    // The shown player is gone but others remain; selecting row 0 now fires the signal (the
    // blocker has ended) and shows that player.
    if (list_->currentRow() < 0 && !listed_.empty()) {
        list_->setCurrentRow(0);  // the player shown has gone
    } else if (shown_ != before || list_->currentRow() < 0) {
        // With an empty list this passes -1, so the pages show no person.
        OnRowChanged(list_->currentRow());
    } else {
        // The same player is still listed: the pages reread his records.
        for (CPersonPage* page : personPages_) {
            page->Refresh();
        }
    }
}

}  // namespace kadrex
