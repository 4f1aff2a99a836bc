#pragma once
// How the person lists show and find names: the short display name, the folding that makes a
// search blind to accents, and the wildcard patterns the user types. Names are Windows-1252
// record text.

#include <cstddef>
#include <string>
#include <string_view>

namespace kadrex {

struct CPlayer;

// "Surname, I." from the surname and the first letter of the first name when both are there;
// else the surname alone; else the first name alone. A missing person shows a single blank.
std::string DisplayName(std::string_view firstName, std::string_view surname);
std::string DisplayName(const CPlayer* person);

// The longest folded name: longer results are cut.
inline constexpr size_t kMaxFoldedName = 127;

// The name with accents and typographic marks taken away: accented letters become their base
// letters (À..Å to A, Ç to C, Ð to D, Ñ to N, Ø to O, Š to S, Ž to Z, Ý and Ÿ to Y and the
// lower-case forms likewise, × to x), the typographic single quotes and the acute and grave
// accents an apostrophe, the typographic double quotes a straight one, the low single quote a
// comma, the en dash a hyphen, ¡ i, ¢ c and ¿ ?. Œ and œ become CE and ce (not OE), Æ and æ
// AE and ae, ß ss. Every other byte stays. At most kMaxFoldedName bytes.
std::string FoldName(std::string_view name);

// FoldName in capitals: what searches compare. Letters left after folding (a-z, þ) become
// capitals; nothing else changes.
std::string SearchForm(std::string_view name);
// The same into `out`, which holds kMaxFoldedName bytes; the number of bytes written. For
// walks over every person, which should not allocate for each name.
size_t SearchFormInto(std::string_view name, char* out);

// Whether the whole `text` matches `pattern`: "*" stands for any run of characters, none
// included, "?" for any one character, every other character for itself. An empty pattern
// matches only an empty text.
bool WildcardMatch(std::string_view text, std::string_view pattern);

}  // namespace kadrex
