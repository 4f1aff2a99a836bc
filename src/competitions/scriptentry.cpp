/*
 * Converts qualification-script entries between their text form and their 12-byte binary form. In
 * text, an entry is a keyword line plus per-operation comma fields or extra lines. ReadText
 * matches the keyword, then takes numbers from comma fields of that line (Field) or from the byte
 * and short lines that follow, and a competition reference from braces (ParseScriptReference).
 * WriteText emits the same layout for each operation. Fields that an operation's text does not
 * hold carry over from the entry read before, so entries must be read in file order.
 */
#include "competitions/scriptentry.h"

#include <string>

#include "competitions/scriptkeywords.h"
#include "persistence/endian.h"
#include "persistence/klfile.h"
#include "persistence/memstream.h"

namespace kadrex {

namespace {

// A keyword line is read into a field of 100 bytes, terminator included.
constexpr size_t kLineWidth = 100;

std::string_view SkipBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    return text;
}

// The number in the `index`-th comma-separated field of `rest` (field 0 is the text before the
// first comma); 0 when the line has fewer fields.
int32_t Field(std::string_view rest, int index) {
    // Each pass drops everything up to and including the next comma. For ", 5, 2", field 1 is the
    // text starting " 5" and field 2 the text starting " 2".
    for (int i = 0; i < index; ++i) {
        const size_t comma = rest.find(',');
        if (comma == std::string_view::npos) {
            return 0;
        }
        rest.remove_prefix(comma + 1);
    }
    return CKLFile::ToInt(rest);
}

// Whether the operation's text form holds a competition id in braces.
bool HasReference(uint32_t op) {
    // ReadText parses braces for these operations, and WriteText's default branch writes a
    // reference for any of them that has no case of its own.
    switch (op) {
        case kOpGetChamp:
        case kOpGetTabXToY:
        case kOpGetTabSureXToYZ:
        case kOpGetUefa5ChampOrFinalist:
        case kOpGetWinner:
        case kOpGetLoser:
        case kOpGetPool:
        case kOpGetNatUefa5WithHost:
        case kOpGetInternationalTabLevelXToY:
        case kOpGetInternationalSpare:
        case kOpGetRelegatedTeams:
        case kOpGetCcFaWinner:
        case kOpUnknown:
            return true;
        default:
            return false;
    }
}

uint8_t ReadByteLine(CKLFile& stream) {
    // v starts at 0, so a failed read yields 0 rather than an indeterminate byte.
    uint8_t v = 0;
    stream.ReadByte(v);
    return v;
}

uint16_t ReadShortLine(CKLFile& stream) {
    int16_t v = 0;
    stream.ReadShort(v);
    // The line is read signed and reinterpreted, so -1 becomes 0xFFFF.
    return static_cast<uint16_t>(v);
}

}  // namespace

uint32_t ParseScriptReference(std::string_view text, int owner) {
    const size_t brace = text.find('{');
    if (brace == std::string_view::npos) {
        return 0;
    }
    text.remove_prefix(brace + 1);
    int32_t idOwner = CKLFile::ToInt(text);
    uint32_t kind = 0;
    int32_t number = 0;
    size_t comma = text.find(',');
    if (comma != std::string_view::npos) {
        text.remove_prefix(comma + 1);
        kind = CompetitionKindKeywords().Value(text);
        comma = text.find(',');
        if (comma != std::string_view::npos) {
            number = CKLFile::ToInt(text.substr(comma + 1));
        }
    }
    // A negative owner stands for the caller's tree. Example: "{-1, KIND, 7}" read for owner 3
    // gives (3 << 24) | (value of KIND << 16) | 7.
    if (idOwner < 0) {
        idOwner = owner;
    }
    // The owner and kind are cut to 8 bits and the number to 16 bits, so larger values lose their
    // high bits.
    return ((static_cast<uint32_t>(idOwner) & 0xFF) << 24) | ((kind & 0xFF) << 16) |
           (static_cast<uint32_t>(number) & 0xFFFF);
}

bool ScriptEntry::ReadText(CKLFile& stream, int owner, ScriptEntry& entry) {
    std::string line;
    if (!stream.ReadString(line, kLineWidth)) {
        return false;
    }
    // Starting from the previous entry lets every field this operation's text does not hold carry
    // over; `entry` itself is overwritten only at the end.
    ScriptEntry e = entry;
    const KeywordEntry* keyword = ScriptOpKeywords().Match(line);
    std::string_view rest = line;
    if (keyword != nullptr) {
        e.op = keyword->value;
        // The keyword is cut off after the leading blanks, so `rest` starts right behind the
        // keyword, and Field(rest, 1) is the text after the first comma behind it.
        rest = SkipBlanks(rest).substr(keyword->name.size());
    } else {
        e.op = kOpUnknown;
    }
    if (HasReference(e.op)) {
        e.ref = ParseScriptReference(rest, owner);
    }
    switch (e.op) {
        case kOpBuildCounter:
            e.arg = static_cast<uint32_t>(Field(rest, 1));
            break;
        case kOpBuildUefa5:
            // The first field goes in the low 16 bits and the second in the high 16, so fields 3
            // and 2 give arg 0x00020003.
            e.arg = (static_cast<uint32_t>(Field(rest, 1)) & 0xFFFF) |
                    (static_cast<uint32_t>(Field(rest, 2)) << 16);
            break;
        case kOpGetUefa5Tab:
            e.SetW(static_cast<uint16_t>(Field(rest, 1)));
            e.SetB(2, static_cast<uint8_t>(Field(rest, 2)));
            e.SetB(3, static_cast<uint8_t>(Field(rest, 3)));
            break;
        case kOpGetUefa5SureTab:
        case kOpGetUefa5SureUic:
            e.SetW(static_cast<uint16_t>(Field(rest, 1)));
            e.SetB(2, static_cast<uint8_t>(Field(rest, 2)));
            break;
        case kOpGetTabXToY:
        case kOpGetNatUefa5WithHost:
        case kOpUnknown:
            // These ops keep the braced reference in ref and take B2 and B3 from the next two
            // lines. W is cleared rather than carried over.
            e.SetW(0);
            e.SetB(2, ReadByteLine(stream));
            e.SetB(3, ReadByteLine(stream));
            break;
        case kOpGetTabSureXToYZ:
            // B3 is not read here and keeps the previous entry's value.
            e.SetB(0, ReadByteLine(stream));
            e.SetB(1, ReadByteLine(stream));
            e.SetB(2, ReadByteLine(stream));
            break;
        case kOpGetTabLevelXToY:
        case kOpGetTabLevelStartXToY:
        case kOpGetTabLevelIndoor:
        case kOpGetInternationalTabLevelXToY:
            e.SetW(ReadShortLine(stream));
            e.SetB(2, ReadByteLine(stream));
            e.SetB(3, ReadByteLine(stream));
            break;
        case kOpGetUefa5ChampOrFinalist:
            e.SetW(static_cast<uint16_t>(Field(rest, 1)));
            break;
        case kOpGetPool:
            // Only B2 and B3 are read; W (B0 and B1) keeps the previous entry's value.
            e.SetB(2, ReadByteLine(stream));
            e.SetB(3, ReadByteLine(stream));
            break;
        case kOpGetInternationalSpare:
            e.SetB(3, ReadByteLine(stream));
            break;
        case kOpGetInternationalTeams:
            // Field 1 lands in the top byte of ref and 0x10000 is added, so field 1 = 2 gives ref
            // 0x02010000. WriteText writes back only ref >> 24 and arg.
            e.ref = (static_cast<uint32_t>(Field(rest, 1)) << 24) + 0x10000;
            e.arg = static_cast<uint32_t>(Field(rest, 2));
            break;
        default:
            break;
    }
    entry = e;
    return true;
}

bool ScriptEntry::WriteText(CKLFile& stream) const {
    // The kind keyword, owner and number are unpacked from ref up front for every case, although
    // only the reference-writing cases use them.
    const std::string name(ScriptOpKeywords().Name(op));
    const std::string kind(CompetitionKindKeywords().Name((ref >> 16) & 0xFF));
    const int refOwner = static_cast<int>(ref >> 24);
    const int refNumber = static_cast<int>(ref & 0xFFFF);
    const auto writeRef = [&] {
        return stream.WriteFormat("%s, {%d, %s, %d}", name.c_str(), refOwner, kind.c_str(),
                                  refNumber);
    };
    bool ok = true;
    switch (op) {
        case kOpBuildCounter:
            return stream.WriteFormat("%s, %d", name.c_str(), static_cast<int32_t>(arg));
        case kOpBuildUefa5:
            return stream.WriteFormat("%s, %d, %d", name.c_str(), static_cast<int>(arg & 0xFFFF),
                                      static_cast<int>(arg >> 16));
        case kOpGetUefa5Tab:
            return stream.WriteFormat("%s, %d, %d, %d", name.c_str(), W(), B(2), B(3));
        case kOpGetUefa5SureTab:
        case kOpGetUefa5SureUic:
            return stream.WriteFormat("%s, %d, %d", name.c_str(), W(), B(2));
        case kOpGetInternationalTeams:
            return stream.WriteFormat("%s, %d, %d", name.c_str(), static_cast<int>(ref >> 24),
                                      static_cast<int32_t>(arg));
        case kOpGetUefa5ChampOrFinalist:
            return stream.WriteFormat("%s, %d, {%d, %s, %d}", name.c_str(), W(), refOwner,
                                      kind.c_str(), refNumber);
        case kOpGetTabXToY:
        case kOpGetNatUefa5WithHost:
        case kOpGetPool:
        case kOpUnknown:
            ok = writeRef();
            // Each write runs before `&& ok`, so later lines are still written after an earlier
            // failure, and the result is false if any write failed.
            ok = stream.WriteByte(B(2)) && ok;
            return stream.WriteByte(B(3)) && ok;
        case kOpGetTabSureXToYZ:
            ok = writeRef();
            ok = stream.WriteChar(static_cast<int8_t>(B(0))) && ok;
            ok = stream.WriteChar(static_cast<int8_t>(B(1))) && ok;
            return stream.WriteChar(static_cast<int8_t>(B(2))) && ok;
        case kOpGetTabLevelXToY:
        case kOpGetTabLevelStartXToY:
        case kOpGetTabLevelIndoor:
            ok = stream.WriteString(name);
            ok = stream.WriteShort(static_cast<int16_t>(W())) && ok;
            ok = stream.WriteByte(B(2)) && ok;
            return stream.WriteByte(B(3)) && ok;
        case kOpGetInternationalTabLevelXToY:
            ok = stream.WriteFormat("%s, {%d, %s, %d)", name.c_str(), refOwner, kind.c_str(),
                                    refNumber);
            ok = stream.WriteShort(static_cast<int16_t>(W())) && ok;
            ok = stream.WriteByte(B(2)) && ok;
            return stream.WriteByte(B(3)) && ok;
        case kOpGetInternationalSpare:
            ok = writeRef();
            return stream.WriteByte(B(3)) && ok;
        default:
            // The remaining reference operations, such as kOpGetChamp, write the keyword and the
            // braced reference on one line. All other operations write just the keyword.
            if (HasReference(op)) {
                return writeRef();
            }
            return stream.WriteString(name);
    }
}

std::array<uint8_t, 12> ScriptEntry::Bytes() const {
    std::array<uint8_t, 12> bytes;
    // Op fills bytes 0 to 3, ref bytes 4 to 7 and arg bytes 8 to 11, each with its least
    // significant byte first.
    StoreLE32(bytes.data(), op);
    StoreLE32(bytes.data() + 4, ref);
    StoreLE32(bytes.data() + 8, arg);
    return bytes;
}

void ScriptEntry::WriteBinary(CMemStream& stream) const {
    const std::array<uint8_t, 12> bytes = Bytes();
    stream.PutBlock(bytes);
}

}  // namespace kadrex
