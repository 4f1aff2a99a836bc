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

// The renderer plug-in's file beside the editor's executable.
inline constexpr std::string_view kRendererFile = "Renderer.so";

// Sets the program folders, loads the support text tables from the program's "database"
// folder, opens the badge archive "badges.big" of the program folder (silently), creates the first
// database with that folder as its own and loads it with `load` (when there is no load the database
// stays in its created state). The database's language becomes the editor's database language.
// Returns the first database (nullptr only when one could not be created, which the list never
// refuses while it is empty).
CWorld* PrepareEditorDatabase(CAppContext& context, const SDatabaseEntryPoints& entries);

// Whether the default database container must be written at once: "database/default.tdb" is
// missing from the program folder and the export is available.
bool NeedsDefaultContainer(const CAppContext& context, const SDatabaseEntryPoints& entries);

// Whether the editor runs with the 3D display: when the game's graphics archive is present
// (the renderer is then required), and when a renderer plug-in lies beside the editor (ours
// is built with it).
bool UsesRenderer(const CSettings& settings, const std::filesystem::path& pluginFile);

// Whether the editor must end with string 844: the graphics archive is present but the
// renderer could not be loaded. Without the archive the editor runs without the 3D preview.
bool RendererRefusesStart(const CSettings& settings, bool rendererLoaded);

}  // namespace kadrex
