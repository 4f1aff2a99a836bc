/*
 * Saves one club alone as its text record "CLUB0" and loads such a record into an existing club.
 * Loading reads into a scratch club of the same world, so a failed read leaves the club untouched
 * and deletes only the persons that read created. A whole read is translated through the rebuilt
 * numbering and repaired, then replaces the club.
 */
#include "world/clubfile.h"

#include "persistence/klfile.h"
#include "world/club.h"
#include "world/world.h"

namespace kadrex {

namespace {

EClubFileResult ReadClub(CClub& club, CKLFile& file) {
    CWorld* world = club.owner;
    if (world == nullptr) {
        return EClubFileResult::kNotAClubFile;
    }
    world->ClearIdRemap();
    CClub scratch(world, club.id);
    const size_t start = file.Position();
    // On failure the persons the scratch read already created are deleted. If the position has not
    // moved, no record was found; otherwise the record is damaged.
    if (!scratch.ReadText(file, 0)) {
        for (PersonId id : scratch.squad.Ids()) {
            world->DeletePerson(id);
        }
        return file.Position() == start ? EClubFileResult::kNotAClubFile
                                        : EClubFileResult::kDamaged;
    }
    world->RebuildTextNumbering();
    scratch.ResolveTextReferences();
    scratch.Repair();

    // Former persons that the new squad does not name are deleted from the world.
    for (PersonId id : club.squad.Ids()) {
        if (!scratch.squad.Contains(id)) {
            world->DeletePerson(id);
        }
    }
    // Writer bookkeeping, not record data: it stays with the club being replaced.
    scratch.streamPosition = club.streamPosition;
    club = std::move(scratch);
    return EClubFileResult::kOk;
}

}  // namespace

EClubFileResult SaveClubFile(const CClub& club, const std::filesystem::path& file) {
    if (club.owner != nullptr) {
        club.owner->RebuildTextNumbering();
    }
    CKLFile out;
    if (!out.OpenWrite(file)) {
        return EClubFileResult::kCannotWrite;
    }
    const bool written = club.WriteText(out, 0);
    const bool closed = out.Close();
    return written && closed ? EClubFileResult::kOk : EClubFileResult::kCannotWrite;
}

EClubFileResult LoadClubFile(CClub& club, const std::filesystem::path& file) {
    CKLFile in;
    if (!in.OpenRead(file)) {
        return EClubFileResult::kCannotOpen;
    }
    return ReadClub(club, in);
}

EClubFileResult LoadClubText(CClub& club, std::string_view bytes) {
    CKLFile in;
    in.OpenReadBuffer(bytes);
    return ReadClub(club, in);
}

}  // namespace kadrex
