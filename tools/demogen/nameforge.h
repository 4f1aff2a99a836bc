#pragma once
// Invented names for the demo world: towns, clubs, stadiums, sponsors, newspapers. Towns are
// put together from syllables in the manner of a culture, so that they read like places of
// that country without being real ones, and clubs combine such a town with a club word ("FC",
// "Sporting", "Union", "Athletic", "Racing", "SV", "Real", ...). No real club, stadium or
// company is named. All texts are Windows-1252 bytes, as the records keep them.

#include <cstdint>
#include <set>
#include <string>

#include "demorandom.h"

namespace kadrex::demogen {

// The naming culture of a country, chosen from its default language number.
enum class ECulture { kGerman, kEnglish, kFrench, kSpanish, kItalian, kPortuguese, kDutch, kOther };
ECulture CultureOfLanguage(int language);

// The names of one club.
struct SClubNames {
    std::string town;          // also the club's city
    std::string name;          // at most 29 characters
    std::string abbreviation;  // at most 11 characters
    std::string shortCode;     // 3 or 4 capital letters
};

class CNameForge {
public:
    explicit CNameForge(ECulture culture) : culture_(culture) {}

    ECulture Culture() const { return culture_; }

    // A town name not handed out before by this forge (at most 16 characters).
    std::string NewTown(CDemoRandom& random);
    // A new town and a club of it.
    SClubNames NewClub(CDemoRandom& random);

    // Names around a club or a town.
    std::string StadiumName(const std::string& town, CDemoRandom& random) const;
    std::string NationalStadiumName(const std::string& town) const;
    std::string Newspaper(const std::string& town) const;
    std::string Address(const std::string& town, CDemoRandom& random) const;
    std::string Supporters(const std::string& town) const;
    // A nickname after the club's first colour, by the pattern badge code ("ro", "bl", ...).
    std::string Nickname(const std::string& colourCode) const;
    // An invented company ("Falkehausen Motors").
    std::string Sponsor(CDemoRandom& random);

private:
    ECulture culture_;
    std::set<std::string> towns_;
};

// The letters of `text` an internet address may hold: ASCII letters and digits, lower case.
std::string AsciiLower(const std::string& text);

}  // namespace kadrex::demogen
