// The stored forms of a country: the text record "COUNTRY" and the binary records of the
// master data.
#include <algorithm>
#include <string>
#include <string_view>

#include "competitions/countrycompetitions.h"
#include "competitions/dbleague.h"
#include "persistence/klfile.h"
#include "persistence/memstream.h"
#include "persistence/recordversion.h"
#include "world/buildreportsink.h"
#include "world/country.h"
#include "world/date.h"
#include "world/namegroups.h"
#include "world/pendingentries.h"
#include "world/playerio.h"
#include "world/recordio.h"
#include "world/staff.h"
#include "world/versionrecord.h"
#include "world/world.h"

namespace kadrex {

namespace {

// Writes and reads a country in two stored forms: a tagged text record "COUNTRY" with nested
// sections, and binary master-data records. The text writer puts out sections in a fixed order
// (competitions, clubs, referees, sponsors, staff, stadiums, additional managers, player pool,
// misc fields), and ReadTextRest reads them back in that order. Reading is split into steps:
// ReadTextStart finds the record and sets textVersion, ReadTextCompetitions reads competitions
// through the owning world, and ReadTextRest reads the sections. An away read stores the
// competition and section positions in a CPendingEntries and fills it instead of the country, and
// EnterAwayRead later reads the competitions and enters the pending entries. The binary writer
// keeps firstStreamPosition and secondStreamPosition as a chain of offsets that it updates on
// every call.
constexpr std::string_view kTag = "COUNTRY";
constexpr std::string_view kClubsTag = "CLUBS";
constexpr std::string_view kRefereesTag = "REFEREES";
constexpr std::string_view kSponsorsTag = "SPONSORS";
constexpr std::string_view kStaffsTag = "STAFFS";
constexpr std::string_view kStadiumsTag = "STADIUMS";
constexpr std::string_view kManagersTag = "ADDMANAGER";
constexpr std::string_view kPoolTag = "PLAYERPOOL";
constexpr std::string_view kMiscTag = "COUNTRY_MIST";

// Club records are tagged by their text number, so number 3 gives "CLUB3"; ReadClubs seeks these
// tags one after another.
std::string ClubTag(int number) {
    return "CLUB" + std::to_string(number);
}

// The notes on one line: carriage returns removed, line feeds as tabs.
std::string NotesLine(std::string_view notes) {
    std::string line;
    line.reserve(notes.size());
    // Example: "a\r\nb" becomes "a\tb". A lone "\n" also becomes a tab, so NotesFromLine turns it
    // back into CR LF, and a tab already in the notes comes back as a line break.
    for (char c : notes) {
        if (c == '\r') {
            continue;
        }
        line.push_back(c == '\n' ? '\t' : c);
    }
    return line;
}

// The reverse: tabs become line breaks (CR LF).
std::string NotesFromLine(std::string_view line) {
    std::string notes;
    notes.reserve(line.size());
    // Each tab grows to two characters, so "a\tb" (3 chars) becomes "a\r\nb" (4 chars); the
    // reserve is only a lower bound.
    for (char c : line) {
        if (c == '\t') {
            notes += "\r\n";
        } else {
            notes.push_back(c);
        }
    }
    return notes;
}

// Reads `count` (clamped to 0..limit) from the section's count line.
int ReadCount(CKLFile& file, int limit) {
    int32_t count = 0;
    file.ReadInt(count);
    // Clamping keeps a bad count from driving the entry loops: -5 reads as 0 and, with a limit of
    // 10, 40 reads as 10.
    return std::clamp<int32_t>(count, 0, limit);
}

// Finds a section's begin marker; the position is kept when it is missing.
bool BeginSection(CKLFile& file, std::string_view tag) {
    return BeginRecord(file, tag);
}

}  // namespace

// --- text record ---

bool CCountry::WriteText(CKLFile& file) const {
    // The completeness flag is worked out at the time of writing; ReadTextStart reads it and
    // throws it away.
    return WriteText(file, IsComplete());
}

// Each write's result is joined with &=, so one failed write makes the result false while writing
// still goes on to the closing marker. Competitions are written only when the country has an
// owning world.
bool CCountry::WriteText(CKLFile& file, bool complete) const {
    bool ok = file.WriteBegin(kTag);
    ok &= WriteVersionRecord(file);
    ok &= file.WriteInt(complete ? 1 : 0);
    if (owner_ != nullptr) {
        ok &= WriteCountryCompetitions(file, *owner_, index_);
    }

    ok &= file.WriteBegin(kClubsTag);
    // The count leaves out the national team, which is written last under the fixed number
    // kNationalTeamLocal; the other clubs use TextNumber(id), which ReadClubs expects to run 1, 2,
    // 3 and so on.
    ok &= file.WriteInt(OrdinaryClubCount());
    for (const auto& [id, club] : clubs_) {
        if (LocalNumber(id) != kNationalTeamLocal) {
            ok &= club->WriteText(file, TextNumber(id));
        }
    }
    if (const CClub* national = NationalTeam()) {
        ok &= national->WriteText(file, kNationalTeamLocal);
    }
    ok &= file.WriteEnd(kClubsTag);

    ok &= file.WriteBegin(kRefereesTag);
    ok &= file.WriteInt(static_cast<int32_t>(referees.size()));
    for (const auto& [number, referee] : referees) {
        ok &= WriteRefereeText(file, referee);
    }
    ok &= file.WriteEnd(kRefereesTag);

    ok &= file.WriteBegin(kSponsorsTag);
    ok &= file.WriteInt(static_cast<int32_t>(sponsors.size()));
    for (const auto& [number, sponsor] : sponsors) {
        ok &= WriteSponsorText(file, sponsor);
    }
    ok &= file.WriteEnd(kSponsorsTag);

    ok &= file.WriteBegin(kStaffsTag);
    ok &= file.WriteInt(static_cast<int32_t>(staff.size()));
    for (const CStaffEntry& entry : staff) {
        ok &= WriteStaffEntryText(file, entry);
    }
    ok &= file.WriteEnd(kStaffsTag);

    // Only stadiums in use are written; reading numbers them 1, 2, 3 ... as their text
    // numbers, so references through StadiumTextNumber stay valid.
    ok &= file.WriteBegin(kStadiumsTag);
    const auto inUse = std::count_if(stadiums.begin(), stadiums.end(),
                                     [](const auto& entry) { return entry.second.inUse; });
    ok &= file.WriteInt(static_cast<int32_t>(inUse));
    for (const auto& [number, stadium] : stadiums) {
        if (stadium.inUse) {
            ok &= WriteStadiumText(file, stadium);
        }
    }
    ok &= file.WriteEnd(kStadiumsTag);

    // Additional managers are written as full player records, which ReadTextRest reads back with
    // ReadPlayerText.
    ok &= file.WriteBegin(kManagersTag);
    ok &= file.WriteInt(static_cast<int32_t>(additionalManagers.size()));
    for (const auto& [id, person] : additionalManagers) {
        ok &= WritePlayerText(file, *person);
    }
    ok &= file.WriteEnd(kManagersTag);

    ok &= file.WriteBegin(kPoolTag);
    // The count comes from PoolEntriesInUse and only in-use entries follow, because the reader
    // loops exactly count times.
    ok &= file.WriteInt(PoolEntriesInUse());
    for (const CPoolEntry& entry : playerPool) {
        if (entry.InUse()) {
            ok &= WritePoolEntryText(file, owner_, entry);
        }
    }
    ok &= file.WriteEnd(kPoolTag);

    // The misc fields carry no names or separators. ReadTextRest reads them in exactly this order
    // and width, so any field added, removed or moved here must change there as well.
    ok &= file.WriteBegin(kMiscTag);
    ok &= WriteTextLine(file, names[0]);
    ok &= WriteTextLine(file, shortCodes[0], kShortCodeWidth);
    ok &= file.WriteByte(ruleBytes[1]);
    ok &= file.WriteShort(ruleValue1);
    ok &= WriteTextLine(file, associationName);
    ok &= file.WriteByteList(languages);
    ok &= file.WriteByteList(languageFrequencies);
    ok &= file.WriteByte(ruleBytes[2]);
    ok &= file.WriteByte(ruleBytes[3]);
    ok &= WriteTextLine(file, presidentFirstName);
    ok &= WriteTextLine(file, presidentSurname);
    ok &= WriteDateText(file, presidentBirthDate);
    for (const SJournalist& journalist : journalists) {
        ok &= WriteTextLine(file, journalist.firstName);
        ok &= WriteTextLine(file, journalist.surname);
    }
    for (int8_t c : ruleChars) {
        ok &= file.WriteChar(c);
    }
    // ruleRows is written column by column: for each k from 0 to 4, byte k of every row. With rows
    // A and B the order is A0 B0 A1 B1 and so on, and the reader uses the same nested loops.
    for (size_t k = 0; k < 5; ++k) {
        for (const auto& row : ruleRows) {
            ok &= file.WriteByte(row[k]);
        }
    }
    // cupSettings go out as 0, then the national stadium, then 2 before 1; the reader uses the
    // same order.
    ok &= file.WriteInt(cupSettings[0]);
    ok &= file.WriteByte(ruleBytes[4]);
    // The national stadium is stored by its text number, so it points to the same stadium after
    // the in-use stadiums are renumbered on reading.
    ok &= file.WriteInt(static_cast<int32_t>(StadiumTextNumber(nationalStadium)));
    ok &= file.WriteInt(cupSettings[2]);
    ok &= file.WriteInt(cupSettings[1]);
    ok &= file.WriteByte(ruleBytes[5]);
    // Rule bytes 6 and 7 go out through WriteByteLines and come back through ReadByteLines.
    ok &= file.WriteByteLines(std::span<const uint8_t>(ruleBytes).subspan(6, 2));
    for (size_t k = 8; k <= 11; ++k) {
        ok &= file.WriteByte(ruleBytes[k]);
    }
    ok &= file.WriteByte(flags);
    ok &= file.WriteByte(ruleBytes[12]);
    ok &= file.WriteByte(ruleBytes[13]);
    ok &= file.WriteByte(climate);
    for (uint16_t word : ruleWords) {
        ok &= file.WriteWord(word);
    }
    ok &= file.WriteByte(foreignTransferProbability);
    ok &= file.WriteInt(static_cast<int32_t>(transferPhases[0]));
    ok &= file.WriteInt(static_cast<int32_t>(transferPhases[1]));
    ok &= WriteNationalCoachText(file, nationalCoach);
    ok &= file.WriteByte(generatedPlayerLevel);
    for (int32_t value : ruleValues) {
        ok &= file.WriteInt(value);
    }
    ok &= file.WriteByte(ruleBytes[14]);
    ok &= file.WriteByte(ruleBytes[15]);
    ok &= WriteTextLine(file, magazine);
    ok &= file.WriteWord(continentalTitles);
    ok &= file.WriteWord(worldTitles);
    ok &= file.WriteWord(continentalFinals);
    ok &= file.WriteWord(worldFinals);
    // Notes are flattened to one line so a text with several lines cannot split this field.
    ok &= WriteTextLine(file, NotesLine(notes));
    ok &= file.WriteEnd(kMiscTag);

    ok &= file.WriteEnd(kTag);
    return ok;
}

// Without a pending set the club is made for the country directly. With one, MakeAway makes it and
// it is also registered with the pending set, which enters it later.
std::unique_ptr<CClub> CCountry::NewClubToRead(ClubId id, CPendingEntries* pending) const {
    if (pending == nullptr) {
        return std::make_unique<CClub>(owner_, id);
    }
    std::unique_ptr<CClub> club = CClub::MakeAway(owner_, id);
    pending->AddClub(*club);
    return club;
}

// Reads ordinary clubs 1..count, then the national team if its tag is found. The count limit is
// kNationalTeamLocal - 1, so no ordinary club takes the national team's number. Returns false only
// when an ordinary club's record is incomplete; ReadTextRest ignores the result and seeks the
// CLUBS end marker anyway.
bool CCountry::ReadClubs(CKLFile& file, CPendingEntries* pending) {
    const int count = ReadCount(file, kNationalTeamLocal - 1);
    for (int number = 1; number <= count; ++number) {
        // A club whose record is missing ends the list; one that is damaged (no end marker)
        // stays with what was read, and ends the list too.
        const size_t start = file.Position();
        const std::string tag = ClubTag(number);
        if (!file.SeekBegin(tag)) {
            file.SetPosition(start);
            break;
        }
        // SeekBegin only checks that the tag lies ahead; the position is set back so ReadText
        // starts where the record begins.
        file.SetPosition(start);
        std::unique_ptr<CClub> club =
            NewClubToRead(MakeClubId(index_, static_cast<uint16_t>(number)), pending);
        const bool whole = club->ReadText(file, number, pending);
        // The club is inserted even when its read was incomplete, so what was read is kept.
        InsertClub(std::move(club));
        if (!whole) {
            return false;
        }
    }
    const size_t start = file.Position();
    if (file.SeekBegin(ClubTag(kNationalTeamLocal))) {
        file.SetPosition(start);
        std::unique_ptr<CClub> national =
            NewClubToRead(MakeClubId(index_, kNationalTeamLocal), pending);
        national->ReadText(file, kNationalTeamLocal, pending);
        // Erasing first makes the new national team replace any club already stored under the same
        // id.
        clubs_.erase(national->id);
        InsertClub(std::move(national));
    } else {
        // The position is restored so the failed search uses up no input.
        file.SetPosition(start);
    }
    return true;
}

// Reads everything in one pass. Returns false only when no COUNTRY record is found; problems
// inside the sections do not fail it.
bool CCountry::ReadText(CKLFile& file) {
    if (!ReadTextStart(file)) {
        return false;
    }
    ReadTextCompetitions(file);
    ReadTextRest(file, nullptr);
    return true;
}

// Reads everything except the competitions into pending. The competitions are skipped rather than
// read, but their start is stored in competitionsAt and the start of the sections in restAt, so
// EnterAwayRead can read them later and check the two agree.
bool CCountry::ReadTextAway(CKLFile& file, CPendingEntries& pending) {
    if (!ReadTextStart(file)) {
        return false;
    }
    // The competitions are passed over as their reader passes over a whole record.
    pending.competitionsAt = file.Position();
    if (owner_ != nullptr) {
        // This follows ReadTextCompetitions step by step: an optional COMPETITIONPART is passed.
        // If a COMPETITION follows, both are passed from behind the summary; otherwise the
        // position goes back to competitionsAt. Without an owner nothing is skipped, just as the
        // reader reads nothing.
        if (BeginRecord(file, "COMPETITIONPART")) {
            file.SeekEnd("COMPETITIONPART");
        }
        const size_t behindSummary = file.Position();
        if (BeginRecord(file, "COMPETITION")) {
            file.SetPosition(behindSummary);
            if (file.SeekBegin("COMPETITIONPART")) {
                file.SeekEnd("COMPETITIONPART");
            }
            if (file.SeekBegin("COMPETITION")) {
                file.SeekEnd("COMPETITION");
            }
        } else {
            file.SetPosition(pending.competitionsAt);
        }
    }
    pending.restAt = file.Position();
    ReadTextRest(file, &pending);
    return true;
}

// Must follow ReadTextAway on the same file data. Reading the competitions from competitionsAt
// must end exactly at restAt, or nothing is entered. For example, with competitions at 120 and the
// rest at 480, a reader that stops at 470 returns false.
bool CCountry::EnterAwayRead(CKLFile& file, CPendingEntries& pending) {
    file.SetPosition(pending.competitionsAt);
    ReadTextCompetitions(file);
    if (file.Position() != pending.restAt) {
        return false;
    }
    pending.EnterInto(*this);
    return true;
}

// Reads the start again from position 0 only to set textVersion, then jumps to restAt and reads
// the sections straight into the country, without competitions. Nothing happens when the COUNTRY
// record is not found.
void CCountry::ReadTextBehindCompetitions(CKLFile& file, size_t restAt) {
    file.SetPosition(0);
    if (ReadTextStart(file)) {
        file.SetPosition(restAt);
        ReadTextRest(file, nullptr);
    }
}

// Leaves the file just behind the completeness value. textVersion set here is later passed to the
// competition, player, stadium and pool entry readers.
bool CCountry::ReadTextStart(CKLFile& file) {
    if (!BeginRecord(file, kTag)) {
        return false;
    }
    textVersion = ReadVersionRecord(file);
    int32_t completeness = 0;
    file.ReadInt(completeness);  // derived: computed again whenever asked
    return true;
}

// Without an owning world the competitions are not read and the position is not moved.
void CCountry::ReadTextCompetitions(CKLFile& file) {
    if (owner_ == nullptr) {
        return;
    }
    // The competition reader skips "COMPETITIONPART" and reads "COMPETITION" when present.
    const size_t start = file.Position();
    if (BeginRecord(file, "COMPETITIONPART")) {
        file.SeekEnd("COMPETITIONPART");
    }
    const size_t behindSummary = file.Position();
    if (BeginRecord(file, "COMPETITION")) {
        file.SetPosition(behindSummary);
        ReadCountryCompetitions(file, *owner_, index_, textVersion);
    } else {
        // With no COMPETITION record, even a COMPETITIONPART that was passed is given back, so the
        // position is as it was on entry.
        file.SetPosition(start);
    }
}

// Each section is read only when its begin marker is found, and a missing one leaves the position
// alone. After each section SeekEnd moves to its end marker, so a read that stopped partway does
// not throw off the next section.
void CCountry::ReadTextRest(CKLFile& file, CPendingEntries* pending) {
    const uint32_t version = textVersion;
    if (BeginSection(file, kClubsTag)) {
        ReadClubs(file, pending);
        file.SeekEnd(kClubsTag);
    }

    if (BeginSection(file, kRefereesTag)) {
        // Entries are added in file order, and the loop stops at the first one that fails to read.
        const int count = ReadCount(file, CReferee::kMaxPerCountry);
        for (int i = 0; i < count; ++i) {
            CReferee referee;
            if (!ReadRefereeText(file, referee)) {
                break;
            }
            AddReferee(referee);
        }
        file.SeekEnd(kRefereesTag);
    }

    if (BeginSection(file, kSponsorsTag)) {
        const int count = ReadCount(file, CSponsor::kMaxPerCountry);
        for (int i = 0; i < count; ++i) {
            CSponsor sponsor;
            if (!ReadSponsorText(file, sponsor)) {
                break;
            }
            AddSponsor(sponsor);
        }
        file.SeekEnd(kSponsorsTag);
    }

    if (BeginSection(file, kStaffsTag)) {
        // For staff, managers and the pool the count is only kept from being negative.
        const int count = ReadCount(file, INT32_MAX);
        for (int i = 0; i < count; ++i) {
            CStaffEntry entry;
            if (!ReadStaffEntryText(file, entry)) {
                break;
            }
            staff.push_back(entry);
        }
        file.SeekEnd(kStaffsTag);
    }

    if (BeginSection(file, kStadiumsTag)) {
        const int count = ReadCount(file, CStadium::kMaxPerCountry);
        for (int i = 0; i < count; ++i) {
            const size_t start = file.Position();
            // Checking for STADIUM stops the loop when the count claims more stadium records than
            // there are.
            if (!file.SeekBegin("STADIUM")) {
                file.SetPosition(start);
                break;
            }
            file.SetPosition(start);
            CStadium stadium = NewStadium(static_cast<uint32_t>(i + 1));
            // A stadium of an older generation is passed over and keeps its place, so the
            // stadium numbers of the clubs stay right.
            const bool read = ReadStadiumText(file, stadium, version);
            // The stadium is marked in use whatever ReadStadiumText returned, and insert_or_assign
            // replaces any stadium already stored under that number.
            stadium.inUse = true;
            (void)read;
            stadiums.insert_or_assign(stadium.number, stadium);
        }
        file.SeekEnd(kStadiumsTag);
    }

    if (BeginSection(file, kManagersTag)) {
        const int count = ReadCount(file, INT32_MAX);
        for (int i = 0; i < count; ++i) {
            // The nationality is the country's own index.
            const auto nationality = static_cast<uint8_t>(index_);
            if (pending != nullptr) {
                // Its id and default names come when it is entered.
                auto person = CPlayer::MakeAway(owner_, staffkind::kManager, nationality);
                if (!ReadPlayerText(file, *person, version)) {
                    break;
                }
                pending->AddManager(std::move(person));
                continue;
            }
            // Without an owning world ids start at 1. The id is raised past any id held by another
            // additional manager or any person in the world: if NewPersonId gives 7 and both 7 and
            // 8 are taken, the manager gets 9.
            PersonId id = owner_ != nullptr ? owner_->NewPersonId() : 1;
            while (additionalManagers.contains(id) ||
                   (owner_ != nullptr && owner_->FindPerson(id) != nullptr)) {
                ++id;
            }
            // The manager is made before reading; if the read fails it is dropped and the loop
            // stops.
            auto person = std::make_unique<CPlayer>(owner_, id, staffkind::kManager, nationality);
            if (!ReadPlayerText(file, *person, version)) {
                break;
            }
            AddAdditionalManager(std::move(person));
        }
        file.SeekEnd(kManagersTag);
    }

    if (BeginSection(file, kPoolTag)) {
        const int count = ReadCount(file, INT32_MAX);
        for (int i = 0; i < count; ++i) {
            CPoolEntry entry;
            if (!ReadPoolEntryText(file, entry, version)) {
                break;
            }
            // Entries that are not in use are read but dropped, so the pool holds only entries in
            // use.
            if (entry.InUse()) {
                playerPool.push_back(entry);
            }
        }
        file.SeekEnd(kPoolTag);
    }

    if (BeginSection(file, kMiscTag)) {
        std::string text;
        // A string field is replaced only when its read succeeds; otherwise the earlier value
        // stays.
        if (file.ReadString(text)) {
            names[0] = text;
        }
        if (file.ReadString(text, kShortCodeWidth)) {
            shortCodes[0] = text;
        }
        file.ReadByte(ruleBytes[1]);
        file.ReadShort(ruleValue1);
        ReadFixed(file, associationName);
        file.ReadByteList(languages);
        file.ReadByteList(languageFrequencies);
        file.ReadByte(ruleBytes[2]);
        file.ReadByte(ruleBytes[3]);
        ReadFixed(file, presidentFirstName);
        ReadFixed(file, presidentSurname);
        ReadDateText(file, presidentBirthDate);
        for (SJournalist& journalist : journalists) {
            ReadFixed(file, journalist.firstName);
            ReadFixed(file, journalist.surname);
        }
        for (int8_t& c : ruleChars) {
            file.ReadChar(c);
        }
        for (size_t k = 0; k < 5; ++k) {
            for (auto& row : ruleRows) {
                file.ReadByte(row[k]);
            }
        }
        file.ReadInt(cupSettings[0]);
        file.ReadByte(ruleBytes[4]);
        int32_t stadium = 0;
        file.ReadInt(stadium);
        nationalStadium = static_cast<uint32_t>(stadium);  // a text number until AfterReading
        file.ReadInt(cupSettings[2]);
        file.ReadInt(cupSettings[1]);
        file.ReadByte(ruleBytes[5]);
        file.ReadByteLines(std::span<uint8_t>(ruleBytes).subspan(6, 2));
        for (size_t k = 8; k <= 11; ++k) {
            file.ReadByte(ruleBytes[k]);
        }
        file.ReadByte(flags);
        file.ReadByte(ruleBytes[12]);
        file.ReadByte(ruleBytes[13]);
        file.ReadByte(climate);
        for (uint16_t& word : ruleWords) {
            file.ReadWord(word);
        }
        file.ReadByte(foreignTransferProbability);
        // The phases are read as signed ints and stored unsigned, matching how WriteText writes
        // them.
        for (uint32_t& phase : transferPhases) {
            int32_t value = 0;
            file.ReadInt(value);
            phase = static_cast<uint32_t>(value);
        }
        ReadNationalCoachText(file, nationalCoach);
        file.ReadByte(generatedPlayerLevel);
        for (int32_t& value : ruleValues) {
            file.ReadInt(value);
        }
        file.ReadByte(ruleBytes[14]);
        file.ReadByte(ruleBytes[15]);
        if (file.ReadString(text)) {
            magazine = text;
        }
        file.ReadWord(continentalTitles);
        file.ReadWord(worldTitles);
        file.ReadWord(continentalFinals);
        file.ReadWord(worldFinals);
        if (file.ReadString(text)) {
            notes = NotesFromLine(text);
        }
        file.SeekEnd(kMiscTag);
    }

    file.SeekEnd(kTag);
}

// --- binary records ---

bool CCountry::WriteBinaryHeader(CMemStream& stream, int language, uint32_t mode) const {
    // Writes the completeness byte, the names and regionByte, and returns the completeness. In
    // short mode only one name is written; the language is clamped to 0..kLanguageCount - 1, so -1
    // picks language 0.
    const bool complete = IsComplete();
    stream.PutByte(complete ? 1 : 0);
    if ((mode & kBinaryModeShort) != 0) {
        stream.PutString(names[static_cast<size_t>(std::clamp(language, 0, kLanguageCount - 1))]);
    } else {
        for (const std::string& name : names) {
            stream.PutString(name);
        }
    }
    stream.PutByte(regionByte);
    return complete;
}

// Writes the country fields, the competition summary and block, the clubs with the national team
// last, then referees, staff and in-use pool entries. In short mode it writes single-language
// short codes and leaves out the first offset and the language frequencies.
void CCountry::WriteBinary(CMemStream& stream, int language, uint32_t mode,
                           const SClubBinaryContext& context) const {
    const bool single = (mode & kBinaryModeShort) != 0;
    const size_t L = static_cast<size_t>(std::clamp(language, 0, kLanguageCount - 1));
    CNamePool& pool = *context.names;

    if (context.reports != nullptr) {
        context.reports->Country(*this);
    }
    if (!single) {
        // The previous firstStreamPosition is written, then replaced by the stream size just after
        // it, so the next call writes this call's offset.
        stream.PutDword(firstStreamPosition);
        firstStreamPosition = stream.Size();
    }
    if (single) {
        stream.PutString(CutToWidth(shortCodes[L], kShortCodeWidth));
    } else {
        for (const std::string& code : shortCodes) {
            stream.PutString(CutToWidth(code, kShortCodeWidth));
        }
    }
    stream.PutByte(ruleBytes[1]);
    stream.PutString(associationName.view());
    stream.PutBytes(languages);
    if (!single) {
        std::array<uint8_t, 4> frequencies = languageFrequencies;
        int sum = 0;
        for (uint8_t f : frequencies) {
            sum += f;
        }
        // When the frequencies add up to 1..99, the gap to 100 goes to the first language: 60, 20,
        // 0, 0 adds to 80, so 80, 20, 0, 0 is written. A sum of 0, or of 100 or more, is written
        // unchanged.
        if (sum > 0 && sum < 100) {
            frequencies[0] = static_cast<uint8_t>(frequencies[0] + (100 - sum));
        }
        stream.PutBytes(frequencies);
    }
    stream.PutByte(ruleBytes[2]);
    stream.PutByte(ruleBytes[3]);
    stream.PutByte(ruleBytes[13]);
    stream.PutByte(climate);

    // The name group selects lists in the name pool; the president's names are written as indices
    // into them, not as text.
    const uint8_t group = CountryNameGroup(*this);
    stream.PutByte(group);
    stream.PutWord(NameIndexOf(pool, group, kNameMaleFirst, presidentFirstName.view()));
    stream.PutWord(NameIndexOf(pool, group, kNameSurname, presidentSurname.view()));
    stream.PutDword(presidentBirthDate);

    for (int8_t c : ruleChars) {
        stream.PutByte(static_cast<uint8_t>(c));
    }
    for (const auto& row : ruleRows) {
        stream.PutBytes(row);
    }
    stream.PutByte(ruleBytes[4]);

    // A zero in rule bytes 5 and 11 is written as 1; other values pass unchanged.
    stream.PutByte(ruleBytes[5] == 0 ? 1 : ruleBytes[5]);
    stream.PutBytes(std::span<const uint8_t>(ruleBytes).subspan(6, 2));
    stream.PutByte(ruleBytes[8]);
    stream.PutByte(ruleBytes[9]);
    stream.PutByte(ruleBytes[10]);
    stream.PutByte(ruleBytes[11] == 0 ? 1 : ruleBytes[11]);
    stream.PutByte(flags);
    stream.PutByte(ruleBytes[12]);
    stream.PutByte(generatedPlayerLevel);

    for (int32_t value : ruleValues) {
        stream.PutDword(static_cast<uint32_t>(value));
    }
    stream.PutByte(ruleBytes[14]);
    stream.PutByte(ruleBytes[15]);
    stream.PutWord(continentalTitles);
    stream.PutWord(worldTitles);
    stream.PutWord(continentalFinals);
    stream.PutWord(worldFinals);

    stream.PutWords(ruleWords);
    stream.PutByte(foreignTransferProbability);
    stream.PutDword(transferPhases[0]);
    stream.PutDword(transferPhases[1]);

    // The summary starts with the club count - 1.
    if (owner_ != nullptr) {
        WriteCountryCompetitionSummaryBinary(stream, *owner_, index_);
    }

    const auto counter = [&stream] {
        // While the stream only measures, its size stands in for the write position.
        return stream.Measuring() ? stream.Size() : stream.Position();
    };
    const uint32_t blockStart = counter();
    stream.PutDword(secondStreamPosition);
    secondStreamPosition = stream.Size();
    if (owner_ != nullptr) {
        WriteCountryCompetitionsBinary(stream, *owner_, index_, mode);
    } else {
        stream.PutDword(0);
        stream.PutWord(0);
    }
    // The stored value becomes the block's length from blockStart, counting its own dword: a
    // 30-byte competition block gives 34, and the block without an owner gives 4 + 4 + 2 = 10.
    secondStreamPosition = counter() - blockStart;

    for (const auto& [id, club] : clubs_) {
        if (LocalNumber(id) != kNationalTeamLocal) {
            club->WriteBinary(stream, language, mode, context);
        }
    }
    if (const CClub* national = NationalTeam()) {
        national->WriteBinary(stream, language, mode, context);
    }

    // Each list is preceded by its count; between staff and the pool count a fixed zero dword is
    // written.
    stream.PutDword(static_cast<uint32_t>(referees.size()));
    for (const auto& [number, referee] : referees) {
        WriteRefereeBinary(stream, pool, referee);
    }
    stream.PutDword(static_cast<uint32_t>(staff.size()));
    for (const CStaffEntry& entry : staff) {
        WriteStaffEntryBinary(stream, pool, entry);
    }
    stream.PutDword(0);
    // The count matches the entries written because both use InUse.
    stream.PutDword(static_cast<uint32_t>(PoolEntriesInUse()));
    for (const CPoolEntry& entry : playerPool) {
        if (entry.InUse()) {
            WritePoolEntryBinary(stream, pool, owner_, entry, group);
        }
    }
}

}  // namespace kadrex
