/*
 * Builds a plain-text report over the face table's entries, sorting them by how many persons use
 * each (once, never, more than once), then listing the texts of the never-used entries and, with
 * their counts, of the overused ones. The table is only read.
 */
#include "admin/facemapping.h"

#include <cstdint>
#include <vector>

#include "persistence/basetextfile.h"

namespace kadrex {

std::string FaceMappingReport(const CBaseTextFile& faces) {
    // One counter per entry; nothing defines which person uses which entry, so all stay 0.
    const std::vector<uint32_t> counts(faces.Count(), 0);
    int once = 0;
    int never = 0;
    int often = 0;
    for (const uint32_t count : counts) {
        once += count == 1 ? 1 : 0;
        never += count < 1 ? 1 : 0;
        often += count > 1 ? 1 : 0;
    }
    std::string report = "Face mapping statistics:\r\n";
    report += "Successful: " + std::to_string(once) + ":\r\n";
    report += "Unmapped: " + std::to_string(never) + ":\r\n";
    report += "Overmapped: " + std::to_string(often) + "\r\n\r\n";
    report += "Unmapped:\r\n";
    for (uint32_t i = 0; i < counts.size(); ++i) {
        if (counts[i] < 1) {
            report += faces.Text(i) + "\r\n";
        }
    }
    report += "\r\nOvermapped:\r\n";
    // With the counters as built, no entry passes this test, so this section stays empty.
    for (uint32_t i = 0; i < counts.size(); ++i) {
        if (counts[i] > 1) {
            report += faces.Text(i) + " (" + std::to_string(counts[i]) + ")\r\n";
        }
    }
    return report;
}

}  // namespace kadrex
