#pragma once
// One open database: its world, its history of edits and the views that listen to it.
//
// Every change of the world's records goes through Push (or Undo and Redo), which tell the
// listeners what changed. The document is modified when the world differs from what was last
// saved: the history is away from its clean point, or the world was changed in a way that
// cannot be undone (an import) since the last save.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "editing/changeset.h"
#include "editing/commandhistory.h"

namespace kadrex {

class CDocument;
class CWorld;

// Told about every change of a document's records and of its history.
class CDocumentListener {
public:
    virtual ~CDocumentListener() = default;
    // After a command was done, undone or redone, or the world replaced.
    virtual void RecordsChanged(const CDocument& document, const SChangeSet& changes) = 0;
    // After the history or the modified state changed (texts of undo and redo, the mark).
    virtual void HistoryChanged(const CDocument& document) { (void)document; }
};

class CDocument {
public:
    explicit CDocument(std::unique_ptr<CWorld> world);
    ~CDocument();
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;

    CWorld& World() { return *world_; }
    const CWorld& World() const { return *world_; }
    const std::filesystem::path& Folder() const;

    // --- edits ---
    // Does the command and records it; false (nothing changes, no one is told) when it refused.
    bool Push(std::unique_ptr<CCommand> command);
    bool CanUndo() const { return history_.CanUndo(); }
    bool CanRedo() const { return history_.CanRedo(); }
    bool Undo();
    bool Redo();
    // Undoes or redoes until `position` commands are in effect (0..History().Count()).
    void MoveTo(size_t position);
    // The history's names of the next undo and redo, empty when there is none.
    std::string UndoText() const;
    std::string RedoText() const;
    const CCommandHistory& History() const { return history_; }

    // --- the saved state ---
    bool IsModified() const { return changedOutsideHistory_ || !history_.IsClean(); }
    // The world was saved (or freshly loaded): it matches its files now.
    void SetClean();
    // The world was loaded anew or replaced: the history is forgotten, every view refreshes,
    // and the document is clean (`modified` false) or modified until the next save.
    void Replaced(bool modified);

    // --- listeners (not owned; a listener removes itself before it goes) ---
    void AddListener(CDocumentListener* listener);
    void RemoveListener(CDocumentListener* listener);

private:
    void NotifyRecords(const SChangeSet& changes);
    void NotifyHistory();

    std::unique_ptr<CWorld> world_;
    CCommandHistory history_;
    bool changedOutsideHistory_ = false;
    std::vector<CDocumentListener*> listeners_;
};

}  // namespace kadrex
