/*
 * CDocument makes every change of the world's records through its command history and then tells
 * its listeners: first which records changed, then that the history changed. Push, Undo and Redo
 * each report one command's change set. MoveTo gathers the changes of several steps into one
 * notification. Replaced drops the history and reports every record as changed. Both notification
 * walks use a copy of the listener list and check it again, so listeners can add or remove
 * listeners while they are being told.
 */
#include "editing/document.h"

#include <algorithm>

#include "world/world.h"

namespace kadrex {

CDocument::CDocument(std::unique_ptr<CWorld> world) : world_(std::move(world)) {}

CDocument::~CDocument() = default;

const std::filesystem::path& CDocument::Folder() const {
    return world_->folder;
}

bool CDocument::Push(std::unique_ptr<CCommand> command) {
    // The history does the command and returns its change set. It returns nothing when the command
    // refused, and then no listener is called.
    const std::optional<SChangeSet> changes = history_.Push(*world_, std::move(command));
    if (!changes) {
        return false;
    }
    NotifyRecords(*changes);
    NotifyHistory();
    return true;
}

bool CDocument::Undo() {
    const CCommand* command = history_.Undo(*world_);
    if (command == nullptr) {
        return false;
    }
    NotifyRecords(command->Changes());
    NotifyHistory();
    return true;
}

bool CDocument::Redo() {
    const CCommand* command = history_.Redo(*world_);
    if (command == nullptr) {
        return false;
    }
    NotifyRecords(command->Changes());
    NotifyHistory();
    return true;
}

void CDocument::MoveTo(size_t position) {
    // A position past the end is clamped to Count. For example, with 5 commands in effect and
    // position 3, two undos run and their change sets are joined.
    position = std::min(position, history_.Count());
    SChangeSet changes;
    while (history_.Position() > position) {
        changes.Add(history_.Undo(*world_)->Changes());
    }
    while (history_.Position() < position) {
        changes.Add(history_.Redo(*world_)->Changes());
    }
    // Nothing is reported when no step ran, for example when the position was already current.
    if (!changes.Empty()) {
        NotifyRecords(changes);
        NotifyHistory();
    }
}

std::string CDocument::UndoText() const {
    const CCommand* command = history_.NextUndo();
    return command != nullptr ? command->Text() : std::string();
}

std::string CDocument::RedoText() const {
    const CCommand* command = history_.NextRedo();
    return command != nullptr ? command->Text() : std::string();
}

void CDocument::SetClean() {
    history_.SetClean();
    changedOutsideHistory_ = false;
    NotifyHistory();
}

void CDocument::Replaced(bool modified) {
    history_.Clear(true);
    // With `modified` true, IsModified stays true until the next SetClean, even though the history
    // is now empty.
    changedOutsideHistory_ = modified;
    SChangeSet everything;
    everything.everything = true;
    NotifyRecords(everything);
    NotifyHistory();
}

void CDocument::AddListener(CDocumentListener* listener) {
    if (listener != nullptr &&
        std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) {
        listeners_.push_back(listener);
    }
}

void CDocument::RemoveListener(CDocumentListener* listener) {
    std::erase(listeners_, listener);
}

void CDocument::NotifyRecords(const SChangeSet& changes) {
    // A listener may add or remove listeners while it is told: walk a copy.
    const std::vector<CDocumentListener*> listeners = listeners_;
    for (CDocumentListener* listener : listeners) {
        // This skips a listener that an earlier listener removed during this walk. A listener
        // added during the walk is not told until the next change.
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) {
            listener->RecordsChanged(*this, changes);
        }
    }
}

void CDocument::NotifyHistory() {
    const std::vector<CDocumentListener*> listeners = listeners_;
    for (CDocumentListener* listener : listeners) {
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) {
            listener->HistoryChanged(*this);
        }
    }
}

}  // namespace kadrex
