#pragma once
// "Synchroniser bases de données": two panes, each with a choice of open database and its
// tree (the database, its continents, their countries, their clubs). An entry dragged onto an
// entry of either tree is dropped there (shell/databasesync.h); "Copier" drops the entry
// chosen on the left onto the one chosen on the right. Every copy is one edit of the target
// database, and the trees follow every change of the databases they show.

#include <QDialog>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "editing/document.h"
#include "shell/databasesync.h"

class QComboBox;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kadrex {

class CAppContext;

class DlgDatabaseCopy : public QDialog, public CDocumentListener, private CSyncPrompts {
    Q_OBJECT

public:
    enum class EPane { kLeft = 0, kRight = 1 };

    // Opens with the current database on the left and the next open one (or the same, when it
    // is the only one) on the right.
    explicit DlgDatabaseCopy(CAppContext& context, QWidget* parent = nullptr);
    ~DlgDatabaseCopy() override;

    // How the option views are asked: the views "Copier données pays" and "Copier propriétés
    // club" unless replaced (tests answer without a modal view). Nullopt when cancelled.
    std::function<std::optional<uint32_t>(bool country, uint32_t current)> askOptions;

    // Drops `source` onto `target` of the tree of `pane`, whose branch of the target (or of the
    // club it added) is then shown open and chosen.
    SSyncDrop Drop(const SSyncEntry& source, const SSyncEntry& target, EPane pane);
    // "Copier": the left tree's chosen entry onto the right tree's.
    void CopySelected();

    QComboBox* Databases(EPane pane) const { return databases_[static_cast<size_t>(pane)]; }
    QTreeWidget* Tree(EPane pane) const { return trees_[static_cast<size_t>(pane)]; }
    QPushButton* CopyButton() const { return copy_; }
    // The tree item of `entry` in a pane, or nullptr.
    QTreeWidgetItem* Item(EPane pane, const SSyncEntry& entry) const;
    static SSyncEntry EntryOf(const QTreeWidgetItem* item);
    const CDatabaseSync& Sync() const { return sync_; }

    void RecordsChanged(const CDocument& document, const SChangeSet& changes) override;

private:
    std::optional<uint32_t> AskCountryOptions(uint32_t current) override;
    std::optional<uint32_t> AskClubOptions(uint32_t current) override;

    void FillDatabaseChoices();
    // Builds the pane's tree again, keeping the branches that were open and the chosen entry;
    // `show` (when given) is opened with its parents and chosen.
    void FillTree(EPane pane, const std::optional<SSyncEntry>& show = std::nullopt);
    size_t PaneDatabase(EPane pane) const;
    void UpdateCopyButton();

    CAppContext& context_;
    CDatabaseSync sync_;
    std::array<QComboBox*, 2> databases_{};
    std::array<QTreeWidget*, 2> trees_{};
    QPushButton* copy_ = nullptr;
};

}  // namespace kadrex
