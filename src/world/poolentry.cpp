/*
 * Reads and writes a pool entry as the "PL_POOL" text record, and writes its binary form. Reading
 * leaves the favourite club as a text reference. ResolvePoolEntryReferences must then translate it
 * before the club is used or written in binary through StoredReferenceOf.
 */
#include "world/poolentry.h"

#include <string_view>

#include "persistence/klfile.h"
#include "persistence/memstream.h"
#include "persistence/namepool.h"
#include "persistence/recordversion.h"
#include "world/recordio.h"
#include "world/world.h"

namespace kadrex {

namespace {
constexpr std::string_view kTag = "PL_POOL";
constexpr uint32_t kTeamLineGeneration = 8196;
}  // namespace

bool WritePoolEntryText(CKLFile& file, const CWorld* world, const CPoolEntry& entry) {
    bool ok = file.WriteBegin(kTag);
    ok &= WriteTextLine(file, entry.firstName);
    ok &= WriteTextLine(file, entry.surname);
    ok &= WriteTextLine(file, entry.pseudonym);
    ok &= file.WriteByte(entry.country);
    ok &= file.WriteByte(entry.aptitude);
    // The favourite club goes out as a single int holding its text reference.
    ok &= file.WriteInt(static_cast<int32_t>(TextReferenceOf(world, entry.favouriteClub)));
    ok &= file.WriteByte(entry.teamLine);
    ok &= file.WriteEnd(kTag);
    return ok;
}

bool ReadPoolEntryText(CKLFile& file, CPoolEntry& entry, uint32_t version) {
    if (!BeginRecord(file, kTag)) {
        return false;
    }
    ReadFixed(file, entry.firstName);
    ReadFixed(file, entry.surname);
    ReadFixed(file, entry.pseudonym);
    file.ReadByte(entry.country);
    file.ReadByte(entry.aptitude);
    int32_t club = 0;
    file.ReadInt(club);
    entry.favouriteClub = static_cast<ClubRef>(club);
    // Generations before 8196 have no team line, and the entry then keeps its previous teamLine.
    if (VersionGeneration(version) >= kTeamLineGeneration) {
        file.ReadByte(entry.teamLine);
    }
    file.SeekEnd(kTag);
    return true;
}

void ResolvePoolEntryReferences(CPoolEntry& entry, const CWorld& world) {
    // Expects the text reference that ReadPoolEntryText stored and replaces it with the world's
    // own reference.
    entry.favouriteClub = world.FromTextReference(entry.favouriteClub);
}

// Unlike WritePlayerBinary, the name group comes from the caller, and no nickname is written.
void WritePoolEntryBinary(CMemStream& out, CNamePool& names, const CWorld* world,
                          const CPoolEntry& entry, uint8_t group) {
    out.PutByte(group);
    out.PutWord(NameIndexOf(names, group, kNameMaleFirst, entry.firstName));
    out.PutWord(NameIndexOf(names, group, kNameSurname, entry.surname));
    out.PutWord(NameIndexOf(names, group, kNamePseudonym, entry.pseudonym));
    out.PutByte(entry.country);
    out.PutByte(entry.teamLine);
    out.PutDword(StoredReferenceOf(world, entry.favouriteClub));
}

}  // namespace kadrex
