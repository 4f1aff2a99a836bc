// make-bench-world OUTDIR: the demo world generator at full scale, for the benchmarks: every
// country complete, about 5,000 clubs and 150,000 persons.
#include <string>
#include <vector>

#include "demogen/programfolder.h"

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return kadrex::demogen::RunGeneratorCommand("make-bench-world", arguments,
                                                kadrex::demogen::BenchPlan);
}
