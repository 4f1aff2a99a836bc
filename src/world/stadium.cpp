/*
 * Creates, checks, writes and reads stadium records. NewStadium fills a fresh list entry, and
 * TotalCapacity and StadiumProblems serve the stadium view. The text writer and reader handle the
 * fields of a "STADIUM" record in the same order, and the reader turns the signed forms that the
 * writer casts to back into unsigned fields.
 */
#include "world/stadium.h"

#include <bit>
#include <string_view>

#include "persistence/klfile.h"
#include "persistence/recordversion.h"
#include "world/recordio.h"

namespace kadrex {

namespace {
constexpr std::string_view kTag = "STADIUM";
// The reader skips records of a format generation below this one.
constexpr uint32_t kCurrentGeneration = VersionGeneration(kTextFormatVersion);

// Stand counts are written through int32 casts, and reinterpreting the signed value restores the
// unsigned one; e.g. 3000000000 seats are written as -1294967296 and read back as 3000000000. The
// value starts at 0, so a read that stores nothing gives 0.
uint32_t ReadU32(CKLFile& file) {
    int32_t value = 0;
    file.ReadInt(value);
    return static_cast<uint32_t>(value);
}

// The same holds for byte fields written with WriteChar: 200 goes out as -56 and comes back as
// 200.
uint8_t ReadSignedByte(CKLFile& file) {
    int8_t value = 0;
    file.ReadChar(value);
    return static_cast<uint8_t>(value);
}
}  // namespace

CStadium NewStadium(uint32_t number) {
    CStadium stadium;
    stadium.number = number;
    stadium.name = "Nouveau stade";
    stadium.city = "Emplacement";
    stadium.inUse = true;
    return stadium;
}

uint64_t TotalCapacity(const CStadium& stadium) {
    uint64_t total = 0;
    for (const CStand& stand : stadium.stands) {
        // Summed in 64 bits, so the eight stands' three 32-bit counts cannot overflow.
        total += uint64_t{stand.seats} + stand.terraces + stand.vipSeats;
    }
    return total;
}

std::vector<EStadiumProblem> StadiumProblems(const CStadium& stadium) {
    std::vector<EStadiumProblem> problems;
    // Example: seasonTicketStands 0b00000111 (three stands) with visitorsStand 0b00001000 gives no
    // problem; visitorsStand 0 or 0b00011000 gives kNotOneVisitorsStand, and visitorsStand
    // 0b00000001 also gives kStandInBothSets.
    if (std::popcount(stadium.seasonTicketStands) > CStadium::kMaxSeasonTicketStands) {
        problems.push_back(EStadiumProblem::kTooManySeasonTicketStands);
    }
    if (std::popcount(stadium.visitorsStand) != 1) {
        problems.push_back(EStadiumProblem::kNotOneVisitorsStand);
    }
    if ((stadium.seasonTicketStands & stadium.visitorsStand) != 0) {
        problems.push_back(EStadiumProblem::kStandInBothSets);
    }
    return problems;
}

bool WriteStadiumText(CKLFile& file, const CStadium& stadium) {
    bool ok = file.WriteBegin(kTag);
    ok &= file.WriteChar(static_cast<int8_t>(stadium.modelCode));
    ok &= WriteTextLine(file, stadium.name);
    ok &= WriteTextLine(file, stadium.city);
    ok &= file.WriteByte(stadium.realStadium);
    for (const CStand& stand : stadium.stands) {
        ok &= file.WriteInt(static_cast<int32_t>(stand.seats));
        ok &= file.WriteInt(static_cast<int32_t>(stand.terraces));
        ok &= file.WriteInt(static_cast<int32_t>(stand.vipSeats));
    }
    ok &= file.WriteChar(static_cast<int8_t>(stadium.seasonTicketStands));
    ok &= file.WriteChar(static_cast<int8_t>(stadium.visitorsStand));
    ok &= file.WriteEnd(kTag);
    return ok;
}

bool ReadStadiumText(CKLFile& file, CStadium& stadium, uint32_t version) {
    if (!BeginRecord(file, kTag)) {
        return false;
    }
    // The version is checked only after the tag has been found, so an old record is still consumed
    // up to its end marker.
    if (VersionGeneration(version) < kCurrentGeneration) {
        file.SeekEnd(kTag);
        return false;
    }
    stadium.modelCode = ReadSignedByte(file);
    ReadFixed(file, stadium.name);
    ReadFixed(file, stadium.city);
    file.ReadByte(stadium.realStadium);
    for (CStand& stand : stadium.stands) {
        stand.seats = ReadU32(file);
        stand.terraces = ReadU32(file);
        stand.vipSeats = ReadU32(file);
    }
    stadium.seasonTicketStands = ReadSignedByte(file);
    stadium.visitorsStand = ReadSignedByte(file);
    stadium.inUse = true;
    // Seeking to the end marker leaves the file just past this record, whatever the reads before
    // it consumed.
    file.SeekEnd(kTag);
    return true;
}

}  // namespace kadrex
