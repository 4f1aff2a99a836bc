// The master data build as the window and the batch build run it: the question before the
// passes and the message after them come from the command, not from the build.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/progress.h"
#include "base/strings.h"
#include "base/userinterface.h"
#include "shell/appcontext.h"
#include "shell/databasecommands.h"
#include "support/completeworld.h"
#include "support/tempdir.h"
#include "world/world.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;

TEST(MasterDataCommand, AsksAndTellsInTheWindowAndPrintsOnlyTheBatchLine) {
    // The expected question is the text of Str(623), then a newline, then the country name.
    const std::string question = std::string(Str(623)) + "\nDeutschland";
    const std::string noCountry = std::string(Str(622)) + "\n" + std::string(Str(618));
    const std::string saved(Str(619));
    const std::string cannotWrite(Str(798));
    struct Case {
        const char* what;
        bool batch;
        bool complete;
        bool answer;
        bool writable;
        bool succeeded;
        std::vector<std::string> questions;
        std::vector<std::string> messages;
        std::string console;
        bool written;
    };
    // Each case sets batch mode, whether the world has a complete country, the user's answer and
    // whether the output can be written. The expected fields give the questions asked, the
    // messages shown, the console text, whether the file exists and what the build returns.
    const Case cases[] = {
        {"window, confirmed", false, true, true, true, true, {question}, {saved}, "", true},
        {"window, declined", false, true, false, true, true, {question}, {}, "", false},
        {"window, no complete country", false, false, true, true, true, {}, {noCountry}, "", false},
        {"window, file not writable",
         false,
         true,
         true,
         false,
         false,
         {question},
         {cannotWrite},
         "",
         false},
        {"batch", true, true, true, true, true, {}, {}, "", true},
        {"batch, no complete country",
         true,
         false,
         true,
         true,
         true,
         {},
         {},
         "No completed countries\n",
         false},
        {"batch, file not writable", true, true, true, false, false, {}, {cannotWrite}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        fs::create_directories(dir / "database");
        // A folder in place of Master.dat makes the write fail whatever the file permissions are,
        // including when the tests run as root.
        if (!c.writable) {
            fs::create_directories(dir / "database/Master.dat");  // a folder in its place
        }
        CScriptedUserInterface ui;
        // One scripted answer is queued; it is read only where a question is asked, and none of
        // the batch cases asks one.
        ui.answers = {c.answer};
        CAppContext context(ui);
        context.databases.SetProgramFolder(dir.Path());
        std::ostringstream console;
        // The context writes its console lines into this stream, which lives for the same loop
        // pass as the context.
        context.console = &console;
        auto world = c.complete ? test::MakeCompleteWorld() : std::make_unique<CWorld>();
        CNullProgress progress;

        // Declining and having no complete country both still return true; only the unwritable
        // file returns false, in the window and in batch mode alike.
        EXPECT_EQ(BuildMasterData(context, *world, 0, c.batch, 0, progress), c.succeeded);
        EXPECT_EQ(ui.questions, c.questions);
        EXPECT_EQ(ui.messages, c.messages);
        // In batch mode only the no-country case prints a line. A success prints nothing, and the
        // write error is shown as a message.
        EXPECT_EQ(console.str(), c.console);
        EXPECT_EQ(fs::is_regular_file(dir / "database/Master.dat"), c.written);
    }
}

}  // namespace
}  // namespace kadrex
