#pragma once
// One undoable edit of a world. A command refers to records by id (country number, club id,
// person id, competition id), never by pointer, so it stays valid while other commands come
// and go. Do after Undo, and Undo after Do, give back the world exactly as it was: the next
// save writes the same bytes.

#include <string>
#include <string_view>

#include "editing/changeset.h"

namespace kadrex {

class CWorld;

class CCommand {
public:
    // `text` is the history's French name of the edit ("Transférer joueur"), UTF-8.
    explicit CCommand(std::string_view text) : text_(text) {}
    virtual ~CCommand() = default;
    CCommand(const CCommand&) = delete;
    CCommand& operator=(const CCommand&) = delete;

    const std::string& Text() const { return text_; }

    // Makes the change. The first call may refuse (false), and then changes nothing: the
    // command is dropped. Later calls (redo) repeat a change that was made and always succeed.
    virtual bool Do(CWorld& world) = 0;
    // Takes the change back; only called after a successful Do.
    virtual void Undo(CWorld& world) = 0;
    // The records Do and Undo change.
    virtual SChangeSet Changes() const = 0;
    // Takes `next`, an edit made right after this one, into this one when both change the same
    // thing (typing into one field): true when merged, and `next` is then dropped. Its Do has
    // already run.
    virtual bool MergeWith(const CCommand& next) {
        (void)next;
        return false;
    }

private:
    std::string text_;
};

}  // namespace kadrex
