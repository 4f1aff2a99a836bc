#pragma once
// The progress of a long operation as its worker reports it and its view shows it. The worker
// calls the CProgress setters from its thread; each stores the value under one lock and, while
// the view is active, asks the view to refresh through the posted request the view installed.
// The view reads everything back with Snapshot() on its own thread, so only it ever draws.

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "base/progress.h"

namespace kadrex {

// What the view shows, read in one piece.
struct SProgressSnapshot {
    std::string title;
    std::string notice;
    std::string status;
    int minimum = 0;
    int maximum = 100;
    int position = 0;
    bool cancelEnabled = true;
    bool showTime = false;
    bool visible = true;
    bool cancelled = false;
};

// The elapsed/estimated line: nothing during the first five seconds after the first counted
// step, nor before any step; afterwards string 824 with elapsed and estimated total time.
// `elapsedMs` counts from the first refresh at which the position was at least 1.
std::optional<std::string> TimeLine(int minimum, int maximum, int position, int64_t elapsedMs);

class CLongtimeProgress : public CProgress {
public:
    // Requests the view installs; called with the lock released, from the worker's thread, so
    // they must only post to the view's thread.
    void SetRequests(std::function<void()> refresh, std::function<void()> close);

    void SetTitle(std::string_view text) override;
    void SetNotice(std::string_view text) override;
    void SetStatus(std::string_view text) override;
    void SetRange(int minimum, int maximum) override;
    void SetPosition(int position) override;
    void EnableCancel(bool enable) override;
    void ShowTime(bool show) override;
    void ShowView(bool show) override;
    bool Cancelled() const override;

    // --- the view's side ---
    // The view has opened: from now on changes post refresh requests.
    void Activate();
    bool Active() const;
    // The user pressed cancel: the operation is marked cancelled and the view inactive.
    void Cancel();
    SProgressSnapshot Snapshot() const;
    // The time line for the current state, keeping the start of the timing as the view's
    // refreshes go (the first refresh with a position of at least 1 starts the clock).
    std::optional<std::string> RefreshTimeLine();

    // --- the operation's side ---
    void Reset();
    // Asks the view to close (the work is done).
    void RequestClose();

private:
    template <class Change>
    void Update(Change change);

    mutable std::mutex lock_;
    SProgressSnapshot state_;
    bool active_ = false;
    std::optional<std::chrono::steady_clock::time_point> start_;
    std::function<void()> refresh_;
    std::function<void()> close_;
};

}  // namespace kadrex
