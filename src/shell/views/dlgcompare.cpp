/*
 * Runs the comparison dialog. The user picks another open database or a folder, and that world is
 * compared with the current one. Show stores the result and the export title in members and fills
 * a tree grouped by country and then by club. The export button writes only what the last
 * comparison produced, and it stays disabled until a comparison finds differences. A world loaded
 * from a folder lives only for the length of CompareWithFolder.
 */
#include "shell/views/dlgcompare.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/strings.h"
#include "base/uitexts.h"
#include "shell/appcontext.h"
#include "shell/databasefolders.h"
#include "shell/tablecommands.h"
#include "shell/views/mainmenuprompts.h"
#include "shell/views/qtext.h"
#include "world/world.h"

namespace kadrex {

namespace {

// Item data of the combo entry that asks for a folder. Entries for open databases carry their
// position instead, which is never negative.
constexpr int kFolderChoice = -1;

}  // namespace

DlgCompare::DlgCompare(CAppContext& context, CMainMenuPrompts& prompts, QWidget* parent)
    : QDialog(parent), context_(context), prompts_(prompts) {
    setObjectName(QStringLiteral("DlgCompare"));
    setWindowTitle(Utf8(ui::kCompareTitle));
    resize(900, 600);

    auto* withLabel = new QLabel(Utf8(ui::kCompareDatabaseWith), this);
    sources_ = new QComboBox(this);
    sources_->setObjectName(QStringLiteral("compareSources"));
    withLabel->setBuddy(sources_);
    compare_ = new QPushButton(Utf8(ui::kBtnCompare), this);
    compare_->setObjectName(QStringLiteral("compare"));
    compare_->setDefault(true);
    auto* top = new QHBoxLayout;
    top->addWidget(withLabel);
    top->addWidget(sources_, 1);
    top->addWidget(compare_);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("differences"));
    list_->setColumnCount(5);
    list_->setHeaderLabels({Utf8(ui::kColCompareRecord), Utf8(ui::kColCompareChange),
                            Utf8(ui::kColCompareField), Utf8(ui::kColCompareOld),
                            Utf8(ui::kColCompareNew)});
    list_->setUniformRowHeights(true);
    list_->setAlternatingRowColors(true);
    list_->header()->setSectionResizeMode(QHeaderView::Interactive);
    list_->header()->resizeSection(0, 280);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("compareSummary"));
    exportList_ = new QPushButton(Utf8(ui::kBtnExportList), this);
    exportList_->setObjectName(QStringLiteral("exportList"));
    exportList_->setEnabled(false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(Utf8(ui::kBtnClose));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(summary_, 1);
    bottom->addWidget(exportList_);
    bottom->addWidget(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(list_, 1);
    layout->addLayout(bottom);

    connect(compare_, &QPushButton::clicked, this, &DlgCompare::OnCompare);
    connect(exportList_, &QPushButton::clicked, this, &DlgCompare::OnExportList);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The source list is filled only at construction, so it does not follow databases opened or
    // closed afterwards.
    FillSources();
}

// The current database is skipped, so combo indexes and database positions can differ. This is why
// each item stores its position as data. Example: with three databases and position 1 current, the
// items hold positions 0 and 2, followed by the folder entry.
void DlgCompare::FillSources() {
    sources_->clear();
    const CDatabaseList& databases = context_.databases;
    for (size_t i = 0; i < databases.Count(); ++i) {
        if (i != databases.CurrentPosition()) {
            sources_->addItem(Utf8(std::string(ui::kDatabaseSlots[i]) + " \u2014 " +
                                   DatabaseName(*databases.At(i))),
                              static_cast<int>(i));
        }
    }
    sources_->addItem(Utf8(ui::kCompareFolder), kFolderChoice);
}

bool DlgCompare::CompareWithDatabase(size_t position) {
    const CDatabaseList& databases = context_.databases;
    // This check also rejects positions taken from a stale or foreign list, so At is only reached
    // with a valid, non-current position.
    if (position >= databases.Count() || position == databases.CurrentPosition()) {
        return false;
    }
    const CWorld& other = *databases.At(position);
    Show(other, DatabaseName(other));
    return true;
}

bool DlgCompare::CompareWithFolder(const std::filesystem::path& folder) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::unique_ptr<CWorld> other = LoadWorldForComparison(context_, folder);
    // The cursor is restored before any message box is shown, so the message does not appear under
    // the wait cursor.
    QApplication::restoreOverrideCursor();
    if (other == nullptr) {
        context_.Ui().Message(ui::kCompareNotDatabase);
        return false;
    }
    // The folder path stands in as the other database's name in the export title.
    Show(*other, folder.string());
    return true;
}

void DlgCompare::Show(const CWorld& other, const std::string& otherName) {
    const CWorld* current = context_.World();
    // With no current world nothing is compared, and the list, summary and export button keep
    // their previous state.
    if (current == nullptr) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    result_ = CompareWorlds(other, *current);
    title_ = FormatText(ui::kCompareListTitle, DatabaseName(*current), otherName);

    list_->clear();
    QTreeWidgetItem* country = nullptr;
    QTreeWidgetItem* club = nullptr;
    const SDiffEntry* previous = nullptr;
    // A country or club heading opens whenever the value differs from the previous entry. Entries
    // that arrive sorted by country and club therefore get one heading each, but a value that
    // reappears after a gap gets a second heading.
    for (const SDiffEntry& e : result_.entries) {
        if (previous == nullptr || previous->country != e.country) {
            // Country 0 shows its name alone. Any other country appends its number, so a country
            // numbered 7 shows as its name followed by "(7)".
            const std::string heading =
                e.country == 0 ? e.countryName
                               : e.countryName + " (" + std::to_string(e.country) + ")";
            country = new QTreeWidgetItem(list_, {Utf8(heading)});
            club = nullptr;
        }
        // An entry without a club hangs directly under its country. Resetting club here makes the
        // next club entry open a new heading, even if it has the same club name as before.
        if (e.clubName.empty()) {
            club = nullptr;
        } else if (club == nullptr || previous->clubName != e.clubName) {
            club = new QTreeWidgetItem(country, {Utf8(e.clubName)});
        }
        new QTreeWidgetItem(club != nullptr ? club : country,
                            {Utf8(e.record), Utf8(ChangeName(e.change)), Utf8(e.field),
                             Utf8(e.oldValue), Utf8(e.newValue)});
        previous = &e;
    }
    list_->expandAll();
    summary_->setText(result_.Equal() ? Utf8(ui::kCompareEqual)
                                      : Utf8(FormatText(ui::kCompareCount,
                                                        static_cast<int>(result_.entries.size()))));
    exportList_->setEnabled(!result_.Equal());
    QApplication::restoreOverrideCursor();
}

bool DlgCompare::ExportList(const std::filesystem::path& file, int format) {
    // Any format outside 1 to 3 is written as format 1, so it is never cast into an undeclared
    // enum value.
    if (format < 1 || format > 3) {
        format = 1;
    }
    // The title is kept in UTF-8 for display and converted to Windows-1252 only here, to match the
    // encoding of the comparison rows.
    return WriteListExport(file, static_cast<EListExportFormat>(format), Utf8ToCp1252(title_),
                           ComparisonRows(result_));
}

void DlgCompare::OnCompare() {
    // The data holds either a database position or kFolderChoice, as set by FillSources.
    const int choice = sources_->currentData().toInt();
    if (choice != kFolderChoice) {
        CompareWithDatabase(static_cast<size_t>(choice));
        return;
    }
    // A cancelled folder choice leaves the list unchanged.
    if (const auto folder = prompts_.ChooseFolder(this)) {
        CompareWithFolder(*folder);
    }
}

void DlgCompare::OnExportList() {
    const auto chosen =
        prompts_.ChooseFileToSaveWithFilter(this, Str(kListExportFilterString), "txt");
    // The choice pairs the file with the filter's format number. A cancelled choice shows nothing,
    // and only a failed write shows string 798.
    if (chosen && !ExportList(chosen->first, chosen->second)) {
        context_.Ui().Message(Str(798));
    }
}

}  // namespace kadrex
