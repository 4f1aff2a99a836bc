/*
 * Runs start-up in a fixed order. It decides batch or editor mode and takes the single-instance
 * lock. It moves to the installation folder, builds the context with a silent interface and
 * refuses folder names that Windows-1252 cannot hold. It then notes the graphics archive, applies
 * the switches and hands over to the batch build or the editor. The switches come after the folder
 * change, so the export renames and the archive check act in the program folder.
 */
#include "shell/startup.h"

#include <algorithm>
#include <iostream>
#include <system_error>

#include "base/cp1252.h"
#include "base/strings.h"
#include "base/uitexts.h"
#include "platform/instancelock.h"
#include "shell/batchbuild.h"

namespace kadrex {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kInstanceLockName = "ZMT EDITOR MUTEX";

// Falls back to /tmp when XDG_RUNTIME_DIR is not set.
fs::path RuntimeFolder(const platform::EnvLookup& env) {
    auto runtime = env("XDG_RUNTIME_DIR");
    return runtime ? fs::path(*runtime) : fs::path("/tmp");
}

}  // namespace

int Startup(std::span<const std::string> arguments, const EditorHooks& editor,
            const StartupEnvironment& environment) {
    std::ostream& out = environment.out != nullptr ? *environment.out : std::cout;
    std::ostream& err = environment.err != nullptr ? *environment.err : std::cerr;

    // Batch mode is judged from the raw arguments before the switches are applied, because a
    // failed lock must already know whether to report.
    const bool batch = !editor.run || std::count(arguments.begin(), arguments.end(), "-master");

    // One running editor: a second one ends at once, without a word unless a build script
    // started it and waits for its master data file.
    platform::CInstanceLock lock;
    if (!lock.AcquireIn(RuntimeFolder(environment.env), kInstanceLockName)) {
        if (batch) {
            err << ui::kBatchEditorRunning << std::flush;
            return kExitEditorRunning;
        }
        return 0;
    }

    std::error_code ec;
    // A failed folder change is ignored; programFolder then records whatever the current folder
    // is.
    fs::current_path(platform::ResolveInstallDir(environment.env), ec);

    CSilentUserInterface silent;
    CAppContext context(silent);
    context.settings.programFolder = fs::current_path(ec);
    context.documentsFolder = platform::DocumentsFolder(environment.env);

    // Names of these folders go into 8-bit records and files; refuse what they cannot hold.
    if (!FitsCp1252(context.settings.programFolder.string()) ||
        !FitsCp1252(context.documentsFolder.string())) {
        const std::string_view text = Str(888);
        if (editor.fatalMessage && !batch) {
            editor.fatalMessage(text);
        } else {
            err << text << '\n';
        }
        return 1;
    }

    // The relative path is resolved against the current folder, now the installation folder.
    context.settings.graphicsArchivePresent =
        fs::exists(platform::FindCaseInsensitive("data/zdata_06.big"), ec);
    ApplySwitches(context.settings, arguments, context.settings.programFolder);

    // batchMode comes from "-master", so this matches the earlier decision.
    if (context.settings.batchMode || !editor.run) {
        return RunBatchBuild(context, out, err);
    }
    return editor.run(context);
}

}  // namespace kadrex
