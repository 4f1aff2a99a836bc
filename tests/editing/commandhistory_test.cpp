// The history of edits: do, undo, redo, refusals, merging and the clean point; the document's
// notifications and modified state.
#include "editing/commandhistory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editing/document.h"
#include "world/world.h"

namespace kadrex {
namespace {

// Sets the world's current date; merges with a later setting of the same kind when asked.
class CSetDate final : public CCommand {
public:
    // The two flags let one class play three roles: a plain edit, one that folds into a later
    // mergeable CSetDate, and one whose Do fails, so Push has to leave no trace of it.
    CSetDate(uint32_t date, bool merges = false, bool refuses = false)
        : CCommand("Date"), date_(date), merges_(merges), refuses_(refuses) {}
    // Do runs on the first push and again on each redo; a refusing instance returns false before
    // touching the world.
    bool Do(CWorld& world) override {
        if (refuses_) {
            return false;
        }
        // The previous date is taken only on the first run, so later runs keep the date seen
        // before the very first Do.
        if (!done_) {
            old_ = world.currentDate;
            done_ = true;
        }
        world.currentDate = date_;
        return true;
    }
    void Undo(CWorld& world) override { world.currentDate = old_; }
    // Reports a country number taken from the date, so listeners can check what a step touched:
    // date 7 gives 7 % 200 + 1 = 8, which ListenersHearWhatEachStepChanged expects.
    SChangeSet Changes() const override {
        SChangeSet changes;
        changes.countries.insert(static_cast<int>(date_ % 200) + 1);
        return changes;
    }
    // Merges only when this command and the next were both built mergeable. The survivor takes the
    // later date but keeps its own old_, so one undo goes back past every merged step: pushes of
    // 2, 3 and 4 from date 1 undo to 1.
    bool MergeWith(const CCommand& next) override {
        const auto* same = dynamic_cast<const CSetDate*>(&next);
        if (!merges_ || same == nullptr || !same->merges_) {
            return false;
        }
        date_ = same->date_;
        return true;
    }

private:
    uint32_t date_;
    uint32_t old_ = 0;
    bool merges_;
    bool refuses_;
    bool done_ = false;
};

// Keeps each change set from a record notification, in arrival order, and counts history
// notifications.
class CRecorder final : public CDocumentListener {
public:
    void RecordsChanged(const CDocument&, const SChangeSet& changes) override {
        records.push_back(changes);
    }
    void HistoryChanged(const CDocument&) override { ++history; }
    std::vector<SChangeSet> records;
    int history = 0;
};

class History : public ::testing::Test {
protected:
    // Every test starts at date 1, so undoing everything must give 1 again.
    History() : document(std::make_unique<CWorld>()) { document.World().currentDate = 1; }
    uint32_t Date() const { return document.World().currentDate; }
    CDocument document;
};

TEST_F(History, UndoAndRedoWalkTheEditsInOrder) {
    ASSERT_TRUE(document.Push(std::make_unique<CSetDate>(2)));
    ASSERT_TRUE(document.Push(std::make_unique<CSetDate>(3)));
    // UndoText is the name of the command Undo would reverse; RedoText is empty while nothing is
    // undone.
    EXPECT_EQ(document.UndoText(), "Date");
    EXPECT_EQ(document.RedoText(), "");
    EXPECT_TRUE(document.Undo());
    EXPECT_EQ(Date(), 2u);
    EXPECT_TRUE(document.Undo());
    EXPECT_EQ(Date(), 1u);
    EXPECT_FALSE(document.Undo());
    EXPECT_TRUE(document.Redo());
    EXPECT_TRUE(document.Redo());
    EXPECT_FALSE(document.Redo());
    EXPECT_EQ(Date(), 3u);

    // MoveTo(0) undoes both edits. A target past the end lands on the last edit: with two edits,
    // 99 gives position 2 and date 3.
    document.MoveTo(0);
    EXPECT_EQ(Date(), 1u);
    document.MoveTo(99);
    EXPECT_EQ(Date(), 3u);
    EXPECT_EQ(document.History().Position(), 2u);
}

TEST_F(History, ANewEditDropsTheUndoneOnes) {
    document.Push(std::make_unique<CSetDate>(2));
    document.Push(std::make_unique<CSetDate>(3));
    document.Undo();
    // Pushing after an undo drops the undone edit (date 3). The history holds 2 and 4, so one undo
    // gives 2.
    document.Push(std::make_unique<CSetDate>(4));
    EXPECT_EQ(document.History().Count(), 2u);
    EXPECT_FALSE(document.CanRedo());
    document.Undo();
    EXPECT_EQ(Date(), 2u);
}

TEST_F(History, ARefusedCommandLeavesNoTrace) {
    CRecorder recorder;
    document.AddListener(&recorder);
    // A refusing command and a null command both make Push return false, with no history entry, no
    // modified state and no notification.
    EXPECT_FALSE(document.Push(std::make_unique<CSetDate>(5, false, true)));
    EXPECT_FALSE(document.Push(nullptr));
    EXPECT_EQ(document.History().Count(), 0u);
    EXPECT_FALSE(document.IsModified());
    EXPECT_TRUE(recorder.records.empty());
    EXPECT_EQ(recorder.history, 0);
    document.RemoveListener(&recorder);
}

// Three mergeable pushes become one entry holding the latest date and the first old date.
TEST_F(History, ConsecutiveChangesOfOneFieldMergeIntoOneEdit) {
    document.Push(std::make_unique<CSetDate>(2, true));
    document.Push(std::make_unique<CSetDate>(3, true));
    document.Push(std::make_unique<CSetDate>(4, true));
    EXPECT_EQ(document.History().Count(), 1u);
    EXPECT_EQ(Date(), 4u);
    document.Undo();
    EXPECT_EQ(Date(), 1u);
    document.Redo();
    EXPECT_EQ(Date(), 4u);
}

TEST_F(History, TheModifiedStateFollowsTheCleanPoint) {
    EXPECT_FALSE(document.IsModified());
    document.Push(std::make_unique<CSetDate>(2, true));
    EXPECT_TRUE(document.IsModified());
    document.Undo();
    EXPECT_FALSE(document.IsModified());  // back where it was saved
    document.Redo();

    // After SetClean, the next mergeable push stays a separate entry, so the saved state remains a
    // position in the history: Count becomes 2, not 1.
    document.SetClean();  // saved with date 2
    EXPECT_FALSE(document.IsModified());
    // An edit after the save does not merge into the saved one: undo finds the saved state.
    document.Push(std::make_unique<CSetDate>(3, true));
    EXPECT_EQ(document.History().Count(), 2u);
    EXPECT_TRUE(document.IsModified());
    document.Undo();
    EXPECT_FALSE(document.IsModified());
    // Undoing below the clean point, to date 1, counts as modified again.
    document.Undo();
    EXPECT_TRUE(document.IsModified());  // before the save

    // The saved state dropped with the undone edits can never come back.
    document.Push(std::make_unique<CSetDate>(9));
    // This push drops the entry the clean point sat on, so no position matches the saved state any
    // more and every state reads as modified.
    EXPECT_TRUE(document.IsModified());
    document.Undo();
    EXPECT_TRUE(document.IsModified());
}

TEST_F(History, AReplacedWorldForgetsItsHistory) {
    CRecorder recorder;
    document.AddListener(&recorder);
    document.Push(std::make_unique<CSetDate>(2));
    // Replaced clears the history and tells listeners that everything changed; the flag decides
    // whether the document counts as modified.
    document.Replaced(true);  // imported: changed on disk and in memory, not undoable
    EXPECT_FALSE(document.CanUndo());
    EXPECT_TRUE(document.IsModified());
    ASSERT_FALSE(recorder.records.empty());
    EXPECT_TRUE(recorder.records.back().everything);
    document.SetClean();
    EXPECT_FALSE(document.IsModified());
    document.Replaced(false);  // loaded
    EXPECT_FALSE(document.IsModified());
    document.RemoveListener(&recorder);
}

TEST_F(History, ListenersHearWhatEachStepChanged) {
    CRecorder recorder;
    document.AddListener(&recorder);
    // The second AddListener of the same object is ignored, so each step is heard once.
    document.AddListener(&recorder);  // once only
    document.Push(std::make_unique<CSetDate>(7));
    document.Undo();
    document.Redo();
    // Push, undo and redo each send one record notification with the command's changes, and one
    // history notification.
    ASSERT_EQ(recorder.records.size(), 3u);
    for (const SChangeSet& changes : recorder.records) {
        EXPECT_EQ(changes.countries, std::set<int>{8});
    }
    EXPECT_EQ(recorder.history, 3);
    document.SetClean();
    // SetClean sends a history notification but no record notification.
    EXPECT_EQ(recorder.history, 4);
    document.RemoveListener(&recorder);
    // After RemoveListener, further steps reach the recorder no more.
    document.Undo();
    EXPECT_EQ(recorder.records.size(), 3u);
}

}  // namespace
}  // namespace kadrex
