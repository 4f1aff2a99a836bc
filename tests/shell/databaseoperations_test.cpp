/*
 * Tests the long-running wrappers around saving, exporting, importing and building the master
 * database. Each wrapper takes a work function (lambdas here, the real build in the last test),
 * fills its progress texts when constructed, runs the work through ExecuteSilently or through
 * Execute with a host, and keeps the outcome for Succeeded, Result and WasCancelled. Confirm asks
 * only when an import was built to ask. ImmediateHost lets Execute run without any window.
 */
#include "shell/databaseoperations.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "base/strings.h"
#include "base/userinterface.h"
#include "shell/appcontext.h"
#include "support/completeworld.h"
#include "support/tempdir.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;

class DatabaseOperations : public ::testing::Test {
protected:
    // ui is declared before context, so it is constructed first and context receives a live
    // interface.
    DatabaseOperations() : context(ui) {}
    CScriptedUserInterface ui;
    CAppContext context;
    CWorld world;
};

TEST_F(DatabaseOperations, SaveShowsTheExportTextsAndKeepsTheOutcome) {
    CWorld* saved = nullptr;
    // Succeeded follows the bool the work returns, both true and false.
    for (bool outcome : {true, false}) {
        CLongtimeExportSave save(
            [&](CAppContext&, CWorld& w, CProgress&) {
                saved = &w;
                return outcome;
            },
            context, world);
        // The texts are already set before the work runs: title 829, notice 830 with an empty
        // argument, and status 831.
        const SProgressSnapshot texts = save.Progress().Snapshot();
        EXPECT_EQ(texts.title, Str(829));
        EXPECT_EQ(texts.notice, FormatStr(830, ""));
        EXPECT_EQ(texts.status, Str(831));
        save.ExecuteSilently();
        // The work receives the very world object passed to the wrapper.
        EXPECT_EQ(saved, &world);
        EXPECT_EQ(save.Succeeded(), outcome);
        EXPECT_FALSE(save.WasCancelled());
    }
}

TEST_F(DatabaseOperations, ExportReportsACancelAsCancelled) {
    for (EExportResult result :
         {EExportResult::kDone, EExportResult::kCancelled, EExportResult::kCannotWrite}) {
        fs::path target;
        CLongtimeExportWorld op(
            [&](CAppContext&, CWorld&, const fs::path& t, CProgress&) {
                target = t;
                return result;
            },
            context, world, "/tmp/base.tdb");
        // The notice formats the target path into string 830.
        EXPECT_EQ(op.Progress().Snapshot().notice, FormatStr(830, "/tmp/base.tdb"));
        op.ExecuteSilently();
        EXPECT_EQ(target, "/tmp/base.tdb");
        EXPECT_EQ(op.Result(), result);
        // Only kCancelled counts as a cancel; kCannotWrite is a failure, not a cancel.
        EXPECT_EQ(op.WasCancelled(), result == EExportResult::kCancelled);
    }
}

TEST_F(DatabaseOperations, ImportWithholdsCancelAndAsksOnlyWhenTold) {
    int runs = 0;
    const auto import = [&](CAppContext&, CWorld&, const fs::path&, CProgress&) {
        ++runs;
        return EImportResult::kDone;
    };
    CLongtimeImportWorld quiet(import, context, world, "/tmp/a.tdb", false);
    const SProgressSnapshot texts = quiet.Progress().Snapshot();
    EXPECT_EQ(texts.title, Str(825));
    EXPECT_EQ(texts.notice, FormatStr(826, "/tmp/a.tdb"));
    EXPECT_EQ(texts.status, Str(827));
    // An import never offers cancel.
    EXPECT_FALSE(texts.cancelEnabled);
    EXPECT_TRUE(quiet.Confirm(ui));
    EXPECT_TRUE(ui.questions.empty());

    CLongtimeImportWorld asking(import, context, world, "/tmp/a.tdb", true);
    ui.answers = {false};
    // The refused Confirm is only returned; ExecuteSilently still runs the work, and runs is 1
    // because quiet is never executed.
    EXPECT_FALSE(asking.Confirm(ui));
    EXPECT_EQ(ui.questions.size(), 1u);
    asking.ExecuteSilently();
    EXPECT_TRUE(asking.Succeeded());
    EXPECT_EQ(runs, 1);
}

TEST_F(DatabaseOperations, BuildPassesItsSettingsOn) {
    int language = -1;
    uint32_t flags = 0;
    bool batch = true;
    CLongtimeWriteDB build(
        [&](CAppContext&, CWorld&, int l, bool b, uint32_t f, CProgress&) {
            // The comma operator lets one statement capture all three arguments.
            language = l, batch = b, flags = f;
            return true;
        },
        context, world, 2, false, 0);
    // Language 2, batch false and flags 0 reach the work unchanged, and the build offers no
    // cancel.
    build.ExecuteSilently();
    EXPECT_TRUE(build.Succeeded());
    EXPECT_EQ(language, 2);
    EXPECT_FALSE(batch);
    EXPECT_EQ(flags, 0u);
    EXPECT_FALSE(build.Progress().Snapshot().cancelEnabled);
}

// Shows nothing: activates the progress at once and returns when the work asks to close.
class ImmediateHost : public CLongtimeHost {
public:
    // Registers a close callback, activates the work, and then blocks until the work asks to
    // close.
    void RunModal(CLongtimeProgress& progress) override {
        progress.SetRequests({}, [this] {
            std::lock_guard guard(lock_);
            closed_ = true;
            wake_.notify_all();
        });
        progress.Activate();
        std::unique_lock guard(lock_);
        // The predicate wait, with closed_ set under the same lock, keeps a close that comes
        // before the wait begins from being lost.
        wake_.wait(guard, [this] { return closed_; });
    }

private:
    std::mutex lock_;
    std::condition_variable wake_;
    bool closed_ = false;
};

TEST_F(DatabaseOperations, TheBuildRunsBehindTheProgressViewIntoTheProgramDatabase) {
    test::TempDir dir;
    fs::create_directories(dir / "database");
    context.databases.SetProgramFolder(dir.Path());
    auto complete = test::MakeCompleteWorld();
    // The build asks one question, and this yes lets it go on.
    ui.answers = {true};
    // This constructor uses the real build, which writes Master.dat into the program folder's
    // database folder.
    CLongtimeWriteDB build(context, *complete, 1, false, 0);
    ImmediateHost host;
    build.Execute(host);
    EXPECT_TRUE(build.Succeeded());
    EXPECT_EQ(build.Progress().Snapshot().title, Str(833));
    EXPECT_EQ(ui.questions.size(), 1u);
    // Afterwards the build has shown exactly one message, string 619.
    EXPECT_EQ(ui.messages, std::vector<std::string>{std::string(Str(619))});
    EXPECT_TRUE(fs::exists(dir / "database/Master.dat"));
    EXPECT_EQ(complete->language, 0);  // the build's language, not the world's
}

}  // namespace
}  // namespace kadrex
