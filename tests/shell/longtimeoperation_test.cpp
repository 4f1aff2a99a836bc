/*
 * Tests CLongtimeOperation and CLongtimeProgress. Execute runs the operation's Run in a worker
 * while a host shows a modal view, and the progress posts refresh and close requests to that view
 * only while it is active. FakeHost plays the view on the calling thread, waking on those requests
 * through a mutex and a condition variable. TimeLine and RefreshTimeLine cover the text showing
 * elapsed and estimated time.
 */
#include "shell/longtimeoperation.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "base/strings.h"

namespace kadrex {
namespace {

// A stand-in for the modal progress view: activates, then waits until it is asked to close
// (or, when told to, cancels at the first refresh).
class FakeHost : public CLongtimeHost {
public:
    // When true, the host cancels as soon as one refresh has arrived instead of waiting to be
    // closed.
    bool cancelOnFirstRefresh = false;
    // Delays Activate, which lets quick work finish before the view appears.
    std::chrono::milliseconds delayBeforeShowing{0};
    int refreshes = 0;

    // Both callbacks take lock_ and notify, so the wait below wakes on either a refresh or a close
    // request.
    void RunModal(CLongtimeProgress& progress) override {
        progress.SetRequests(
            [this] {
                std::lock_guard guard(lock_);
                ++refreshes;
                wake_.notify_all();
            },
            [this] {
                std::lock_guard guard(lock_);
                closed_ = true;
                wake_.notify_all();
            });
        std::this_thread::sleep_for(delayBeforeShowing);
        progress.Activate();
        std::unique_lock guard(lock_);
        wake_.wait(guard, [&] { return closed_ || (cancelOnFirstRefresh && refreshes > 0); });
        // Reaching this point unclosed means the refresh condition woke the wait; the lock is
        // dropped before Cancel so the callbacks, which take lock_, are not blocked while
        // cancelling.
        if (!closed_) {
            guard.unlock();
            progress.Cancel();
        }
    }

private:
    std::mutex lock_;
    std::condition_variable wake_;
    bool closed_ = false;
};

class CountingOperation : public CLongtimeOperation {
public:
    std::function<bool(CProgress&)> work;

protected:
    bool Run(CProgress& progress) override { return work(progress); }
};

TEST(LongtimeOperation, QuickWorkStillWaitsForTheViewAndClosesIt) {
    CountingOperation operation;
    bool ran = false;
    operation.work = [&](CProgress& progress) {
        ran = true;
        progress.SetStatus("done");
        return false;
    };
    FakeHost host;
    // The 120 ms delay lets the work end before Activate, yet Execute still waits for the view to
    // be closed; a refresh count of at least one shows a refresh was posted after Activate.
    host.delayBeforeShowing = std::chrono::milliseconds(120);
    operation.Execute(host);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(operation.Finished());
    EXPECT_FALSE(operation.WasCancelled());
    EXPECT_EQ(operation.Progress().Snapshot().status, "done");
    EXPECT_GE(host.refreshes, 1);
}

TEST(LongtimeOperation, CancelReturnsOnlyAfterTheWorkHasStopped) {
    CountingOperation operation;
    int steps = 0;
    operation.work = [&](CProgress& progress) {
        progress.SetRange(0, 1000);
        // Cancelled is checked at every 1 ms step, so the loop stops within one step of the
        // cancel; all 1000 steps would take about a second.
        for (steps = 0; steps < 1000 && !progress.Cancelled(); ++steps) {
            progress.SetPosition(steps);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return progress.Cancelled();
    };
    FakeHost host;
    host.cancelOnFirstRefresh = true;
    operation.Execute(host);
    EXPECT_TRUE(operation.Finished()) << "Execute never leaves the worker running";
    EXPECT_TRUE(operation.WasCancelled());
    EXPECT_LT(steps, 1000);
    EXPECT_TRUE(operation.Progress().Snapshot().cancelEnabled);
}

TEST(LongtimeOperation, SilentRunUsesNoViewAndIsNeverCancelled) {
    CountingOperation operation;
    // Returns false, since nothing can cancel a silent run.
    operation.work = [](CProgress& progress) { return progress.Cancelled(); };
    operation.ExecuteSilently();
    EXPECT_TRUE(operation.Finished());
    EXPECT_FALSE(operation.WasCancelled());
}

TEST(LongtimeProgress, PostsRefreshesOnlyWhileTheViewIsActive) {
    CLongtimeProgress progress;
    int refreshes = 0;
    progress.SetRequests([&] { ++refreshes; }, [] {});
    progress.SetTitle("before");
    EXPECT_EQ(refreshes, 0);
    // Refreshes start with Activate, which is why the SetTitle call before it posted none.
    progress.Activate();
    progress.SetPosition(3);
    EXPECT_EQ(refreshes, 1);
    // After Cancel, a new position is still stored but posts no refresh.
    progress.Cancel();
    progress.SetPosition(4);
    EXPECT_EQ(refreshes, 1) << "after a cancel the view is gone";
    EXPECT_TRUE(progress.Cancelled());
    EXPECT_EQ(progress.Snapshot().position, 4);
}

TEST(TimeLine, AppearsAfterFiveSecondsWithTheEstimate) {
    struct Case {
        int minimum, maximum, position;
        int64_t elapsedMs;
        std::optional<std::string> expected;
    };
    // Worked case: 50 of 200 steps in 5 s gives an estimate of 5 × 200 / 50 = 20 s, shown as 0:05
    // and 0:20. Likewise 69 of 207 steps in 61 s gives 183 s, or 3:03, and with a minimum of 10,
    // 50 of 100 steps in 90 s gives 180 s.
    const Case cases[] = {
        {0, 207, 0, 60000, std::nullopt},  // no step counted yet
        {0, 207, 10, 4999, std::nullopt},  // the first five seconds
        {0, 200, 50, 5000, FormatStr(824, 0, 5, 0, 20)},
        {0, 207, 69, 61000, FormatStr(824, 1, 1, 3, 3)},
        {10, 110, 60, 90000, FormatStr(824, 1, 30, 3, 0)},
        {5, 10, 5, 90000, std::nullopt},  // no progress beyond the minimum
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeLine(c.minimum, c.maximum, c.position, c.elapsedMs), c.expected)
            << c.position << " after " << c.elapsedMs << " ms";
    }
    EXPECT_EQ(FormatStr(824, 1, 1, 3, 3), "Ecoul\u00E9 : 1:01 / Estim\u00E9 : 3:03");
}

TEST(TimeLine, StartsCountingAtTheFirstCountedRefresh) {
    CLongtimeProgress progress;
    // The time line is produced only while showing time is on.
    progress.ShowTime(true);
    progress.SetRange(0, 10);
    EXPECT_EQ(progress.RefreshTimeLine(), std::nullopt);  // position 0: not counted
    progress.SetPosition(1);
    EXPECT_EQ(progress.RefreshTimeLine(), std::nullopt);  // starts the clock
    EXPECT_EQ(progress.RefreshTimeLine(), std::nullopt);  // under five seconds
    // With time display off, nothing is produced even once the clock has started.
    progress.ShowTime(false);
    EXPECT_EQ(progress.RefreshTimeLine(), std::nullopt);
}

}  // namespace
}  // namespace kadrex
