/*
 * Shows two open databases side by side as trees and copies entries between them. A copy starts
 * either by dragging from either tree onto an item or by pressing the Copy button, and both paths
 * end in Drop. Drop hands the source and target entries to the sync object and, after a copy,
 * rebuilds the pane that shows the target. Each item stores its entry in three item-data roles,
 * and the drag data encodes the same three numbers. The dialog listens to every document open at
 * construction and rebuilds whichever panes show a changed document, keeping their open branches
 * and current item.
 */
#include "shell/views/dlgdatabasecopy.h"

#include <QCollator>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "base/strings.h"
#include "base/synctexts.h"
#include "shell/appcontext.h"
#include "shell/databasefolders.h"
#include "shell/views/dlgcopyoptions.h"
#include "shell/views/qtext.h"
#include "world/world.h"

namespace kadrex {

namespace {

// MIME type of an entry dragged between the trees. Drags that do not carry it are refused.
constexpr auto kEntryFormat = "application/x-kadrex-sync-entry";
constexpr int kDatabaseRole = Qt::UserRole;
constexpr int kPlaceRole = Qt::UserRole + 1;
constexpr int kClubRole = Qt::UserRole + 2;

using EntryKey = std::tuple<size_t, uint32_t, ClubRef>;
// The tuple gives the entry a total order, so entries can be kept in a std::set without SSyncEntry
// defining one.
EntryKey KeyOf(const SSyncEntry& entry) {
    return {entry.database, entry.place, entry.club};
}

// Writes three decimal numbers separated by spaces: database 1, place 42 and club 7 become "1 42
// 7".
QByteArray Encode(const SSyncEntry& entry) {
    return QByteArray::number(static_cast<qulonglong>(entry.database)) + ' ' +
           QByteArray::number(entry.place) + ' ' + QByteArray::number(entry.club);
}

// Returns nullopt unless there are exactly three parts and each parses as an unsigned number, so a
// malformed payload makes dropEvent ignore the drop.
std::optional<SSyncEntry> Decode(const QByteArray& bytes) {
    const QList<QByteArray> parts = bytes.split(' ');
    if (parts.size() != 3) {
        return std::nullopt;
    }
    bool ok[3] = {};
    SSyncEntry entry;
    entry.database = static_cast<size_t>(parts[0].toULongLong(&ok[0]));
    entry.place = parts[1].toUInt(&ok[1]);
    entry.club = parts[2].toUInt(&ok[2]);
    if (!ok[0] || !ok[1] || !ok[2]) {
        return std::nullopt;
    }
    return entry;
}

// A pane's tree: an entry dragged from either tree may be dropped onto any of its entries.
// The drop itself runs once the drag is over, since it may ask for options in a view.
class CSyncTree : public QTreeWidget {
public:
    explicit CSyncTree(QWidget* parent) : QTreeWidget(parent) {
        setHeaderHidden(true);
        setUniformRowHeights(true);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setDragEnabled(true);
        setAcceptDrops(true);
        setDropIndicatorShown(true);
        setDragDropMode(QAbstractItemView::DragDrop);
        // Copy is the only action offered, so a drag never removes the item from the tree it came
        // from.
        setDefaultDropAction(Qt::CopyAction);
    }

    std::function<void(const SSyncEntry& source, const SSyncEntry& target)> onDrop;

protected:
    QStringList mimeTypes() const override { return {QString::fromLatin1(kEntryFormat)}; }
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override {
        if (items.isEmpty()) {
            return nullptr;
        }
        // Only the first item is encoded, which under single selection is the dragged one.
        auto* data = new QMimeData;
        data->setData(QString::fromLatin1(kEntryFormat),
                      Encode(DlgDatabaseCopy::EntryOf(items.first())));
        return data;
    }
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }

    void dragEnterEvent(QDragEnterEvent* event) override {
        if (event->mimeData()->hasFormat(QString::fromLatin1(kEntryFormat))) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        } else {
            event->ignore();
        }
    }
    void dragMoveEvent(QDragMoveEvent* event) override {
        // The base call runs first because it sets acceptance itself. The checks below then decide
        // whether the drop is accepted.
        QTreeWidget::dragMoveEvent(event);  // scrolls and expands under the pointer
        if (event->mimeData()->hasFormat(QString::fromLatin1(kEntryFormat)) &&
            itemAt(event->position().toPoint()) != nullptr) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        } else {
            event->ignore();
        }
    }
    void dropEvent(QDropEvent* event) override {
        const QTreeWidgetItem* item = itemAt(event->position().toPoint());
        const std::optional<SSyncEntry> source =
            Decode(event->mimeData()->data(QString::fromLatin1(kEntryFormat)));
        if (item == nullptr || !source) {
            event->ignore();
            return;
        }
        const SSyncEntry target = DlgDatabaseCopy::EntryOf(item);
        event->setDropAction(Qt::CopyAction);
        event->accept();
        // A zero-delay timer runs onDrop after the drag loop has ended, because onDrop may open a
        // modal options view and rebuild this tree. The entries are captured by value because the
        // item under the pointer may be gone by then.
        QTimer::singleShot(0, this, [this, source = *source, target] {
            if (onDrop) {
                onDrop(source, target);
            }
        });
    }
};

// Stores the entry in three roles of column 0, which EntryOf reads back.
void SetEntry(QTreeWidgetItem* item, const SSyncEntry& entry) {
    item->setData(0, kDatabaseRole, static_cast<qulonglong>(entry.database));
    item->setData(0, kPlaceRole, entry.place);
    item->setData(0, kClubRole, entry.club);
}

// Builds each child's subtree recursively first, then adds all children to the parent in a single
// call.
void AddChildren(QTreeWidgetItem* parent, const SSyncNode& node) {
    QList<QTreeWidgetItem*> children;
    children.reserve(static_cast<qsizetype>(node.children.size()));
    for (const SSyncNode& child : node.children) {
        auto* item = new QTreeWidgetItem(QStringList{Utf8(child.label)});
        SetEntry(item, child.entry);
        AddChildren(item, child);
        children.append(item);
    }
    parent->addChildren(children);
}

// Every item of the tree, parents before children.
template <class Visit>
void ForEachItem(QTreeWidget* tree, Visit visit) {
    // Top-level items are pushed last to first so they pop first to last. Children are pushed the
    // same way, giving a depth-first walk in display order without recursion.
    std::vector<QTreeWidgetItem*> stack;
    for (int i = tree->topLevelItemCount(); i-- > 0;) {
        stack.push_back(tree->topLevelItem(i));
    }
    while (!stack.empty()) {
        QTreeWidgetItem* item = stack.back();
        stack.pop_back();
        visit(item);
        for (int i = item->childCount(); i-- > 0;) {
            stack.push_back(item->child(i));
        }
    }
}

}  // namespace

DlgDatabaseCopy::DlgDatabaseCopy(CAppContext& context, QWidget* parent)
    : QDialog(parent), context_(context), sync_(context.databases, context.Ui(), *this) {
    setObjectName(QStringLiteral("DlgDatabaseCopy"));
    setWindowTitle(Utf8(ui::kSyncTitle));

    auto* panes = new QGridLayout;
    const std::array<std::string_view, 2> captions = {ui::kSyncLeftDatabase,
                                                      ui::kSyncRightDatabase};
    for (size_t i = 0; i < 2; ++i) {
        const EPane pane = static_cast<EPane>(i);
        auto* choice = new QComboBox(this);
        choice->setObjectName(i == 0 ? QStringLiteral("leftDatabase")
                                     : QStringLiteral("rightDatabase"));
        auto* label = new QLabel(Utf8(captions[i]), this);
        label->setBuddy(choice);
        auto* tree = new CSyncTree(this);
        tree->setObjectName(i == 0 ? QStringLiteral("leftTree") : QStringLiteral("rightTree"));
        // Each tree carries its own pane into Drop, so Drop can check whether that pane shows the
        // target database.
        tree->onDrop = [this, pane](const SSyncEntry& source, const SSyncEntry& target) {
            Drop(source, target, pane);
        };
        databases_[i] = choice;
        trees_[i] = tree;
        panes->addWidget(label, 0, static_cast<int>(i));
        panes->addWidget(choice, 1, static_cast<int>(i));
        panes->addWidget(tree, 2, static_cast<int>(i));
        // Choosing another database rebuilds only the pane whose combo changed.
        connect(choice, &QComboBox::currentIndexChanged, this, [this, pane] { FillTree(pane); });
        connect(tree, &QTreeWidget::currentItemChanged, this, &DlgDatabaseCopy::UpdateCopyButton);
    }
    panes->setRowStretch(2, 1);

    auto* hint = new QLabel(Utf8(ui::kSyncHint), this);
    hint->setWordWrap(true);
    copy_ = new QPushButton(Utf8(ui::kSyncCopyButton), this);
    copy_->setObjectName(QStringLiteral("copy"));
    copy_->setAutoDefault(false);
    connect(copy_, &QPushButton::clicked, this, &DlgDatabaseCopy::CopySelected);
    auto* close = new QPushButton(Utf8(ui::kSyncCloseButton), this);
    close->setObjectName(QStringLiteral("close"));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(hint, 1);
    buttons->addWidget(copy_);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panes, 1);
    layout->addLayout(buttons);
    resize(900, 620);

    FillDatabaseChoices();
    // The dialog registers with each document open now. The destructor unregisters from the
    // documents at the same positions.
    for (size_t i = 0; i < context_.databases.Count(); ++i) {
        context_.databases.DocumentAt(i)->AddListener(this);
    }
    UpdateCopyButton();
}

DlgDatabaseCopy::~DlgDatabaseCopy() {
    for (size_t i = 0; i < context_.databases.Count(); ++i) {
        context_.databases.DocumentAt(i)->RemoveListener(this);
    }
}

void DlgDatabaseCopy::FillDatabaseChoices() {
    const CDatabaseList& list = context_.databases;
    const size_t count = list.Count();
    const size_t left = list.CurrentPosition();
    // The right pane starts on the database after the current one and wraps around, so with three
    // databases and position 2 current it starts on position 0. With a single database, both panes
    // show it.
    const size_t right = count > 1 ? (left + 1) % count : left;
    for (size_t i = 0; i < 2; ++i) {
        QComboBox* choice = databases_[i];
        // Signals are blocked so that clearing and refilling the combo does not rebuild the tree
        // on every change. Both trees are filled once after the loop.
        const QSignalBlocker blocker(choice);
        choice->clear();
        for (size_t position = 0; position < count; ++position) {
            choice->addItem(Utf8(FormatText(ui::kSyncDatabaseEntry, static_cast<int>(position) + 1,
                                            DatabaseName(*list.At(position)))),
                            static_cast<qulonglong>(position));
        }
        choice->setCurrentIndex(static_cast<int>(i == 0 ? left : right));
    }
    FillTree(EPane::kLeft);
    FillTree(EPane::kRight);
}

size_t DlgDatabaseCopy::PaneDatabase(EPane pane) const {
    const QComboBox* choice = Databases(pane);
    // With no selection, Count() is returned: a position past the end, which FillTree shows as an
    // empty tree.
    return choice->currentIndex() >= 0 ? static_cast<size_t>(choice->currentData().toULongLong())
                                       : context_.databases.Count();
}

SSyncEntry DlgDatabaseCopy::EntryOf(const QTreeWidgetItem* item) {
    SSyncEntry entry;
    // A null item gives a default-constructed entry.
    if (item != nullptr) {
        entry.database = static_cast<size_t>(item->data(0, kDatabaseRole).toULongLong());
        entry.place = item->data(0, kPlaceRole).toUInt();
        entry.club = item->data(0, kClubRole).toUInt();
    }
    return entry;
}

QTreeWidgetItem* DlgDatabaseCopy::Item(EPane pane, const SSyncEntry& entry) const {
    QTreeWidgetItem* found = nullptr;
    ForEachItem(Tree(pane), [&](QTreeWidgetItem* item) {
        // Keeps the first match in display order, so later duplicates are ignored.
        if (found == nullptr && EntryOf(item) == entry) {
            found = item;
        }
    });
    return found;
}

void DlgDatabaseCopy::FillTree(EPane pane, const std::optional<SSyncEntry>& show) {
    QTreeWidget* tree = Tree(pane);
    // Open branches and the current item are recorded by entry before clearing, then matched
    // against the rebuilt items afterwards.
    std::set<EntryKey> expanded;
    ForEachItem(tree, [&expanded](QTreeWidgetItem* item) {
        if (item->isExpanded()) {
            expanded.insert(KeyOf(EntryOf(item)));
        }
    });
    std::optional<SSyncEntry> current;
    // An entry passed in by the caller takes precedence over the item that was current.
    if (show) {
        current = show;
    } else if (tree->currentItem() != nullptr) {
        current = EntryOf(tree->currentItem());
    }

    // Names sort as the user's language sorts them.
    auto collator = std::make_shared<QCollator>(QLocale());
    collator->setCaseSensitivity(Qt::CaseInsensitive);
    const NameLess less = [collator](std::string_view a, std::string_view b) {
        return collator->compare(FromRecord(a), FromRecord(b)) < 0;
    };
    const size_t database = PaneDatabase(pane);
    const SSyncNode root = SyncTree(context_.databases, database, less);

    const QSignalBlocker blocker(tree);
    tree->clear();
    // A pane with no valid database stays empty.
    if (database < context_.databases.Count()) {
        auto* top = new QTreeWidgetItem(QStringList{Utf8(root.label)});
        SetEntry(top, root.entry);
        AddChildren(top, root);
        tree->addTopLevelItem(top);
        top->setExpanded(true);
    }
    QTreeWidgetItem* chosen = nullptr;
    ForEachItem(tree, [&](QTreeWidgetItem* item) {
        const SSyncEntry entry = EntryOf(item);
        if (expanded.contains(KeyOf(entry))) {
            item->setExpanded(true);
        }
        if (current && entry == *current) {
            chosen = item;
        }
    });
    if (chosen != nullptr) {
        // The requested entry is opened as well as its parents. A restored current item only gets
        // its parents opened.
        if (show) {
            chosen->setExpanded(true);
        }
        for (QTreeWidgetItem* parent = chosen->parent(); parent != nullptr;
             parent = parent->parent()) {
            parent->setExpanded(true);
        }
        // setCurrentItem runs while the blocker still stops currentItemChanged, which is why
        // UpdateCopyButton is called directly at the end.
        tree->setCurrentItem(chosen);
        tree->scrollToItem(chosen);
    }
    UpdateCopyButton();
}

SSyncDrop DlgDatabaseCopy::Drop(const SSyncEntry& source, const SSyncEntry& target, EPane pane) {
    const SSyncDrop drop = sync_.Drop(source, target);
    // The edit has rebuilt every tree of the target database already; the tree it was dropped
    // on shows the target's branch open and chosen.
    if (drop.outcome == ESyncOutcome::kCopied && PaneDatabase(pane) == target.database) {
        FillTree(pane, drop.expand);
    }
    return drop;
}

void DlgDatabaseCopy::CopySelected() {
    // The Copy button acts as a drag from the left current item onto the right one, so the right
    // pane is treated as the target.
    const QTreeWidgetItem* left = Tree(EPane::kLeft)->currentItem();
    const QTreeWidgetItem* right = Tree(EPane::kRight)->currentItem();
    if (left != nullptr && right != nullptr) {
        Drop(EntryOf(left), EntryOf(right), EPane::kRight);
    }
}

void DlgDatabaseCopy::UpdateCopyButton() {
    if (copy_ != nullptr) {
        // Enabled only when both panes have a current item, which is what CopySelected needs.
        copy_->setEnabled(Tree(EPane::kLeft)->currentItem() != nullptr &&
                          Tree(EPane::kRight)->currentItem() != nullptr);
    }
}

void DlgDatabaseCopy::RecordsChanged(const CDocument& document, const SChangeSet& changes) {
    // An empty change set does not rebuild anything.
    if (changes.Empty()) {
        return;
    }
    for (size_t i = 0; i < 2; ++i) {
        const EPane pane = static_cast<EPane>(i);
        // Both panes may show the same document, and then both are rebuilt.
        if (context_.databases.DocumentAt(PaneDatabase(pane)) == &document) {
            FillTree(pane);
        }
    }
}

std::optional<uint32_t> DlgDatabaseCopy::AskCountryOptions(uint32_t current) {
    // A set askOptions replaces the view. Its first argument is true for country options and false
    // for club options.
    if (askOptions) {
        return askOptions(true, current);
    }
    DlgCopyOptions view(ui::kCountryOptionsTitle, ui::kCountryOptions, current, this);
    // Cancelling gives nullopt. Otherwise the result is the bits of the boxes checked when OK was
    // pressed.
    if (view.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return view.Options();
}

std::optional<uint32_t> DlgDatabaseCopy::AskClubOptions(uint32_t current) {
    if (askOptions) {
        return askOptions(false, current);
    }
    DlgCopyOptions view(ui::kClubOptionsTitle, ui::kClubOptions, current, this);
    if (view.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return view.Options();
}

}  // namespace kadrex
