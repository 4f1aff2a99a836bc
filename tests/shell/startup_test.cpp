/*
 * Runs Startup with a fake environment that points the install folder, home and runtime folder
 * into temporary folders. It checks what Startup prints, which folder it leaves current and what
 * it passes to the editor hooks. Output and errors go to two string streams, so each test reads
 * the batch lines and the error text separately. Startup changes the working folder, so the
 * fixture restores the folder it found when each test ends. The instance-lock tests take the lock
 * in the same runtime folder first, to stand in for a running editor.
 */
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "base/uitexts.h"
#include "platform/instancelock.h"
#include "support/runprogram.h"
#include "support/tempdir.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

class StartupTest : public ::testing::Test {
protected:
    // restore_ records the folder before any test changes it. It is declared last, so it is
    // destroyed first and the folder is restored before the temporary folders are removed.
    StartupTest() : restore_(fs::current_path()) {
        fs::create_directories(install_ / "database");
        fs::create_directories(home_ / "Documents");
    }

    // Only the three variables in the map are visible to Startup; any other name reads as unset.
    int Run(std::vector<std::string> args, const EditorHooks& editor = {}) {
        StartupEnvironment environment;
        std::map<std::string, std::string> values = {
            {"KADREX_INSTALL_DIR", install_.string()},
            {"HOME", home_.string()},
            {"XDG_RUNTIME_DIR", runtime_.Path().string()},
        };
        // The lambda captures the map by value, so it stays valid for as long as Startup keeps the
        // function.
        environment.env = [values](std::string_view name) -> std::optional<std::string> {
            const auto it = values.find(std::string(name));
            return it == values.end() ? std::nullopt : std::optional(it->second);
        };
        environment.out = &out_;
        environment.err = &err_;
        return Startup(args, editor, environment);
    }

    TempDir dir_;
    TempDir runtime_;
    // install_ and home_ are built from dir_, which is declared earlier and so already exists when
    // they are initialized.
    fs::path install_ = dir_ / "game";
    fs::path home_ = dir_ / "home";
    std::ostringstream out_;
    std::ostringstream err_;
    test::CurrentFolder restore_;
};

TEST_F(StartupTest, BatchBuildPrintsItsLinesInThePathFolder) {
    fs::create_directories(dir_ / "out/database");
    // The folder is joined to the "path" prefix with no space. The world has no complete country,
    // so the build reports that, still ends with Ready, and returns 0.
    EXPECT_EQ(Run({"-master", "eng", "path" + (dir_ / "out").string()}), 0);
    EXPECT_EQ(out_.str(), "Build Master.dat : Language 1\nPath is " + (dir_ / "out").string() +
                              "\nNo completed countries\nReady\n");
    // The batch build leaves the path folder as the current folder.
    EXPECT_EQ(fs::current_path(), dir_ / "out");
}

TEST_F(StartupTest, RunsTheEditorInTheInstallationFolder) {
    bool ran = false;
    EditorHooks editor;
    editor.run = [&](CAppContext& context) {
        ran = true;
        EXPECT_EQ(context.settings.programFolder, install_);
        EXPECT_EQ(context.documentsFolder, home_ / "Documents");
        // "lang" turns on the language controls; with no archive file in the install folder, the
        // archive flag is false.
        EXPECT_TRUE(context.settings.showLanguageControls);
        EXPECT_FALSE(context.settings.graphicsArchivePresent);
        return 7;
    };
    EXPECT_EQ(Run({"lang"}, editor), 7);
    EXPECT_TRUE(ran);
    EXPECT_EQ(fs::current_path(), install_);
}

TEST_F(StartupTest, NotesTheGraphicsArchive) {
    // An empty file is enough, because only the file's presence is checked.
    test::WriteFile(install_ / "Data/ZDATA_06.big", "");
    EditorHooks editor;
    editor.run = [](CAppContext& context) {
        return context.settings.graphicsArchivePresent ? 0 : 1;
    };
    EXPECT_EQ(Run({}, editor), 0);
}

// While another editor holds the lock, the window is not opened and no build runs; only a
// build script is told, with an exit code of its own.
TEST_F(StartupTest, ASecondInstanceEndsSilentlyUnlessItIsABatchBuild) {
    platform::CInstanceLock first;
    // Holding the lock in the same runtime folder makes Startup see a running editor.
    ASSERT_TRUE(first.AcquireIn(runtime_.Path(), "ZMT EDITOR MUTEX"));
    struct Case {
        std::vector<std::string> args;
        bool withEditor;
        int exitCode;
        bool told;
    };
    const Case cases[] = {
        {{"lang"}, true, 0, false},
        {{"-master", "eng"}, true, kExitEditorRunning, true},
        {{"-Master"}, true, 0, false},          // no batch switch: an interactive start
        {{}, false, kExitEditorRunning, true},  // a build without the editor always builds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args.front());
        // Both streams are cleared for each case, because the fixture keeps them for the whole
        // loop.
        out_.str("");
        err_.str("");
        bool ran = false;
        EditorHooks editor;
        if (c.withEditor) {
            // The comma expression sets ran and returns 0; every case expects the hook never to
            // run.
            editor.run = [&](CAppContext&) { return ran = true, 0; };
        }
        EXPECT_EQ(Run(c.args, editor), c.exitCode);
        EXPECT_FALSE(ran);
        EXPECT_EQ(out_.str(), "");
        EXPECT_EQ(err_.str(), c.told ? std::string(ui::kBatchEditorRunning) : "");
    }
}

// The batch build as a build script starts it, while an editor of the same user runs.
TEST_F(StartupTest, BatchBuildWhileAnEditorRunsExitsWithItsCodeAndMessage) {
    const fs::path program = test::BuiltProgram("kadrex");
    // The program is looked up among the built targets, and the test is skipped rather than failed
    // when it is absent.
    if (!fs::exists(program)) {
        GTEST_SKIP() << "kadrex is not built";
    }
    platform::CInstanceLock editor;
    ASSERT_TRUE(editor.AcquireIn(runtime_.Path(), "ZMT EDITOR MUTEX"));
    const std::map<std::string, std::string> environment = {
        {"KADREX_INSTALL_DIR", install_.string()},
        {"HOME", home_.string()},
        {"XDG_RUNTIME_DIR", runtime_.Path().string()},
    };
    // The path argument is shell-quoted, so a space in the temporary folder cannot split it into
    // two words.
    const std::string arguments = "-master eng " + test::ShellQuoted("path" + install_.string());
    test::SProgramRun run = test::RunProgram(program, arguments, dir_.Path(), environment);
    EXPECT_EQ(run.exitCode, kExitEditorRunning);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, ui::kBatchEditorRunning);
    // No Master.dat may be written while the lock is held.
    EXPECT_FALSE(fs::exists(install_ / "database/Master.dat"));

    // Once the editor has ended, the same command builds.
    editor.Release();
    run = test::RunProgram(program, arguments, dir_.Path(), environment);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Ready"), std::string::npos);
}

TEST_F(StartupTest, RefusesFoldersTheRecordsCannotName) {
    // The install folder is replaced before Run, which reads install_ when it builds the
    // environment.
    install_ = dir_ / "\xE6\x9D\x8E";  // a CJK character: valid UTF-8, outside Windows-1252
    fs::create_directories(install_);
    std::string shown;
    EditorHooks editor;
    editor.run = [](CAppContext&) { return 0; };
    editor.fatalMessage = [&](std::string_view text) { shown = text; };
    // In window mode the refusal goes to fatalMessage and Startup returns 1.
    EXPECT_EQ(Run({}, editor), 1);
    EXPECT_NE(shown.find("Mes documents"), std::string::npos);

    // In batch mode the same text goes to the error stream, and nothing goes to the output.
    EXPECT_EQ(Run({"-master"}, editor), 1);
    EXPECT_NE(err_.str().find("Mes documents"), std::string::npos);
    EXPECT_EQ(out_.str(), "");
}

}  // namespace
}  // namespace kadrex
