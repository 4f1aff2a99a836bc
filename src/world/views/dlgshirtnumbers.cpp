/*
 * Shows one club's shirt numbers in three lists of 33 rows and turns drags between rows into
 * number assignments. Each row keeps its number and its holder's person id as item data. The lists
 * only package the holder id for a drag, and on a drop onto a row they emit PersonDropped instead
 * of moving items. The dialog pushes an assignment command for each such signal. It rewrites every
 * row from the document in Fill() when persons or the club change, and closes itself if the club
 * disappears.
 */
#include "world/views/dlgshirtnumbers.h"

#include <QDialogButtonBox>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMimeData>
#include <QVBoxLayout>

#include "base/uitexts.h"
#include "editing/squadcommands.h"
#include "shell/views/qtext.h"
#include "world/club.h"
#include "world/shirtnumbers.h"
#include "world/views/personrows.h"
#include "world/world.h"

namespace kadrex {

namespace {

constexpr int kNumberRole = Qt::UserRole;
// Id of the person wearing the row's number; 0 marks a free number.
constexpr int kPersonRole = Qt::UserRole + 1;
// Three lists of 33 cover the numbers 1..99.
constexpr int kNumbersPerList = 33;

// Null data, a foreign format or a payload that does not parse as an unsigned number all give 0,
// which every caller treats as nothing to drop.
PersonId PersonOf(const QMimeData* data) {
    if (data == nullptr || !data->hasFormat(CShirtNumberList::kMimeType)) {
        return 0;
    }
    return data->data(CShirtNumberList::kMimeType).toUInt();
}

}  // namespace

// --- the lists

QStringList CShirtNumberList::mimeTypes() const {
    return {QString::fromLatin1(kMimeType)};
}

QMimeData* CShirtNumberList::mimeData(const QList<QTreeWidgetItem*>& items) const {
    // Only the first selected row is dragged. A free number yields no data, so there is nothing to
    // drag.
    if (items.isEmpty() || items.front()->data(0, kPersonRole).toUInt() == 0) {
        return nullptr;
    }
    auto* data = new QMimeData;
    data->setData(kMimeType, QByteArray::number(items.front()->data(0, kPersonRole).toUInt()));
    return data;
}

void CShirtNumberList::dragEnterEvent(QDragEnterEvent* event) {
    if (PersonOf(event->mimeData()) != 0) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void CShirtNumberList::dragMoveEvent(QDragMoveEvent* event) {
    // A drop is refused over empty space, where no number exists.
    if (PersonOf(event->mimeData()) != 0 && itemAt(event->position().toPoint()) != nullptr) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void CShirtNumberList::dropEvent(QDropEvent* event) {
    const PersonId person = PersonOf(event->mimeData());
    const QTreeWidgetItem* target = itemAt(event->position().toPoint());
    if (person == 0 || target == nullptr) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Items are not moved here: the signal leads to a command, and rows are rewritten only by
    // Fill().
    emit PersonDropped(person, target->data(0, kNumberRole).toInt());
}

// --- the view

DlgShirtNumbers::DlgShirtNumbers(CDocument& document, ClubRef club, QWidget* parent)
    : QDialog(parent), document_(document), club_(WithoutSecondTeam(club)) {
    setObjectName(QStringLiteral("DlgShirtNumbers"));
    auto* lists = new QHBoxLayout;
    for (size_t i = 0; i < lists_.size(); ++i) {
        auto* list = new CShirtNumberList(this);
        list->setObjectName(QStringLiteral("numbers%1").arg(i + 1));
        list->setHeaderLabels({Utf8(ui::kSquadColumnNumber), Utf8(ui::kSquadColumnName),
                               Utf8(ui::kSquadColumnPosition)});
        list->setRootIsDecorated(false);
        list->setUniformRowHeights(true);
        list->setDragEnabled(true);
        list->setAcceptDrops(true);
        list->setDropIndicatorShown(true);
        list->setDragDropMode(QAbstractItemView::DragDrop);
        list->setDefaultDropAction(Qt::MoveAction);
        list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
        list->header()->setStretchLastSection(false);
        for (int k = 0; k < kNumbersPerList; ++k) {
            // Numbers run on across the lists: list i, row k holds i*33 + k + 1, so list 1 starts
            // at 34 and list 2 ends at 99.
            const int number = static_cast<int>(i) * kNumbersPerList + k + 1;
            auto* row = new QTreeWidgetItem(list, {QString::number(number)});
            row->setData(0, kNumberRole, number);
            row->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
        }
        connect(list, &CShirtNumberList::PersonDropped, this, [this](PersonId person, int number) {
            document_.Push(AssignShirtNumberCommand(document_.World(), club_, person,
                                                    static_cast<uint8_t>(number)));
        });
        lists_[i] = list;
        lists->addWidget(list, 1);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The only button, Close, reports rejected; it is mapped to accept.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addWidget(buttons);
    resize(960, 620);
    Fill();
    document_.AddListener(this);
}

DlgShirtNumbers::~DlgShirtNumbers() {
    document_.RemoveListener(this);
}

QTreeWidgetItem* DlgShirtNumbers::Row(int number) const {
    if (number < kFirstShirtNumber || number > kLastShirtNumber) {
        return nullptr;
    }
    // This inverts the constructor's numbering. For example, 34 gives list 33/33 = 1, row 33%33 =
    // 0, and 99 gives list 2, row 32.
    const int index = (number - 1) / kNumbersPerList;
    return lists_[size_t(index)]->topLevelItem((number - 1) % kNumbersPerList);
}

void DlgShirtNumbers::RecordsChanged(const CDocument&, const SChangeSet& changes) {
    // If the club no longer exists, the view closes. Otherwise any person edit or a change to this
    // club rewrites all rows.
    if (document_.World().FindClub(club_) == nullptr) {
        reject();
    } else if (!changes.persons.empty() || changes.Touches(club_)) {
        Fill();
    }
}

void DlgShirtNumbers::Fill() {
    const CWorld& world = document_.World();
    const CClub* club = world.FindClub(club_);
    if (club == nullptr) {
        return;
    }
    setWindowTitle(Utf8(ui::kNumbersTitle) + QStringLiteral(" \u2014 ") +
                   FromRecord(club->Name(world.language)));
    for (int number = kFirstShirtNumber; number <= kLastShirtNumber; ++number) {
        QTreeWidgetItem* row = Row(number);
        const PersonId holder = ShirtNumberHolder(world, club_, static_cast<uint8_t>(number));
        const CPlayer* person = holder != 0 ? world.FindPerson(holder) : nullptr;
        // This is rewritten on every fill, so mimeData drags whoever wears the number now. A
        // holder whose person record is not found still lands here, but the row is not made
        // draggable.
        row->setData(0, kPersonRole, static_cast<uint>(holder));
        row->setText(1, person != nullptr ? PersonRowName(*person) : QString());
        const int position = person != nullptr ? person->MainPosition() : 0;
        // Position 0 and values past the name table leave the column empty.
        row->setText(2, person != nullptr && position > 0 &&
                                position < static_cast<int>(ui::kPositionNames.size())
                            ? Utf8(ui::kPositionNames[size_t(position)])
                            : QString());
        // Every row accepts a drop, free or held; only rows with a found person can be dragged.
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
        if (person != nullptr) {
            flags |= Qt::ItemIsDragEnabled;
        }
        row->setFlags(flags);
    }
}

}  // namespace kadrex
