/*
 * Builds invented names that carry a culture's flavour from the constant word tables below.
 * CNameForge holds one culture and the set of towns it has already handed out. NewTown joins an
 * onset, an optional link and an ending drawn through CDemoRandom, and keeps retrying until the
 * name is unused and at most 16 bytes long. NewClub and the other members build on a town: they
 * fill a culture's "{}" pattern with it through Fill, then shorten the result with Cut to a fixed
 * byte limit. WordsOf finds a culture's row in kCultures by the ECulture value, so the enum order
 * and the row order must match.
 */
#include "nameforge.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace kadrex::demogen {

namespace {

using Words = std::span<const std::string_view>;

// How a culture builds its towns and clubs. "{}" in a club pattern stands for the town.
struct SCultureWords {
    Words onsets;    // first part, capitalised
    Words links;     // middle part (may be empty)
    Words endings;   // last part
    Words clubs;     // club patterns
    Words stadiums;  // stadium patterns
    // The "{}" patterns below are filled with a town by Fill. Street is the only one used without
    // a town, since Address glues the number and the town around it.
    std::string_view nationalStadium;
    std::string_view newspaper;
    std::string_view street;
    std::string_view supporters;
    // Position i here belongs to kColourCodes[i]. Nickname finds the position from the code, so
    // both tables must keep the same colour order.
    std::array<std::string_view, 10> colourNicknames;  // by ColourIndex
};

// Windows-1252 letters used below: \xE0 a-grave, \xE1 a-acute, \xE2 a-circumflex, \xE3
// a-tilde, \xE7 c-cedilla, \xE9 e-acute, \xE8 e-grave, \xED i-acute, \xF3 o-acute, \xF6
// o-umlaut, \xFC u-umlaut, \xDF sharp s. A literal is split behind each escape so that no hex
// escape swallows the letter after it.

constexpr std::string_view kGermanOnsets[] = {"Fal",
                                              "Brei",
                                              "Ecken",
                                              "Gun",
                                              "Hel",
                                              "Kir",
                                              "Lin",
                                              "Mar",
                                              "Nie",
                                              "Ob",
                                              "Rei",
                                              "Sel",
                                              "Tan",
                                              "Ul",
                                              "Wal",
                                              "Wer",
                                              "Zel",
                                              "Hol",
                                              "Rau",
                                              "Stein",
                                              "Lau",
                                              "Dorn",
                                              "Asch",
                                              "Bir",
                                              "Frie",
                                              "Gro",
                                              "Ha",
                                              "Kess",
                                              "L\xF6"
                                              "w",
                                              "M\xFC"
                                              "n"};
// These German links have no empty entry. Whenever a link is drawn, the town therefore really gets
// three syllables.
constexpr std::string_view kGermanLinks[] = {"ke", "ra", "lo", "ten", "mar", "si",  "bo",
                                             "de", "ru", "en", "er",  "sel", "wen", "lin"};
constexpr std::string_view kGermanEndings[] = {"hausen",
                                               "burg",
                                               "dorf",
                                               "feld",
                                               "stadt",
                                               "heim",
                                               "bach",
                                               "au",
                                               "ingen",
                                               "rode",
                                               "berg",
                                               "tal",
                                               "hof",
                                               "furt",
                                               "wald",
                                               "kirchen",
                                               "m\xFC"
                                               "hl"};
constexpr std::string_view kGermanClubs[] = {"FC {}",    "SV {}",  "TSV {}",       "VfB {}",
                                             "Union {}", "SC {}",  "Eintracht {}", "FSV {}",
                                             "SpVgg {}", "TuS {}", "Borussia {}",  "Germania {}"};
constexpr std::string_view kGermanStadiums[] = {"Stadion {}", "{} Arena", "Waldstadion {}",
                                                "Sportpark {}", "Stadion am Fluss {}"};

constexpr std::string_view kEnglishOnsets[] = {
    "Ash",  "Brack", "Cal", "Dun", "Ell",  "Fen",   "Gar",  "Hal",  "Ket",   "Lang",
    "Mor",  "Nor",   "Pen", "Rad", "Shel", "Thorn", "Wyn",  "Bram", "Crest", "Hollin",
    "Kirk", "Marl",  "Oak", "Sel", "Whit", "Bex",   "Corn", "Dray", "Ember", "Fal"};
// The empty entry lets a drawn link add nothing. Even on the three-part path a town can come out
// as onset plus ending, for example "Ash" + "" + "ton" = "Ashton".
constexpr std::string_view kEnglishLinks[] = {"",    "ing", "ley", "er",  "el",
                                              "and", "ow",  "in",  "ack", "et"};
constexpr std::string_view kEnglishEndings[] = {"ton",  "ford",  "field",   "bury",  "ham",
                                                "wick", "mouth", "borough", "stead", "well",
                                                "by",   "gate",  "worth",   "combe", "dale"};
constexpr std::string_view kEnglishClubs[] = {
    "{} United", "{} Athletic", "{} Rovers", "{} Town",     "{} City",   "{} Wanderers",
    "{} Albion", "AFC {}",      "{} FC",     "Sporting {}", "Racing {}", "{} Rangers"};
constexpr std::string_view kEnglishStadiums[] = {"{} Park", "{} Road", "{} Lane", "{} Ground",
                                                 "The {} Stadium"};

constexpr std::string_view kFrenchOnsets[] = {"Beau",
                                              "Cham",
                                              "Fon",
                                              "Gre",
                                              "Lor",
                                              "Mar",
                                              "Mont",
                                              "Ro",
                                              "Sau",
                                              "Val",
                                              "Ver",
                                              "Vil",
                                              "Aub",
                                              "Cour",
                                              "Bel",
                                              "Lan",
                                              "Sai",
                                              "Tour",
                                              "Ch\xE2"
                                              "tel",
                                              "Bri",
                                              "Cor",
                                              "Dam",
                                              "Es",
                                              "Fla",
                                              "Gi",
                                              "Jou",
                                              "Mau",
                                              "Pra",
                                              "Quin",
                                              "Tri"};
constexpr std::string_view kFrenchLinks[] = {"", "e", "a", "i", "on", "er", "ar", "ol", "en"};
constexpr std::string_view kFrenchEndings[] = {"ville",
                                               "court",
                                               "mont",
                                               "ac",
                                               "y",
                                               "lieu",
                                               "bourg",
                                               "ignan",
                                               "eux",
                                               "val",
                                               "ois",
                                               "ay",
                                               "ain",
                                               "el",
                                               "oux",
                                               "s\xE8"
                                               "res"};
constexpr std::string_view kFrenchClubs[] = {"Olympique {}",
                                             "Stade {}",
                                             "AS {}",
                                             "FC {}",
                                             "Racing {}",
                                             "US {}",
                                             "SC {}",
                                             "Union {}",
                                             "Sporting {}",
                                             "En Avant {}",
                                             "AC {}",
                                             "Athl\xE9"
                                             "tic {}"};
constexpr std::string_view kFrenchStadiums[] = {"Stade de {}", "Stade Municipal de {}",
                                                "Parc de {}", "Stade du Moulin de {}"};

constexpr std::string_view kSpanishOnsets[] = {
    "Alba", "Bena", "Cala", "Villa", "Sant", "Mora", "Torre", "Val", "Rio",  "Cas",
    "Ol",   "Pue",  "Mon",  "Gra",   "Lla",  "Cer",  "Alca",  "Bur", "Cue",  "Esta",
    "Fuen", "Gua",  "Iba",  "Lora",  "Mar",  "Nava", "Oro",   "Pal", "Sala", "Tara"};
constexpr std::string_view kSpanishLinks[] = {"", "ri", "de", "ma", "no", "ba", "le", "ca", "ti"};
constexpr std::string_view kSpanishEndings[] = {"ejo",
                                                "illa",
                                                "ada",
                                                "oso",
                                                "ar",
                                                "ena",
                                                "ales",
                                                "ero",
                                                "\xED"
                                                "a",
                                                "\xF3"
                                                "n",
                                                "ueca",
                                                "ina",
                                                "undo",
                                                "ares",
                                                "ete"};
constexpr std::string_view kSpanishClubs[] = {"Real {}",
                                              "Racing {}",
                                              "Atl\xE9"
                                              "tico {}",
                                              "CD {}",
                                              "{} CF",
                                              "UD {}",
                                              "Deportivo {}",
                                              "Sporting {}",
                                              "Uni\xF3"
                                              "n {}",
                                              "CF {}",
                                              "SD {}",
                                              "Club {}"};
constexpr std::string_view kSpanishStadiums[] = {"Estadio de {}", "Estadio Municipal de {}",
                                                 "Campo de {}", "Nuevo Estadio de {}"};

constexpr std::string_view kItalianOnsets[] = {
    "Aqua", "Borgo", "Castel", "Fior", "Lago", "Mon", "Pie",   "Ros", "San",  "Ter",
    "Val",  "Vico",  "Ponte",  "Cor",  "Bel",  "Cam", "Fonta", "Gra", "Liv",  "Mar",
    "Nove", "Orta",  "Pra",    "Roc",  "Sor",  "Tor", "Ver",   "Zan", "Aldo", "Bre"};
constexpr std::string_view kItalianLinks[] = {"", "ra", "li", "ne", "to", "ga", "se", "mi"};
constexpr std::string_view kItalianEndings[] = {"ano", "ello", "ino", "ate",  "ese",
                                                "ia",  "ona",  "ara", "ento", "ola",
                                                "ago", "ezzo", "ina", "uno",  "etta"};
constexpr std::string_view kItalianClubs[] = {
    "AC {}",       "US {}",       "{} Calcio", "AS {}",           "SS {}",   "Unione {}",
    "Sporting {}", "Atletico {}", "Pro {}",    "Polisportiva {}", "Real {}", "FC {}"};
constexpr std::string_view kItalianStadiums[] = {"Stadio di {}", "Stadio Comunale di {}",
                                                 "Campo Sportivo di {}", "Arena di {}"};

constexpr std::string_view kPortugueseOnsets[] = {
    "Alva", "Bar", "Cam", "Fon", "Gua", "Lou", "Mira", "Pon",  "Sao", "Tor",
    "Vila", "Bel", "Cor", "Fig", "Agu", "Bra", "Cal",  "Esp",  "Fei", "Lam",
    "Mon",  "Oli", "Pal", "Rio", "Sal", "Tra", "Vale", "Azur", "Caz", "Pena"};
constexpr std::string_view kPortugueseLinks[] = {"", "ri", "de", "ma", "te", "ba", "lo", "ca"};
constexpr std::string_view kPortugueseEndings[] = {"inho",
                                                   "eira",
                                                   "al",
                                                   "ense",
                                                   "ela",
                                                   "ar",
                                                   "\xE3"
                                                   "o",
                                                   "ada",
                                                   "eiro",
                                                   "ova",
                                                   "ais",
                                                   "ura",
                                                   "elo",
                                                   "ana"};
constexpr std::string_view kPortugueseClubs[] = {"Sporting {}",
                                                 "SC {}",
                                                 "{} FC",
                                                 "Uni\xE3"
                                                 "o {}",
                                                 "Atl\xE9"
                                                 "tico {}",
                                                 "Desportivo {}",
                                                 "CD {}",
                                                 "Clube {}",
                                                 "Racing {}",
                                                 "Real {}",
                                                 "Grupo {}",
                                                 "FC {}"};
constexpr std::string_view kPortugueseStadiums[] = {
    "Est\xE1"
    "dio de {}",
    "Est\xE1"
    "dio Municipal de {}",
    "Campo de {}", "Parque de {}"};

constexpr std::string_view kDutchOnsets[] = {"Alk", "Bre", "Dor", "Eem", "Gro", "Har", "Hil", "Lee",
                                             "Mep", "Oos", "Roo", "Sne", "Vel", "Wes", "Zwi", "Ter",
                                             "Ape", "Bus", "Dre", "Ede", "Gou", "Hoo", "Kam", "Lan",
                                             "Mid", "Nij", "Ouw", "Put", "Ree", "Wou"};
constexpr std::string_view kDutchLinks[] = {"", "en", "er", "el", "in", "se", "ke", "de"};
constexpr std::string_view kDutchEndings[] = {"dam",  "wijk", "hoven", "veen",  "horst",
                                              "dijk", "burg", "sum",   "lo",    "recht",
                                              "haar", "meer", "zijl",  "broek", "hem"};
constexpr std::string_view kDutchClubs[] = {"{} FC",     "SV {}",    "VV {}",  "SC {}",
                                            "Racing {}", "Union {}", "FC {}",  "Sportclub {}",
                                            "RKSV {}",   "Quick {}", "HSV {}", "Vitesse {}"};
constexpr std::string_view kDutchStadiums[] = {"{} Stadion", "Sportpark {}", "{} Arena",
                                               "Stadion De {}"};

constexpr std::string_view kOtherOnsets[] = {"Ka", "Mo", "Ta", "Ri", "Za", "Lu", "Be", "No",
                                             "Sa", "Du", "Vi", "Ha", "Ko", "Ma", "Ze", "Ro",
                                             "Ga", "Pa", "Na", "Tu", "Ve", "Ya", "Bo", "Di"};
constexpr std::string_view kOtherLinks[] = {"ra", "ni", "lo", "ma", "ze", "ku", "ta",
                                            "ri", "do", "be", "su", "vo", "ka", "le"};
constexpr std::string_view kOtherEndings[] = {"n",  "ra", "ni",  "ta",  "ko",  "la",  "sa", "m",
                                              "ri", "go", "bad", "var", "pur", "tal", "esh"};
constexpr std::string_view kOtherClubs[] = {"FC {}",       "{} FC",     "Sporting {}", "Union {}",
                                            "Athletic {}", "Racing {}", "Real {}",     "SV {}",
                                            "{} United",   "Dinamo {}", "{} City",     "AS {}"};
constexpr std::string_view kOtherStadiums[] = {"{} Stadium", "{} National Park",
                                               "{} Municipal Stadium", "{} Arena"};

// Colour order of the nickname tables: blue, black, green, red, white, yellow, dark red,
// light blue, orange, purple (the colour codes of the pattern badges).
constexpr std::array<std::string_view, 10> kColourCodes = {"bl", "sw",  "gr",  "ro", "ws",
                                                           "ge", "dro", "hbl", "or", "li"};

// One row per ECulture value, in the enum's declaration order (German, English, French, Spanish,
// Italian, Portuguese, Dutch, Other). WordsOf indexes this array by the enum's number, so a new
// culture needs a row at the same position.
const SCultureWords kCultures[] = {
    {kGermanOnsets,
     kGermanLinks,
     kGermanEndings,
     kGermanClubs,
     kGermanStadiums,
     "Nationalstadion {}",
     "{} Kurier",
     "Stadionstra\xDF"
     "e",
     "{}er Fans",
     {"Die Blauen", "Die Schwarzen",
      "Die Gr\xFC"
      "nen",
      "Die Roten",
      "Die Wei\xDF"
      "en",
      "Die Gelben", "Die Weinroten", "Die Himmelblauen", "Die Orangen", "Die Violetten"}},
    {kEnglishOnsets,
     kEnglishLinks,
     kEnglishEndings,
     kEnglishClubs,
     kEnglishStadiums,
     "{} National Stadium",
     "{} Gazette",
     "Stadium Road",
     "{} Supporters",
     {"The Blues", "The Blacks", "The Greens", "The Reds", "The Whites", "The Yellows",
      "The Clarets", "The Sky Blues", "The Oranges", "The Purples"}},
    {kFrenchOnsets,
     kFrenchLinks,
     kFrenchEndings,
     kFrenchClubs,
     kFrenchStadiums,
     "Stade National de {}",
     "Le Journal de {}",
     "rue du Stade",
     "Supporters de {}",
     {"Les Bleus", "Les Noirs", "Les Verts", "Les Rouges", "Les Blancs", "Les Jaunes",
      "Les Grenats", "Les Ciel", "Les Orange", "Les Violets"}},
    {kSpanishOnsets,
     kSpanishLinks,
     kSpanishEndings,
     kSpanishClubs,
     kSpanishStadiums,
     "Estadio Nacional de {}",
     "Diario de {}",
     "Calle del Estadio",
     "Pe\xF1"
     "a de {}",
     {"Los Azules", "Los Negros", "Los Verdes", "Los Rojos", "Los Blancos", "Los Amarillos",
      "Los Granates", "Los Celestes", "Los Naranjas", "Los Morados"}},
    {kItalianOnsets,
     kItalianLinks,
     kItalianEndings,
     kItalianClubs,
     kItalianStadiums,
     "Stadio Nazionale di {}",
     "Gazzetta di {}",
     "Via dello Stadio",
     "Tifosi di {}",
     {"Gli Azzurri", "I Neri", "I Verdi", "I Rossi", "I Bianchi", "I Gialli", "I Granata",
      "I Celesti", "Gli Arancioni", "I Viola"}},
    {kPortugueseOnsets,
     kPortugueseLinks,
     kPortugueseEndings,
     kPortugueseClubs,
     kPortugueseStadiums,
     "Est\xE1"
     "dio Nacional de {}",
     "Jornal de {}",
     "Rua do Est\xE1"
     "dio",
     "Adeptos de {}",
     {"Os Azuis", "Os Pretos", "Os Verdes", "Os Vermelhos", "Os Brancos", "Os Amarelos",
      "Os Gren\xE1"
      "s",
      "Os Celestes", "Os Laranjas", "Os Roxos"}},
    {kDutchOnsets,
     kDutchLinks,
     kDutchEndings,
     kDutchClubs,
     kDutchStadiums,
     "Nationaal Stadion {}",
     "{} Dagblad",
     "Stadionweg",
     "Supporters {}",
     {"De Blauwen", "De Zwarten", "De Groenen", "De Roden", "De Witten", "De Gelen", "De Bordeauxs",
      "De Hemelsblauwen", "De Oranjes", "De Paarsen"}},
    {kOtherOnsets,
     kOtherLinks,
     kOtherEndings,
     kOtherClubs,
     kOtherStadiums,
     "{} National Stadium",
     "{} Times",
     "Stadium Road",
     "{} Supporters",
     {"The Blues", "The Blacks", "The Greens", "The Reds", "The Whites", "The Yellows",
      "The Maroons", "The Sky Blues", "The Oranges", "The Purples"}},
};

// The sponsor tables are shared by every culture. A name is stem + tail + " " + trade, so at most
// 4 + 3 + 1 + 9 = 17 bytes.
constexpr std::string_view kSponsorTrades[] = {
    "Motors", "Brewery",  "Bank",      "Insurance", "Telecom", "Airlines", "Foods",
    "Energy", "Software", "Logistics", "Mobile",    "Sports",  "Water",    "Steel"};
constexpr std::string_view kSponsorStems[] = {"Vel", "Kor", "Astr", "Brim", "Dax", "Elv",
                                              "Fyr", "Gal", "Hox",  "Ilm",  "Jor", "Kest",
                                              "Lum", "Myr", "Nex",  "Orb",  "Pyx", "Quor"};
constexpr std::string_view kSponsorTails[] = {"ana", "ex", "ion", "ora", "ix", "on", "ia", "um"};

// Casts the enum to its position in kCultures. This only works while every ECulture value has a
// row there.
const SCultureWords& WordsOf(ECulture culture) {
    return kCultures[static_cast<size_t>(culture)];
}

// `pattern` with its "{}" replaced by `text`.
std::string Fill(std::string_view pattern, std::string_view text) {
    // Only the first "{}" is replaced. A pattern without one comes back unchanged. For example,
    // Fill("{} Arena", "Kirburg") gives "Kirburg Arena", and Fill("{}er Fans", "Kirburg") gives
    // "Kirburger Fans".
    const size_t at = pattern.find("{}");
    if (at == std::string_view::npos) {
        return std::string(pattern);
    }
    std::string out(pattern.substr(0, at));
    out += text;
    out += pattern.substr(at + 2);
    return out;
}

// Shortens `text` to at most `length` bytes. Because the texts are single-byte Windows-1252, bytes
// and characters match, so no letter is split. After a cut, trailing spaces are dropped so the
// field does not end in a blank: "Union Alba" cut to 6 is "Union " and comes back as "Union". Text
// that already fits is returned untouched.
std::string Cut(std::string text, size_t length) {
    if (text.size() > length) {
        text.resize(length);
        while (!text.empty() && text.back() == ' ') {
            text.pop_back();
        }
    }
    return text;
}

}  // namespace

// Maps a country's default language number to its naming culture. Only the numbers listed get a
// culture of their own; every other number, negative ones included, falls to kOther.
ECulture CultureOfLanguage(int language) {
    switch (language) {
        case 0:
            return ECulture::kGerman;
        case 1:
            return ECulture::kEnglish;
        case 2:
            return ECulture::kFrench;
        case 3:
        case 38:  // Catalan
            return ECulture::kSpanish;
        case 4:
            return ECulture::kItalian;
        case 5:
            return ECulture::kPortuguese;
        case 6:
            return ECulture::kDutch;
        default:
            return ECulture::kOther;
    }
}

// Keeps ASCII letters (lower-cased) and digits and drops everything else: spaces, punctuation and
// every byte above 127, such as the accented Windows-1252 letters. For example, "Fal Burg 2"
// becomes "falburg2". An empty text or one of only dropped bytes gives an empty string.
std::string AsciiLower(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            out += c;
        }
    }
    return out;
}

// Each failed attempt draws again from scratch. The attempt counter loosens the rules step by
// step, so the loop has no other exit than the return.
std::string CNameForge::NewTown(CDemoRandom& random) {
    const SCultureWords& words = WordsOf(culture_);
    for (int attempt = 0;; ++attempt) {
        std::string town(random.Pick(words.onsets));
        // Mostly three parts; sometimes two, which gives shorter names.
        if (attempt > 40 || random.Chance(75)) {
            town += random.Pick(words.links);
        }
        town += random.Pick(words.endings);
        // From attempt 81 on, the attempt number is appended: "Falkeburg" at attempt 81 becomes
        // "Falkeburg81". The growing number makes each later candidate differ from the earlier
        // ones.
        if (attempt > 80) {
            // Every short combination is taken: count on.
            town += std::to_string(attempt);
        }
        // The length test comes first, so an over-long candidate is rejected without being stored
        // in towns_. The insert both checks for and records uniqueness, so no two calls on the
        // same forge return the same town.
        if (town.size() <= 16 && towns_.insert(town).second) {
            return town;
        }
    }
}

// The town comes from NewTown, so it is unique within this forge and at most 16 bytes long.
SClubNames CNameForge::NewClub(CDemoRandom& random) {
    SClubNames names;
    names.town = NewTown(random);
    // A random club pattern of the culture filled with the town. For example, "Eintracht {}" with
    // "Kirburg" gives "Eintracht Kirburg", which is cut to 29 bytes only when longer.
    names.name = Cut(Fill(random.Pick(WordsOf(culture_).clubs), names.town), 29);
    // The town cut to 11 bytes, for example "Hollinborough" (13) becomes "Hollinborou".
    names.abbreviation = Cut(names.town, 11);
    // The code takes the first four ASCII letters of the town in upper case. Accented bytes are
    // dropped by AsciiLower, and digits added by NewTown are skipped by the letter test. For
    // example, a town of the bytes "M", \xFC, "nburg" gives "mnburg" and so "MNBU"; "Kan" gives
    // only "KAN".
    for (char c : AsciiLower(names.town)) {
        if (names.shortCode.size() < 4 && c >= 'a' && c <= 'z') {
            names.shortCode += static_cast<char>(c - 'a' + 'A');
        }
    }
    return names;
}

// Unlike the national stadium, this draws a pattern from `random`, so the same town can get
// different stadiums.
std::string CNameForge::StadiumName(const std::string& town, CDemoRandom& random) const {
    return Cut(Fill(random.Pick(WordsOf(culture_).stadiums), town), 29);
}

// No random draw: the same town and culture always give the same name, cut to 29 bytes.
std::string CNameForge::NationalStadiumName(const std::string& town) const {
    return Cut(Fill(WordsOf(culture_).nationalStadium, town), 29);
}

// Cut to 28 bytes, one less than the stadium names.
std::string CNameForge::Newspaper(const std::string& town) const {
    return Cut(Fill(WordsOf(culture_).newspaper, town), 28);
}

// The house number comes from random.Uniform(1, 120). The result is not cut.
std::string CNameForge::Address(const std::string& town, CDemoRandom& random) const {
    const std::string number = std::to_string(random.Uniform(1, 120));
    // German and Dutch put the number after the street ("Stadionweg 17, Eemdam"). All other
    // cultures put it first ("17 Stadium Road, Kirkton").
    if (culture_ == ECulture::kGerman || culture_ == ECulture::kDutch) {
        return std::string(WordsOf(culture_).street) + " " + number + ", " + town;
    }
    return number + " " + std::string(WordsOf(culture_).street) + ", " + town;
}

// Cut to 19 bytes. A long town can lose the end of the pattern: "{}er Fans" with a 14-byte town
// makes 21 bytes, and the last two are cut.
std::string CNameForge::Supporters(const std::string& town) const {
    return Cut(Fill(WordsOf(culture_).supporters, town), 19);
}

// Searches kColourCodes linearly for an exact, case-sensitive match and uses the same position in
// the culture's nickname row.
std::string CNameForge::Nickname(const std::string& colourCode) const {
    for (size_t i = 0; i < kColourCodes.size(); ++i) {
        if (colourCode == kColourCodes[i]) {
            return Cut(std::string(WordsOf(culture_).colourNicknames[i]), 19);
        }
    }
    // A colour code not in kColourCodes gives an empty nickname.
    return {};
}

// Sponsors neither depend on the culture nor go through towns_, so repeated calls can return the
// same name.
std::string CNameForge::Sponsor(CDemoRandom& random) {
    std::string stem(random.Pick(std::span<const std::string_view>(kSponsorStems)));
    stem += random.Pick(std::span<const std::string_view>(kSponsorTails));
    // With the current tables the result is at most 17 bytes, so the 28-byte cut does not shorten
    // it.
    return Cut(
        stem + " " + std::string(random.Pick(std::span<const std::string_view>(kSponsorTrades))),
        28);
}

}  // namespace kadrex::demogen
