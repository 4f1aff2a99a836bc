/*
 * Converts a cup round between its text line and its 20-byte binary record, and derives an
 * allocation's matchday count and shown name. FromText splits the line with Items and turns the
 * round and leg-rule keywords into values. ToText writes the same item order back, so a line read
 * and written again keeps its values. SetNameLine cuts the raw line first, then stores both that
 * line and the name NameOfLine resolves from it.
 */
#include "competitions/cupallocation.h"

#include "base/strings.h"
#include "persistence/endian.h"
#include "persistence/klfile.h"

namespace kadrex {

namespace {

// Splits `text` at the commas; the last item runs to the end.
std::vector<std::string_view> Items(std::string_view text) {
    // The item is pushed before the comma check, so an empty text yields one empty item and "a,,b"
    // yields "a", "", "b".
    std::vector<std::string_view> items;
    for (;;) {
        const size_t comma = text.find(',');
        items.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) {
            return items;
        }
        text.remove_prefix(comma + 1);
    }
}

}  // namespace

std::array<uint8_t, 20> CupRoundSpec::Bytes() const {
    std::array<uint8_t, 20> bytes{};
    bytes[0] = byte0;
    bytes[1] = byte1;
    for (size_t i = 0; i < numbers.size(); ++i) {
        // The numbers land at offsets 2, 4, 6 and 8; bytes 10 and 11 stay zero from the
        // value-initialised array.
        StoreLE16(bytes.data() + 2 + 2 * i, numbers[i]);
    }
    StoreLE32(bytes.data() + 12, legRules);
    StoreLE16(bytes.data() + 16, roundKind);
    StoreLE16(bytes.data() + 18, roundKind2);
    return bytes;
}

CupRoundSpec CupRoundSpec::FromText(std::string_view line) {
    const size_t brace = line.find('{');
    if (brace != std::string_view::npos) {
        line.remove_prefix(brace + 1);
    }
    const std::vector<std::string_view> items = Items(line);
    // Items past the end read as 0, so a line with only two items leaves all four numbers at 0.
    const auto number = [&](size_t i) { return i < items.size() ? CKLFile::ToInt(items[i]) : 0; };
    CupRoundSpec roundSpec;
    roundSpec.byte0 = static_cast<uint8_t>(number(0));
    roundSpec.byte1 = static_cast<uint8_t>(number(1));
    for (size_t i = 0; i < roundSpec.numbers.size(); ++i) {
        roundSpec.numbers[i] = static_cast<uint16_t>(number(2 + i));
    }
    // Item 6 is the round keyword; both round-kind fields take it, so the binary record carries it
    // at offsets 16 and 18.
    if (items.size() > 6) {
        roundSpec.roundKind = static_cast<uint16_t>(RoundKindKeywords().Value(items[6]));
        roundSpec.roundKind2 = roundSpec.roundKind;
    }
    // Every item from 7 on is OR-ed into legRules, so their order does not matter and a repeated
    // keyword sets its bit only once.
    for (size_t i = 7; i < items.size(); ++i) {
        roundSpec.legRules |= LegRuleKeywords().Value(items[i]);
    }
    return roundSpec;
}

std::string CupRoundSpec::ToText() const {
    std::string text = "{ ";
    const auto add = [&](int value) {
        text += std::to_string(value);
        text += ", ";
    };
    add(byte0);
    add(byte1);
    for (uint16_t n : numbers) {
        add(n);
    }
    // Only roundKind is written; FromText copies it into roundKind2 again on reading.
    text += RoundKindKeywords().Name(roundKind);
    text += ", ";
    text += LegRuleKeywords().WriteBitSet(legRules);
    text += " }";
    return text;
}

int CupAllocation::MatchdayCount() const {
    int count = 0;
    for (const CupRoundSpec& round : rounds) {
        // Sums the per-round matchdays; an allocation with no rounds gives 0.
        count += MatchdaysOfLegRules(round.legRules);
    }
    return count;
}

void CupAllocation::SetNameLine(std::string line) {
    // The cut happens before the name is derived, so name and nameLine come from the same kMaxName
    // characters.
    if (line.size() > kMaxName) {
        line.resize(kMaxName);
    }
    name = NameOfLine(line);
    nameLine = std::move(line);
}

std::string CupAllocation::NameOfLine(std::string_view line) {
    // The keyword is matched from the second character on, so an empty or one-character line
    // always falls back to the line itself; a keyword value of 0 also counts as no string.
    if (line.size() > 1) {
        const KeywordEntry* keyword = CupNameKeywords().Match(line.substr(1));
        if (keyword != nullptr && keyword->value != 0) {
            return StrCp1252(static_cast<int>(keyword->value));
        }
    }
    // This cut matters when NameOfLine is called directly with a line longer than kMaxName.
    return std::string(line.substr(0, kMaxName));
}

}  // namespace kadrex
