/*
 * Converts club staff persons, which are CPlayer records with a staff kind, to and from the
 * "STAFF" text record and the binary staff record. It also maps kinds to short squad-list tags and
 * creates new staff members, either inside a club's squad or as free-standing additional managers.
 * The text writer and reader walk the same field order, so a change to one must be mirrored in the
 * other. The binary writer picks one of three payload layouts from the kind, so a reader of that
 * form depends on the kind byte written before it. Both creation paths finish with SetUpNewStaff,
 * which fills the position and language slots from a country.
 */
#include "world/staff.h"

#include <array>
#include <string>
#include <string_view>

#include "persistence/klfile.h"
#include "persistence/memstream.h"
#include "persistence/namepool.h"
#include "world/club.h"
#include "world/namegroups.h"
#include "world/player.h"
#include "world/recordio.h"
#include "world/world.h"

namespace kadrex {

namespace {

constexpr std::string_view kTag = "STAFF";

// Indexed directly by kind and in the same order as the staffkind constants. Entry 0 is empty
// because kinds start at 1, and the size kLast + 1 gives each kind 1..18 its own entry.
constexpr std::array<std::string_view, staffkind::kLast + 1> kTags = {
    "",      "MA",       "PR",     "PRE",  "Ent-As", "Ent-Ga", "Ent-Am", "Ent-Ju", "Res-Rec", "Méd",
    "Genou", "Cheville", "Muscle", "Kiné", "Psy",    "D-Gé",   "Mark",   "Stad",   "Prés",
};

// The random value of a staff record takes one of eight values.
constexpr int kMaxRandomValue = 7;
// Keeps only the low three bits of the board value in the binary form, so 0..7 is written; a board
// value of 13 (binary 1101) is written as 5 (binary 101).
constexpr uint8_t kBoardValueMask = 0x07;

// Sets up a person made by "New staff member": first position 1 and the country's first two
// languages in slots 0 and 1.
void SetUpNewStaff(CPlayer& person, const CCountry& country) {
    // Expects the country to have at least two language entries, because slots 0 and 1 are both
    // filled from it.
    person.positions[0] = 1;
    person.SetLanguage(0, country.languages[0]);
    person.SetLanguage(1, country.languages[1]);
}

}  // namespace

std::string_view StaffTag(int kind) {
    // Rejects values before the cast, so a negative or too large kind never indexes kTags; kind 19
    // returns empty, kind 5 returns "Ent-Ga".
    if (kind < 1 || kind > staffkind::kLast) {
        return {};
    }
    return kTags[static_cast<size_t>(kind)];
}

bool WriteStaffText(CKLFile& file, const CPlayer& person) {
    // Each step is and-ed into ok rather than stopping at the first failure, so the whole record
    // is still attempted and the result is false if any step failed.
    bool ok = file.WriteBegin(kTag);
    ok &= WriteTextLine(file, person.firstName);
    ok &= WriteTextLine(file, person.surname);
    ok &= file.WriteByte(person.kind);
    ok &= WriteDateText(file, person.birthDate);
    ok &= file.WriteByte(person.nationality);
    ok &= file.WriteByte(person.level);
    ok &= file.WriteByte(person.experience);
    ok &= file.WriteByteLines(person.staffAbilities);
    ok &= file.WriteByteLines(person.languages);
    ok &= file.WriteByte(person.favouriteFormation);
    ok &= file.WriteByte(person.randomValue);
    ok &= file.WriteByte(person.boardValue);
    ok &= file.WriteEnd(kTag);
    return ok;
}

bool ReadStaffText(CKLFile& file, CPlayer& person) {
    if (!BeginRecord(file, kTag)) {
        return false;
    }
    std::string line;
    // A name is replaced only when a line was read. It is cut to the field's width before
    // cleaning, so an overlong line never goes past the fixed-width name.
    if (file.ReadString(line, decltype(person.firstName)::kWidth)) {
        person.firstName = CleanName(CutToWidth(line, decltype(person.firstName)::kWidth));
    }
    if (file.ReadString(line, decltype(person.surname)::kWidth)) {
        person.surname = CleanName(CutToWidth(line, decltype(person.surname)::kWidth));
    }
    // Results of these reads are not checked; the fields are taken in exactly the order
    // WriteStaffText puts them, the date between kind and nationality.
    file.ReadByte(person.kind);
    ReadDateText(file, person.birthDate);
    file.ReadByte(person.nationality);
    file.ReadByte(person.level);
    file.ReadByte(person.experience);
    file.ReadByteLines(person.staffAbilities);
    file.ReadByteLines(person.languages);
    file.ReadByte(person.favouriteFormation);
    file.ReadByte(person.randomValue);
    file.ReadByte(person.boardValue);
    // Moves on to the record's end marker, so the next read starts behind this record even when it
    // held lines this reader did not take.
    file.SeekEnd(kTag);
    return true;
}

void WriteStaffBinary(CMemStream& out, CNamePool& names, const CPlayer& person, int clubCountry) {
    CWorld* world = person.owner;
    // The group comes from the first language and the nationality; that one group byte then scopes
    // both name indexes written after it.
    const int group = NameGroupOf(world, person.languages[0], person.nationality);
    out.PutByte(static_cast<uint8_t>(group));
    out.PutWord(NameIndexOf(names, group, kNameMaleFirst, person.firstName));
    out.PutWord(NameIndexOf(names, group, kNameSurname, person.surname));

    // In that country the committee president is the club's general manager.
    const bool committeeAsManager = clubCountry == kCommitteeAsGeneralManagerCountry &&
                                    person.kind == staffkind::kCommitteePresident;
    // With committeeAsManager the kind byte becomes kGeneralManager, and the branches below give
    // this person the experience and level block instead of the manager block.
    out.PutByte(committeeAsManager ? staffkind::kGeneralManager : person.kind);

    // Manager block: abilities, languages, the two club references converted by StoredReferenceOf,
    // the favourite player as a plain dword, and the favourite formation.
    if (person.kind == staffkind::kManager ||
        (person.kind == staffkind::kCommitteePresident && !committeeAsManager)) {
        out.PutBytes(person.staffAbilities);
        out.PutBytes(person.languages);
        out.PutDword(StoredReferenceOf(world, person.favouriteClub));
        out.PutDword(StoredReferenceOf(world, person.neverSignsFor));
        out.PutDword(person.favouritePlayer);
        out.PutByte(person.favouriteFormation);
    } else if (person.kind == staffkind::kPresident) {
        out.PutByte(person.boardValue & kBoardValueMask);
    } else if (committeeAsManager ||
               (person.kind >= staffkind::kAssistantCoach && person.kind <= staffkind::kLast)) {
        // Experience fills the upper nibble and level the lower one; experience 3 and level 5 give
        // 3 * 16 + 5 = 53. The & 0xFF keeps only the low byte of the sum.
        out.PutByte(static_cast<uint8_t>((person.experience * 16 + person.level) & 0xFF));
        uint8_t randomValue = 0;
        // A person without an owning world still gets a value from a local CStdRandomSource. The
        // value is drawn fresh on each write and never stored back into the person.
        if (world != nullptr) {
            randomValue = static_cast<uint8_t>(world->Random().Uniform(0, kMaxRandomValue));
        } else {
            CStdRandomSource fallback;
            randomValue = static_cast<uint8_t>(fallback.Uniform(0, kMaxRandomValue));
        }
        out.PutByte(randomValue);
        out.PutByte(person.favouriteFormation);
    }
}

CPlayer* NewStaffMember(CWorld& world, CClub& club, uint8_t kind) {
    // A full squad is refused before any id is taken or any person is created.
    if (club.squad.Full()) {
        return nullptr;
    }
    const int country = club.Country();
    CPlayer* person =
        world.CreatePerson(world.NewPersonId(), false, kind, static_cast<uint8_t>(country));
    // Once more now that the person counts in the registry: the default names show the count
    // with the new person.
    person->ApplyDefaults();
    person->team = 0;
    // If the squad refuses the id, the person just created is deleted again, so no person outside
    // any squad stays in the world.
    if (!club.squad.Add(person->id)) {
        world.DeletePerson(person->id);
        return nullptr;
    }
    // Set-up comes only after a successful add, so a refused person is never set up.
    SetUpNewStaff(*person, world.Country(country));
    return person;
}

std::unique_ptr<CPlayer> NewAdditionalManager(CWorld& world, int country, uint8_t kind) {
    // An invalid country index falls back to slot 0, which is then used both as nationality and
    // for the language set-up.
    const int slot = IsCountryIndex(country) ? country : 0;
    auto person =
        std::make_unique<CPlayer>(&world, world.NewPersonId(), kind, static_cast<uint8_t>(slot));
    // Unlike NewStaffMember, the person is built directly and owned by the returned pointer, not
    // created through the world.
    SetUpNewStaff(*person, world.Country(slot));
    return person;
}

}  // namespace kadrex
