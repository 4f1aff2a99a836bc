#pragma once
// A stadium of a country's stadium list (at most 500 per country, numbered 1..500; a new one
// takes the lowest free number). Text record "STADIUM" only; the database keeps no binary
// form of it.

#include <array>
#include <cstdint>
#include <vector>

#include "world/fixedtext.h"

namespace kadrex {

class CKLFile;

struct CStand {
    uint32_t seats = 0;     // "Sièges"
    uint32_t terraces = 0;  // "Gradins"
    uint32_t vipSeats = 0;  // "Sièges VIP"

    friend bool operator==(const CStand&, const CStand&) = default;
};

struct CStadium {
    static constexpr int kMaxPerCountry = 500;
    // Stands in the order of their bits: main, opposite, north, south, and the four corners
    // north-west, north-east, south-west, south-east.
    static constexpr int kStands = 8;
    // At most this many stands may be season-ticket stands.
    static constexpr int kMaxSeasonTicketStands = 3;

    uint32_t number = 0;      // position in the country's list, 1..500
    CFixedText<30> name;      // "Nom du stade"
    CFixedText<30> city;      // "Ville"
    uint8_t realStadium = 0;  // "Stade réel ?"
    uint8_t modelCode = 0;
    std::array<CStand, kStands> stands{};
    uint8_t seasonTicketStands = 0;  // bit k = stand k
    uint8_t visitorsStand = 0;       // bit k = stand k; exactly one bit in a valid stadium
    bool inUse = false;

    friend bool operator==(const CStadium&, const CStadium&) = default;
};

// A new list entry with number `number`: everything zero, the name "Nouveau stade" and the
// city "Emplacement", in use.
CStadium NewStadium(uint32_t number);

// "Capacité totale": seats, terraces and VIP seats of all stands added up.
uint64_t TotalCapacity(const CStadium& stadium);

// What the stadium view refuses when it is confirmed; each problem has its own message.
enum class EStadiumProblem {
    kTooManySeasonTicketStands,  // more than three season-ticket stands
    kNotOneVisitorsStand,        // not exactly one visitors' stand
    kStandInBothSets,            // a stand is a season-ticket and the visitors' stand
};
// The problems of the stadium, in the order above; empty when it may be stored.
std::vector<EStadiumProblem> StadiumProblems(const CStadium& stadium);

// "STADIUM": WriteChar model code; WriteString name, city; WriteByte real-stadium flag; for
// each stand WriteInt seats, terraces, VIP seats; WriteChar season-ticket stands, visitors'
// stand.
bool WriteStadiumText(CKLFile& file, const CStadium& stadium);
// Reads the next "STADIUM" record of a file of version `version` up to its end marker and
// marks the stadium in use; the number is the list's business. Missing values read as 0
// (names keep their value). The model codes of older format generations (below 8198) need a
// translation that this program does not have: such a record is passed over up to and
// including its end marker, the stadium stays unchanged and the result is false. False, the
// position and the stadium unchanged, when no "STADIUM" record follows.
bool ReadStadiumText(CKLFile& file, CStadium& stadium, uint32_t version);

}  // namespace kadrex
