/*
 * Gives a club record its behaviour: names in each language, squad figures drawn from the owning
 * world's people, the rules that keep stored values in range, repair of a loaded record and
 * selective copying between clubs. The squad holds person ids, and every lookup of a person goes
 * through owner, so a club without an owner has no people, resolves no references and receives no
 * copied people. ResolveTextReferences turns references read as text into the world's ids; Repair
 * clamps fields and fills defaults; CopyClub copies the field groups its option bits select, then
 * replaces the selected kinds of people with fresh copies.
 */
#include "world/club.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "persistence/klfile.h"
#include "world/clubdetail.h"
#include "world/country.h"
#include "world/player.h"
#include "world/world.h"

namespace kadrex {

using namespace clubdetail;

namespace {

constexpr int kHomeCountry = 14;  // the reserve-team suffix "(RES)", the IT cup rule
constexpr int kStadiumDefaultCapacity = 8000;
constexpr uint32_t kItCupExtraValue = 13;

}  // namespace

// With no owner the name is "Club 1" and no world's counter moves.
CClub::CClub(CWorld* owner, ClubId id) : owner(owner), id(id) {
    // New clubs of a world are named "Club %d" with one running number for all of them.
    const int number = owner != nullptr ? owner->NextNewClubNumber() : 1;
    char name[32];
    std::snprintf(name, sizeof name, "Club %d", number);
    for (int k = 0; k < kLanguageCount; ++k) {
        SetName(k, name);
    }
    // The location country starts as the country the id belongs to.
    locationCountry = static_cast<uint8_t>(CountryOf(id));
}

std::unique_ptr<CClub> CClub::MakeAway(CWorld* owner, ClubId id) {
    // Made without an owner so the constructor draws no running number; owner is set after, and
    // each name becomes the kNameToCome placeholder that GiveDefaultName looks for.
    auto club = std::make_unique<CClub>(nullptr, id);
    club->owner = owner;
    for (int k = 0; k < kLanguageCount; ++k) {
        club->SetName(k, kNameToCome);
    }
    return club;
}

// Only texts still equal to kNameToCome, in names and secondNames, take "Club <number>"; names
// already set and all abbreviations stay.
void CClub::GiveDefaultName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "Club %d", number);
    for (auto* texts : {&names, &secondNames}) {
        for (auto& text : *texts) {
            if (text == kNameToCome) {
                text = name;
            }
        }
    }
}

const std::string& CClub::Name(int language) const {
    return names[static_cast<size_t>(ClampLanguage(language))].str();
}

void CClub::SetName(int language, std::string_view name) {
    // The language index passes through ClampLanguage first, and the second name or abbreviation
    // of that language is overwritten along with the first.
    const auto k = static_cast<size_t>(ClampLanguage(language));
    names[k] = name;
    secondNames[k] = name;
}

void CClub::SetAbbreviation(int language, std::string_view abbreviation) {
    const auto k = static_cast<size_t>(ClampLanguage(language));
    abbreviations[k] = abbreviation;
    secondAbbreviations[k] = abbreviation;
}

// The suffix depends on the country: 21 gives " 2", 45 " (B)", kHomeCountry " (RES)", any other "
// (A)"; "Roma" in country 14 becomes "Roma (RES)".
std::string CClub::SecondTeamName(std::string_view name, int country) {
    std::string out(name);
    switch (country) {
        case 21:
            return out + " 2";
        case 45:
            return out + " (B)";
        case kHomeCountry:
            return out + " (RES)";
        default:
            return out + " (A)";
    }
}

std::string CClub::DisplayName(int language, bool secondTeam) const {
    const std::string& name = Name(language);
    return secondTeam ? SecondTeamName(name, Country()) : name;
}

void CClub::SetInitialCapital(int32_t capital) {
    // halfCapital is recomputed here, so this setter keeps the two in step.
    initialCapital = capital;
    halfCapital = HalfCapital(capital);
}

// Bit 0x0001 clears 0x0004 and bit 0x0002 clears 0x0008, so neither pair is stored together;
// 0x0005 is stored as 0x0001.
void CClub::SetTeamFlags(uint16_t value) {
    if ((value & 0x0001) != 0) {
        value &= static_cast<uint16_t>(~0x0004);
    }
    if ((value & 0x0002) != 0) {
        value &= static_cast<uint16_t>(~0x0008);
    }
    teamFlags = value;
}

CPlayer* CClub::PersonAt(size_t index) const {
    // Null for an ownerless club, an index past the squad, or an id the world does not find.
    if (owner == nullptr || index >= squad.Count()) {
        return nullptr;
    }
    return owner->FindPerson(squad[index]);
}

// Counts squad entries that resolve to a non-staff person in any team; unresolved ids are skipped.
int CClub::CountPlayers() const {
    int n = 0;
    for (size_t i = 0; i < squad.Count(); ++i) {
        const CPlayer* person = PersonAt(i);
        n += (person != nullptr && !person->IsStaff()) ? 1 : 0;
    }
    return n;
}

int CClub::CountPlayers(int team) const {
    return TeamFigures(team).players;
}

// Juniors count as players but not in the average, and with nobody rated the average is 0 instead
// of a division by zero; seniors rated 60, 70 and 80 plus one junior give 4 players, average 70.
SClubTeamFigures CClub::TeamFigures(int team) const {
    SClubTeamFigures figures;
    int rated = 0;
    double sum = 0.0;
    for (size_t i = 0; i < squad.Count(); ++i) {
        const CPlayer* person = PersonAt(i);
        if (person == nullptr || person->IsStaff() || person->team != team) {
            continue;
        }
        ++figures.players;
        if (!person->IsJunior()) {
            sum += Rating(*person);
            ++rated;
        }
    }
    figures.averageRating = rated > 0 ? sum / rated : 0.0;
    return figures;
}

void CClub::ResolveTextReferences() {
    // The stadium is looked up only when the club's country is found, and each resolvable squad
    // member goes through ResolvePlayerReferences.
    if (owner == nullptr) {
        return;
    }
    partner = owner->FromTextReference(partner);
    for (ClubRef& rival : rivals) {
        rival = owner->FromTextReference(rival);
    }
    if (const CCountry* home = CountryOfClub(*this)) {
        stadium = home->StadiumAtTextNumber(stadium);
    }
    for (size_t i = 0; i < squad.Count(); ++i) {
        if (CPlayer* person = PersonAt(i)) {
            ResolvePlayerReferences(*person);
        }
    }
}

// --- rules of the stored values ---

std::vector<uint16_t> CClub::TitleYears(std::string_view titles) {
    // At most kMaxTitleLength characters are read, after one optional leading quote; text not
    // starting with a digit gives no years.
    std::vector<uint16_t> years;
    std::string_view text = titles.substr(0, std::min(titles.size(), kMaxTitleLength));
    if (!text.empty() && text.front() == '"') {
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() < '0' || text.front() > '9') {
        return years;
    }
    size_t start = 0;
    while (true) {
        // find gives npos after the last comma; the min turns it into the text's end, which marks
        // the last entry.
        const size_t comma = std::min(text.find(',', start), text.size());
        const int32_t year = CKLFile::ToInt(text.substr(start, comma - start));
        // The first value below kFirstTitleYear ends the list, dropping every year after it.
        if (year < kFirstTitleYear) {
            break;
        }
        years.push_back(static_cast<uint16_t>(year));
        if (comma == text.size()) {
            break;
        }
        start = comma + 1;
    }
    return years;
}

// A position packs degrees in the high 16 bits and minutes in the low 16 of its magnitude, signed
// as a whole. Degrees are capped at maxDegrees and minutes at 59, minutes become 0 at the cap, and
// a negative longitude of 180 becomes 179; with maxDegrees 90, (95<<16)|70 becomes (90<<16)|0.
int32_t CClub::LimitMapPosition(int32_t value, int maxDegrees, bool longitude) {
    const bool negative = value < 0;
    // Widening before abs keeps the smallest int32 value from overflowing.
    const int64_t magnitude = std::abs(static_cast<int64_t>(value));
    int64_t degrees = std::min<int64_t>(magnitude >> 16, maxDegrees);
    int64_t minutes = std::min<int64_t>(magnitude & 0xFFFF, 59);
    if (degrees == maxDegrees) {
        minutes = 0;
    }
    if (longitude && negative && degrees == 180) {
        degrees = 179;
    }
    const auto limited = static_cast<int32_t>((degrees << 16) | minutes);
    return negative ? -limited : limited;
}

// Total signed minutes: (12<<16)|30 gives 12*60+30 = 750, and its negative -750.
int32_t CClub::MapPositionMinutes(int32_t value) {
    const int64_t magnitude = std::abs(static_cast<int64_t>(value));
    const int64_t minutes = (magnitude >> 16) * 60 + (magnitude & 0xFFFF);
    return static_cast<int32_t>(value > 0 ? minutes : -minutes);
}

uint32_t CClub::NationalStadiumCapacity(int clubCount) {
    // Below 8 clubs gives 25000, 8 to 11 gives 35000, 12 to 39 gives 55000, 40 or more 75000.
    if (clubCount < 8) {
        return 25000;
    }
    if (clubCount < 12) {
        return 35000;
    }
    if (clubCount < 40) {
        return 55000;
    }
    return 75000;
}

// --- repair ---

void CClub::Repair() {
    const int country = Country();
    // Language 0 is skipped; in the others an empty abbreviation takes the full name of that
    // language.
    for (size_t k = 1; k < kLanguageCount; ++k) {
        if (abbreviations[k].empty()) {
            abbreviations[k] = names[k].view();
        }
        if (secondAbbreviations[k].empty()) {
            secondAbbreviations[k] = secondNames[k].view();
        }
    }
    // Country bytes past kLastCountry fall back to kHomeCountry, as does locationCountry below.
    for (uint8_t& region : transferRegions) {
        if (region > kLastCountry) {
            region = kHomeCountry;
        }
    }
    if (locationCountry > kLastCountry) {
        locationCountry = kHomeCountry;
    }
    // Colour ids are clamped before the default badge path is built from the team colour, so that
    // path uses an id in range.
    colourBytes[kTeamColour] = std::min(colourBytes[kTeamColour], kMaxTeamColourId);
    colourBytes[kMerchandiseColour] =
        std::min(colourBytes[kMerchandiseColour], kMaxMerchandiseColourId);
    if (badgePath.empty()) {
        badgePath = DefaultBadgePath(colourBytes[kTeamColour]);
    }
    for (size_t i = 0; i < squad.Count(); ++i) {
        if (CPlayer* person = PersonAt(i)) {
            RepairPlayer(*person, country);
        }
    }
    // A facility level past the maximum is reset to 0, not clamped to the maximum.
    for (uint8_t& level : facilities) {
        if (level > kMaxFacilityLevel) {
            level = 0;
        }
    }
    kit.LimitToRanges();

    // A partner or rival in another country becomes 0, meaning none; the partition then moves the
    // kept rivals to the front in their order, so rivals {A, 0, B} become {A, B, 0}.
    const auto foreign = [country](ClubRef ref) { return ref != 0 && CountryOf(ref) != country; };
    if (foreign(partner)) {
        partner = 0;
    }
    for (ClubRef& rival : rivals) {
        if (foreign(rival)) {
            rival = 0;
        }
    }
    std::stable_partition(rivals.begin(), rivals.end(), [](ClubRef ref) { return ref != 0; });

    // Latitude is limited to 90 degrees and longitude to 180.
    latitude = LimitMapPosition(latitude, 90, false);
    longitude = LimitMapPosition(longitude, 180, true);

    const CCountry* home = CountryOfClub(*this);
    // A national team at or below kSmallCapacity takes a capacity from its country's club count
    // and a stadium name per language built from that language's city; other small stadiums take
    // kStadiumDefaultCapacity.
    if (IsNationalTeam() && home != nullptr) {
        if (stadiumCapacity <= kSmallCapacity) {
            stadiumCapacity = NationalStadiumCapacity(home->ClubCount());
            static constexpr std::array<const char*, kLanguageCount> kForms = {
                "Stadion %s", "Stadium %s", "%s", "Estadio Comunal de %s", "Stadio di %s"};
            for (size_t k = 0; k < kLanguageCount; ++k) {
                char name[64];
                // snprintf cuts a long city name to fit the 64-byte buffer.
                std::snprintf(name, sizeof name, kForms[k], cities[k].c_str());
                stadiumNames[k] = name;
            }
        }
    } else if (stadiumCapacity <= kSmallCapacity) {
        stadiumCapacity = kStadiumDefaultCapacity;
    }
    if (IsNationalTeam()) {
        firstDivisionStats.fill(0);
    }
    // Clubs of kHomeCountry are marked kFlagNoItCup unless extraValue is kItCupExtraValue; this
    // never clears the flag.
    if (country == kHomeCountry && extraValue != kItCupExtraValue) {
        flags |= kFlagNoItCup;
    }
}

// --- copying ---

void CopyClub(CClub& target, const CClub& source, uint32_t options) {
    using namespace clubcopy;
    // Each option bit copies one group of fields, and unselected groups keep the target's values;
    // linked values travel together, such as initialCapital with halfCapital.
    if ((options & kGeneral) != 0) {
        target.names = source.names;
        target.secondNames = source.secondNames;
        target.abbreviations = source.abbreviations;
        target.secondAbbreviations = source.secondAbbreviations;
        target.kitColours = source.kitColours;
        target.colourPairA = source.colourPairA;
        target.colourPairB = source.colourPairB;
        target.shortCodes = source.shortCodes;
        target.cities = source.cities;
        target.supporters = source.supporters;
        target.nickname = source.nickname;
        target.mascot = source.mascot;
        target.partner = source.partner;
        target.rivals = source.rivals;
        target.yearFounded = source.yearFounded;
        target.teamFlags = source.teamFlags;
        target.prestige = source.prestige;
        target.cityPhoto = source.cityPhoto;
        target.extraByte = source.extraByte;
    }
    if ((options & kFinances) != 0) {
        target.initialCapital = source.initialCapital;
        target.halfCapital = source.halfCapital;
        target.listed = source.listed;
    }
    if ((options & kAddress) != 0) {
        target.address = source.address;
        target.phone = source.phone;
        target.internet = source.internet;
        target.fanSites = source.fanSites;
        target.localNewspaper = source.localNewspaper;
    }
    if ((options & kAttendance) != 0) {
        target.potentialSupporters = source.potentialSupporters;
        target.averageAttendance = source.averageAttendance;
        target.seasonTickets = source.seasonTickets;
    }
    if ((options & kBadge) != 0) {
        target.badgePath = source.badgePath;
        target.colourBytes = source.colourBytes;
    }
    if ((options & kKit) != 0) {
        target.kit = source.kit;
    }
    if ((options & kStadium) != 0) {
        target.stadium = source.stadium;
        target.stadiumCapacity = source.stadiumCapacity;
        target.stadiumNames = source.stadiumNames;
        target.stadiumType = source.stadiumType;
        target.stadiumFlags = source.stadiumFlags;
    }
    if ((options & kLocation) != 0) {
        target.locationCountry = source.locationCountry;
        target.latitude = source.latitude;
        target.longitude = source.longitude;
    }
    if ((options & kFacilities) != 0) {
        target.facilities = source.facilities;
    }
    if ((options & kTransfers) != 0) {
        target.transferRegions = source.transferRegions;
    }
    if ((options & kHistory) != 0) {
        target.firstDivisionStats = source.firstDivisionStats;
        target.titles = source.titles;
        target.records = source.records;
    }

    // People change only when a people bit is set and the target has a world to create them in.
    const uint32_t people = options & (kFirstTeam | kSecondTeam | kStaff);
    if (people == 0 || target.owner == nullptr) {
        return;
    }
    // Staff follow kStaff; players follow kFirstTeam when in team 0 and kSecondTeam in any other
    // team.
    const auto selected = [people](const CPlayer& person) {
        if (person.IsStaff()) {
            return (people & kStaff) != 0;
        }
        return (people & (person.team == 0 ? kFirstTeam : kSecondTeam)) != 0;
    };
    CWorld& world = *target.owner;
    // Walks from the end so removals do not shift entries still to be visited; each selected
    // person leaves both the squad and the world.
    for (size_t i = target.squad.Count(); i-- > 0;) {
        const PersonId id = target.squad[i];
        const CPlayer* person = world.FindPerson(id);
        if (person != nullptr && selected(*person)) {
            target.squad.Remove(id);
            world.DeletePerson(id);
        }
    }
    // Without a source world the selected people are only deleted, not replaced.
    if (source.owner == nullptr) {
        return;
    }
    for (size_t i = 0; i < source.squad.Count(); ++i) {
        const CPlayer* original = source.owner->FindPerson(source.squad[i]);
        if (original == nullptr || !selected(*original)) {
            continue;
        }
        if (target.squad.Full()) {
            continue;  // the copy would not fit: it is not made
        }
        // The world assigns the copy's id; copying the whole record overwrites id and owner, so
        // both are restored, leaving the copy a distinct person of the target's world.
        CPlayer* copy =
            world.CreatePerson(original->id, true, original->kind, original->nationality);
        const PersonId given = copy->id;
        *copy = *original;
        copy->owner = &world;
        copy->id = given;
        target.squad.Add(given);
    }
}

}  // namespace kadrex
