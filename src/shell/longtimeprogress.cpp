/*
 * Keeps a long operation's progress behind one mutex. Worker-side setters change the snapshot
 * through Update and, once Activate has marked the view active, call the view's refresh request.
 * The view reads Snapshot, asks RefreshTimeLine for the timing text and may Cancel. Cancel and
 * Reset clear the active flag, so later changes post no refreshes. The timing clock starts at the
 * first RefreshTimeLine with a position of at least 1, and ShowTime, Activate and Reset restart
 * it.
 */
#include "shell/longtimeprogress.h"

#include "base/strings.h"

namespace kadrex {

std::optional<std::string> TimeLine(int minimum, int maximum, int position, int64_t elapsedMs) {
    // Requiring position > minimum also keeps the divisor below positive.
    if (position < 1 || position <= minimum || elapsedMs < 5000) {
        return std::nullopt;
    }
    // Linear extrapolation with the product taken in 64 bits: range 0..200, position 50 after
    // 20000 ms gives 200 * 20000 / 50 = 80000 ms, so elapsed 0:20 and total 1:20.
    const int64_t total = int64_t{maximum - minimum} * elapsedMs / (position - minimum);
    const int64_t elapsedSeconds = elapsedMs / 1000;
    const int64_t totalSeconds = total / 1000;
    return FormatStr(824, elapsedSeconds / 60, elapsedSeconds % 60, totalSeconds / 60,
                     totalSeconds % 60);
}

void CLongtimeProgress::SetRequests(std::function<void()> refresh, std::function<void()> close) {
    std::lock_guard guard(lock_);
    refresh_ = std::move(refresh);
    close_ = std::move(close);
}

template <class Change>
void CLongtimeProgress::Update(Change change) {
    // The request is copied under the lock and called after its release, so the callback never
    // runs while lock_ is held.
    std::function<void()> refresh;
    {
        std::lock_guard guard(lock_);
        change(state_);
        // Before Activate, or after Cancel or Reset, the change is stored but no refresh is
        // requested.
        if (active_) {
            refresh = refresh_;
        }
    }
    if (refresh) {
        refresh();
    }
}

void CLongtimeProgress::SetTitle(std::string_view text) {
    Update([&](SProgressSnapshot& s) { s.title = text; });
}
void CLongtimeProgress::SetNotice(std::string_view text) {
    Update([&](SProgressSnapshot& s) { s.notice = text; });
}
void CLongtimeProgress::SetStatus(std::string_view text) {
    Update([&](SProgressSnapshot& s) { s.status = text; });
}
void CLongtimeProgress::SetRange(int minimum, int maximum) {
    Update([&](SProgressSnapshot& s) { s.minimum = minimum, s.maximum = maximum; });
}
void CLongtimeProgress::SetPosition(int position) {
    Update([&](SProgressSnapshot& s) { s.position = position; });
}
void CLongtimeProgress::EnableCancel(bool enable) {
    Update([&](SProgressSnapshot& s) { s.cancelEnabled = enable; });
}
void CLongtimeProgress::ShowTime(bool show) {
    {
        std::lock_guard guard(lock_);
        // Clearing the start restarts the timing at the next qualifying refresh.
        start_.reset();
    }
    Update([&](SProgressSnapshot& s) { s.showTime = show; });
}
void CLongtimeProgress::ShowView(bool show) {
    Update([&](SProgressSnapshot& s) { s.visible = show; });
}

bool CLongtimeProgress::Cancelled() const {
    std::lock_guard guard(lock_);
    return state_.cancelled;
}

void CLongtimeProgress::Activate() {
    std::lock_guard guard(lock_);
    start_.reset();
    active_ = true;
}

bool CLongtimeProgress::Active() const {
    std::lock_guard guard(lock_);
    return active_;
}

void CLongtimeProgress::Cancel() {
    std::lock_guard guard(lock_);
    state_.cancelled = true;
    // Marking the view inactive stops further refresh requests from the worker's setters.
    active_ = false;
}

SProgressSnapshot CLongtimeProgress::Snapshot() const {
    std::lock_guard guard(lock_);
    return state_;
}

std::optional<std::string> CLongtimeProgress::RefreshTimeLine() {
    std::lock_guard guard(lock_);
    if (!state_.showTime || state_.position < 1) {
        return std::nullopt;
    }
    const auto now = std::chrono::steady_clock::now();
    if (!start_) {
        // The first qualifying refresh only starts the clock and shows no line yet.
        start_ = now;
        return std::nullopt;
    }
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(now - *start_).count();
    return TimeLine(state_.minimum, state_.maximum, state_.position, elapsed);
}

void CLongtimeProgress::Reset() {
    std::lock_guard guard(lock_);
    // Restores the snapshot defaults (range 0..100, cancel enabled, visible, not cancelled); the
    // installed requests are kept.
    state_ = {};
    active_ = false;
    start_.reset();
}

void CLongtimeProgress::RequestClose() {
    std::function<void()> close;
    {
        std::lock_guard guard(lock_);
        // Closing is requested whether or not the view is active, outside the lock like refresh.
        close = close_;
    }
    if (close) {
        close();
    }
}

}  // namespace kadrex
