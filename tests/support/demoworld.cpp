/*
 * Loads the build's demo database the way the editor does, for tests that need real data.
 */
#include "support/demoworld.h"

#include <filesystem>

#include "databaseio/database.h"
#include "world/world.h"

namespace kadrex::test {

// Returns nullptr unless the demo's database folder holds Country14.sav; the error code keeps
// exists() from throwing.
std::unique_ptr<CWorld> LoadDemoWorld() {
    const std::filesystem::path program = KADREX_DEMO_DIR;
    std::error_code ec;
    if (!std::filesystem::exists(program / "database" / "Country14.sav", ec)) {
        return nullptr;
    }
    std::unique_ptr<CWorld> world = CreateWorld(program);
    Load(*world, program / "database");
    return world;
}

}  // namespace kadrex::test
