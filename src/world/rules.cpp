/*
 * Reads, writes and checks the world's rules record. The text write and the text read walk the
 * same fixed order of groups, holder references and V values, so a change to one must be made in
 * the other. Reading leaves R1 as text references. CheckRulesReferences, run once the world's
 * clubs are in place, turns them into club ids and zeroes values that lie past their country's
 * clubs. The writers then convert R1 back into text or stored references.
 */
#include "world/rules.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "persistence/klfile.h"
#include "persistence/memstream.h"
#include "world/playerio.h"
#include "world/recordio.h"
#include "world/repairlog.h"
#include "world/versionrecord.h"
#include "world/world.h"

namespace kadrex {

namespace {

constexpr std::string_view kTag = "RULES_AND_MISC";

// A group as written: each string cut to its field.
CRules::Group Cut(const CRules::Group& group, size_t width) {
    // Each string is copied cut to the width, so a text longer than its field loses its excess and
    // reads back shortened.
    CRules::Group cut;
    for (size_t k = 0; k < group.size(); ++k) {
        cut[k] = std::string(CutToWidth(group[k], width));
    }
    return cut;
}

bool WriteGroup(CKLFile& file, const CRules::Group& group, size_t width) {
    const CRules::Group cut = Cut(group, width);
    return file.WriteQuotedList(cut);
}

void ReadGroup(CKLFile& file, CRules::Group& group, size_t width) {
    // The list is read into a copy first, so a failed read leaves the group as it was.
    CRules::Group read;
    if (file.ReadQuotedList(read, width)) {
        group = read;
    }
}

// Whether the club number of a raw reference is past the clubs of its country.
bool PastClubCount(const CWorld& world, uint32_t ref) {
    // A country index that is not valid counts as having no clubs, so any nonzero club number in
    // it is past the count; a club number of 0 never is. With 18 text-numbered clubs, number 19 is
    // past and 18 is not.
    const int country = CountryOf(ref);
    const int clubs = IsCountryIndex(country) ? world.Country(country).TextNumberedClubs() : 0;
    return LocalNumber(ref) > clubs;
}

// R1 as the master data writes it: the club's stored reference, 0 when it does not exist.
uint32_t StoredR1(const CWorld& world, ClubRef ref) {
    return world.FindClub(ref) != nullptr ? world.ToStoredReference(ref) : 0;
}

uint32_t StoredR2(const CWorld& world, uint32_t ref) {
    return PastClubCount(world, ref) ? 0 : ref;
}

std::string Hex(uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

}  // namespace

bool WriteRulesText(CKLFile& file, const CWorld& world, const CRules& rules) {
    bool ok = file.WriteBegin(kTag);
    ok &= WriteVersionRecord(file);
    // Per competition the T1 and T2 groups are interleaved, then T3 follows. T4 and T5 are
    // interleaved the same way, then T6; ReadRulesText follows this sequence.
    for (int k = 0; k < CRules::kCompetitions; ++k) {
        ok &= WriteGroup(file, rules.t1[static_cast<size_t>(k)], CRules::kLongWidth);
        ok &= WriteGroup(file, rules.t2[static_cast<size_t>(k)], CRules::kLongWidth);
    }
    ok &= WriteGroup(file, rules.t3, CRules::kLongWidth);
    for (int k = 0; k < CRules::kCompetitions; ++k) {
        ok &= WriteGroup(file, rules.t4[static_cast<size_t>(k)], CRules::kLongWidth);
        ok &= WriteGroup(file, rules.t5[static_cast<size_t>(k)], CRules::kShortWidth);
    }
    ok &= WriteGroup(file, rules.t6, CRules::kShortWidth);
    for (size_t k = 0; k < CRules::kCompetitions; ++k) {
        for (size_t j = 0; j < CRules::kHolders; ++j) {
            // R1 holds club ids and is written as text references, which need the world's current
            // numbering. R2 is written raw.
            ok &= file.WriteInt(static_cast<int32_t>(world.ToTextReference(rules.r1[k][j])));
            ok &= file.WriteInt(static_cast<int32_t>(rules.r2[k][j]));
        }
    }
    for (int32_t value : rules.v) {
        ok &= file.WriteInt(value);
    }
    ok &= file.WriteEnd(kTag);
    return ok;
}

bool ReadRulesText(CKLFile& file, CRules& rules) {
    if (!BeginRecord(file, kTag)) {
        return false;
    }
    // Files below CRules::kCurrentOrderVersion keep T1, T2 and the first groups of T4 and T5
    // in another sequence; the system writes none, so they are read in the current order.
    ReadVersionRecord(file);
    for (size_t k = 0; k < CRules::kCompetitions; ++k) {
        ReadGroup(file, rules.t1[k], CRules::kLongWidth);
        ReadGroup(file, rules.t2[k], CRules::kLongWidth);
    }
    ReadGroup(file, rules.t3, CRules::kLongWidth);
    for (size_t k = 0; k < CRules::kCompetitions; ++k) {
        ReadGroup(file, rules.t4[k], CRules::kLongWidth);
        ReadGroup(file, rules.t5[k], CRules::kShortWidth);
    }
    ReadGroup(file, rules.t6, CRules::kShortWidth);
    for (size_t k = 0; k < CRules::kCompetitions; ++k) {
        for (size_t j = 0; j < CRules::kHolders; ++j) {
            int32_t value = 0;
            file.ReadInt(value);
            rules.r1[k][j] = static_cast<ClubRef>(value);
            file.ReadInt(value);
            rules.r2[k][j] = static_cast<uint32_t>(value);
        }
    }
    for (int32_t& value : rules.v) {
        file.ReadInt(value);
    }
    // Moves past the end marker, so the next record read starts after this one even when fields
    // were left unread.
    file.SeekEnd(kTag);
    return true;
}

void CheckRulesReferences(const CWorld& world, CRules& rules, CRepairLog* log) {
    for (size_t k = 0; k < CRules::kCompetitions; ++k) {
        for (size_t j = 0; j < CRules::kHolders; ++j) {
            const ClubRef textRef = rules.r1[k][j];
            // A text reference of 0 becomes 0 without a report. Only a nonzero reference that
            // names no club is reported.
            const ClubRef club = world.FromTextReference(textRef);
            rules.r1[k][j] = club;
            if (club == 0 && textRef != 0) {
                ReportRepair(log, "Rules: R1[" + std::to_string(k) + "][" + std::to_string(j) +
                                      "] " + Hex(textRef) + " -> 0 (no such club)");
            }
            uint32_t& r2 = rules.r2[k][j];
            if (PastClubCount(world, r2)) {
                ReportRepair(log, "Rules: R2[" + std::to_string(k) + "][" + std::to_string(j) +
                                      "] " + Hex(r2) + " -> 0 (past the club count)");
                r2 = 0;
            }
        }
    }
    // Only V0 and V1 hold club references; V2 to V6 are not checked.
    for (size_t i = 0; i < 2; ++i) {
        const auto ref = static_cast<uint32_t>(rules.v[i]);
        if (PastClubCount(world, ref)) {
            ReportRepair(log, "Rules: V" + std::to_string(i) + " " + Hex(ref) +
                                  " -> 0 (past the club count)");
            rules.v[i] = 0;
        }
    }
    // A V7 outside 0..7 is pulled to the nearer end: 9 becomes 7 and -1 becomes 0.
    const int32_t v7 = std::clamp(rules.v[7], 0, CRules::kMaxV7);
    if (v7 != rules.v[7]) {
        ReportRepair(log, "Rules: V7 " + std::to_string(rules.v[7]) + " -> " + std::to_string(v7));
        rules.v[7] = v7;
    }
}

void WriteRulesBinary(CMemStream& stream, const CWorld& world, const CRules& rules, int language,
                      uint32_t mode) {
    // R(i) with i = k + 6j.
    const auto r1 = [&](size_t i) { return StoredR1(world, rules.r1[i % 6][i / 6]); };
    // Index i maps to competition i % 6 and holder i / 6, so i = 7 is competition 1, holder 1. The
    // indexes used here stop at 11, so holder 2 does not appear in the binary form.
    const auto r2 = [&](size_t i) { return StoredR2(world, rules.r2[i % 6][i / 6]); };
    if ((mode & kBinaryModeShort) != 0) {
        // An out-of-range language is clamped to the nearest valid one, so a negative value picks
        // language 0.
        const size_t L = static_cast<size_t>(std::clamp(language, 0, kLanguageCount - 1));
        stream.PutString(CutToWidth(rules.t1[0][L], CRules::kLongWidth));
        stream.PutString(CutToWidth(rules.t2[0][L], CRules::kLongWidth));
        stream.PutDword(r1(0));
        stream.PutDword(r1(1));
        stream.PutDword(r2(0));
        stream.PutDword(r2(1));
    } else {
        // Language is the outer loop, so every competition of language 0 comes before any of
        // language 1.
        for (size_t L = 0; L < kLanguageCount; ++L) {
            for (size_t k = 0; k < CRules::kCompetitions; ++k) {
                stream.PutString(CutToWidth(rules.t1[k][L], CRules::kLongWidth));
                stream.PutString(CutToWidth(rules.t2[k][L], CRules::kLongWidth));
            }
        }
        for (size_t i = 0; i < 12; ++i) {
            stream.PutDword(r1(i));
            stream.PutDword(r2(i));
        }
    }
    // V0 and V1 are not part of the binary form; V2 to V7 follow in both layouts.
    for (size_t i = 2; i <= 6; ++i) {
        stream.PutDword(static_cast<uint32_t>(rules.v[i]));
    }
    stream.PutDword(static_cast<uint32_t>(rules.v[7]));
}

}  // namespace kadrex
