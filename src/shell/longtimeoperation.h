#pragma once
// Work that takes minutes (saving, exporting, importing, building) runs on a worker thread
// while a modal progress view keeps the user informed. Subclasses provide Run(); the view
// side provides a host that shows the progress modally until it is asked to close.

#include <atomic>

#include "shell/longtimeprogress.h"

namespace kadrex {

// The view side of a long operation: shows `progress` modally and returns when the view has
// closed (asked by the operation, or cancelled by the user). The requests it installs with
// CLongtimeProgress::SetRequests may still be called after it returns (the worker finishes
// after a cancel), so they must only post to an object that may already be gone, or be
// cleared before the view goes away.
class CLongtimeHost {
public:
    virtual ~CLongtimeHost() = default;
    virtual void RunModal(CLongtimeProgress& progress) = 0;
};

class CLongtimeOperation {
public:
    virtual ~CLongtimeOperation() = default;

    // Runs the work on a worker thread behind `host`'s modal view. The worker waits until the
    // view is active, runs, then enables cancel and asks the view to close. Returns when the
    // view has closed and the work has ended: after a cancel the work still runs to its next
    // check (or its end), and the world is never left to a worker behind the user's back.
    void Execute(CLongtimeHost& host);

    // Runs the work on the calling thread with no view at all (batch mode, tests).
    void ExecuteSilently();

    CLongtimeProgress& Progress() { return progress_; }
    bool Finished() const { return finished_; }
    // What Run() returned: whether the work stopped because of a cancel.
    bool WasCancelled() const { return cancelled_; }

protected:
    // The work. Returns whether it was cancelled, where the operation can stop.
    virtual bool Run(CProgress& progress) = 0;

private:
    CLongtimeProgress progress_;
    std::atomic<bool> finished_ = false;
    bool cancelled_ = false;
};

}  // namespace kadrex
