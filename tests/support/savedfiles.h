#pragma once
// What a save of a world writes, file by file, for tests that compare a world's bytes before
// and after an edit.

#include <map>
#include <string>

namespace kadrex {
class CWorld;
}

namespace kadrex::test {

// Saves `world` into a fresh folder and returns each file's name and bytes. The world's folder
// is left as it was.
std::map<std::string, std::string> SavedFiles(CWorld& world);

// Where two sets of saved files first differ, for a test's failure message; empty when equal.
std::string FirstDifference(const std::map<std::string, std::string>& expected,
                            const std::map<std::string, std::string>& actual);

}  // namespace kadrex::test
