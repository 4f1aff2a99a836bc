// The stored forms of a club: the text record "CLUB%d" and the binary record.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/klfile.h"
#include "persistence/memstream.h"
#include "persistence/recordversion.h"
#include "world/buildreportsink.h"
#include "world/club.h"
#include "world/clubdetail.h"
#include "world/country.h"
#include "world/pendingentries.h"
#include "world/player.h"
#include "world/playerio.h"
#include "world/recordio.h"
#include "world/staff.h"
#include "world/world.h"

namespace kadrex {

using namespace clubdetail;

namespace {

constexpr char kHistTag[] = "HIST";
constexpr char kVersionTag[] = "VERSION";

std::string TagOf(int number) {
    return "CLUB" + std::to_string(number);
}

// The five texts of a quoted-list line. A line break inside one would split the line and shift
// every later value, so each becomes a blank.
template <size_t Width>
std::array<std::string, kLanguageCount> ToStrings(const CLanguageTexts<Width>& texts) {
    std::array<std::string, kLanguageCount> out;
    for (int k = 0; k < kLanguageCount; ++k) {
        std::string& text = out[static_cast<size_t>(k)];
        text = texts[static_cast<size_t>(k)].str();
        std::replace_if(
            text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    }
    return out;
}

// Reads one quoted-list line into the five texts. Width is the read limit, and each text keeps at
// most Width - 1 characters once stored in its fixed field.
template <size_t Width>
void ReadTexts(CKLFile& file, CLanguageTexts<Width>& texts) {
    std::array<std::string, kLanguageCount> read;
    file.ReadQuotedList(read, Width);
    for (int k = 0; k < kLanguageCount; ++k) {
        texts[static_cast<size_t>(k)] = read[static_cast<size_t>(k)];
    }
}

// The version sub-record behind a record's begin marker: 1 when absent; a value of an older
// generation is taken with its lower 16 bits set.
uint32_t ReadVersion(CKLFile& file) {
    if (!BeginRecord(file, kVersionTag)) {
        return kTextVersionMissing;
    }
    int32_t value = 0;
    file.ReadInt(value);
    uint32_t version = static_cast<uint32_t>(value);
    if (VersionGeneration(version) < 0x2006) {
        version |= 0xFFFF;
    }
    file.SeekEnd(kVersionTag);
    return version;
}

// Always stamps the current format version, which ReadText later passes to the player and kit
// readers. A failed write of any of the three parts makes the result false.
bool WriteVersion(CKLFile& file) {
    bool ok = file.WriteBegin(kVersionTag);
    ok &= file.WriteInt(static_cast<int32_t>(kTextFormatVersion));
    ok &= file.WriteEnd(kVersionTag);
    return ok;
}

// The short name of the binary record: the abbreviation when it has at least two characters,
// else the name, in a field of the abbreviation's width.
std::string_view ShortName(std::string_view abbreviation, std::string_view name) {
    // Example: abbreviation "X" with name "Rovers" gives "Rovers", while abbreviation "RV" is used
    // as it is; either is then cut to the 12-byte abbreviation width.
    return CutToWidth(abbreviation.size() >= 2 ? abbreviation : name, CClub::kAbbreviationWidth);
}

}  // namespace

// --- text record ---

bool CClub::WriteText(CKLFile& file, int number) const {
    // Each write is joined into ok with &= rather than stopping. The whole record is still written
    // after a failure, and the result only tells whether any write failed.
    const std::string tag = TagOf(number);
    const CWorld* world = owner;
    const int country = Country();
    bool ok = file.WriteBegin(tag);
    ok &= WriteVersion(file);
    ok &= file.WriteQuotedList(ToStrings(names));
    ok &= file.WriteQuotedList(ToStrings(secondNames));
    ok &= file.WriteQuotedList(ToStrings(abbreviations));
    ok &= file.WriteQuotedList(ToStrings(secondAbbreviations));
    // The 15 kit colours go out as three lines of five, the same split ReadText reads back.
    for (size_t part = 0; part < 3; ++part) {
        ok &= file.WriteByteList(std::span<const uint8_t>(kitColours).subspan(part * 5, 5));
    }
    ok &= file.WriteQuotedList(ToStrings(shortCodes));
    ok &= file.WriteByteList(colourPairA);
    ok &= file.WriteByteList(colourPairB);
    ok &= file.WriteQuotedList(ToStrings(cities));
    ok &= WriteTextLine(file, supporters);
    ok &= WriteTextLine(file, nickname);
    // Partner and rivals are clubs of this country: only their local numbers count.
    ok &= file.WriteInt(
        static_cast<int32_t>(TextReferenceOf(world, MakeClubId(country, LocalNumber(partner)))));
    for (ClubRef rival : rivals) {
        ok &= file.WriteInt(
            static_cast<int32_t>(TextReferenceOf(world, MakeClubId(country, LocalNumber(rival)))));
    }
    // Written as a signed short and cast back on reading, so every 16-bit year keeps its bits.
    ok &= file.WriteShort(static_cast<int16_t>(yearFounded));
    ok &= WriteTextLine(file, address);
    ok &= WriteTextLine(file, phone);
    ok &= WriteTextLine(file, internet);
    ok &= WriteTextLine(file, fanSites);
    ok &= WriteTextLine(file, localNewspaper);
    ok &= WriteTextLine(file, mascot);
    ok &= file.WriteInt(initialCapital);
    ok &= file.WriteInt(halfCapital);
    ok &= file.WriteByte(listed);
    ok &= file.WriteByte(extraByte);
    ok &= file.WriteByte(penaltyPoints);
    ok &= file.WriteInt(static_cast<int32_t>(potentialSupporters));
    ok &= file.WriteInt(static_cast<int32_t>(averageAttendance));
    ok &= file.WriteInt(static_cast<int32_t>(seasonTickets));
    for (uint32_t value : firstDivisionStats) {
        ok &= file.WriteInt(static_cast<int32_t>(value));
    }
    // The stadium is stored as its text number in the country's list. With no owner or no valid
    // country, the raw number is written.
    const CCountry* home = CountryOfClub(*this);
    ok &= file.WriteInt(
        static_cast<int32_t>(home != nullptr ? home->StadiumTextNumber(stadium) : stadium));
    ok &= file.WriteInt(static_cast<int32_t>(stadiumCapacity));
    ok &= file.WriteQuotedList(ToStrings(stadiumNames));
    ok &= file.WriteByte(stadiumType);
    ok &= file.WriteByte(stadiumFlags);
    // Written and read through the same order table, so medical comes before merchandise in both
    // directions.
    for (int facility : kStoredFacilityOrder) {
        ok &= file.WriteByte(facilities[static_cast<size_t>(facility)]);
    }
    ok &= file.WriteWord(teamFlags);
    ok &= WriteTextLine(file, badgePath);
    ok &= file.WriteByteLines(colourBytes);

    // The HIST sub-record holds the eight title lists in stored order, then the five records.
    // ReadText reads it only when its begin marker is found; otherwise titles and records keep
    // their former values.
    ok &= file.WriteBegin(kHistTag);
    for (int title : kStoredTitleOrder) {
        ok &= WriteTextLine(file, titles[static_cast<size_t>(title)]);
    }
    for (const CClubRecord& record : records) {
        ok &= WriteClubRecordText(file, record);
    }
    ok &= file.WriteEnd(kHistTag);

    ok &= file.WriteInt(latitude);
    ok &= file.WriteInt(longitude);
    ok &= file.WriteByte(prestige[0]);
    ok &= file.WriteByte(prestige[1]);
    ok &= WriteTextLine(file, cityPhoto);
    ok &= file.WriteByteLines(transferRegions);
    ok &= file.WriteByte(locationCountry);
    ok &= file.WriteInt(static_cast<int32_t>(extraValue));

    // Players, then staff; entries whose person is gone are skipped, so the staff count is
    // the squad count minus the players found.
    std::vector<const CPlayer*> players;
    std::vector<const CPlayer*> staff;
    for (size_t i = 0; i < squad.Count(); ++i) {
        if (const CPlayer* person = PersonAt(i)) {
            (person->IsStaff() ? staff : players).push_back(person);
        }
    }
    ok &= file.WriteInt(static_cast<int32_t>(players.size()));
    for (const CPlayer* person : players) {
        ok &= file.WriteInt(static_cast<int32_t>(person->id));
        ok &= WritePlayerText(file, *person);
    }
    ok &= file.WriteInt(static_cast<int32_t>(squad.Count() - players.size()));
    for (const CPlayer* person : staff) {
        ok &= file.WriteInt(static_cast<int32_t>(person->id));
        ok &= WriteStaffText(file, *person);
    }
    // The kit comes after the person lists; ReadText reads it there with the record's version.
    ok &= kit.WriteText(file);
    ok &= file.WriteEnd(tag);
    return ok;
}

bool CClub::ReadText(CKLFile& file, int number, CPendingEntries* pending) {
    const std::string tag = TagOf(number);
    // With no begin marker, returns false before anything changes, textVersion included.
    if (!BeginRecord(file, tag)) {
        return false;
    }
    // Kept in textVersion and passed to ReadPlayerText and kit.ReadText; staff records are read
    // without it.
    const uint32_t version = ReadVersion(file);
    textVersion = version;
    ReadTexts(file, names);
    ReadTexts(file, secondNames);
    ReadTexts(file, abbreviations);
    ReadTexts(file, secondAbbreviations);
    for (size_t part = 0; part < 3; ++part) {
        file.ReadByteList(std::span<uint8_t>(kitColours).subspan(part * 5, 5));
    }
    ReadTexts(file, shortCodes);
    file.ReadByteList(colourPairA);
    file.ReadByteList(colourPairB);
    ReadTexts(file, cities);
    ReadFixed(file, supporters);
    ReadFixed(file, nickname);
    int32_t value = 0;
    file.ReadInt(value);
    // Like the rivals below, the partner keeps the record's text reference until
    // ResolveTextReferences translates it.
    partner = static_cast<ClubRef>(value);
    for (ClubRef& rival : rivals) {
        file.ReadInt(value);
        rival = static_cast<ClubRef>(value);
    }
    int16_t year = 0;
    file.ReadShort(year);
    yearFounded = static_cast<uint16_t>(year);
    ReadFixed(file, address);
    ReadFixed(file, phone);
    ReadFixed(file, internet);
    ReadFixed(file, fanSites);
    ReadFixed(file, localNewspaper);
    ReadFixed(file, mascot);
    file.ReadInt(initialCapital);
    file.ReadInt(halfCapital);
    file.ReadByte(listed);
    file.ReadByte(extraByte);
    file.ReadByte(penaltyPoints);
    // The three attendance figures are read in the order WriteText wrote them, through the one
    // scratch int.
    for (uint32_t* field : {&potentialSupporters, &averageAttendance, &seasonTickets}) {
        file.ReadInt(value);
        *field = static_cast<uint32_t>(value);
    }
    for (uint32_t& stat : firstDivisionStats) {
        file.ReadInt(value);
        stat = static_cast<uint32_t>(value);
    }
    file.ReadInt(value);
    stadium = static_cast<uint32_t>(value);  // a text number until ResolveTextReferences
    file.ReadInt(value);
    stadiumCapacity = static_cast<uint32_t>(value);
    ReadTexts(file, stadiumNames);
    file.ReadByte(stadiumType);
    file.ReadByte(stadiumFlags);
    for (int facility : kStoredFacilityOrder) {
        file.ReadByte(facilities[static_cast<size_t>(facility)]);
    }
    file.ReadWord(teamFlags);
    ReadFixed(file, badgePath);
    file.ReadByteLines(colourBytes);

    if (BeginRecord(file, kHistTag)) {
        for (int title : kStoredTitleOrder) {
            file.ReadString(titles[static_cast<size_t>(title)]);
        }
        for (CClubRecord& record : records) {
            ReadClubRecordText(file, record);
        }
        file.SeekEnd(kHistTag);
    }

    file.ReadInt(latitude);
    file.ReadInt(longitude);
    file.ReadByte(prestige[0]);
    file.ReadByte(prestige[1]);
    file.ReadString(cityPhoto);
    file.ReadByteLines(transferRegions);
    file.ReadByte(locationCountry);
    file.ReadInt(value);
    extraValue = static_cast<uint32_t>(value);

    // The persons: each id read is kept when it is free in the world, else a new one is given
    // and the pair is remembered for references read later. A person whose record is missing
    // is discarded and ends the list (the counts of a damaged record cannot be trusted).
    squad.Clear();
    // With pending, persons are collected for the pending entries. Otherwise the world opens an
    // import scope for this club's id before any person is created.
    if (pending != nullptr) {
        pending->BeginPersons();
    } else if (owner != nullptr) {
        owner->BeginImportScope(id);  // the club's persons and their references read together
    }
    // New persons get the club's country index, cut to a byte, as their nationality.
    const uint8_t nationality = static_cast<uint8_t>(Country());
    // Pass 0 reads the players (kind 0) and pass 1 the staff (kind 1), each list behind its own
    // count; a count of zero or less reads no entry.
    for (int pass = 0; pass < 2; ++pass) {
        const bool staffPass = pass == 1;
        const uint8_t kind = staffPass ? 1 : 0;
        int32_t count = 0;
        file.ReadInt(count);
        for (int32_t i = 0; i < count; ++i) {
            int32_t personId = 0;
            // Without an owner nothing can be created, so each list is left at once; an id that
            // cannot be read also ends the list.
            if (owner == nullptr || !file.ReadInt(personId)) {
                break;
            }
            const auto requested = static_cast<PersonId>(personId);
            // With pending, the person is built away from the world, so nothing outside this club
            // changes.
            std::unique_ptr<CPlayer> away =
                pending != nullptr ? CPlayer::MakeAway(owner, kind, nationality) : nullptr;
            CPlayer* person =
                away ? away.get() : owner->CreatePerson(requested, true, kind, nationality);
            const size_t before = file.Position();
            const bool read =
                staffPass ? ReadStaffText(file, *person) : ReadPlayerText(file, *person, version);
            // The pending entries receive every person with its requested id and whether it read,
            // even an unread one; this branch adds nothing to the squad.
            if (away) {
                pending->AddPerson(std::move(away), requested, read);
            } else if (!read || !squad.Add(person->id)) {
                owner->DeletePerson(person->id);
            }
            // A damaged entry that consumed some input moves on to the next id. One that consumed
            // nothing stops this list, and the staff pass then reads its count from that position.
            if (!read && file.Position() == before) {
                break;  // no record where one belongs: the list ends here
            }
        }
    }

    kit.ReadText(file, version);
    // The result is whether the end marker is found; persons created before a missing marker stay.
    return file.SeekEnd(tag);
}

// --- binary record ---

void CClub::WriteBinary(CMemStream& stream, int language, uint32_t mode,
                        const SClubBinaryContext& context) const {
    // Bit 0 alone selects the form; the whole mode still goes to the record and player writers.
    const bool single = (mode & 1) != 0;
    const size_t L = static_cast<size_t>(ClampLanguage(language));
    const int country = Country();
    CCountry* home = CountryOfClub(*this);

    if (context.reports != nullptr) {
        context.reports->ClubStart(*this);
    }
    // The position noted by the previous pass is written in front of the record, then this
    // record's start in the stream is noted. The field is mutable so this const writer can keep
    // it.
    stream.PutDword(streamPosition);
    streamPosition = stream.Size();

    // The single form writes language L's name and short name twice, in the places of the name
    // pair and the second-name pair; second names are not written.
    if (single) {
        const std::string_view shortName = ShortName(abbreviations[L], names[L]);
        stream.PutString(names[L]);
        stream.PutString(shortName);
        stream.PutString(names[L]);
        stream.PutString(shortName);
    } else {
        for (size_t k = 0; k < kLanguageCount; ++k) {
            stream.PutString(names[k]);
            stream.PutString(ShortName(abbreviations[k], names[k]));
            stream.PutString(secondNames[k]);
            stream.PutString(ShortName(secondAbbreviations[k], secondNames[k]));
        }
    }
    stream.PutBlock(kitColours);
    stream.PutBytes(colourPairA);
    stream.PutBytes(colourPairB);
    // Short code and city are interleaved per language; the single form keeps language L alone.
    for (size_t k = 0; k < kLanguageCount; ++k) {
        if (single && k != L) {
            continue;
        }
        stream.PutString(shortCodes[k]);
        stream.PutString(cities[k]);
    }
    for (std::string_view text : {supporters.view(), nickname.view(), mascot.view(), address.view(),
                                  phone.view(), internet.view(), fanSites.view()}) {
        stream.PutString(text);
    }
    // As in the text record, only the local numbers of partner and rivals count, taken with this
    // club's country before the world makes stored references of them.
    stream.PutDword(StoredReferenceOf(owner, MakeClubId(country, LocalNumber(partner))));
    for (ClubRef rival : rivals) {
        stream.PutDword(StoredReferenceOf(owner, MakeClubId(country, LocalNumber(rival))));
    }
    stream.PutWord(yearFounded);
    // Example: a latitude of 48 * 65536 + 51 = 3145779 is written as 48 * 60 + 51 = 2931 minutes,
    // and a southern one as -2931.
    stream.PutDword(static_cast<uint32_t>(MapPositionMinutes(latitude)));
    stream.PutDword(static_cast<uint32_t>(MapPositionMinutes(longitude)));

    // A badge that cannot be found is written as the pattern badge of the team colour. The
    // replacement path keeps "badge%d" in lower case, so its template (made again from it, as
    // the game's tools do) reads COLOR/BADGE%D/...; the record itself keeps its own path.
    std::string badge(badgePath.view());
    const auto exists = [&context](std::string_view path) {
        return context.badgeExists ? context.badgeExists(path) : BadgeExists(context.badges, path);
    };
    // An empty path skips the check and stays empty. A path that is not found takes the pattern
    // badge DefaultBadgeFile gives for the team colour id.
    if (!badge.empty() && !exists(badge)) {
        badge = "color\\badge%d\\" + std::string(DefaultBadgeFile(colourBytes[kTeamColour]));
    }
    const std::string badgeTemplate = MakeBadgeTemplate(badge);
    stream.PutString(badgeTemplate);
    if (context.reports != nullptr) {
        context.reports->ClubBadge(*this, badgeTemplate);
    }

    stream.PutDword(extraValue);
    stream.PutBytes(colourBytes);
    if (!single) {
        // Only the multi-language form has this byte. Example: level 2 with 3 penalty points gives
        // 0x23; without a league, or without leagueLevel, it is 0x60 | penaltyPoints.
        const int level = context.leagueLevel ? context.leagueLevel(*this) : -1;
        stream.PutByte(level >= 0 ? static_cast<uint8_t>((level << 4) | (penaltyPoints & 15))
                                  : static_cast<uint8_t>(0x60 | penaltyPoints));
    }
    stream.PutDword(static_cast<uint32_t>(initialCapital));
    stream.PutDword(static_cast<uint32_t>(halfCapital));
    stream.PutByte(listed);
    stream.PutByte(extraByte);
    for (int facility : kStoredFacilityOrder) {
        stream.PutByte(facilities[static_cast<size_t>(facility)]);
    }
    stream.PutWord(teamFlags);
    for (uint32_t stat : firstDivisionStats) {
        stream.PutDword(stat);
    }
    // Each list is written as the years TitleYears takes from it, closed by a 0 word, so a list
    // with no year is a lone 0.
    for (int title : kStoredTitleOrder) {
        for (uint16_t year : TitleYears(titles[static_cast<size_t>(title)])) {
            stream.PutWord(year);
        }
        stream.PutWord(0);
    }
    for (size_t r = 0; r < records.size(); ++r) {
        // Home and away wins are written as kWin records; the two defeats and the attendance
        // record are written as kOther.
        const bool win = r == kRecordHomeWin || r == kRecordAwayWin;
        WriteClubRecordBinary(stream, records[r],
                              win ? EClubRecordKind::kWin : EClubRecordKind::kOther, mode);
    }
    stream.PutByte(prestige[0]);
    stream.PutByte(prestige[1]);

    std::vector<CPlayer*> players;
    std::vector<CPlayer*> staff;
    for (size_t i = 0; i < squad.Count(); ++i) {
        if (CPlayer* person = PersonAt(i)) {
            (person->IsStaff() ? staff : players).push_back(person);
        }
    }
    // Each player is written as its id and its record. context.names is used for every person and
    // staff entry, so it must be set whenever any is written.
    stream.PutDword(static_cast<uint32_t>(players.size()));
    for (CPlayer* person : players) {
        stream.PutDword(person->id);
        WritePlayerBinary(stream, *context.names, *person, mode);
    }
    // The count is the staff persons found, and each staff record is written without a separate
    // id.
    stream.PutDword(static_cast<uint32_t>(staff.size()));
    for (CPlayer* person : staff) {
        WriteStaffBinary(stream, *context.names, *person, country);
    }
    // The club's staff list, which the text record does not hold, follows the staff persons.
    stream.PutDword(static_cast<uint32_t>(staffList.size()));
    for (const CStaffEntry& entry : staffList) {
        WriteStaffEntryBinary(stream, *context.names, entry);
    }
    stream.PutDword(potentialSupporters);
    stream.PutDword(averageAttendance);
    stream.PutDword(seasonTickets);
    stream.PutBytes(transferRegions);
    stream.PutByte(locationCountry);
    stream.PutString(cityPhoto);
    stream.PutDword(stadium);

    // A national team without a stadium of its own plays in its country's default one.
    const bool defaultStadium =
        IsNationalTeam() && stadiumCapacity <= kSmallCapacity && home != nullptr;
    // Example: a national team with capacity 8 in a country of 20 clubs is written with
    // NationalStadiumCapacity(20) and the default names, one text for language 0 and another for
    // the rest. Its stadium number is still written as stored.
    stream.PutDword(defaultStadium ? NationalStadiumCapacity(home->ClubCount()) : stadiumCapacity);
    stream.PutByte(stadiumType);
    stream.PutByte(stadiumFlags);
    for (size_t k = 0; k < kLanguageCount; ++k) {
        if (single && k != L) {
            continue;
        }
        if (defaultStadium) {
            stream.PutString(k == 0 ? "Nationalmannschaftsstadion" : "Nationalteam Stadium");
        } else {
            stream.PutString(stadiumNames[k]);
        }
    }
    // The kit is the last part of the record; the reports' ClubEnd follows it.
    kit.WriteBinary(stream);
    if (context.reports != nullptr) {
        context.reports->ClubEnd(*this);
    }
}

}  // namespace kadrex
