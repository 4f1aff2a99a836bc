#pragma once
// How person and club names are compared when records of different sources are matched: the
// ID mapping against outside tables and the nickname update between two databases. Names are
// Windows-1252 record text.
//
// CompareNames folds accents but keeps letter case: "Müller" equals "Muller", "muller" does
// not. The ligatures Œ, œ, Æ, æ and ß equal the two letters they stand for ("Œuvre" equals
// "OEuvre", "Straße" equals "Strasse"). CompareIgnoringCase is the order of the mapping
// tables: byte order after letter case folding, accents kept.

#include <string>
#include <string_view>

namespace kadrex {

// Blanks tidied in place: carriage returns, line feeds and tabs become blanks, leading and
// trailing blanks go, and every run of blanks becomes one. True when the text changed.
bool NormaliseBlanks(std::string& text);

// The byte a name byte is compared as: accented letters become their base letter (case kept),
// typographic quotes and dashes their plain forms; every other byte stays as it is.
unsigned char FoldNameChar(unsigned char c);

// 0 when the names are equal on their folded bytes, a ligature on one side matching its two
// letters on the other; else the difference of the first differing folded bytes (a text that
// ends first counts as a 0 byte there), negative when `a` comes first.
int CompareNames(std::string_view a, std::string_view b);

// The lower-case form of a Windows-1252 letter (A-Z, À-Þ but ×, Š, Œ, Ž, Ÿ); other bytes stay.
unsigned char LowerCp1252(unsigned char c);

// Byte order of the lower-case forms: negative, 0 or positive as `a` comes before, equals or
// comes after `b`.
int CompareIgnoringCase(std::string_view a, std::string_view b);

}  // namespace kadrex
