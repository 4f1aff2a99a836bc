/*
 * Shows one country's season calendar as a Qt table over a CSeasonCalendar, which holds all the
 * content. The side widgets pass the season position, edit mode and comparison country on to that
 * calendar and then redraw. A click or the space key asks the calendar which competitions the cell
 * touches and pushes one toggle command onto the document. The grid is never edited directly: the
 * document's change notice makes the calendar refresh and the grid redraw. "Contrôler" runs
 * CheckSeason on the document's world and lists the problems under a heading. The dialog listens
 * to the document from the end of its constructor until its destructor.
 */
#include "competitions/views/dlgcalendar.h"

#include <QAbstractTableModel>
#include <QButtonGroup>
#include <QCollator>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "base/competitiontexts.h"
#include "competitions/seasoncheck.h"
#include "editing/competitioncommands.h"
#include "shell/views/qtext.h"
#include "world/world.h"

namespace kadrex {

// The grid over the calendar: one row per day, one column per calendar column.
class CCalendarTableModel : public QAbstractTableModel {
public:
    // The model reads through a reference, so the calendar must live as long as the model is used.
    // columns_ caches the column count so Redraw can tell whether columns were added or removed.
    CCalendarTableModel(const CSeasonCalendar& calendar, QObject* parent)
        : QAbstractTableModel(parent), calendar_(calendar), columns_(calendar.ColumnCount()) {}

    // A flat table: only the invisible root has rows, as a Qt table model needs.
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : calendar_.RowCount();
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : columns_;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) {
            return {};
        }
        switch (role) {
            case Qt::DisplayRole:
                return Utf8(calendar_.CellText(index.row(), index.column()));
            case Qt::TextAlignmentRole:
                return index.column() == CSeasonCalendar::kDateColumn
                           ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                           : QVariant(Qt::AlignCenter);
            case Qt::FontRole:
                // The first day of each month is bold in the date column: rows 0, kDaysPerMonth,
                // 2·kDaysPerMonth and so on.
                if (index.column() == CSeasonCalendar::kDateColumn &&
                    index.row() % kDaysPerMonth == 0) {
                    QFont bold;
                    bold.setBold(true);
                    return bold;
                }
                return {};
            default:
                return {};
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
            return Utf8(calendar_.Heading(section));
        }
        return {};
    }

    // After an edit or another choice: every cell again, or the whole grid when columns came
    // or went.
    void Redraw() {
        // dataChanged cannot announce new or removed columns, so a changed count needs a full
        // reset. columns_ is updated between begin and end, so views read the new count after the
        // reset.
        if (calendar_.ColumnCount() != columns_) {
            beginResetModel();
            columns_ = calendar_.ColumnCount();
            endResetModel();
            return;
        }
        // With the same shape, every heading and every cell is announced as changed, because an
        // edit can alter any of them.
        emit headerDataChanged(Qt::Horizontal, 0, columns_ - 1);
        emit dataChanged(index(0, 0), index(calendar_.RowCount() - 1, columns_ - 1));
    }

private:
    const CSeasonCalendar& calendar_;
    int columns_;
};

DlgCalendar::DlgCalendar(CDocument& document, int country, QWidget* parent)
    : QDialog(parent),
      document_(document),
      calendar_(
          std::make_unique<CSeasonCalendar>(document.World(), country, document.World().language)) {
    setObjectName(QStringLiteral("DlgCalendar"));
    const CWorld& world = document.World();
    const int language = world.language;
    QString title = Utf8(ui::kCalendarTitle);
    // The country's name is added to the title only for a valid country index.
    if (IsCountryIndex(country)) {
        title += QStringLiteral(" \u2014 ") +
                 FromRecord(world.Country(country).names[static_cast<size_t>(language)]);
    }
    setWindowTitle(title);

    // The grid of days.
    model_ = new CCalendarTableModel(*calendar_, this);
    grid_ = new QTableView(this);
    grid_->setObjectName(QStringLiteral("calendarGrid"));
    grid_->setModel(model_);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The grid is read-only. Every change goes through ClickCell and the document.
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows get a fixed height of the font's line height plus 4 pixels.
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 4);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid_->horizontalHeader()->setDefaultSectionSize(110);
    grid_->setWordWrap(false);
    connect(grid_, &QTableView::clicked, this,
            [this](const QModelIndex& index) { ClickCell(index.row(), index.column()); });
    // The keyboard's click: space on the current cell.
    auto* space = new QShortcut(QKeySequence(Qt::Key_Space), grid_);
    // WidgetShortcut limits the space key to the grid while it has focus.
    space->setContext(Qt::WidgetShortcut);
    connect(space, &QShortcut::activated, this, [this] {
        const QModelIndex current = grid_->currentIndex();
        if (current.isValid()) {
            ClickCell(current.row(), current.column());
        }
    });

    // The months.
    auto* months = new QHBoxLayout;
    for (int month = 0; month < kSeasonMonths; ++month) {
        auto* button = new QPushButton(Utf8(ui::kSeasonMonths[static_cast<size_t>(month)]), this);
        button->setObjectName(QStringLiteral("month%1").arg(month));
        // Without autoDefault, Enter in the dialog does not press a month button.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, month] { ShowMonth(month); });
        months->addWidget(button);
    }

    // Season, edit mode, comparison and check.
    auto* seasonGroup = new QGroupBox(Utf8(ui::kSeasonGroup), this);
    seasonLabel_ = new QLabel(seasonGroup);
    seasonLabel_->setObjectName(QStringLiteral("seasonLabel"));
    seasonScroller_ = new QScrollBar(Qt::Horizontal, seasonGroup);
    seasonScroller_->setObjectName(QStringLiteral("seasonScroller"));
    // The range is 0..kSeasonPositions-1 with a page step of 1, so each step moves exactly one
    // season.
    seasonScroller_->setRange(0, kSeasonPositions - 1);
    seasonScroller_->setPageStep(1);
    auto* seasonLayout = new QVBoxLayout(seasonGroup);
    seasonLayout->addWidget(seasonLabel_);
    seasonLayout->addWidget(seasonScroller_);
    connect(seasonScroller_, &QScrollBar::valueChanged, this,
            [this](int position) { SetSeasonPosition(position); });

    auto* modeGroup = new QGroupBox(this);
    auto* modeLayout = new QVBoxLayout(modeGroup);
    modes_ = new QButtonGroup(this);
    // A button's id is its index in kCalendarEditModes, and that id is cast straight to
    // ECalendarEditMode. The texts must therefore stay in the enum's order.
    for (int mode = 0; mode < static_cast<int>(ui::kCalendarEditModes.size()); ++mode) {
        auto* radio =
            new QRadioButton(Utf8(ui::kCalendarEditModes[static_cast<size_t>(mode)]), modeGroup);
        radio->setObjectName(QStringLiteral("editMode%1").arg(mode));
        modes_->addButton(radio, mode);
        modeLayout->addWidget(radio);
    }
    modes_->button(0)->setChecked(true);
    // idClicked fires only on user clicks, not on setChecked, which is why SetEditMode also sets
    // the calendar itself.
    connect(modes_, &QButtonGroup::idClicked, this,
            [this](int mode) { calendar_->SetEditMode(static_cast<ECalendarEditMode>(mode)); });

    auto* compareLabel = new QLabel(Utf8(ui::kCompareWith), this);
    comparison_ = new QComboBox(this);
    comparison_->setObjectName(QStringLiteral("comparisonCountry"));
    compareLabel->setBuddy(comparison_);
    // Countries are sorted by name in the database language with case-insensitive collation. The
    // stable sort keeps the order from ComparisonCountries for equal names.
    std::vector<int> countries = ComparisonCountries(world, country);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto name = [&world, language](int n) {
        return FromRecord(world.Country(n).names[static_cast<size_t>(language)]);
    };
    std::stable_sort(countries.begin(), countries.end(),
                     [&](int a, int b) { return collator.compare(name(a), name(b)) < 0; });
    // The empty first entry carries data 0, meaning no comparison country.
    comparison_->addItem(QString(), 0);
    for (int n : countries) {
        comparison_->addItem(name(n), n);
    }
    // This also fires when SetComparisonCountry moves the combo itself. The re-entry finds the
    // index already current and stops there.
    connect(comparison_, &QComboBox::currentIndexChanged, this,
            [this](int index) { SetComparisonCountry(comparison_->itemData(index).toInt()); });

    auto* check = new QPushButton(Utf8(ui::kBtnCheckSeason), this);
    check->setObjectName(QStringLiteral("checkSeason"));
    check->setAutoDefault(false);
    connect(check, &QPushButton::clicked, this, &DlgCalendar::CheckSeason);
    checkHeading_ = new QLabel(this);
    checkHeading_->setObjectName(QStringLiteral("checkHeading"));
    checkHeading_->setWordWrap(true);
    checkResult_ = new QListWidget(this);
    checkResult_->setObjectName(QStringLiteral("checkResult"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* side = new QVBoxLayout;
    side->addWidget(seasonGroup);
    side->addWidget(modeGroup);
    side->addWidget(compareLabel);
    side->addWidget(comparison_);
    side->addWidget(check);
    side->addWidget(checkHeading_);
    side->addWidget(checkResult_, 1);
    auto* body = new QHBoxLayout;
    body->addWidget(grid_, 1);
    body->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(months);
    layout->addLayout(body, 1);
    layout->addWidget(buttons);
    resize(1100, 720);

    // Fills the season label and draws the grid once before the dialog starts listening to the
    // document.
    SetSeasonPosition(0);
    document_.AddListener(this);
}

DlgCalendar::~DlgCalendar() {
    // The listener must be removed, or the document would call back into a destroyed dialog.
    document_.RemoveListener(this);
}

void DlgCalendar::ClickCell(int row, int column) {
    // The calendar picks the affected competitions from the cell and the edit mode. An empty list
    // means the cell toggles nothing.
    std::vector<CompetitionId> targets = calendar_->ClickTargets(row, column);
    if (targets.empty()) {
        return;
    }
    // A click that changes nothing is no edit; the grid stays as it is.
    document_.Push(ToggleMatchdaysCommand(std::move(targets), calendar_->Variant(), row));
}

void DlgCalendar::SetSeasonPosition(int position) {
    calendar_->SetSeasonPosition(position);
    // The label and scroller show the position read back from the calendar, not the argument.
    seasonLabel_->setText(Utf8(SeasonLabel(calendar_->SeasonPosition())));
    // The guard stops setValue from re-entering this method through valueChanged when the values
    // already agree.
    if (seasonScroller_->value() != calendar_->SeasonPosition()) {
        seasonScroller_->setValue(calendar_->SeasonPosition());
    }
    Redraw();
}

void DlgCalendar::SetEditMode(ECalendarEditMode mode) {
    // A mode with no button is still passed to the calendar. setChecked does not emit idClicked,
    // so the calendar is set explicitly.
    if (QAbstractButton* button = modes_->button(static_cast<int>(mode))) {
        button->setChecked(true);
    }
    calendar_->SetEditMode(mode);
}

void DlgCalendar::SetComparisonCountry(int country) {
    calendar_->SetComparisonCountry(country);
    // If the calendar's country has no combo entry, findData gives -1 and the combo is left as it
    // is.
    const int index = comparison_->findData(calendar_->ComparisonCountry());
    if (index >= 0 && index != comparison_->currentIndex()) {
        comparison_->setCurrentIndex(index);
    }
    Redraw();
}

void DlgCalendar::ShowMonth(int month) {
    // Scrolls the month's first row, column 0, to the top of the grid.
    const QModelIndex first = model_->index(MonthFirstDay(month), 0);
    grid_->scrollTo(first, QAbstractItemView::PositionAtTop);
}

void DlgCalendar::CheckSeason() {
    // The check reads the document's current world rather than the calendar's view of it.
    const SSeasonCheck check =
        kadrex::CheckSeason(document_.World(), calendar_->Country(), calendar_->SeasonPosition(),
                            document_.World().language);
    checkHeading_->setText(Utf8(check.Clean() ? ui::kSeasonCheckClean : ui::kSeasonCheckErrors));
    checkResult_->clear();
    // The season label heads the list; each competition's name stands above its messages.
    QFont bold = checkResult_->font();
    bold.setBold(true);
    // Items built with the list as parent are appended in order, so the season label comes first.
    auto* season = new QListWidgetItem(Utf8(check.seasonLabel), checkResult_);
    season->setFont(bold);
    for (const SSeasonCheckEntry& entry : check.problems) {
        auto* name = new QListWidgetItem(FromRecord(entry.name), checkResult_);
        name->setFont(bold);
        // Each set error bit adds one plain line, in bit order.
        for (std::string_view message : SeasonCheckMessages(entry.errors)) {
            checkResult_->addItem(Utf8(message));
        }
    }
}

void DlgCalendar::RecordsChanged(const CDocument&, const SChangeSet&) {
    // The calendar must refresh before the model redraws, or the grid would show data from before
    // the change.
    calendar_->Refresh();
    Redraw();
}

void DlgCalendar::Redraw() {
    // The model is redrawn first, so the loop below sees the current column count.
    model_->Redraw();
    // Each column as wide as its heading, so the competitions can be told apart.
    constexpr int kMinimumWidth = 90;
    constexpr int kPadding = 24;
    QHeaderView* header = grid_->horizontalHeader();
    for (int column = 0; column < model_->columnCount(QModelIndex()); ++column) {
        const QString heading = model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        // Width is the larger of 90 and the heading's width plus 24. A 50 px heading gives 90 and
        // a 100 px heading gives 124. Widths the user set by hand are reset on every redraw.
        header->resizeSection(
            column,
            std::max(kMinimumWidth, header->fontMetrics().horizontalAdvance(heading) + kPadding));
    }
}

}  // namespace kadrex
