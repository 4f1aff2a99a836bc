#pragma once
// The face mapping report: how many persons of the world use each entry of the face table
// ("faceIDs.txt"). No rule says which person counts for which face entry, so no person is
// counted and every entry of the table shows as unmapped. The run changes nothing.

#include <string>

namespace kadrex {

class CBaseTextFile;

// The report over the table's entries (the "none" entry included), lines ending in CR LF:
// "Face mapping statistics:", the counts of entries used once, never and more than once, then
// the unmapped entries' texts and the overmapped entries' texts with their counts.
// Windows-1252.
std::string FaceMappingReport(const CBaseTextFile& faces);

}  // namespace kadrex
