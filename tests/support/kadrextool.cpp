/*
 * Runs kadrex-tool from the build's bin folder inside the test's temporary folder, putting the
 * fixture's fixed command, if any, in front of every argument line.
 */
#include "support/kadrextool.h"

#include "base/progress.h"
#include "databaseio/database.h"
#include "support/completeworld.h"
#include "support/runprogram.h"
#include "world/world.h"

namespace kadrex::test {

void KadrexToolTest::SetUp() {
    tool_ = BuiltProgram("kadrex-tool");
    if (!std::filesystem::exists(tool_)) {
        GTEST_SKIP() << "kadrex-tool is not built";
    }
}

void KadrexToolTest::SaveCompleteWorld(const std::filesystem::path& folder) {
    auto world = MakeCompleteWorld();
    world->folder = folder;
    std::filesystem::create_directories(folder);
    CNullProgress progress;
    ASSERT_TRUE(Save(*world, progress));
}

int KadrexToolTest::Run(const std::string& arguments) {
    // With the command "db", the arguments "x" become "db x". Output is copied into out_ and err_
    // before the exit code is returned.
    const SProgramRun run =
        RunProgram(tool_, command_.empty() ? arguments : command_ + " " + arguments, dir_.Path());
    out_ = run.out;
    err_ = run.err;
    return run.exitCode;
}

}  // namespace kadrex::test
