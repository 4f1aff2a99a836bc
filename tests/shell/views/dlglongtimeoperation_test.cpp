/*
 * Tests the dialog that shows a long operation's progress while the operation's work runs. Each
 * test gives a StepOperation a lambda as its work, runs it through Execute with a
 * CDlgLongtimeOperation, and checks the view both while the work runs and after Execute returns.
 * Timers that fire during Execute read the view or click its button. This only works because the
 * interface thread keeps serving events while the work runs.
 */
#include "shell/views/dlglongtimeoperation.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <thread>

namespace kadrex {
namespace {

// Lets each test supply its work as a lambda; Run hands the operation's CProgress to it and
// returns the lambda's result.
class StepOperation : public CLongtimeOperation {
public:
    std::function<bool(CProgress&)> work;

protected:
    bool Run(CProgress& progress) override { return work(progress); }
};

TEST(DlgLongtimeOperation, ShowsTheWorkersProgressAndClosesWhenDone) {
    StepOperation operation;
    std::atomic<bool> seenRunning = false;
    // Ten steps of 5 ms keep the work running for about 50 ms, so the probe below has time to see
    // the view while it is shown.
    operation.work = [&](CProgress& progress) {
        progress.SetTitle("Exporter base");
        progress.SetNotice("La base va être exportée.");
        progress.SetRange(0, 10);
        for (int i = 1; i <= 10; ++i) {
            progress.SetStatus("Phase " + std::to_string(i));
            progress.SetPosition(i);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    };
    CDlgLongtimeOperation view;
    // While the work runs, the user-interface thread keeps serving events: check the view.
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (view.isVisible()) {
            seenRunning = true;
        }
    });
    // A 1 ms period lets the probe fire many times during the roughly 50 ms of work, so
    // seenRunning is set if the view is visible at any of those moments.
    probe.start(1);
    operation.Execute(view);
    EXPECT_TRUE(operation.Finished());
    EXPECT_TRUE(seenRunning);
    EXPECT_FALSE(view.isVisible());
    // Lets events still queued when Execute returns be handled before the title and the bar value
    // are read.
    QApplication::processEvents();
    EXPECT_EQ(view.windowTitle(), "Exporter base");
    EXPECT_EQ(view.findChild<QProgressBar*>()->value(), 10);
}

TEST(DlgLongtimeOperation, CancelMarksTheOperationAndWaitsForTheWork) {
    StepOperation operation;
    int steps = 0;
    operation.work = [&](CProgress& progress) {
        progress.SetRange(0, 2000);
        // The loop stops as soon as Cancelled reports true. Two thousand 1 ms steps leave wide
        // margin after the click at 30 ms, so a final steps below 2000 shows that the loop stopped
        // early.
        for (steps = 0; steps < 2000 && !progress.Cancelled(); ++steps) {
            progress.SetPosition(steps);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return progress.Cancelled();
    };
    CDlgLongtimeOperation view;
    QTimer::singleShot(30, [&] { view.findChild<QPushButton*>()->click(); });
    operation.Execute(view);
    EXPECT_TRUE(operation.WasCancelled());
    EXPECT_LT(steps, 2000);
}

TEST(DlgLongtimeOperation, CancelCanBeWithheldUntilTheWorkIsDone) {
    StepOperation operation;
    std::atomic<bool> cancelWasOffered = true;
    CDlgLongtimeOperation view;
    // As the import does: the button starts disabled and comes back when the work is done.
    operation.Progress().EnableCancel(false);
    operation.work = [&](CProgress&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        return false;
    };
    // At 60 ms the 150 ms work is still running, so the button's state is read mid-run.
    QTimer::singleShot(60, [&] {
        cancelWasOffered = view.findChild<QPushButton*>()->isEnabled();
        view.findChild<QPushButton*>()->click();  // a disabled button does nothing
    });
    operation.Execute(view);
    EXPECT_FALSE(cancelWasOffered);
    EXPECT_FALSE(operation.Progress().Cancelled());
    QApplication::processEvents();
    EXPECT_TRUE(view.findChild<QPushButton*>()->isEnabled()) << "enabled again at the end";
}

}  // namespace
}  // namespace kadrex
