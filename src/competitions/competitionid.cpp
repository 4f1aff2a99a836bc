/*
 * Converts between the text forms and the values of node types, competition kinds and competition
 * ids. Type lines are matched against a fixed table, and kinds go through the shared keyword
 * table. Ids are written and read in the "{ owner, KIND, number }" form, and reading accepts a
 * negative owner that stands for the tree being read.
 */
#include "competitions/competitionid.h"

#include <cstdio>

#include "competitions/keywordtable.h"
#include "persistence/klfile.h"

namespace kadrex {

namespace {

struct SNodeTypeLine {
    std::string_view line;
    ENodeTypeLine type;
};

// Several legacy lines map to the same kDropped result. NodeTypeLine writes back only the six
// lines that have an ENodeType, never "DB_SWITZERLAND" or the dropped ones.
constexpr SNodeTypeLine kTypeLines[] = {
    {"DB_ROOT", ENodeTypeLine::kRoot},
    {"DB_LEAGUE", ENodeTypeLine::kLeague},
    {"DB_SPARE", ENodeTypeLine::kSpare},
    {"DB_CUP", ENodeTypeLine::kCup},
    {"DB_ROUND", ENodeTypeLine::kRound},
    {"DB_POOL", ENodeTypeLine::kPool},
    {"DB_SWITZERLAND", ENodeTypeLine::kSwitzerland},
    {"DB_REL1", ENodeTypeLine::kDropped},
    {"DB_REL2", ENodeTypeLine::kDropped},
    {"DB_REL3", ENodeTypeLine::kDropped},
    {"DB_SCOTLAND1", ENodeTypeLine::kDropped},
    {"DB_SCOTLAND2", ENodeTypeLine::kDropped},
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

std::string_view NodeTypeLine(ENodeType type) {
    switch (type) {
        case ENodeType::kRoot:
            return "DB_ROOT";
        case ENodeType::kLeague:
            return "DB_LEAGUE";
        case ENodeType::kSpare:
            return "DB_SPARE";
        case ENodeType::kCup:
            return "DB_CUP";
        case ENodeType::kRound:
            return "DB_ROUND";
        case ENodeType::kPool:
            return "DB_POOL";
    }
    // A value outside the six enumerators falls out of the switch and gives an empty line.
    return {};
}

ENodeTypeLine ParseNodeTypeLine(std::string_view line) {
    while (!line.empty() && IsBlank(line.front())) {
        line.remove_prefix(1);
    }
    // Trailing control characters are cut as well, such as the "\r" of a CRLF line. Leading
    // trimming removes only spaces and tabs.
    while (!line.empty() && static_cast<unsigned char>(line.back()) <= ' ') {
        line.remove_suffix(1);
    }
    for (const SNodeTypeLine& entry : kTypeLines) {
        if (entry.line == line) {
            return entry.type;
        }
    }
    return ENodeTypeLine::kUnknown;
}

std::string_view CompetitionKindKeyword(int kind) {
    // A negative kind is answered here, because the cast to uint32_t would otherwise turn it into
    // a huge index.
    if (kind < 0) {
        return {};
    }
    return CompetitionKindKeywords().Name(static_cast<uint32_t>(kind));
}

int ParseCompetitionKind(std::string_view text) {
    return static_cast<int>(CompetitionKindKeywords().Value(text));
}

std::string FormatCompetitionId(CompetitionId id, std::optional<int> ownerOverride) {
    const int owner = ownerOverride ? *ownerOverride : id.Owner();
    const std::string_view keyword = CompetitionKindKeyword(id.Kind());
    char buffer[64];
    // %.*s is used because the keyword view carries no terminating zero. For example, owner 44,
    // kind 1 and number 3 give "{ 44, LEAGUE, 3 }".
    std::snprintf(buffer, sizeof buffer, "{ %d, %.*s, %d }", owner,
                  static_cast<int>(keyword.size()), keyword.data(), id.Number());
    return buffer;
}

std::optional<CompetitionId> ParseCompetitionId(std::string_view text, int treeOwner) {
    const size_t open = text.find('{');
    if (open == std::string_view::npos) {
        return std::nullopt;
    }
    const size_t comma1 = text.find(',', open + 1);
    if (comma1 == std::string_view::npos) {
        return std::nullopt;
    }
    const size_t comma2 = text.find(',', comma1 + 1);
    if (comma2 == std::string_view::npos) {
        return std::nullopt;
    }
    int owner = CKLFile::ToInt(text.substr(open + 1, comma1 - open - 1));
    const int kind = ParseCompetitionKind(text.substr(comma1 + 1, comma2 - comma1 - 1));
    // The number's substring runs to the end of the text, so the closing " }" is handed to ToInt
    // with it.
    const int number = CKLFile::ToInt(text.substr(comma2 + 1));
    if (owner < 0) {
        owner = treeOwner;
    }
    // The constructor keeps only the low 8 bits of the owner and kind, and the low 16 bits of the
    // number. For example, an owner of 300 is stored as 44.
    return CompetitionId(owner, kind, number);
}

}  // namespace kadrex
