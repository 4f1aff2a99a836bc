#pragma once
// The demo world of the build (KADREX_DEMO_DIR), loaded as the editor loads a database.

#include <memory>

namespace kadrex {
class CWorld;
}

namespace kadrex::test {

// The demo program folder's database, loaded; nullptr when the demo folder is not built.
std::unique_ptr<CWorld> LoadDemoWorld();

}  // namespace kadrex::test
