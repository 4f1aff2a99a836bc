// make-demo-world OUTDIR: writes the bundled demo program folder, the same bytes every run.
#include <string>
#include <vector>

#include "demogen/programfolder.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return kadrex::demogen::RunGeneratorCommand(
        "make-demo-world", arguments,
        [](const std::vector<kadrex::CountryListEntry>&) { return kadrex::demogen::DemoPlan(); });
}
