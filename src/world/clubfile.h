#pragma once
// Club files ("*.clb"): one club saved alone as its text record "CLUB0", with its players and
// staff, and loaded back into an existing club of any database.

#include <filesystem>
#include <string>
#include <string_view>

namespace kadrex {

struct CClub;

inline constexpr std::string_view kClubFileExtension = "clb";
// The file dialog's filter, as the views offer it.
inline constexpr std::string_view kClubFileFilter =
    "Fichiers Club (*.clb)|*.clb|Tous les fichiers (*.*)|*.*";

enum class EClubFileResult {
    kOk,
    kCannotOpen,    // the file could not be read
    kNotAClubFile,  // no "CLUB0" record in it
    kDamaged,       // the record does not end where it should
    kCannotWrite,   // the file could not be written (the old file, if any, stays whole)
};

// Writes the club's text record with number 0 as the whole content of `file`, replacing it
// only when everything was written. The world's text club numbering is rebuilt first.
EClubFileResult SaveClubFile(const CClub& club, const std::filesystem::path& file);

// Reads the "CLUB0" record of `file` into `club`. The record is read into a scratch club of
// the same world first; only when it reads whole does it replace the club's fields and squad:
// the club keeps its id, its references are translated through the world's numbering, the
// consistency pass runs, and the persons of its former squad are deleted from the world. The
// persons read are created with id remapping (the world's id remap is cleared first). On any
// failure the club and the world's persons are as they were.
EClubFileResult LoadClubFile(CClub& club, const std::filesystem::path& file);
// The same from the file's bytes.
EClubFileResult LoadClubText(CClub& club, std::string_view bytes);

}  // namespace kadrex
