/*
 * Converts a player to and from the "PLAYER" text record with its nested "HIST" block, writes the
 * game's binary record, and stores the extra person values with an optional "STAFF_EXTRA"
 * sub-record. Each reader takes fields in exactly the order its writer emits them, so a field
 * added on one side must go at the same place on the other. Readers leave club references as text
 * references for ResolvePlayerReferences. Comments travel as one line, with tabs standing for line
 * breaks. Writers combine each step with &=, so they keep writing after a failure and report false
 * at the end.
 */
#include "world/playerio.h"

#include <string>
#include <string_view>

#include "persistence/klfile.h"
#include "persistence/memstream.h"
#include "persistence/namepool.h"
#include "persistence/recordversion.h"
#include "world/namegroups.h"
#include "world/player.h"
#include "world/recordio.h"
#include "world/world.h"

namespace kadrex {

namespace {

constexpr std::string_view kTag = "PLAYER";
constexpr std::string_view kHistoryTag = "HIST";
constexpr std::string_view kStaffExtraTag = "STAFF_EXTRA";

// Format generations from which a part of the record is present.
constexpr uint32_t kCommentGeneration = 8196;
constexpr uint32_t kHistoryGeneration = 8197;
constexpr uint32_t kCurrentGeneration = 8198;  // attributes, second reserved value, extra byte

// This is the highest valid playing style index. WritePlayerBinary writes kStyleReplacement for
// any style above it.
constexpr uint8_t kLastStyle = CPlayer::kStyleCount - 1;
constexpr uint8_t kStyleReplacement = 15;
constexpr uint8_t kNationalTeamFlagCountry = 34;
// Marks the end of the binary history list, which carries no count.
constexpr uint8_t kHistoryEnd = 255;
constexpr uint8_t kSleevesBit = 0x80;
// The bit of the match count that marks a dated contract with a term class.
constexpr uint8_t kDatedContractMark = 0x04;

// The comment on one line: carriage returns dropped, line feeds as tabs.
std::string CommentLine(std::string_view comment) {
    std::string line;
    line.reserve(comment.size());
    // Pairs with CommentFromLine: "a\r\nb" becomes "a\tb" here and "a\r\nb" again on reading. A
    // bare "\n" also comes back as "\r\n", and a tab already in the comment comes back as a line
    // break.
    for (char c : comment) {
        if (c == '\r') {
            continue;
        }
        line.push_back(c == '\n' ? '\t' : c);
    }
    return line;
}

// The comment as kept in memory: each tab of its line becomes a line break.
std::string CommentFromLine(std::string_view line) {
    std::string comment;
    comment.reserve(line.size());
    for (char c : line) {
        if (c == '\t') {
            comment += "\r\n";
        } else {
            comment.push_back(c);
        }
    }
    return comment;
}

// On a failed read the field keeps its previous value. Otherwise the line is cut to the field's
// width and cleaned before it is stored.
template <size_t Width>
void ReadName(CKLFile& file, CFixedText<Width>& field) {
    std::string line;
    if (file.ReadString(line, Width)) {
        field = CleanName(CutToWidth(line, Width));
    }
}

// Reads a signed byte and keeps its bit pattern, so -1 in the file gives 255. The 0 initialiser is
// what comes back when the read stores nothing.
uint8_t ReadSignedByte(CKLFile& file) {
    int8_t value = 0;
    file.ReadChar(value);
    return static_cast<uint8_t>(value);
}

uint8_t ReadUnsignedByte(CKLFile& file) {
    uint8_t value = 0;
    file.ReadByte(value);
    return value;
}

// Reads a signed 32-bit value and reinterprets it, mirroring the writers' static_cast<int32_t>.
// Values above 2147483647 therefore round-trip unchanged.
uint32_t ReadU32(CKLFile& file) {
    int32_t value = 0;
    file.ReadInt(value);
    return static_cast<uint32_t>(value);
}

uint16_t ReadU16(CKLFile& file) {
    uint16_t value = 0;
    file.ReadWord(value);
    return value;
}

// Writes the entry count before the entries so ReadHistoryText knows how many to expect.
bool WriteHistoryText(CKLFile& file, const CWorld* world, const CPlayer& player) {
    bool ok = file.WriteBegin(kHistoryTag);
    ok &= file.WriteInt(static_cast<int32_t>(player.history.size()));
    for (const CHistoryEntry& entry : player.history) {
        ok &= file.WriteByte(entry.kind);
        ok &= WriteClubRefText(file, world, entry.club);
        ok &= WriteDateText(file, entry.joined);
        ok &= WriteDateText(file, entry.left);
        ok &= file.WriteWord(entry.matches);
        ok &= file.WriteWord(entry.goals);
        ok &= file.WriteByte(entry.loan);
    }
    ok &= file.WriteEnd(kHistoryTag);
    return ok;
}

// Reads the entries of a "HIST" block positioned behind its begin marker: up to the count
// read, and no further than the entries present (a block cut short keeps what it holds). Club
// references stay text references until ResolvePlayerReferences.
void ReadHistoryText(CKLFile& file, std::vector<CHistoryEntry>& history) {
    // A count of 0 or below never enters the loop, so the history ends up empty. The old entries
    // are cleared in every case.
    int32_t count = 0;
    file.ReadInt(count);
    history.clear();
    for (int32_t i = 0; i < count; ++i) {
        CHistoryEntry entry;
        // Only the first byte of each entry is checked. Once it reads, the rest of the entry is
        // read unchecked and the entry is appended.
        if (!file.ReadByte(entry.kind)) {
            break;  // the block ends before the count says
        }
        ReadClubRefText(file, entry.club);
        ReadDateText(file, entry.joined);
        ReadDateText(file, entry.left);
        entry.matches = ReadU16(file);
        entry.goals = ReadU16(file);
        entry.loan = ReadUnsignedByte(file);
        history.push_back(entry);
    }
}

}  // namespace

// This field order is what ReadPlayerText reads against. History, comment and extra byte come last
// because the reader takes them only from the generations that have them.
bool WritePlayerText(CKLFile& file, const CPlayer& player) {
    const CWorld* world = player.owner;
    bool ok = file.WriteBegin(kTag);
    ok &= WriteTextLine(file, player.firstName);
    ok &= WriteTextLine(file, player.surname);
    ok &= WriteTextLine(file, player.nickname);
    ok &= WriteTextLine(file, player.pseudonym);
    // Kind and team go out as signed bytes and come back through ReadSignedByte, which restores
    // the same unsigned value.
    ok &= file.WriteChar(static_cast<int8_t>(player.kind));
    ok &= file.WriteChar(static_cast<int8_t>(player.team));
    ok &= file.WriteByte(player.nationality);
    ok &= file.WriteByte(player.secondNationality);
    ok &= file.WriteByte(player.statusFlags);
    ok &= WriteDateText(file, player.birthDate);
    ok &= file.WriteByte(player.talentFoot);
    ok &= file.WriteByte(player.specialBonus);
    ok &= file.WriteByteLines(player.positions);
    ok &= file.WriteByteLines(player.attributes);
    ok &= file.WriteByte(player.playingStyle);
    ok &= file.WriteByte(player.ability);
    ok &= file.WriteInt(static_cast<int32_t>(player.traits));
    for (uint8_t look : player.appearance) {
        ok &= file.WriteByte(look);
    }
    ok &= file.WriteChar(static_cast<int8_t>(player.leagueExperience));
    ok &= file.WriteChar(static_cast<int8_t>(player.internationalExperience));
    ok &= file.WriteByteLines(player.shirtNumbers);
    ok &= file.WriteInt(static_cast<int32_t>(player.reserved1));
    ok &= file.WriteInt(static_cast<int32_t>(player.reserved2));
    ok &= WriteClubRefText(file, world, player.firstClub);
    ok &= WriteClubRefText(file, world, player.previousClub);
    ok &= file.WriteWord(player.joinedYear);
    ok &= file.WriteWord(player.secondYear);
    ok &= file.WriteInt(static_cast<int32_t>(player.baseSalary));
    ok &= file.WriteInt(static_cast<int32_t>(player.transferFee));
    ok &= file.WriteInt(static_cast<int32_t>(player.marketValue));
    ok &= file.WriteByte(player.caps);
    ok &= file.WriteByte(player.goals);
    ok &= file.WriteByteLines(player.staffAbilities);
    ok &= file.WriteByteLines(player.languages);
    ok &= WriteClubRefText(file, world, player.favouriteClub);
    ok &= WriteClubRefText(file, world, player.favouritePlayerClub);
    ok &= file.WriteInt(static_cast<int32_t>(player.favouritePlayer));
    ok &= file.WriteByte(player.favouriteFormation);
    ok &= file.WriteByte(player.boardValue);
    ok &= file.WriteByte(player.tacticalEducation);
    ok &= file.WriteByte(player.contract);
    ok &= WriteClubRefTextByteCountry(file, world, player.loanedFrom);
    ok &= WriteDateText(file, player.contractStart);
    ok &= WriteDateText(file, player.contractEnd);
    ok &= file.WriteByte(player.matchCount);
    ok &= file.WriteByte(player.termClass);
    ok &= WriteDateText(file, player.contractFrom);
    ok &= WriteDateText(file, player.contractUntil);
    ok &= file.WriteByte(player.shoes);
    ok &= file.WriteByte(player.sleeves);
    ok &= WriteHistoryText(file, world, player);
    // CommentLine flattens the comment onto one text line. ReadPlayerText turns its tabs back into
    // CR LF.
    ok &= WriteTextLine(file, CommentLine(player.comment));
    ok &= file.WriteByte(player.extraByte);
    ok &= file.WriteEnd(kTag);
    return ok;
}

// Builds the record in an in-memory buffer, drops the write status, and takes the text after
// Close.
std::string PlayerText(const CPlayer& player) {
    CKLFile file;
    file.OpenWriteBuffer();
    WritePlayerText(file, player);
    file.Close();
    return file.Written();
}

bool ReadPlayerText(CKLFile& file, CPlayer& player, uint32_t version) {
    // A missing "PLAYER" tag returns before anything is read, leaving the player untouched.
    if (!BeginRecord(file, kTag)) {
        return false;
    }
    const uint32_t generation = VersionGeneration(version);
    // Older generations keep the attributes in a layout not read here. The whole record is skipped
    // up to its end marker, so the caller can go on with the next record.
    if (generation < kCurrentGeneration) {
        file.SeekEnd(kTag);
        return false;
    }

    ReadName(file, player.firstName);
    ReadName(file, player.surname);
    ReadName(file, player.nickname);
    ReadName(file, player.pseudonym);
    player.kind = ReadSignedByte(file);
    player.team = ReadSignedByte(file);
    file.ReadByte(player.nationality);
    file.ReadByte(player.secondNationality);
    file.ReadByte(player.statusFlags);
    ReadDateText(file, player.birthDate);

    file.ReadByte(player.talentFoot);
    // Talent and foot are reset together even when only one is out of range. For example, foot 5
    // with talent 2 becomes talent 3 with foot 0.
    if (player.Foot() >= 4 || player.Talent() >= 5) {
        player.SetTalent(3);
        player.SetFoot(0);
    }
    file.ReadByte(player.specialBonus);
    file.ReadByteLines(player.positions);
    file.ReadByteLines(player.attributes);
    file.ReadByte(player.playingStyle);
    file.ReadByte(player.ability);
    player.traits = ReadU32(file);
    for (uint8_t& look : player.appearance) {
        file.ReadByte(look);
    }
    // Height is held to 150..220 and weight to 50..150 right after reading, so a stored height of
    // 140 becomes 150.
    player.appearance[CPlayer::kHeight] =
        std::clamp<uint8_t>(player.appearance[CPlayer::kHeight], 150, 220);
    player.appearance[CPlayer::kWeight] =
        std::clamp<uint8_t>(player.appearance[CPlayer::kWeight], 50, 150);

    player.leagueExperience = ReadSignedByte(file);
    player.internationalExperience = ReadSignedByte(file);
    file.ReadByteLines(player.shirtNumbers);
    player.reserved1 = ReadU32(file);
    player.reserved2 = ReadU32(file);
    ReadClubRefText(file, player.firstClub);
    ReadClubRefText(file, player.previousClub);
    player.joinedYear = ReadU16(file);
    player.secondYear = ReadU16(file);
    player.baseSalary = ReadU32(file);
    player.transferFee = ReadU32(file);
    player.marketValue = ReadU32(file);
    file.ReadByte(player.caps);
    file.ReadByte(player.goals);
    file.ReadByteLines(player.staffAbilities);
    file.ReadByteLines(player.languages);
    ReadClubRefText(file, player.favouriteClub);
    ReadClubRefText(file, player.favouritePlayerClub);
    player.favouritePlayer = ReadU32(file);
    file.ReadByte(player.favouriteFormation);
    file.ReadByte(player.boardValue);
    file.ReadByte(player.tacticalEducation);
    file.ReadByte(player.contract);
    ReadClubRefText(file, player.loanedFrom);
    ReadDateText(file, player.contractStart);
    ReadDateText(file, player.contractEnd);
    file.ReadByte(player.matchCount);
    file.ReadByte(player.termClass);
    // A dated contract with a term class is marked in the match count, which that contract
    // does not use; every other contract keeps its count as read (a match contract's count is
    // the user's "Nb de matchs").
    if (player.termClass != 0 && player.ContractType() == EContractType::kDated) {
        // For example, a dated contract read with term class 2 and match count 0 ends with match
        // count 4.
        player.matchCount |= kDatedContractMark;
    }
    ReadDateText(file, player.contractFrom);
    ReadDateText(file, player.contractUntil);
    file.ReadByte(player.shoes);
    file.ReadByte(player.sleeves);

    // The history block is optional. Without a "HIST" block the history vector keeps its previous
    // contents; with one, SeekEnd passes over anything ReadHistoryText did not consume.
    if (generation >= kHistoryGeneration && BeginRecord(file, kHistoryTag)) {
        ReadHistoryText(file, player.history);
        file.SeekEnd(kHistoryTag);
    }
    if (generation >= kCommentGeneration) {
        std::string line;
        // ReadString without a width and CutToWidth with npos keep the whole line. A failed read
        // leaves the comment as it was.
        if (file.ReadString(line)) {
            player.comment = CommentFromLine(CutToWidth(line, std::string_view::npos));
        }
    }
    if (generation >= kCurrentGeneration) {
        player.extraByte = ReadUnsignedByte(file);
    }
    // Skips any lines left before the end marker, so the next read starts after this record.
    file.SeekEnd(kTag);
    return true;
}

bool HasExtraValues(const CPlayer& person, bool staffRecord) {
    // For a non-staff person only the two values "PLAYER" lacks are checked. A staff person is
    // also checked for those "STAFF" lacks, matching what WriteExtraValuesText writes for each
    // kind.
    if (person.neverSignsFor != 0 || person.favouriteCountry != 0) {
        return true;
    }
    return staffRecord && (person.favouriteClub != 0 || person.favouritePlayerClub != 0 ||
                           person.favouritePlayer != 0 || person.specialBonus != 0 ||
                           person.leagueExperience != 0 || person.internationalExperience != 0 ||
                           person.statusFlags != 0 || person.team != 0 || !person.comment.empty());
}

bool WriteExtraValuesText(CKLFile& file, const CPlayer& person, bool staffRecord) {
    const CWorld* world = person.owner;
    bool ok = WriteClubRefText(file, world, person.neverSignsFor);
    ok &= file.WriteByte(person.favouriteCountry);
    // A player's extras end here, and the reader stops at the same point when staffRecord is
    // false.
    if (!staffRecord) {
        return ok;
    }
    // The staff values sit in their own tagged block so ReadExtraValuesText can detect them with
    // BeginRecord.
    ok &= file.WriteBegin(kStaffExtraTag);
    ok &= WriteClubRefText(file, world, person.favouriteClub);
    ok &= WriteClubRefText(file, world, person.favouritePlayerClub);
    ok &= file.WriteInt(static_cast<int32_t>(person.favouritePlayer));
    ok &= file.WriteByte(person.specialBonus);
    ok &= file.WriteByte(person.leagueExperience);
    ok &= file.WriteByte(person.internationalExperience);
    ok &= file.WriteByte(person.statusFlags);
    ok &= file.WriteByte(person.team);
    ok &= WriteTextLine(file, CommentLine(person.comment));
    ok &= file.WriteEnd(kStaffExtraTag);
    return ok;
}

bool ReadExtraValuesText(CKLFile& file, CPlayer& person, bool staffRecord) {
    // The two leading values are read for every person before the staff check, matching the
    // writer. The result reports only on the staff block.
    ReadClubRefText(file, person.neverSignsFor);
    person.favouriteCountry = ReadUnsignedByte(file);
    if (!staffRecord || !BeginRecord(file, kStaffExtraTag)) {
        return false;
    }
    ReadClubRefText(file, person.favouriteClub);
    ReadClubRefText(file, person.favouritePlayerClub);
    person.favouritePlayer = ReadU32(file);
    person.specialBonus = ReadUnsignedByte(file);
    person.leagueExperience = ReadUnsignedByte(file);
    person.internationalExperience = ReadUnsignedByte(file);
    person.statusFlags = ReadUnsignedByte(file);
    person.team = ReadUnsignedByte(file);
    std::string line;
    // Unlike ReadPlayerText, a failed comment read here clears the comment instead of keeping the
    // old one.
    person.comment = file.ReadString(line)
                         ? CommentFromLine(CutToWidth(line, std::string_view::npos))
                         : std::string();
    file.SeekEnd(kStaffExtraTag);
    return true;
}

// Binary fields follow the game's layout, not the text record's order. The reserved values come
// before the nationality, and the extra byte sits between positions and attributes.
void WritePlayerBinary(CMemStream& out, CNamePool& names, const CPlayer& player, uint32_t mode) {
    const CWorld* world = player.owner;
    const bool shortForm = (mode & kBinaryModeShort) != 0;

    // The name group comes from the first language and the nationality. Each name is then stored
    // as a word index within that group, with the first name always looked up in the male
    // first-name list.
    const int group = NameGroupOf(world, player.languages[0], player.nationality);
    out.PutByte(static_cast<uint8_t>(group));
    out.PutWord(NameIndexOf(names, group, kNameMaleFirst, player.firstName));
    out.PutWord(NameIndexOf(names, group, kNameSurname, player.surname));
    out.PutWord(NameIndexOf(names, group, kNameNickname, player.nickname));
    out.PutWord(NameIndexOf(names, group, kNamePseudonym, player.pseudonym));

    out.PutByte(player.kind);
    out.PutByte(player.team);
    out.PutDword(player.reserved1);
    out.PutDword(player.reserved2);
    out.PutByte(player.nationality);
    out.PutDword(player.birthDate);
    out.PutByte(player.secondNationality);
    out.PutByte(player.statusFlags);
    out.PutByte(player.talentFoot);

    out.PutBytes(player.positions);
    out.PutByte(player.extraByte);
    out.PutBytes(player.attributes);

    out.PutByte(player.playingStyle > kLastStyle ? kStyleReplacement : player.playingStyle);
    out.PutByte(player.ability);
    out.PutDword(player.traits);
    out.PutBytes(player.appearance);

    // Shoes and sleeves share one byte, so shoes 3 with sleeves set gives 0x83. Any nonzero
    // sleeves value counts as set.
    out.PutByte(static_cast<uint8_t>(player.shoes | (player.sleeves != 0 ? kSleevesBit : 0)));
    out.PutByte(player.specialBonus);
    out.PutByte(player.leagueExperience);
    out.PutByte(player.internationalExperience);
    out.PutBytes(player.shirtNumbers);

    out.PutDword(StoredReferenceOf(world, player.firstClub));
    out.PutDword(StoredReferenceOf(world, player.previousClub));
    out.PutWord(player.joinedYear);
    out.PutWord(player.secondYear);
    out.PutDword(player.baseSalary);
    out.PutDword(player.transferFee);
    out.PutDword(player.marketValue);

    out.PutByte(player.caps);
    out.PutByte(player.goals);
    out.PutByte(player.tacticalEducation);
    // When the nationality equals kNationalTeamFlagCountry, the contract byte also carries
    // kContractLeftNationalTeam, whatever the stored contract holds.
    out.PutByte(player.nationality == kNationalTeamFlagCountry
                    ? static_cast<uint8_t>(player.contract | CPlayer::kContractLeftNationalTeam)
                    : player.contract);

    // What follows the contract byte depends on the contract type, so a reader must take the type
    // from that byte before reading further. kNone writes nothing.
    switch (player.ContractType()) {
        case EContractType::kDated:
            // A zero term class is replaced by the class of the contract's length. The subtraction
            // is done in 64 bits, so an end before the start gives a negative length instead of
            // wrapping.
            out.PutByte(player.termClass != 0 ? player.termClass
                                              : TermClassFor(int64_t{player.contractUntil} -
                                                             int64_t{player.contractFrom}));
            out.PutDword(player.contractFrom);
            if (!shortForm) {
                out.PutDword(player.contractUntil);
            }
            break;
        case EContractType::kMatches:
            out.PutDword(player.contractStart);
            if (!shortForm) {
                out.PutByte(player.matchCount);
            }
            break;
        case EContractType::kStartOnly:
            out.PutDword(player.contractStart);
            break;
        case EContractType::kLoan:
            out.PutDword(StoredReferenceOf(world, player.loanedFrom));
            out.PutDword(player.contractStart);
            out.PutDword(player.contractEnd);
            break;
        case EContractType::kNone:
            break;
    }

    out.PutDword(StoredReferenceOf(world, player.favouriteClub));
    out.PutDword(StoredReferenceOf(world, player.neverSignsFor));
    out.PutByte(player.favouriteCountry);
    // Only the first three language bytes are written.
    out.PutBytes(player.languages.data(), 3);

    // Each entry is written in full and the list is closed by kHistoryEnd. The loan value is
    // reduced to 0 or 1.
    for (const CHistoryEntry& entry : player.history) {
        out.PutByte(entry.kind);
        out.PutDword(entry.club);
        out.PutDword(entry.joined);
        out.PutDword(entry.left);
        out.PutWord(entry.matches);
        out.PutWord(entry.goals);
        out.PutByte(entry.loan != 0 ? 1 : 0);
    }
    out.PutByte(kHistoryEnd);
}

}  // namespace kadrex
