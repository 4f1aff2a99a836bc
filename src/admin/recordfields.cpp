/*
 * Describes, as data, each editable or compared value of a person, club and country record, and
 * converts those values to and from text. Each table is a vector of SField built through
 * CFieldList. A field holds a name, a format, a use, a range and plain function pointers that read
 * and write the value, with an argument that selects an array slot, bit or language. Most
 * accessors are templates over a member pointer. FormatField and SameField work on any such field.
 * ParseDate, ParseClubRef and ParseMapPosition read back the forms the Format functions write.
 */
#include "admin/recordfields.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <limits>
#include <type_traits>

#include "base/cp1252.h"
#include "world/club.h"
#include "world/country.h"
#include "world/date.h"
#include "world/player.h"

namespace kadrex {

namespace {

// Upper bounds of unsigned 8, 16 and 32-bit members, and the signed 32-bit range, all held as
// int64_t so that every field's min and max fit one type.
constexpr int64_t kU8 = 255;
constexpr int64_t kU16 = 65535;
constexpr int64_t kU32 = 4294967295;
constexpr int64_t kI32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kI32Max = std::numeric_limits<int32_t>::max();

constexpr EFieldUse kEdit = EFieldUse::kEditable;
constexpr EFieldUse kCompare = EFieldUse::kCompareOnly;

// --- accessors of plain members, arrays of them and bits of them ---

template <class T>
struct SMember;
// Splits a pointer-to-member type into the record it belongs to and the member's type. RecordOf
// and TypeOf let each accessor below take only the member pointer as template argument; for
// example, GetNumber<&CPlayer::kind> gets a const CPlayer& parameter.
template <class R, class T>
struct SMember<T R::*> {
    using Record = R;
    using Type = T;
};
template <auto M>
using RecordOf = typename SMember<decltype(M)>::Record;
template <auto M>
using TypeOf = typename SMember<decltype(M)>::Type;

// The int argument is unused here, so that every number accessor shares one function-pointer type
// with the indexed and bit accessors.
template <auto M>
int64_t GetNumber(const RecordOf<M>& r, int) {
    return static_cast<int64_t>(r.*M);
}
// A value outside the member's type is truncated by the cast; the field's min and max describe the
// range that fits.
template <auto M>
void SetNumber(RecordOf<M>& r, int, int64_t value) {
    r.*M = static_cast<TypeOf<M>>(value);
}
// The argument is the array index and is not bounds-checked, so each field's arg must be below the
// array's size.
template <auto M>
int64_t GetAt(const RecordOf<M>& r, int i) {
    return static_cast<int64_t>((r.*M)[static_cast<size_t>(i)]);
}
// The element type is taken from the subscript expression, so this works for any member that can
// be indexed.
template <auto M>
void SetAt(RecordOf<M>& r, int i, int64_t value) {
    using Element = std::remove_cvref_t<decltype((r.*M)[0])>;
    (r.*M)[static_cast<size_t>(i)] = static_cast<Element>(value);
}
// The argument is the bit number, 0 for the lowest. The member is widened to 32 bits first, so bit
// numbers up to 31 apply. For example, flags 0x05 with bit 2 give 1.
template <auto M>
int64_t GetBit(const RecordOf<M>& r, int bit) {
    return static_cast<int64_t>((static_cast<uint32_t>(r.*M) >> bit) & 1u);
}
// Any non-zero value sets the bit and zero clears it, leaving the other bits as they were. For
// example, setting bit 2 on 0x01 gives 0x05.
template <auto M>
void SetBit(RecordOf<M>& r, int bit, int64_t value) {
    const auto mask = static_cast<TypeOf<M>>(1u << bit);
    r.*M = static_cast<TypeOf<M>>(value != 0 ? (r.*M | mask) : (r.*M & ~mask));
}
// The view points into the record, so it holds only while the record and that member stay
// unchanged.
template <auto M>
std::string_view GetText(const RecordOf<M>& r, int) {
    return std::string_view(r.*M);
}
template <auto M>
void SetText(RecordOf<M>& r, int, std::string_view value) {
    r.*M = value;
}
template <auto M>
std::string_view GetTextAt(const RecordOf<M>& r, int i) {
    return std::string_view((r.*M)[static_cast<size_t>(i)]);
}
template <auto M>
void SetTextAt(RecordOf<M>& r, int i, std::string_view value) {
    (r.*M)[static_cast<size_t>(i)] = value;
}

// Builds a list of fields; each adder returns the new field for the odd setting.
template <class R>
class CFieldList {
public:
    using Number = int64_t (*)(const R&, int);
    using SetNumberFn = void (*)(R&, int, int64_t);
    using Text = std::string_view (*)(const R&, int);
    using SetTextFn = void (*)(R&, int, std::string_view);

    // Adds a field read as a number. It is used for plain numbers, dates, club references and map
    // positions alike; format decides how the number is shown and read back.
    SField<R>& Add(std::string name, EFieldFormat format, EFieldUse use, int64_t min, int64_t max,
                   Number get, SetNumberFn set, int arg = 0) {
        SField<R>& field = fields_.emplace_back();
        field.name = std::move(name);
        field.format = format;
        field.use = use;
        field.min = min;
        field.max = max;
        field.number = get;
        field.setNumber = set;
        field.arg = arg;
        return field;
    }
    SField<R>& Num(std::string name, EFieldUse use, int64_t min, int64_t max, Number get,
                   SetNumberFn set, int arg = 0) {
        return Add(std::move(name), EFieldFormat::kNumber, use, min, max, get, set, arg);
    }
    // Text fields keep their width in max and leave min at its default. A width of 0 is passed for
    // texts given no limit in this file.
    SField<R>& Txt(std::string name, EFieldFormat format, EFieldUse use, int64_t width, Text get,
                   SetTextFn set, int arg = 0) {
        SField<R>& field = fields_.emplace_back();
        field.name = std::move(name);
        field.format = format;
        field.use = use;
        field.max = width;
        field.text = get;
        field.setText = set;
        field.arg = arg;
        return field;
    }
    // Summaries have no setter and are always compare-only. They fold several values into one
    // string that is compared and shown as a whole.
    SField<R>& Summary(std::string name, std::string (*get)(const R&, int)) {
        SField<R>& field = fields_.emplace_back();
        field.name = std::move(name);
        field.format = EFieldFormat::kSummary;
        field.use = kCompare;
        field.summary = get;
        return field;
    }
    // Moves the fields out, so each builder yields one table only.
    std::vector<SField<R>> Take() { return std::move(fields_); }

private:
    std::vector<SField<R>> fields_;
};

// Suffixes appended to per-language field names, indexed by the language number that the loops
// pass as arg.
constexpr std::array<const char*, kLanguageCount> kLanguageSuffixes = {
    " (allemand)", " (anglais)", " (français)", " (espagnol)", " (italien)"};

constexpr std::array<const char*, CPlayer::kAttributeCount> kAttributeLabels = {
    "Puissance du tir", "Tirs de loin", "Dribbles", "Technique", "Centres", "Créativité",
    "Finition", "Coups francs", "Corners", "Penalties", "Passes", "Passes longues", "Style",
    "Tacles", "Marquage individuel", "Têtes", "Contrôles", "Montées offensives", "Accélération",
    "Vitesse", "Travail", "Puissance", "Agilité", "Détente verticale", "Endurance", "Anticipation",
    "Agressivité", "Sang-froid", "Concentration", "Décisions/Jugement", "Détermination",
    "Travail d'équipe", "Régularité", "Intimidation", "Influence",
    // The goalkeeper's crosses carry the same label as the outfield attribute on the view,
    // which shows them in a group of their own; a column needs a name of its own.
    "Centres (gardien)", "Assurance", "Dégag. gardien", "Un contre un", "Placement", "Dégag. poing",
    "Arrêts", "Dégag. main"};

// Labels for the first 23 trait bits. PersonFields names bits 23 to 31 "Trait N" and makes them
// compare-only.
constexpr std::array<const char*, 23> kTraitLabels = {"Comportement",
                                                      "Suffisant",
                                                      "Imperturbable",
                                                      "Fragile nerveusement",
                                                      "Fair-play",
                                                      "Physique",
                                                      "Introverti",
                                                      "Identification au club",
                                                      "Moindre identification au club",
                                                      "Polyglotte",
                                                      "Idole médias",
                                                      "Sulfureux",
                                                      "Adaptabilité",
                                                      "Têtu",
                                                      "Ambitieux",
                                                      "Bosseur",
                                                      "Fainéant",
                                                      "Volontaire",
                                                      "Idole des fans",
                                                      "Flexible",
                                                      "Professionnel",
                                                      "Longues touches",
                                                      "Tire les coups de pied arrêtés"};

// Also used, with a prefix, for the national coach's abilities in CountryFields.
constexpr std::array<const char*, 4> kStaffAbilityLabels = {
    "Entraînement", "Entraînement du gardien de but", "Qualités de négociateur",
    "Capacités de motivation"};

// Also used, with a prefix, for the national coach's languages in CountryFields.
constexpr std::array<const char*, 4> kLanguageSlotLabels = {
    "Langue maternelle", "Langue étrangère 1", "Langue étrangère 2", "Langue étrangère 3"};

constexpr std::array<const char*, 6> kPositionLabels = {"Poste principal 1", "Poste principal 2",
                                                        "Poste principal 3", "Autre poste 1",
                                                        "Autre poste 2",     "Autre poste 3"};

constexpr std::array<const char*, 4> kLookLabels = {"Couleur des cheveux", "Type de visage",
                                                    "Coiffure", "Barbe"};

// One entry per history item, joined by "; ". An item reads, for example, "14 3
// 2001-07-01..2003-06-30 52/7 prêt (1)": the club, the dates as FormatDate gives them (empty for
// 0), matches/goals, the loan mark and the entry's kind number.
std::string HistorySummary(const CPlayer& p, int) {
    std::string text;
    for (const CHistoryEntry& e : p.history) {
        if (!text.empty()) {
            text += "; ";
        }
        text += FormatClubRef(e.club) + ' ' + FormatDate(e.joined) + ".." + FormatDate(e.left) +
                ' ' + std::to_string(e.matches) + '/' + std::to_string(e.goals) +
                (e.loan != 0 ? " prêt" : "") + " (" + std::to_string(e.kind) + ')';
    }
    return text;
}

}  // namespace

// --- persons ---

std::vector<SPersonField> PersonFields(bool staff) {
    using P = CPlayer;
    CFieldList<P> f;
    // One list serves players and staff; staff swaps which fields are editable. Player-only values
    // become compare-only for staff, and the staff-only ones become editable. Both lists have the
    // same fields in the same order; only the job and bonus ranges and a few labels differ.
    const EFieldUse player = staff ? kCompare : kEdit;
    const EFieldUse staffOnly = staff ? kEdit : kCompare;

    // For staff the job is shown but not editable and kept to 1..18; for players it is only
    // compared, over the full byte.
    if (staff) {
        f.Num("Emploi", EFieldUse::kReadOnly, 1, 18, GetNumber<&P::kind>, SetNumber<&P::kind>);
    } else {
        f.Num("Emploi", kCompare, 0, kU8, GetNumber<&P::kind>, SetNumber<&P::kind>);
    }
    f.Txt("Prénom", EFieldFormat::kName, kEdit, 16, GetText<&P::firstName>, SetText<&P::firstName>);
    f.Txt("Nom", EFieldFormat::kName, kEdit, 20, GetText<&P::surname>, SetText<&P::surname>);
    f.Txt("Surnom", EFieldFormat::kName, kEdit, 20, GetText<&P::nickname>, SetText<&P::nickname>);
    f.Txt("Pseudonyme", EFieldFormat::kName, player, 20, GetText<&P::pseudonym>,
          SetText<&P::pseudonym>);
    f.Num("Equipe", player, 0, 1, GetNumber<&P::team>, SetNumber<&P::team>);
    // The nationality must be 1..206, while the second country allows 0.
    f.Num(staff ? "Nationalité" : "Pays d'origine", kEdit, 1, 206, GetNumber<&P::nationality>,
          SetNumber<&P::nationality>);
    f.Num("2e pays", player, 0, 206, GetNumber<&P::secondNationality>,
          SetNumber<&P::secondNationality>);
    // Status bits 0 and 1 are named and editable for players. Bits 2 to 7 are listed one by one as
    // compare-only, so a change in any unnamed bit still shows.
    f.Num("A déjà joué dans une équipe junior (considéré non étranger)", player, 0, 1,
          GetBit<&P::statusFlags>, SetBit<&P::statusFlags>, 0);
    f.Num("Basque", player, 0, 1, GetBit<&P::statusFlags>, SetBit<&P::statusFlags>, 1);
    f.Num("Indicateur d'état 3", kCompare, 0, 1, GetBit<&P::statusFlags>, SetBit<&P::statusFlags>,
          2);
    for (int bit = 3; bit < 8; ++bit) {
        f.Num("Indicateur d'état " + std::to_string(bit + 1), kCompare, 0, 1,
              GetBit<&P::statusFlags>, SetBit<&P::statusFlags>, bit);
    }
    // Dates are stored as day numbers and leave min and max at 0; ParseDate keeps the year within
    // 1700..2100.
    f.Add("Date de naissance", EFieldFormat::kDate, kEdit, 0, 0, GetNumber<&P::birthDate>,
          SetNumber<&P::birthDate>);
    // Talent, foot and the junior flag go through the record's own accessors rather than a member
    // pointer. The eighth bit of talentFoot is listed apart, compare-only.
    f.Num(
        "Talent", player, 0, CPlayer::kMaxTalent,
        [](const P& p, int) -> int64_t { return p.Talent(); },
        [](P& p, int, int64_t v) { p.SetTalent(static_cast<int>(v)); });
    f.Num(
        "Pied préféré", player, 0, CPlayer::kMaxFoot,
        [](const P& p, int) -> int64_t { return p.Foot(); },
        [](P& p, int, int64_t v) { p.SetFoot(static_cast<int>(v)); });
    f.Num(
        "Junior", player, 0, 1, [](const P& p, int) -> int64_t { return p.IsJunior() ? 1 : 0; },
        [](P& p, int, int64_t v) { p.SetJunior(v != 0); });
    f.Num("Talent et pied (bit 8)", kCompare, 0, 1, GetBit<&P::talentFoot>, SetBit<&P::talentFoot>,
          7);
    f.Num("Style de jeu", player, 0, CPlayer::kStyleCount - 1, GetNumber<&P::playingStyle>,
          SetNumber<&P::playingStyle>);
    f.Num("Aptitude", player, 0, CPlayer::kMaxAbility, GetNumber<&P::ability>,
          SetNumber<&P::ability>);
    // One field per attribute, each 0..99, with the attribute index as arg and as index into the
    // label table.
    for (int i = 0; i < CPlayer::kAttributeCount; ++i) {
        f.Num(kAttributeLabels[static_cast<size_t>(i)], player, 0, 99, GetAt<&P::attributes>,
              SetAt<&P::attributes>, i);
    }
    // All 32 trait bits are listed, so the field count does not depend on how many bits have
    // labels.
    for (int bit = 0; bit < 32; ++bit) {
        const bool labelled = bit < static_cast<int>(kTraitLabels.size());
        f.Num(labelled ? std::string(kTraitLabels[static_cast<size_t>(bit)])
                       : "Trait " + std::to_string(bit + 1),
              labelled ? player : kCompare, 0, 1, GetBit<&P::traits>, SetBit<&P::traits>, bit);
    }
    // Experience levels are 0..6 in the league and 0..4 internationally, editable in both lists
    // under labels of their own.
    f.Num(staff ? "National" : "Exp. championnat", kEdit, 0, 6, GetNumber<&P::leagueExperience>,
          SetNumber<&P::leagueExperience>);
    f.Num(staff ? "International" : "Exp. internationale", kEdit, 0, 4,
          GetNumber<&P::internationalExperience>, SetNumber<&P::internationalExperience>);
    // Two shirt numbers, index 0 and index 1 of the array, both 1..99.
    f.Num("Numéro du maillot", player, 1, 99, GetAt<&P::shirtNumbers>, SetAt<&P::shirtNumbers>, 0);
    f.Num("Numéro du maillot (équipe 2)", player, 1, 99, GetAt<&P::shirtNumbers>,
          SetAt<&P::shirtNumbers>, 1);
    // The first main position must be at least 1, while the other slots may be 0.
    for (int i = 0; i < CPlayer::kPositionSlots; ++i) {
        f.Num(kPositionLabels[static_cast<size_t>(i)], player, i == 0 ? 1 : 0,
              CPlayer::kPositionCount, GetAt<&P::positions>, SetAt<&P::positions>, i)
            .rule = EFieldRule::kPositions;
    }
    // The first four appearance bytes are compared only. Height and weight are other bytes of the
    // same array, picked by CPlayer::kHeight and kWeight.
    for (int i = 0; i < 4; ++i) {
        f.Num(kLookLabels[static_cast<size_t>(i)], kCompare, 0, kU8, GetAt<&P::appearance>,
              SetAt<&P::appearance>, i);
    }
    f.Num("Taille", player, 150, 220, GetAt<&P::appearance>, SetAt<&P::appearance>,
          CPlayer::kHeight);
    f.Num("Poids", player, 50, 150, GetAt<&P::appearance>, SetAt<&P::appearance>, CPlayer::kWeight);
    f.Add("Premier club", EFieldFormat::kClubRef, player, 0, 0, GetNumber<&P::firstClub>,
          SetNumber<&P::firstClub>)
        .rule = EFieldRule::kAnyClub;
    f.Add("Vient de", EFieldFormat::kClubRef, player, 0, 0, GetNumber<&P::previousClub>,
          SetNumber<&P::previousClub>)
        .rule = EFieldRule::kAnyClub;
    // Years before 1980 are out of range for the joined year.
    f.Num("A rejoint le club en", player, 1980, kU16, GetNumber<&P::joinedYear>,
          SetNumber<&P::joinedYear>)
        .rule = EFieldRule::kJoinedYear;
    f.Num("Deuxième année", kCompare, 0, kU16, GetNumber<&P::secondYear>,
          SetNumber<&P::secondYear>);
    // Money values take the full unsigned 32-bit range.
    f.Num("Salaire de base", player, 0, kU32, GetNumber<&P::baseSalary>, SetNumber<&P::baseSalary>);
    f.Num("Définir indemnité transfert", player, 0, kU32, GetNumber<&P::transferFee>,
          SetNumber<&P::transferFee>);
    f.Num("Valeur marché estimée", player, 0, kU32, GetNumber<&P::marketValue>,
          SetNumber<&P::marketValue>);
    f.Num("Sélections", player, 0, kU8, GetNumber<&P::caps>, SetNumber<&P::caps>);
    f.Num("Buts", player, 0, kU8, GetNumber<&P::goals>, SetNumber<&P::goals>);
    // The four staff abilities, 0..15 each, editable only in the staff list.
    for (int i = 0; i < 4; ++i) {
        f.Num(kStaffAbilityLabels[static_cast<size_t>(i)], staffOnly, 0, 15,
              GetAt<&P::staffAbilities>, SetAt<&P::staffAbilities>, i);
    }
    // The language numbers are the name groups of the name lists.
    for (int i = 0; i < CPlayer::kLanguageSlots; ++i) {
        f.Num(kLanguageSlotLabels[static_cast<size_t>(i)], kEdit, 0, 127, GetAt<&P::languages>,
              SetAt<&P::languages>, i)
            .rule = EFieldRule::kLanguages;
    }
    // Club references are stored as a club id number. FormatClubRef shows them as "COUNTRY LOCAL"
    // and empty for 0.
    f.Add(staff ? "Club favori" : "Club préféré", EFieldFormat::kClubRef, kEdit, 0, 0,
          GetNumber<&P::favouriteClub>, SetNumber<&P::favouriteClub>)
        .rule = EFieldRule::kAnyClub;
    // The load keeps favourite players of ids 1..59999 only.
    f.Num("Joueur favori", staffOnly, 0, 59999, GetNumber<&P::favouritePlayer>,
          SetNumber<&P::favouritePlayer>)
        .rule = EFieldRule::kPerson;
    f.Add("Club du joueur favori", EFieldFormat::kClubRef, kCompare, 0, 0,
          GetNumber<&P::favouritePlayerClub>, SetNumber<&P::favouritePlayerClub>);
    f.Num("Formation favorite", staffOnly, 0, kU8, GetNumber<&P::favouriteFormation>,
          SetNumber<&P::favouriteFormation>);
    f.Num("Expérience", staffOnly, 0, 4, GetNumber<&P::experience>, SetNumber<&P::experience>);
    // Level, random value and board value are compared only, each over a full byte.
    f.Num("Niveau", kCompare, 0, kU8, GetNumber<&P::level>, SetNumber<&P::level>);
    f.Num("Valeur aléatoire", kCompare, 0, kU8, GetNumber<&P::randomValue>,
          SetNumber<&P::randomValue>);
    f.Num("Valeur du conseil", kCompare, 0, kU8, GetNumber<&P::boardValue>,
          SetNumber<&P::boardValue>);
    f.Num("Formation tactique", player, 0, kU8, GetNumber<&P::tacticalEducation>,
          SetNumber<&P::tacticalEducation>);
    // The contract type goes through the record's accessors, 0..4, cast to EContractType.
    f.Num(
        "Condition de départ", player, 0, 4,
        [](const P& p, int) -> int64_t { return static_cast<int64_t>(p.ContractType()); },
        [](P& p, int, int64_t v) { p.SetContractType(static_cast<EContractType>(v)); });
    // Bits 0, 1, 6 and 7 of the contract member are named flags; bits 2 to 5 follow below, one
    // field each.
    f.Num("Ne souhaite plus faire partie de la sélection nationale", player, 0, 1,
          GetBit<&P::contract>, SetBit<&P::contract>, 0);
    f.Num("Fait actuellement partie de la sélection nationale", player, 0, 1, GetBit<&P::contract>,
          SetBit<&P::contract>, 1);
    f.Num("Le club peut prolonger le contrat", player, 0, 1, GetBit<&P::contract>,
          SetBit<&P::contract>, 6);
    f.Num("Le joueur peut prolonger le contrat", player, 0, 1, GetBit<&P::contract>,
          SetBit<&P::contract>, 7);
    // Records not yet repaired may hold several contract-type bits; compare them one by one.
    for (int bit = 2; bit <= 5; ++bit) {
        f.Num("Bit de contrat " + std::to_string(bit), kCompare, 0, 1, GetBit<&P::contract>,
              SetBit<&P::contract>, bit);
    }
    // Four contract dates, each a day number shown as YYYY-MM-DD and empty for 0.
    f.Add("Sous contrat depuis", EFieldFormat::kDate, player, 0, 0, GetNumber<&P::contractFrom>,
          SetNumber<&P::contractFrom>);
    f.Add("Sous contrat jusqu'en", EFieldFormat::kDate, player, 0, 0, GetNumber<&P::contractUntil>,
          SetNumber<&P::contractUntil>);
    f.Num("Classe de durée", kCompare, 0, kU8, GetNumber<&P::termClass>, SetNumber<&P::termClass>);
    f.Add("Commence", EFieldFormat::kDate, player, 0, 0, GetNumber<&P::contractStart>,
          SetNumber<&P::contractStart>);
    f.Add("Prend fin", EFieldFormat::kDate, player, 0, 0, GetNumber<&P::contractEnd>,
          SetNumber<&P::contractEnd>);
    f.Num("Nb de matchs", player, 0, kU8, GetNumber<&P::matchCount>, SetNumber<&P::matchCount>);
    f.Add("Emprunté à", EFieldFormat::kClubRef, player, 0, 0, GetNumber<&P::loanedFrom>,
          SetNumber<&P::loanedFrom>)
        .rule = EFieldRule::kAnyClub;
    // Editable in both lists; only the label differs between staff and players.
    f.Add(staff ? "N'accepterait jamais de travailler pour" : "Ne signera jamais pour",
          EFieldFormat::kClubRef, kEdit, 0, 0, GetNumber<&P::neverSignsFor>,
          SetNumber<&P::neverSignsFor>)
        .rule = EFieldRule::kAnyClub;
    f.Num("Pays préféré", player, 0, 206, GetNumber<&P::favouriteCountry>,
          SetNumber<&P::favouriteCountry>);
    f.Num("Chaussures", player, 0, 5, GetNumber<&P::shoes>, SetNumber<&P::shoes>);
    f.Num("Manches", player, 0, 1, GetNumber<&P::sleeves>, SetNumber<&P::sleeves>);
    // The same member reads as a qualification 0..4 for staff and as a bonus up to
    // CPlayer::kMaxSpecialBonus for players.
    if (staff) {
        f.Num("Qualification", kEdit, 0, 4, GetNumber<&P::specialBonus>,
              SetNumber<&P::specialBonus>);
    } else {
        f.Num("Bonus", kEdit, 0, CPlayer::kMaxSpecialBonus, GetNumber<&P::specialBonus>,
              SetNumber<&P::specialBonus>);
    }
    // Reserved values and the extra byte are compared only, so changes in them still show in a
    // comparison.
    f.Num("Valeur réservée 1", kCompare, 0, kU32, GetNumber<&P::reserved1>,
          SetNumber<&P::reserved1>);
    f.Num("Valeur réservée 2", kCompare, 0, kU32, GetNumber<&P::reserved2>,
          SetNumber<&P::reserved2>);
    f.Num("Octet supplémentaire", kCompare, 0, kU8, GetNumber<&P::extraByte>,
          SetNumber<&P::extraByte>);
    // The whole history is one summary: a change in any entry shows as one changed field, with
    // both full lists as old and new value.
    f.Summary("Historique", HistorySummary);
    f.Txt("Commentaires", EFieldFormat::kLongText, kEdit, 0, GetText<&P::comment>,
          SetText<&P::comment>);
    return f.Take();
}

// --- clubs ---

namespace {

constexpr std::array<const char*, kFacilityCount> kFacilityLabels = {
    "Siège du club",   "Produits dérivés",        "Département médical",
    "Section Juniors", "Terrains d’entraînement", "Médias",
    "Recherche"};

constexpr std::array<const char*, 5> kFirstDivisionLabels = {
    "Points en 1ère division", "Matchs en 1ère division", "Buts en 1ère division",
    "Buts encaissés en 1ère division", "Leader de la 1ère division"};

constexpr std::array<const char*, kTitleCount> kTitleLabels = {
    "Championnats",        "Coupe",          "Supercoupe",        "Coupe de la Ligue",
    "Coupe des Champions", "Coupe d’Europe", "Mondial des clubs", "Coupe du Monde"};

constexpr std::array<const char*, kRecordSlotCount> kRecordLabels = {
    "Victoire record à domicile", "Défaite record à domicile", "Victoire record à l’extérieur",
    "Défaite record à l’extérieur", "Affluence record"};

// For each kit this writes three design numbers, a colon and every colour byte. Kits are separated
// by " / ", and the club kit id comes last.
std::string KitSummary(const CClub& c, int) {
    std::string text;
    for (int k = 0; k < kKitCount; ++k) {
        const auto& designs = c.kit.designs[static_cast<size_t>(k)];
        text += k == 0 ? "" : " / ";
        text += std::to_string(designs[0]) + ',' + std::to_string(designs[1]) + ',' +
                std::to_string(designs[2]) + ':';
        for (const auto& slot : c.kit.colours[static_cast<size_t>(k)]) {
            for (uint8_t colour : slot) {
                text += ' ' + std::to_string(colour);
            }
        }
    }
    return text + " / " + std::to_string(c.kit.clubKitId);
}

// Space-separated decimal bytes; for example, {3, 0, 17} gives "3 0 17".
std::string BytesSummary(const uint8_t* bytes, size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        text += (i == 0 ? "" : " ") + std::to_string(bytes[i]);
    }
    return text;
}

// Club records: one accessor pair per value, the slot in the argument.
int64_t RecordScore1(const CClub& c, int i) {
    return c.records[static_cast<size_t>(i)].score1;
}
void SetRecordScore1(CClub& c, int i, int64_t v) {
    // Scores are signed bytes, and the fields keep them to -128..127.
    c.records[static_cast<size_t>(i)].score1 = static_cast<int8_t>(v);
}
int64_t RecordScore2(const CClub& c, int i) {
    return c.records[static_cast<size_t>(i)].score2;
}
void SetRecordScore2(CClub& c, int i, int64_t v) {
    c.records[static_cast<size_t>(i)].score2 = static_cast<int8_t>(v);
}
int64_t RecordAttendance(const CClub& c, int i) {
    return c.records[static_cast<size_t>(i)].attendance;
}
void SetRecordAttendance(CClub& c, int i, int64_t v) {
    c.records[static_cast<size_t>(i)].attendance = static_cast<uint32_t>(v);
}
int64_t RecordSeason(const CClub& c, int i) {
    return c.records[static_cast<size_t>(i)].season;
}
void SetRecordSeason(CClub& c, int i, int64_t v) {
    c.records[static_cast<size_t>(i)].season = static_cast<int16_t>(v);
}
std::string_view RecordOpponent(const CClub& c, int i) {
    return c.records[static_cast<size_t>(i)].opponent;
}
void SetRecordOpponent(CClub& c, int i, std::string_view v) {
    c.records[static_cast<size_t>(i)].opponent = v;
}

}  // namespace

std::vector<SClubField> ClubFields() {
    using C = CClub;
    CFieldList<C> f;
    // Club names and abbreviations are written through SetName and SetAbbreviation, with the
    // language as argument. The other per-language texts are written directly, and second names
    // and second abbreviations are compare-only.
    for (int l = 0; l < kLanguageCount; ++l) {
        f.Txt(
            std::string("Nom du club") + kLanguageSuffixes[static_cast<size_t>(l)],
            EFieldFormat::kText, kEdit, CClub::kNameWidth, GetTextAt<&C::names>,
            [](C& c, int language, std::string_view v) { c.SetName(language, v); }, l);
    }
    for (int l = 0; l < kLanguageCount; ++l) {
        f.Txt(std::string("Deuxième nom") + kLanguageSuffixes[static_cast<size_t>(l)],
              EFieldFormat::kText, kCompare, CClub::kNameWidth, GetTextAt<&C::secondNames>,
              SetTextAt<&C::secondNames>, l);
    }
    for (int l = 0; l < kLanguageCount; ++l) {
        f.Txt(
            std::string("Abréviation") + kLanguageSuffixes[static_cast<size_t>(l)],
            EFieldFormat::kText, kEdit, CClub::kAbbreviationWidth, GetTextAt<&C::abbreviations>,
            [](C& c, int language, std::string_view v) { c.SetAbbreviation(language, v); }, l);
    }
    for (int l = 0; l < kLanguageCount; ++l) {
        f.Txt(std::string("Deuxième abréviation") + kLanguageSuffixes[static_cast<size_t>(l)],
              EFieldFormat::kText, kCompare, CClub::kAbbreviationWidth,
              GetTextAt<&C::secondAbbreviations>, SetTextAt<&C::secondAbbreviations>, l);
    }
    for (int l = 0; l < kLanguageCount; ++l) {
        f.Txt(std::string("Code") + kLanguageSuffixes[static_cast<size_t>(l)], EFieldFormat::kText,
              kEdit, CClub::kShortCodeWidth, GetTextAt<&C::shortCodes>, SetTextAt<&C::shortCodes>,
              l);
    }
    for (int l = 0; l < kLanguageCount; ++l) {
        f.Txt(std::string("Ville") + kLanguageSuffixes[static_cast<size_t>(l)], EFieldFormat::kText,
              kEdit, CClub::kCityWidth, GetTextAt<&C::cities>, SetTextAt<&C::cities>, l);
    }
    // Supporters, nickname and mascot share one width, CClub::kSupportersWidth.
    f.Txt("Supporters", EFieldFormat::kText, kEdit, CClub::kSupportersWidth,
          GetText<&C::supporters>, SetText<&C::supporters>);
    f.Txt("Surnom", EFieldFormat::kText, kEdit, CClub::kSupportersWidth, GetText<&C::nickname>,
          SetText<&C::nickname>);
    f.Txt("Mascotte", EFieldFormat::kText, kEdit, CClub::kSupportersWidth, GetText<&C::mascot>,
          SetText<&C::mascot>);
    // The partner and the rivals are club references, 0 showing as empty.
    f.Add("Partenariat avec", EFieldFormat::kClubRef, kEdit, 0, 0, GetNumber<&C::partner>,
          SetNumber<&C::partner>)
        .rule = EFieldRule::kSameCountryClub;
    for (int i = 0; i < CClub::kRivalCount; ++i) {
        f.Add("Club rival " + std::to_string(i + 1), EFieldFormat::kClubRef, kEdit, 0, 0,
              GetAt<&C::rivals>, SetAt<&C::rivals>, i)
            .rule = EFieldRule::kRivals;
    }
    // Any unsigned 16-bit year is accepted.
    f.Num("Année de création", kEdit, 0, kU16, GetNumber<&C::yearFounded>,
          SetNumber<&C::yearFounded>);
    f.Num("Prestige du club (national)", kEdit, 0, CClub::kMaxPrestige, GetAt<&C::prestige>,
          SetAt<&C::prestige>, 0);
    f.Num("Prestige du club (international)", kEdit, 0, CClub::kMaxPrestige, GetAt<&C::prestige>,
          SetAt<&C::prestige>, 1);
    // The initial capital goes through SetInitialCapital and may not go below CClub::kMinCapital.
    // The half capital beside it is compared only and may take any signed 32-bit value.
    f.Num("Capital initial", kEdit, CClub::kMinCapital, kI32Max, GetNumber<&C::initialCapital>,
          [](C& c, int, int64_t v) { c.SetInitialCapital(static_cast<int32_t>(v)); });
    f.Num("Moitié du capital", kCompare, kI32Min, kI32Max, GetNumber<&C::halfCapital>,
          SetNumber<&C::halfCapital>);
    f.Num("Club côté en bourse", kEdit, 0, 1, GetNumber<&C::listed>, SetNumber<&C::listed>);
    f.Txt("Adresse", EFieldFormat::kText, kEdit, CClub::kAddressWidth, GetText<&C::address>,
          SetText<&C::address>);
    f.Txt("Téléphone", EFieldFormat::kText, kEdit, CClub::kPhoneWidth, GetText<&C::phone>,
          SetText<&C::phone>);
    f.Txt("Internet/e-mail", EFieldFormat::kText, kEdit, CClub::kInternetWidth,
          GetText<&C::internet>, SetText<&C::internet>);
    f.Txt("Site(s) de fans", EFieldFormat::kText, kEdit, CClub::kFanSitesWidth,
          GetText<&C::fanSites>, SetText<&C::fanSites>);
    f.Txt("Journal local", EFieldFormat::kText, kEdit, CClub::kNewspaperWidth,
          GetText<&C::localNewspaper>, SetText<&C::localNewspaper>);
    // The attendance figures are unsigned 32-bit counts.
    f.Num(
        "Combien de supporters viendraient voir jouer cette équipe si elle devait disputer son "
        "match le plus important depuis 10 ans contre une équipe de la même division ?",
        kEdit, 0, kU32, GetNumber<&C::potentialSupporters>, SetNumber<&C::potentialSupporters>);
    f.Num("Affluence moyenne durant la dernière saison", kEdit, 0, kU32,
          GetNumber<&C::averageAttendance>, SetNumber<&C::averageAttendance>);
    f.Num("Combien d'abonnements ont été vendus la saison précédente ?", kEdit, 0, kU32,
          GetNumber<&C::seasonTickets>, SetNumber<&C::seasonTickets>);
    f.Num("Points pénalité nouvelle partie", kEdit, 0, 6, GetNumber<&C::penaltyPoints>,
          SetNumber<&C::penaltyPoints>)
        .rule = EFieldRule::kPenaltyPoints;
    // Flag bit 0 is the only named club flag; bits 1 to 7 are compared one by one.
    f.Num("Ne joue pas en Coupe IT", kEdit, 0, 1, GetBit<&C::flags>, SetBit<&C::flags>, 0);
    for (int bit = 1; bit < 8; ++bit) {
        f.Num("Indicateur " + std::to_string(bit + 1), kCompare, 0, 1, GetBit<&C::flags>,
              SetBit<&C::flags>, bit);
    }
    // Stadium names are plain per-language texts written directly, unlike club names.
    for (int l = 0; l < kLanguageCount; ++l) {
        f.Txt(std::string("Nom du stade") + kLanguageSuffixes[static_cast<size_t>(l)],
              EFieldFormat::kText, kEdit, CClub::kStadiumNameWidth, GetTextAt<&C::stadiumNames>,
              SetTextAt<&C::stadiumNames>, l);
    }
    // The load gives a capacity below 11 a default one.
    f.Num("Capacité du stade", kEdit, 11, kU32, GetNumber<&C::stadiumCapacity>,
          SetNumber<&C::stadiumCapacity>);
    // Stadium flag bits 0 and 1 are named and editable; bits 2 to 7 are compare-only.
    f.Num("Tribune principale", kEdit, 0, 1, GetBit<&C::stadiumFlags>, SetBit<&C::stadiumFlags>, 0);
    f.Num("Utilisé pour matchs de la sélection nationale ?", kEdit, 0, 1, GetBit<&C::stadiumFlags>,
          SetBit<&C::stadiumFlags>, 1);
    for (int bit = 2; bit < 8; ++bit) {
        f.Num("Indicateur du stade " + std::to_string(bit + 1), kCompare, 0, 1,
              GetBit<&C::stadiumFlags>, SetBit<&C::stadiumFlags>, bit);
    }
    f.Num("Type de stade", kEdit, 0, kU8, GetNumber<&C::stadiumType>, SetNumber<&C::stadiumType>);
    f.Num("Lieu", kEdit, 0, kU32, GetNumber<&C::stadium>, SetNumber<&C::stadium>).rule =
        EFieldRule::kStadium;
    // Each facility is a level from 0 to CClub::kMaxFacilityLevel, with the facility index as arg.
    for (int i = 0; i < kFacilityCount; ++i) {
        f.Num(kFacilityLabels[static_cast<size_t>(i)], kEdit, 0, CClub::kMaxFacilityLevel,
              GetAt<&C::facilities>, SetAt<&C::facilities>, i);
    }
    // Map positions hold degrees in the high 16 bits and minutes in the low 16, with the sign for
    // the hemisphere; max holds the degree limit, 90 here and 180 for longitude.
    f.Add("Latitude", EFieldFormat::kMapPosition, kEdit, 0, 90, GetNumber<&C::latitude>,
          SetNumber<&C::latitude>);
    f.Add("Longitude", EFieldFormat::kMapPosition, kEdit, 0, 180, GetNumber<&C::longitude>,
          SetNumber<&C::longitude>);
    // Both transfer regions are country numbers up to 206, slots 0 and 1 of one array.
    f.Num("Juniors en provenance de...", kEdit, 0, 206, GetAt<&C::transferRegions>,
          SetAt<&C::transferRegions>, 0);
    f.Num("Préfère signer des joueurs de...", kEdit, 0, 206, GetAt<&C::transferRegions>,
          SetAt<&C::transferRegions>, 1);
    // The location country is compared only, over the full byte.
    f.Num("Pays de l'emplacement", kCompare, 0, kU8, GetNumber<&C::locationCountry>,
          SetNumber<&C::locationCountry>);
    f.Txt("Photo de la ville", EFieldFormat::kText, kEdit, 0, GetText<&C::cityPhoto>,
          SetText<&C::cityPhoto>);
    for (int i = 0; i < 5; ++i) {
        f.Num(kFirstDivisionLabels[static_cast<size_t>(i)], kEdit, 0, kU32,
              GetAt<&C::firstDivisionStats>, SetAt<&C::firstDivisionStats>, i);
    }
    // Titles are free texts, one per title kind, with no width given.
    for (int i = 0; i < kTitleCount; ++i) {
        f.Txt(kTitleLabels[static_cast<size_t>(i)], EFieldFormat::kText, kEdit, 0,
              GetTextAt<&C::titles>, SetTextAt<&C::titles>, i);
    }
    // Each record slot becomes five fields, with the slot index as arg to the accessor pairs
    // above: two scores, the attendance, the opponent text and the season.
    for (int i = 0; i < kRecordSlotCount; ++i) {
        const std::string label = kRecordLabels[static_cast<size_t>(i)];
        f.Num(label + " : score 1", kEdit, -128, 127, RecordScore1, SetRecordScore1, i);
        f.Num(label + " : score 2", kEdit, -128, 127, RecordScore2, SetRecordScore2, i);
        f.Num(label + " : affluence", kEdit, 0, kU32, RecordAttendance, SetRecordAttendance, i);
        f.Txt(label + " : contre", EFieldFormat::kText, kEdit, 0, RecordOpponent, SetRecordOpponent,
              i);
        f.Num(label + " : saison", kEdit, -32768, 32767, RecordSeason, SetRecordSeason, i);
    }
    // The badge path is limited to kBadgePathWidth.
    f.Txt("Logo", EFieldFormat::kText, kEdit, kBadgePathWidth, GetText<&C::badgePath>,
          SetText<&C::badgePath>);
    // The team and merchandise colours sit at CClub::kTeamColour and kMerchandiseColour, each with
    // its own maximum id; byte 1 is compared only.
    f.Num("Couleur de l'équipe", kEdit, 0, CClub::kMaxTeamColourId, GetAt<&C::colourBytes>,
          SetAt<&C::colourBytes>, CClub::kTeamColour);
    f.Num("Couleur inutilisée", kCompare, 0, kU8, GetAt<&C::colourBytes>, SetAt<&C::colourBytes>,
          1);
    f.Num("Couleur des produits dérivés", kEdit, 0, CClub::kMaxMerchandiseColourId,
          GetAt<&C::colourBytes>, SetAt<&C::colourBytes>, CClub::kMerchandiseColour);
    // Kit colours and colour pairs are shown as byte lists, so a change in any byte shows as one
    // changed field.
    f.Summary("Couleurs des tenues", [](const C& c, int) {
        return BytesSummary(c.kitColours.data(), c.kitColours.size());
    });
    f.Summary("Paire de couleurs A", [](const C& c, int) {
        return BytesSummary(c.colourPairA.data(), c.colourPairA.size());
    });
    f.Summary("Paire de couleurs B", [](const C& c, int) {
        return BytesSummary(c.colourPairB.data(), c.colourPairB.size());
    });
    f.Summary("Tenue", KitSummary);
    // The participations are a 16-bit value compared as one number.
    f.Num("Participations", kCompare, 0, kU16, GetNumber<&C::teamFlags>, SetNumber<&C::teamFlags>);
    f.Num("Valeur supplémentaire", kCompare, 0, kU32, GetNumber<&C::extraValue>,
          SetNumber<&C::extraValue>);
    f.Num("Octet supplémentaire", kCompare, 0, kU8, GetNumber<&C::extraByte>,
          SetNumber<&C::extraByte>);
    return f.Take();
}

// --- countries ---

std::vector<SCountryField> CountryFields() {
    using K = CCountry;
    CFieldList<K> f;
    // Every country field is compare-only.
    for (int l = 0; l < kLanguageCount; ++l) {
        f.Txt(std::string("Nom") + kLanguageSuffixes[static_cast<size_t>(l)], EFieldFormat::kText,
              kCompare, 0, GetTextAt<&K::names>, SetTextAt<&K::names>, l);
    }
    for (int l = 0; l < kLanguageCount; ++l) {
        f.Txt(std::string("Code") + kLanguageSuffixes[static_cast<size_t>(l)], EFieldFormat::kText,
              kCompare, 0, GetTextAt<&K::shortCodes>, SetTextAt<&K::shortCodes>, l);
    }
    for (int i = 0; i < 4; ++i) {
        f.Num("Langues du pays " + std::to_string(i + 1), kCompare, 0, kU8, GetAt<&K::languages>,
              SetAt<&K::languages>, i);
    }
    for (int i = 0; i < 4; ++i) {
        f.Num("Fréquence " + std::to_string(i + 1), kCompare, 0, kU8,
              GetAt<&K::languageFrequencies>, SetAt<&K::languageFrequencies>, i);
    }
    // The region is a raw byte, compared as a number.
    f.Num("Région", kCompare, 0, kU8, GetNumber<&K::regionByte>, SetNumber<&K::regionByte>);
    f.Txt("Nom de l'Association", EFieldFormat::kText, kCompare, 0, GetText<&K::associationName>,
          SetText<&K::associationName>);
    f.Txt("Président de l’Association : prénom", EFieldFormat::kText, kCompare, 0,
          GetText<&K::presidentFirstName>, SetText<&K::presidentFirstName>);
    f.Txt("Président de l’Association : nom", EFieldFormat::kText, kCompare, 0,
          GetText<&K::presidentSurname>, SetText<&K::presidentSurname>);
    f.Add("Président de l’Association : date de naissance", EFieldFormat::kDate, kCompare, 0, 0,
          GetNumber<&K::presidentBirthDate>, SetNumber<&K::presidentBirthDate>);
    // Three journalist slots, each giving a first-name field and a surname field with the slot as
    // arg.
    constexpr std::array<const char*, 3> journalists = {"Journal", "Au stade", "Dans le studio"};
    for (int i = 0; i < 3; ++i) {
        f.Txt(
            std::string("Journalistes : ") + journalists[static_cast<size_t>(i)] + " : prénom",
            EFieldFormat::kText, kCompare, 0,
            [](const K& k, int j) {
                return k.journalists[static_cast<size_t>(j)].firstName.view();
            },
            [](K& k, int j, std::string_view v) {
                k.journalists[static_cast<size_t>(j)].firstName = v;
            },
            i);
        f.Txt(
            std::string("Journalistes : ") + journalists[static_cast<size_t>(i)] + " : nom",
            EFieldFormat::kText, kCompare, 0,
            [](const K& k, int j) { return k.journalists[static_cast<size_t>(j)].surname.view(); },
            [](K& k, int j, std::string_view v) {
                k.journalists[static_cast<size_t>(j)].surname = v;
            },
            i);
    }
    f.Num("Climat", kCompare, 0, kU8, GetNumber<&K::climate>, SetNumber<&K::climate>);
    // Flag bits 1 and 2 are named. Bits 0 and 3 to 7 follow as numbered indicators, 1-based in
    // their names.
    f.Num("Créer noms", kCompare, 0, 1, GetBit<&K::flags>, SetBit<&K::flags>, 1);
    f.Num("Pas de gradins", kCompare, 0, 1, GetBit<&K::flags>, SetBit<&K::flags>, 2);
    for (int bit : {0, 3, 4, 5, 6, 7}) {
        f.Num("Indicateur " + std::to_string(bit + 1), kCompare, 0, 1, GetBit<&K::flags>,
              SetBit<&K::flags>, bit);
    }
    f.Num("Probabilité d’un transfert dans un pays étranger", kCompare, 0, kU8,
          GetNumber<&K::foreignTransferProbability>, SetNumber<&K::foreignTransferProbability>);
    // The national stadium is a 32-bit number, compared only.
    f.Num("Stade national", kCompare, 0, kU32, GetNumber<&K::nationalStadium>,
          SetNumber<&K::nationalStadium>);
    f.Num("Liste des transferts : Phase 1", kCompare, 0, kU32, GetAt<&K::transferPhases>,
          SetAt<&K::transferPhases>, 0);
    f.Num("Liste des transferts : Phase 2", kCompare, 0, kU32, GetAt<&K::transferPhases>,
          SetAt<&K::transferPhases>, 1);
    f.Num("Niveau moyen des joueurs générés par le jeu", kCompare, 0, kU8,
          GetNumber<&K::generatedPlayerLevel>, SetNumber<&K::generatedPlayerLevel>);
    f.Txt("Revue la plus importante", EFieldFormat::kText, kCompare, 0, GetText<&K::magazine>,
          SetText<&K::magazine>);
    f.Txt("Notes", EFieldFormat::kLongText, kCompare, 0, GetText<&K::notes>, SetText<&K::notes>);
    f.Num("Titres : Continent", kCompare, 0, kU16, GetNumber<&K::continentalTitles>,
          SetNumber<&K::continentalTitles>);
    f.Num("Titres : Finaliste (continent)", kCompare, 0, kU16, GetNumber<&K::continentalFinals>,
          SetNumber<&K::continentalFinals>);
    f.Num("Titres : Monde", kCompare, 0, kU16, GetNumber<&K::worldTitles>,
          SetNumber<&K::worldTitles>);
    f.Num("Titres : Finaliste (monde)", kCompare, 0, kU16, GetNumber<&K::worldFinals>,
          SetNumber<&K::worldFinals>);
    // The league and cup settings, in the record's order.
    for (int i = 1; i < 16; ++i) {
        // Rule bytes 1 to 15 are listed; index 0 of the array has no field.
        f.Num("Règle (octet " + std::to_string(i) + ")", kCompare, 0, kU8, GetAt<&K::ruleBytes>,
              SetAt<&K::ruleBytes>, i);
    }
    f.Num("Règle (valeur courte)", kCompare, -32768, 32767, GetNumber<&K::ruleValue1>,
          SetNumber<&K::ruleValue1>);
    for (int i = 0; i < 6; ++i) {
        f.Num("Règle (caractère " + std::to_string(i + 1) + ")", kCompare, -128, 127,
              GetAt<&K::ruleChars>, SetAt<&K::ruleChars>, i);
    }
    // The three rows of five bytes share one accessor pair. The arg is row * 5 + column, and the
    // accessors split it back with / 5 and % 5. For example, row B column 3 is arg 7, read as
    // ruleRows[1][2].
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 5; ++i) {
            f.Num(
                std::string("Règle (rangée ") + static_cast<char>('A' + row) + ' ' +
                    std::to_string(i + 1) + ")",
                kCompare, 0, kU8,
                [](const K& k, int at) -> int64_t {
                    return k.ruleRows[static_cast<size_t>(at / 5)][static_cast<size_t>(at % 5)];
                },
                [](K& k, int at, int64_t v) {
                    k.ruleRows[static_cast<size_t>(at / 5)][static_cast<size_t>(at % 5)] =
                        static_cast<uint8_t>(v);
                },
                row * 5 + i);
        }
    }
    // Cup settings take any signed 32-bit value.
    for (int i = 0; i < 3; ++i) {
        f.Num("Coupe (réglage " + std::to_string(i + 1) + ")", kCompare, kI32Min, kI32Max,
              GetAt<&K::cupSettings>, SetAt<&K::cupSettings>, i);
    }
    for (int i = 0; i < 6; ++i) {
        f.Num("Règle (mot " + std::to_string(i + 1) + ")", kCompare, 0, kU16, GetAt<&K::ruleWords>,
              SetAt<&K::ruleWords>, i);
    }
    for (int i = 0; i < 5; ++i) {
        f.Num("Règle (valeur " + std::to_string(i + 1) + ")", kCompare, kI32Min, kI32Max,
              GetAt<&K::ruleValues>, SetAt<&K::ruleValues>, i);
    }
    // The national coach, embedded in the country.
    f.Txt(
        "Sélectionneur : prénom", EFieldFormat::kText, kCompare, 0,
        [](const K& k, int) { return k.nationalCoach.firstName.view(); },
        [](K& k, int, std::string_view v) { k.nationalCoach.firstName = v; });
    f.Txt(
        "Sélectionneur : nom", EFieldFormat::kText, kCompare, 0,
        [](const K& k, int) { return k.nationalCoach.surname.view(); },
        [](K& k, int, std::string_view v) { k.nationalCoach.surname = v; });
    f.Txt(
        "Sélectionneur : troisième nom", EFieldFormat::kText, kCompare, 0,
        [](const K& k, int) { return k.nationalCoach.thirdName.view(); },
        [](K& k, int, std::string_view v) { k.nationalCoach.thirdName = v; });
    f.Num(
        "Sélectionneur : valeur", kCompare, 0, kU32,
        [](const K& k, int) -> int64_t { return k.nationalCoach.value; },
        [](K& k, int, int64_t v) { k.nationalCoach.value = static_cast<uint32_t>(v); });
    // The coach's birth date is a day number, shown through FormatDate like the other dates.
    f.Add(
        "Sélectionneur : date de naissance", EFieldFormat::kDate, kCompare, 0, 0,
        [](const K& k, int) -> int64_t { return k.nationalCoach.birthDate; },
        [](K& k, int, int64_t v) { k.nationalCoach.birthDate = static_cast<uint32_t>(v); });
    // The coach's abilities and languages reuse the person labels behind a "Sélectionneur : "
    // prefix, as raw bytes 0..255.
    for (int i = 0; i < 4; ++i) {
        f.Num(
            std::string("Sélectionneur : ") + kStaffAbilityLabels[static_cast<size_t>(i)], kCompare,
            0, kU8,
            [](const K& k, int j) -> int64_t {
                return k.nationalCoach.abilities[static_cast<size_t>(j)];
            },
            [](K& k, int j, int64_t v) {
                k.nationalCoach.abilities[static_cast<size_t>(j)] = static_cast<uint8_t>(v);
            },
            i);
    }
    for (int i = 0; i < 4; ++i) {
        f.Num(
            std::string("Sélectionneur : ") + kLanguageSlotLabels[static_cast<size_t>(i)], kCompare,
            0, kU8,
            [](const K& k, int j) -> int64_t {
                return k.nationalCoach.languages[static_cast<size_t>(j)];
            },
            [](K& k, int j, int64_t v) {
                k.nationalCoach.languages[static_cast<size_t>(j)] = static_cast<uint8_t>(v);
            },
            i);
    }
    // The coach's experience values are raw bytes here, unlike the 0..6 and 0..4 ranges of the
    // person fields.
    f.Num(
        "Sélectionneur : National", kCompare, 0, kU8,
        [](const K& k, int) -> int64_t { return k.nationalCoach.nationalExperience; },
        [](K& k, int, int64_t v) { k.nationalCoach.nationalExperience = static_cast<uint8_t>(v); });
    f.Num(
        "Sélectionneur : International", kCompare, 0, kU8,
        [](const K& k, int) -> int64_t { return k.nationalCoach.internationalExperience; },
        [](K& k, int, int64_t v) {
            k.nationalCoach.internationalExperience = static_cast<uint8_t>(v);
        });
    return f.Take();
}

// --- value forms ---

std::string FormatDate(uint32_t dayNumber) {
    // Day number 0 means no date and shows as empty text, which ParseDate reads back as 0.
    if (dayNumber == 0) {
        return {};
    }
    const CivilDate date = ToCivilDate(dayNumber);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date.year, date.month, date.day);
    return buffer;
}

// Blanks and tabs around the number are dropped. A leading '+' is refused, while from_chars
// accepts '-'. Any other trailing character, or an int64_t overflow, gives nullopt; "  -12 " gives
// -12.
std::optional<int64_t> ParseInteger(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    if (text.empty() || text.front() == '+') {
        return std::nullopt;
    }
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

namespace {

// Splits `text` at blanks into at most `count` numbers; nullopt when it does not fit the form.
template <size_t N>
bool SplitWords(std::string_view text, std::array<std::string_view, N>& words, size_t& count) {
    // Only spaces separate words, so a tab stays inside a word. The result is false when more than
    // N words are found; for example, "14 3 R +2 x" fails for N = 4.
    count = 0;
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        const size_t end = std::min(text.find(' ', at), text.size());
        if (count == N) {
            return false;
        }
        words[count++] = text.substr(at, end - at);
        at = end;
    }
    return true;
}

// Empty text is not digits, so an empty part fails every check that uses this.
bool IsDigits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<uint32_t> ParseDate(std::string_view text) {
    // Only spaces are trimmed here, not tabs. Empty text gives 0, no date.
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return 0u;
    }
    // Exactly YYYY-MM-DD with digits in each part; "2003-6-30" is refused.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !IsDigits(text.substr(0, 4)) ||
        !IsDigits(text.substr(5, 2)) || !IsDigits(text.substr(8, 2))) {
        return std::nullopt;
    }
    // These dereferences cannot fail, because each part is already known to be digits only.
    const int year = static_cast<int>(*ParseInteger(text.substr(0, 4)));
    const int month = static_cast<int>(*ParseInteger(text.substr(5, 2)));
    const int day = static_cast<int>(*ParseInteger(text.substr(8, 2)));
    // The range the record readers keep; any other year would read back as 2000.
    if (year < 1700 || year > 2100 || month < 1 || month > 12 || day < 1) {
        return std::nullopt;
    }
    const uint32_t value = DayNumber(year, month, day);
    // A day past the month's end turns into another civil date, so converting back catches every
    // impossible date.
    if (ToCivilDate(value) != CivilDate{year, month, day}) {
        return std::nullopt;  // 31 April, 29 February of a common year
    }
    return value;
}

std::string FormatClubRef(uint32_t ref) {
    if (ref == 0) {
        return {};
    }
    // Shows country and local number as decimals, such as "14 3", with " R" added for a second
    // team.
    std::string text = std::to_string(CountryOf(ref)) + ' ' + std::to_string(LocalNumber(ref));
    if (IsSecondTeam(ref)) {
        text += " R";
    }
    // Bits above the second-team flag have no meaning; kept visible so they compare.
    if ((ref >> 25) != 0) {
        // For example, a reference with bits 25 and 26 set ends in " +3".
        text += " +" + std::to_string(ref >> 25);
    }
    return text;
}

std::optional<uint32_t> ParseClubRef(std::string_view text) {
    std::array<std::string_view, 4> words;
    size_t count = 0;
    // At most four words: country, local number, an optional R or r, then an optional +N for the
    // bits from 25 up. No words at all means no club, 0.
    if (!SplitWords(text, words, count)) {
        return std::nullopt;
    }
    if (count == 0) {
        return 0u;
    }
    if (count < 2 || !IsDigits(words[0]) || !IsDigits(words[1])) {
        return std::nullopt;
    }
    const auto country = ParseInteger(words[0]);
    const auto local = ParseInteger(words[1]);
    // The country must fit a byte and the local number 16 bits. Leading zeros are allowed, so "014
    // 003" reads as 14 3.
    if (!country || !local || *country > 255 || *local > 65535) {
        return std::nullopt;
    }
    uint32_t ref = MakeClubId(static_cast<int>(*country), static_cast<uint16_t>(*local));
    size_t next = 2;
    if (next < count && (words[next] == "R" || words[next] == "r")) {
        ref |= kSecondTeamBit;
        ++next;
    }
    // The +N part must come after any R, and N may be at most 127 so that it fits bits 25 to 31.
    // "14 3 +1 R" is refused because the R is left over.
    if (next < count && words[next].size() > 1 && words[next][0] == '+' &&
        IsDigits(words[next].substr(1))) {
        const auto high = ParseInteger(words[next].substr(1));
        if (!high || *high > 127) {
            return std::nullopt;
        }
        ref |= static_cast<uint32_t>(*high) << 25;
        ++next;
    }
    // Leftover words fail, and a result of 0 is refused, since 0 is what empty text gives.
    if (next != count || ref == 0) {
        return std::nullopt;
    }
    return ref;
}

std::string FormatMapPosition(int32_t value) {
    // The magnitude is taken in 64 bits, so the most negative int32_t does not overflow. Its high
    // 16 bits are degrees and its low 16 bits minutes; for example, -(12 * 65536 + 30) shows as
    // "-12 30".
    const int64_t magnitude = value < 0 ? -static_cast<int64_t>(value) : value;
    return std::string(value < 0 ? "-" : "") + std::to_string(magnitude >> 16) + ' ' +
           std::to_string(magnitude & 0xFFFF);
}

std::optional<int32_t> ParseMapPosition(std::string_view text, int maxDegrees, bool longitude) {
    std::array<std::string_view, 2> words;
    size_t count = 0;
    if (!SplitWords(text, words, count) || count != 2) {
        return std::nullopt;
    }
    // Only the degrees may carry '-', which marks the second hemisphere.
    bool negative = false;
    std::string_view degreesText = words[0];
    if (!degreesText.empty() && degreesText.front() == '-') {
        negative = true;
        degreesText.remove_prefix(1);
    }
    // At most four digits per part, which keeps the dereferences below sure to succeed.
    if (!IsDigits(degreesText) || !IsDigits(words[1]) || degreesText.size() > 4 ||
        words[1].size() > 4) {
        return std::nullopt;
    }
    const int64_t degrees = *ParseInteger(degreesText);
    const int64_t minutes = *ParseInteger(words[1]);
    // A negative longitude may reach only maxDegrees - 1, so "-180 0" is refused while "180 0" is
    // taken. At exactly maxDegrees the minutes must be 0, and minutes run up to 59.
    const int64_t limit = longitude && negative ? maxDegrees - 1 : maxDegrees;
    if (degrees > limit || minutes > 59 || (degrees == maxDegrees && minutes != 0)) {
        return std::nullopt;
    }
    // For example, "-12 30" gives -(12 * 65536 + 30) = -786462.
    const int64_t magnitude = degrees * 65536 + minutes;
    if (negative && magnitude == 0) {
        return std::nullopt;  // the second hemisphere needs a position away from 0
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

template <class Record>
std::string FormatField(const SField<Record>& field, const Record& record) {
    // Texts are held as Windows-1252 in the record and converted to UTF-8 here. Numbers, dates,
    // club references and map positions go through their own forms.
    switch (field.format) {
        case EFieldFormat::kNumber:
            return std::to_string(field.number(record, field.arg));
        case EFieldFormat::kText:
        case EFieldFormat::kName:
        case EFieldFormat::kLongText:
            return Cp1252ToUtf8(field.text(record, field.arg));
        case EFieldFormat::kDate:
            return FormatDate(static_cast<uint32_t>(field.number(record, field.arg)));
        case EFieldFormat::kClubRef:
            return FormatClubRef(static_cast<uint32_t>(field.number(record, field.arg)));
        case EFieldFormat::kMapPosition:
            return FormatMapPosition(static_cast<int32_t>(field.number(record, field.arg)));
        case EFieldFormat::kSummary:
            return field.summary(record, field.arg);  // UTF-8 already
    }
    // Reached only when format holds a value outside the enumerators.
    return {};
}

// Compares the raw values, not their text forms, so texts compare byte for byte in Windows-1252
// and summaries compare as whole strings.
template <class Record>
bool SameField(const SField<Record>& field, const Record& a, const Record& b) {
    if (field.IsText()) {
        return field.text(a, field.arg) == field.text(b, field.arg);
    }
    if (field.format == EFieldFormat::kSummary) {
        return field.summary(a, field.arg) == field.summary(b, field.arg);
    }
    return field.number(a, field.arg) == field.number(b, field.arg);
}

// The templates are defined in this file, so these instantiations are what other files link
// against; another record type would need its own lines here.
template std::string FormatField(const SField<CPlayer>&, const CPlayer&);
template std::string FormatField(const SField<CClub>&, const CClub&);
template std::string FormatField(const SField<CCountry>&, const CCountry&);
template bool SameField(const SField<CPlayer>&, const CPlayer&, const CPlayer&);
template bool SameField(const SField<CClub>&, const CClub&, const CClub&);
template bool SameField(const SField<CCountry>&, const CCountry&, const CCountry&);

}  // namespace kadrex
