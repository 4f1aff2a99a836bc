/*
 * Lists every country's coefficients as one row of the coefficient table. Modify, or a
 * double-click, calls the replaceable editValues hook, which by default opens
 * DlgCoefficientEditor. Confirmed values are pushed onto the document as one field change. The
 * document's notice then rebuilds the list through Fill, which keeps the selected country
 * selected. The list is filled before it starts listening and stops listening when destroyed.
 */
#include "competitions/views/dlgcoefficientlist.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/competitiontexts.h"
#include "competitions/views/dlgcoefficienteditor.h"
#include "editing/fieldchange.h"
#include "shell/views/qtext.h"
#include "world/world.h"

namespace kadrex {

namespace {

// The country's six coefficient values as one field: they are edited together.
struct SCoefficientsField {
    using Record = CCountry;
    using Value = CoefficientValues;
    // Get and Set let ChangeField treat all of a country's values as one field, so a single edit
    // stores the six together.
    static Value Get(const CCountry& country) { return Coefficients(country); }
    static void Set(CCountry& country, const Value& values) { SetCoefficients(country, values); }
};

}  // namespace

DlgCoefficientList::DlgCoefficientList(CDocument& document, QWidget* parent)
    : QDialog(parent), document_(document), list_(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("DlgCoefficientList"));
    setWindowTitle(Utf8(ui::kCoefficientTitle));
    list_->setObjectName(QStringLiteral("coefficientList"));
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setAlternatingRowColors(true);
    QStringList headings;
    for (std::string_view heading : ui::kCoefficientColumns) {
        headings << Utf8(heading);
    }
    list_->setHeaderLabels(headings);
    // The name column stretches to fill the width. The number columns size to their contents and
    // are right-aligned.
    list_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < list_->columnCount(); ++column) {
        list_->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        list_->headerItem()->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    }
    connect(list_, &QTreeWidget::itemDoubleClicked, this, &DlgCoefficientList::ModifySelected);

    editValues = [this](int country,
                        const CoefficientValues& values) -> std::optional<CoefficientValues> {
        const CWorld& world = document_.World();
        DlgCoefficientEditor editor(
            FromRecord(world.Country(country).names[static_cast<size_t>(world.language)]), values,
            this);
        if (editor.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        return editor.Values();
    };

    auto* modify = new QPushButton(Utf8(ui::kBtnModify), this);
    modify->setObjectName(QStringLiteral("modifyCoefficients"));
    modify->setAutoDefault(false);
    connect(modify, &QPushButton::clicked, this, &DlgCoefficientList::ModifySelected);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so closing the dialog makes exec return Rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(modify);
    bottom->addStretch();
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    layout->addLayout(bottom);
    resize(760, 560);

    Fill();
    document_.AddListener(this);
}

DlgCoefficientList::~DlgCoefficientList() {
    document_.RemoveListener(this);
}

void DlgCoefficientList::Fill() {
    // The selected country is remembered (0 when none) so the rebuilt list can select it again.
    const int selected =
        list_->currentItem() != nullptr ? list_->currentItem()->data(0, Qt::UserRole).toInt() : 0;
    list_->clear();
    const std::vector<SCoefficientEntry> table =
        CoefficientTable(document_.World(), document_.World().language);
    for (size_t i = 0; i < table.size(); ++i) {
        // CoefficientLine gets the 1-based rank i+1 and returns tab-separated text. Splitting it
        // gives one string per column.
        const QStringList fields =
            FromRecord(CoefficientLine(static_cast<int>(i) + 1, table[i])).split(QLatin1Char('\t'));
        auto* item = new QTreeWidgetItem(list_, fields);
        // The country index is stored in column 0 for ModifySelected and for restoring the
        // selection.
        item->setData(0, Qt::UserRole, table[i].country);
        for (int column = 1; column < item->columnCount(); ++column) {
            item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        }
        if (table[i].country == selected) {
            list_->setCurrentItem(item);
        }
    }
}

void DlgCoefficientList::ModifySelected() {
    const QTreeWidgetItem* item = list_->currentItem();
    if (item == nullptr) {
        return;
    }
    const int country = item->data(0, Qt::UserRole).toInt();
    // The values come from the document, not from the row's formatted text.
    const CoefficientValues values = Coefficients(document_.World().Country(country));
    if (const std::optional<CoefficientValues> edited = editValues(country, values)) {
        // The document tells this list, which is then built again.
        document_.Push(ChangeField<SCoefficientsField>(ui::kCoefficientTitle, country, *edited));
    }
}

void DlgCoefficientList::RecordsChanged(const CDocument&, const SChangeSet&) {
    // Every change the document reports rebuilds the whole list.
    Fill();
}

}  // namespace kadrex
