/*
 * Saves and restores the per-person values the game's records cannot hold. One traversal,
 * ForEachPersonWithExtras, fixes both the order of the entries and the key each one carries. A
 * write runs it twice: once to count the entries for the header, once to write them, so the count
 * matches the records that follow. Reading turns each PERSON record into an SPersonExtras without
 * touching the world. Applying then finds each entry's person through the same key and gives the
 * values only when the stored names still match.
 */
#include "databaseio/personextras.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>

#include "persistence/klfile.h"
#include "platform/paths.h"
#include "world/playerio.h"
#include "world/recordio.h"
#include "world/world.h"

namespace kadrex {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTag = "PERSON_EXTRAS";
constexpr std::string_view kEntryTag = "PERSON";
constexpr std::string_view kVersionTag = "VERSION";
constexpr int32_t kFormatVersion = 1;
constexpr std::string_view kComment =
    "; Kadrex: values of persons that the game's files have no place for (not read by the game)";

// Indexed by the EPersonPlace value, so the order here must follow the enum's: kClub 0, kManager
// 1, kWithout 2.
constexpr std::string_view kPlaceNames[] = {"CLUB", "MANAGER", "WITHOUT"};

std::string_view PlaceName(EPersonPlace place) {
    return kPlaceNames[static_cast<size_t>(place)];
}

// A name that is none of the three gives nullopt, which ReadEntry turns into an entry that matches
// nobody.
std::optional<EPersonPlace> PlaceOf(std::string_view name) {
    for (size_t i = 0; i < std::size(kPlaceNames); ++i) {
        if (name == kPlaceNames[i]) {
            return static_cast<EPersonPlace>(i);
        }
    }
    return std::nullopt;
}

// Calls `visit(place, country, number, storedId, person)` for every person the save writes
// that holds an extra value, in the file's order.
template <class Visit>
void ForEachPersonWithExtras(const CWorld& world, Visit visit) {
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        const CCountry& country = world.Country(n);
        for (const auto& [id, club] : country.Clubs()) {
            // The national team keeps kNationalTeamLocal as its key number; every other club is
            // keyed by its text number, which must be current.
            const uint32_t number =
                LocalNumber(id) == kNationalTeamLocal ? kNationalTeamLocal : country.TextNumber(id);
            for (size_t i = 0; i < club->squad.Count(); ++i) {
                const CPlayer* person = club->PersonAt(i);
                if (person != nullptr && HasExtraValues(*person, person->IsStaff())) {
                    visit(EPersonPlace::kClub, n, number, person->id, *person);
                }
            }
        }
        // Counts every additional manager, with or without extras, so the key is the manager's
        // 1-based position in the map's order, the position PersonOf steps to.
        uint32_t place = 0;
        for (const auto& [id, person] : country.additionalManagers) {
            ++place;
            if (HasExtraValues(*person, false)) {
                visit(EPersonPlace::kManager, n, place, PersonId{0}, *person);
            }
        }
    }
    uint32_t place = 0;
    for (PersonId id : world.clubless) {
        const CPlayer* person = world.FindPerson(id);
        if (person == nullptr) {
            continue;  // the save skips it as well
        }
        // Counted only for persons that are found, following the save of the players without a
        // club, so the place matches the written file's order.
        ++place;
        if (HasExtraValues(*person, false)) {
            visit(EPersonPlace::kWithout, 0, place, PersonId{0}, *person);
        }
    }
}

// Cut to the field's width and cleaned as the person's own field would be, so PersonOf compares
// like with like; a failed read gives an empty name.
template <size_t Width>
std::string ReadName(CKLFile& file) {
    std::string line;
    return file.ReadString(line, Width) ? CleanName(CutToWidth(line, Width)) : std::string();
}

// Reads the key in the order WritePersonExtras writes it, then the values; false only when no
// PERSON record begins here. SeekEnd skips to the record's end tag, so lines this reader does not
// know do not shift the next record.
bool ReadEntry(CKLFile& file, SPersonExtras& entry) {
    if (!BeginRecord(file, kEntryTag)) {
        return false;
    }
    std::string place;
    file.ReadString(place);
    int32_t value = 0;
    file.ReadInt(value);
    entry.country = value;
    file.ReadInt(value);
    entry.number = static_cast<uint32_t>(value);
    file.ReadInt(value);
    entry.storedId = static_cast<PersonId>(value);
    entry.firstName = ReadName<decltype(CPlayer::firstName)::kWidth>(file);
    entry.surname = ReadName<decltype(CPlayer::surname)::kWidth>(file);
    // Read as a staff person's: a player's entry simply has no staff values.
    entry.staffValues = ReadExtraValuesText(file, entry.values, true);
    file.SeekEnd(kEntryTag);
    const std::optional<EPersonPlace> known = PlaceOf(place);
    if (!known) {
        // The place stays kClub, whose IsCountryIndex check then rejects -1.
        entry.country = -1;  // not a place of this program: applies to nobody
        return true;
    }
    entry.place = *known;
    return true;
}

// The person an entry names, when its names agree; else nullptr.
CPlayer* PersonOf(CWorld& world, const SPersonExtras& entry) {
    CPlayer* person = nullptr;
    switch (entry.place) {
        case EPersonPlace::kClub: {
            // The number becomes a 16-bit local number, so zero or anything above
            // kNationalTeamLocal cannot name a club.
            if (!IsCountryIndex(entry.country) || entry.number == 0 ||
                entry.number > kNationalTeamLocal) {
                return nullptr;
            }
            // Right after reading, a club's id is its text number, under which its persons
            // were read as one import scope.
            const ClubId club = MakeClubId(entry.country, static_cast<uint16_t>(entry.number));
            const CClub* holder = world.Country(entry.country).FindClub(club);
            // The stored id is resolved within the club's import scope, since ids may have been
            // given anew on load; the person must also still be in that club.
            const PersonId id = world.ScopedPersonId(club, entry.storedId);
            if (holder != nullptr && id != 0 && holder->HasPerson(id)) {
                person = world.FindPerson(id);
            }
            break;
        }
        case EPersonPlace::kManager: {
            if (!IsCountryIndex(entry.country) || entry.number == 0) {
                return nullptr;
            }
            const auto& managers = world.Country(entry.country).additionalManagers;
            // Example: number 3 with five managers steps two places from the first; number 6 finds
            // no one.
            if (entry.number <= managers.size()) {
                person = std::next(managers.begin(), entry.number - 1)->second.get();
            }
            break;
        }
        case EPersonPlace::kWithout:
            if (entry.number != 0 && entry.number <= world.clubless.size()) {
                person = world.FindPerson(world.clubless[entry.number - 1]);
            }
            break;
    }
    // Both names must match exactly, so an entry whose person was renamed or replaced is dropped.
    if (person == nullptr || person->firstName.view() != entry.firstName ||
        person->surname.view() != entry.surname) {
        return nullptr;
    }
    return person;
}

bool WritePersonExtras(CKLFile& file, const CWorld& world) {
    int32_t count = 0;
    // The count is written before the entries, hence this counting-only pass.
    ForEachPersonWithExtras(world, [&](auto&&...) { ++count; });
    // Every write is attempted even after one fails; ok ends false if any did.
    bool ok = file.WriteString(kComment);
    ok &= file.WriteBegin(kTag);
    ok &= file.WriteBegin(kVersionTag);
    ok &= file.WriteInt(kFormatVersion);
    ok &= file.WriteEnd(kVersionTag);
    ok &= file.WriteInt(count);
    ForEachPersonWithExtras(world, [&](EPersonPlace place, int country, uint32_t number,
                                       PersonId storedId, const CPlayer& person) {
        ok &= file.WriteBegin(kEntryTag);
        ok &= file.WriteString(PlaceName(place));
        ok &= file.WriteInt(country);
        ok &= file.WriteInt(static_cast<int32_t>(number));
        ok &= file.WriteInt(static_cast<int32_t>(storedId));
        ok &= WriteTextLine(file, person.firstName);
        ok &= WriteTextLine(file, person.surname);
        // Staff values are written only for club staff, the one place ApplyPersonExtras reads them
        // back.
        ok &= WriteExtraValuesText(file, person, place == EPersonPlace::kClub && person.IsStaff());
        ok &= file.WriteEnd(kEntryTag);
    });
    ok &= file.WriteEnd(kTag);
    return ok;
}

}  // namespace

fs::path PersonExtrasFilePath(const fs::path& folder) {
    return folder / kPersonExtrasFileName;
}

std::string PersonExtrasText(const CWorld& world) {
    CKLFile file;
    file.OpenWriteBuffer();
    WritePersonExtras(file, world);
    file.Close();
    return file.Written();
}

bool SavePersonExtras(const CWorld& world) {
    int entries = 0;
    ForEachPersonWithExtras(world, [&](auto&&...) { ++entries; });
    const fs::path path = PersonExtrasFilePath(world.folder);
    if (entries == 0) {
        std::error_code ec;
        // Finds the file whatever the case of its name; the result is true when afterwards no such
        // file exists, including when there was none.
        const fs::path existing = platform::FindCaseInsensitive(path);
        fs::remove(existing, ec);
        return !fs::exists(existing, ec);
    }
    CKLFile file;
    if (!file.OpenWrite(path)) {
        return false;
    }
    // A file that was not written whole is discarded, so the old one stays.
    return WritePersonExtras(file, world) && file.Close();
}

std::vector<SPersonExtras> ReadPersonExtras(const fs::path& folder) {
    std::vector<SPersonExtras> entries;
    CKLFile file;
    if (!file.OpenRead(PersonExtrasFilePath(folder)) || !BeginRecord(file, kTag)) {
        return entries;
    }
    // The version record is optional and skipped unread.
    if (BeginRecord(file, kVersionTag)) {
        file.SeekEnd(kVersionTag);  // one format so far
    }
    int32_t count = 0;
    file.ReadInt(count);
    // Room for the entries at once (some nine thousand in a full world), as many as the count
    // says and the rest of the file can hold: its begin and end lines alone take this many
    // bytes.
    constexpr size_t kEntryBytesAtLeast = 2 * kEntryTag.size() + 19;
    // Example: a count of 9000 with 3000 bytes left reserves 3000 / 31 = 96 entries; a negative
    // count reserves none and the loop below does not run.
    entries.reserve(std::min(static_cast<size_t>(std::max(count, 0)),
                             file.Remaining() / kEntryBytesAtLeast));
    // Stops at the first record that is not a PERSON record and keeps the entries read so far.
    for (int32_t i = 0; i < count; ++i) {
        SPersonExtras entry;
        if (!ReadEntry(file, entry)) {
            break;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

void ApplyPersonExtras(CWorld& world, const std::vector<SPersonExtras>& entries,
                       std::initializer_list<EPersonPlace> places) {
    for (const SPersonExtras& entry : entries) {
        // Entries of other places are left for a later call with those places.
        if (std::find(places.begin(), places.end(), entry.place) == places.end()) {
            continue;
        }
        CPlayer* person = PersonOf(world, entry);
        if (person == nullptr) {
            continue;
        }
        const CPlayer& values = entry.values;
        // These two values apply at every place; the staff values apply only to a club entry that
        // carries them and whose person is still staff.
        person->neverSignsFor = values.neverSignsFor;
        person->favouriteCountry = values.favouriteCountry;
        if (entry.place == EPersonPlace::kWithout) {
            // Read after the post-load passes: translated here.
            person->neverSignsFor = world.FromTextReference(person->neverSignsFor);
        }
        if (entry.staffValues && entry.place == EPersonPlace::kClub && person->IsStaff()) {
            person->favouriteClub = values.favouriteClub;
            person->favouritePlayerClub = values.favouritePlayerClub;
            person->favouritePlayer = values.favouritePlayer;
            person->specialBonus = values.specialBonus;
            person->leagueExperience = values.leagueExperience;
            person->internationalExperience = values.internationalExperience;
            person->statusFlags = values.statusFlags;
            person->team = values.team;
            person->comment = values.comment;
        }
    }
}

}  // namespace kadrex
