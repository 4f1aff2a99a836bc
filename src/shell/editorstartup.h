#pragma once
// The editor's start-up work that needs no window: what the main window's initialisation does
// before it fills its lists. The window adds the splash picture, the progress view of the
// default container's export, and the message of a missing renderer.

#include <filesystem>
#include <string_view>

#include "shell/databasecommands.h"

namespace kadrex {

class CAppContext;
class CWorld;
struct CSettings;

namespace platform {
class CDynamicLibrary;
}

// The renderer plug-in's file beside the editor's executable, and its entry point.
inline constexpr std::string_view kRendererFile = "Renderer.so";
inline constexpr const char* kRendererEntryPoint = "GetPlugin";

// Sets the program folders, loads the support text tables from the program's "database"
// folder, creates the first database with that folder as its own and loads it with `load`
// (when there is no load the database stays in its created state). The database's language
// becomes the editor's database language. Returns the first database (nullptr only when one
// could not be created, which the list never refuses while it is empty).
CWorld* PrepareEditorDatabase(CAppContext& context, const SDatabaseEntryPoints& entries);

// Whether the default database container must be written at once: "database/default.tdb" is
// missing from the program folder and the export is available.
bool NeedsDefaultContainer(const CAppContext& context, const SDatabaseEntryPoints& entries);

// Loads the renderer plug-in from `folder` into `library`: true when the library opened and
// exports its entry point (otherwise `library` is left closed).
bool OpenRenderer(platform::CDynamicLibrary& library, const std::filesystem::path& folder);

// Whether the editor must end with string 844: the graphics archive is present but the
// renderer could not be loaded. Without the archive the editor runs without the 3D preview.
bool RendererRefusesStart(const CSettings& settings, bool rendererLoaded);

}  // namespace kadrex
