/*
 * Compares two worlds, before and after, and lists their differences as entries that can be
 * rendered as indented text, as tab-separated values or as JSON. CComparison first walks each
 * chosen country: its own fields, its referee, sponsor, stadium, staff and junior lists, then its
 * clubs merged by id. It then matches persons in two stages: inside each place by id and then by a
 * unique name key, and after that across places, so that moves show up as changes. Each entry gets
 * a key of country, club, rank and finding order, and the keys are sorted before the entries are
 * handed out.
 */
#include "admin/databasediff.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "admin/recordfields.h"
#include "base/cp1252.h"
#include "world/country.h"
#include "world/world.h"

namespace kadrex {

namespace {

// Add stores club 0 in the entry for this group, so the marker lives only in the sort key and in
// ClubName.
constexpr ClubId kAdditionalManagers = 0xFFFFFFFF;  // sorts behind the clubs of a country

// Where a person stands in a world.
struct SPlace {
    const CPlayer* person = nullptr;
    int country = 0;  // 0 for the players without a club
    ClubId club = 0;  // 0 for the additional managers and the players without a club
};

// Puts the country in the upper 32 bits and the club in the lower ones, so country 3 with club 0
// gives 0x0000000300000000. All additional managers of a country share one key, and all players
// without a club share key 0.
uint64_t PlaceKey(const SPlace& place) {
    return (static_cast<uint64_t>(place.country) << 32) | place.club;
}

// A club gives its reference. A country without a club gives for example "12 (sans club)". A
// player without a club gives an empty text.
std::string PlaceText(const SPlace& place) {
    if (place.club != 0) {
        return FormatClubRef(place.club);
    }
    if (place.country != 0) {
        return std::to_string(place.country) + " (sans club)";
    }
    return {};
}

std::string PersonName(const CPlayer& p) {
    return Cp1252ToUtf8(p.firstName.view()) + ' ' + Cp1252ToUtf8(p.surname.view());
}

// The word "Personnel " or "Joueur " follows IsStaff, then come the id and the UTF-8 name.
std::string PersonLabel(const CPlayer& p) {
    return std::string(p.IsStaff() ? "Personnel " : "Joueur ") + std::to_string(p.id) + ' ' +
           PersonName(p);
}

// The name key of the second matching step.
std::string NameKey(const CPlayer& p) {
    // Uses the raw record bytes, not UTF-8. The NUL separators keep first name "AB" with surname
    // "C" apart from "A" with "BC".
    std::string key(p.firstName.view());
    key += '\0';
    key += p.surname.view();
    key += '\0';
    key += std::to_string(p.birthDate);
    return key;
}

// Holds both worlds by reference, and every SPlace points into them, so the comparison must not
// outlive either world.
class CComparison {
public:
    // A `country` of 0 compares every country and also the players without a club. The field lists
    // are built once here and reused for every record.
    CComparison(const CWorld& before, const CWorld& after, int country)
        : before_(before),
          after_(after),
          only_(country),
          playerFields_(PersonFields(false)),
          staffFields_(PersonFields(true)),
          clubFields_(ClubFields()),
          countryFields_(CountryFields()) {}

    SDiffResult Run() {
        for (int n = kFirstCountry; n <= kLastCountry; ++n) {
            if (only_ == 0 || only_ == n) {
                CompareCountry(before_.Country(n), after_.Country(n));
            }
        }
        ComparePersons();
        // The finding index, last in each tuple, is unique, so entries with the same country, club
        // and rank come out in the order they were found.
        std::stable_sort(order_.begin(), order_.end());
        SDiffResult result;
        result.entries.reserve(order_.size());
        for (const auto& key : order_) {
            // Moves each entry out of entries_ into the result by the index stored in its key.
            result.entries.push_back(std::move(entries_[std::get<3>(key)]));
        }
        return result;
    }

private:
    // An entry with its place in the listing: country, club, the club's own record before its
    // people, then the order of finding.
    SDiffEntry& Add(EDiffChange change, int country, ClubId club, int rank, std::string record) {
        // The returned reference is valid only until the next Add, since entries_ may grow.
        // AddChange fills it in at once for that reason.
        SDiffEntry& entry = entries_.emplace_back();
        entry.change = change;
        entry.country = country;
        entry.club = club == kAdditionalManagers ? 0 : club;
        entry.countryName = CountryName(country);
        entry.clubName = ClubName(club);
        entry.record = std::move(record);
        // Country 0, the players without a club, sorts as kLastCountry + 1, so those entries come
        // after every country.
        const int countryKey = country == 0 ? kLastCountry + 1 : country;
        order_.emplace_back(countryKey, club, rank, entries_.size() - 1);
        return entry;
    }

    void AddChange(int country, ClubId club, int rank, const std::string& record, std::string field,
                   std::string oldValue, std::string newValue) {
        SDiffEntry& entry = Add(EDiffChange::kChanged, country, club, rank, record);
        entry.field = std::move(field);
        entry.oldValue = std::move(oldValue);
        entry.newValue = std::move(newValue);
    }

    template <class Record>
    void CompareFields(const std::vector<SField<Record>>& fields, const Record& a, const Record& b,
                       int country, ClubId club, int rank, const std::string& record) {
        for (const SField<Record>& field : fields) {
            // Each field that differs gives one change entry holding both formatted values. Equal
            // fields give nothing.
            if (!SameField(field, a, b)) {
                AddChange(country, club, rank, record, field.name, FormatField(field, a),
                          FormatField(field, b));
            }
        }
    }

    std::string CountryName(int country) const {
        if (country == 0) {
            return "Joueurs sans club";
        }
        // Takes the name from slot 0 of the after world and falls back to the before world when
        // that name is empty, so removed countries still get a name.
        const std::string& name = after_.Country(country).names[0];
        return Cp1252ToUtf8(name.empty() ? before_.Country(country).names[0] : name);
    }

    std::string ClubName(ClubId club) const {
        if (club == 0 || club == kAdditionalManagers) {
            return club == kAdditionalManagers ? "Managers/Membres de CA dispo." : std::string();
        }
        const CClub* found = after_.FindClub(club);
        if (found == nullptr) {
            found = before_.FindClub(club);
        }
        const int language = after_.language;
        // The name is taken in the after world's language. A club found in neither world shows
        // only its reference in parentheses.
        return (found != nullptr ? Cp1252ToUtf8(found->Name(language)) + ' ' : std::string()) +
               '(' + FormatClubRef(club) + ')';
    }

    void CompareCountry(const CCountry& a, const CCountry& b) {
        const int n = b.Index();
        const std::string record = "Pays " + std::to_string(n) + ' ' + CountryName(n);
        CompareFields(countryFields_, a, b, n, 0, 0, record);
        CompareLists(a, b, n);

        // Clubs by id; both maps are ordered.
        auto ia = a.Clubs().begin();
        auto ib = b.Clubs().begin();
        // Walks both ordered id maps at once. Before {1, 3} and after {2, 3} gives club 1 removed,
        // club 2 added and club 3 compared field by field. Added or removed clubs give one entry
        // only; their people are handled by the person pass.
        while (ia != a.Clubs().end() || ib != b.Clubs().end()) {
            if (ib == b.Clubs().end() || (ia != a.Clubs().end() && ia->first < ib->first)) {
                Add(EDiffChange::kRemoved, n, ia->first, 0, ClubLabel(*ia->second));
                ++ia;
            } else if (ia == a.Clubs().end() || ib->first < ia->first) {
                Add(EDiffChange::kAdded, n, ib->first, 0, ClubLabel(*ib->second));
                ++ib;
            } else {
                CompareFields(clubFields_, *ia->second, *ib->second, n, ib->first, 0,
                              ClubLabel(*ib->second));
                ++ia;
                ++ib;
            }
        }
    }

    std::string ClubLabel(const CClub& club) const {
        return "Club " + FormatClubRef(club.id) + ' ' + Cp1252ToUtf8(club.Name(after_.language));
    }

    // The entries of the country's lists, each as (field, value) pairs.
    using SEntryFields = std::vector<std::pair<std::string, std::string>>;

    // Works on the union of the keys. An entry found only on one side is added or removed. An
    // entry on both sides is compared field by field by position, using the field names of the
    // after side.
    void CompareEntries(const std::map<int, SEntryFields>& a, const std::map<int, SEntryFields>& b,
                        int country, const std::string& kind) {
        std::map<int, std::pair<const SEntryFields*, const SEntryFields*>> keys;
        for (const auto& [k, v] : a) {
            keys[k].first = &v;
        }
        for (const auto& [k, v] : b) {
            keys[k].second = &v;
        }
        for (const auto& [k, pair] : keys) {
            const auto [old, now] = pair;
            const SEntryFields& shown = now != nullptr ? *now : *old;
            const std::string record = kind + ' ' + std::to_string(k) +
                                       (shown.empty() ? std::string() : ' ' + shown[0].second);
            if (old == nullptr) {
                Add(EDiffChange::kAdded, country, 0, 0, record);
            } else if (now == nullptr) {
                Add(EDiffChange::kRemoved, country, 0, 0, record);
            } else {
                // Stops at the shorter of the two field lists, so extra fields on either side are
                // not reported.
                for (size_t i = 0; i < now->size() && i < old->size(); ++i) {
                    if ((*old)[i].second != (*now)[i].second) {
                        AddChange(country, 0, 0, record, (*now)[i].first, (*old)[i].second,
                                  (*now)[i].second);
                    }
                }
            }
        }
    }

    static std::string Name(std::string_view first, std::string_view last) {
        return Cp1252ToUtf8(first) + ' ' + Cp1252ToUtf8(last);
    }

    void CompareLists(const CCountry& a, const CCountry& b, int country) {
        // Referees, sponsors and stadiums are keyed by the country's own map keys, so an entry
        // keeps its identity across both worlds.
        auto referees = [](const CCountry& c) {
            std::map<int, SEntryFields> out;
            for (const auto& [k, r] : c.referees) {
                out[k] = {{"Nom", Name(r.firstName.view(), r.surname.view())},
                          {"Particularités", std::to_string(r.particularity)}};
            }
            return out;
        };
        CompareEntries(referees(a), referees(b), country, "Arbitre");
        auto sponsors = [](const CCountry& c) {
            std::map<int, SEntryFields> out;
            for (const auto& [k, s] : c.sponsors) {
                out[k] = {{"Nom", Cp1252ToUtf8(s.name.view())},
                          {"Montant", std::to_string(s.amount)},
                          {"Texte 1", Cp1252ToUtf8(s.firstText.view())},
                          {"Texte 2", Cp1252ToUtf8(s.secondText.view())}};
            }
            return out;
        };
        CompareEntries(sponsors(a), sponsors(b), country, "Sponsor");
        auto stadiums = [](const CCountry& c) {
            // There is one label per stand, kStands in all. The loop below indexes each stadium's
            // stands with the same positions.
            static constexpr std::array<const char*, CStadium::kStands> stands = {
                "Tribune principale", "Tribune opposée", "Tribune Nord", "Tribune Sud",
                "Virage N-O",         "Virage N-E",      "Virage S-O",   "Virage S-E"};
            std::map<int, SEntryFields> out;
            for (const auto& [k, s] : c.stadiums) {
                SEntryFields fields = {{"Nom du stade", Cp1252ToUtf8(s.name.view())},
                                       {"Ville", Cp1252ToUtf8(s.city.view())},
                                       {"Stade réel ?", std::to_string(s.realStadium)},
                                       {"Modèle", std::to_string(s.modelCode)},
                                       {"Tribune abonnés", std::to_string(s.seasonTicketStands)},
                                       {"Tribune visiteurs", std::to_string(s.visitorsStand)},
                                       {"Utilisé", std::to_string(s.inUse ? 1 : 0)}};
                for (size_t i = 0; i < stands.size(); ++i) {
                    const CStand& stand = s.stands[i];
                    fields.emplace_back(std::string(stands[i]) + " : Sièges",
                                        std::to_string(stand.seats));
                    fields.emplace_back(std::string(stands[i]) + " : Gradins",
                                        std::to_string(stand.terraces));
                    fields.emplace_back(std::string(stands[i]) + " : Sièges VIP",
                                        std::to_string(stand.vipSeats));
                }
                out[static_cast<int>(k)] = std::move(fields);
            }
            return out;
        };
        CompareEntries(stadiums(a), stadiums(b), country, "Stade");
        auto staff = [](const CCountry& c) {
            std::map<int, SEntryFields> out;
            // Staff entries are keyed by position from 1. An entry inserted in the middle
            // therefore shows as changes on every later position.
            int position = 0;
            for (const CStaffEntry& s : c.staff) {
                out[++position] = {
                    {"Nom", Name(s.firstName.view(), s.surname.view())},
                    {"Emploi", std::to_string(s.role)},
                    {"Niveau 1", std::to_string(s.level1)},
                    {"Niveau 2", std::to_string(s.level2)},
                    {"Valeurs", std::to_string(s.further1) + ' ' + std::to_string(s.further2)}};
            }
            return out;
        };
        CompareEntries(staff(a), staff(b), country, "Personnel du pays");
        auto pool = [](const CCountry& c) {
            std::map<int, SEntryFields> out;
            int position = 0;
            for (const CPoolEntry& p : c.playerPool) {
                ++position;
                // An unused slot is skipped but still counted. A used slot after an unused first
                // one keeps key 2, so positions match slot numbers on both sides.
                if (!p.InUse()) {
                    continue;
                }
                out[position] = {{"Nom", Name(p.firstName.view(), p.surname.view())},
                                 {"Pseudonyme", Cp1252ToUtf8(p.pseudonym.view())},
                                 {"Pays", std::to_string(p.country)},
                                 {"Aptitude", std::to_string(p.aptitude)},
                                 {"Ligne équipe", std::to_string(p.teamLine)},
                                 {"Club préféré", FormatClubRef(p.favouriteClub)}};
            }
            return out;
        };
        CompareEntries(pool(a), pool(b), country, "Junior");
    }

    // --- persons ---

    std::vector<SPlace> Places(const CWorld& world) const {
        // Lists clubs in id order with their squads, then the country's additional managers, then
        // the players without a club, the last only when all countries are compared. Ids that
        // FindPerson does not find are left out.
        std::vector<SPlace> places;
        places.reserve(world.PersonCount());
        for (int n = kFirstCountry; n <= kLastCountry; ++n) {
            if (only_ != 0 && only_ != n) {
                continue;
            }
            const CCountry& country = world.Country(n);
            for (const auto& [id, club] : country.Clubs()) {
                for (PersonId person : club->squad.Ids()) {
                    if (const CPlayer* found = world.FindPerson(person)) {
                        places.push_back({found, n, id});
                    }
                }
            }
            for (const auto& [id, person] : country.additionalManagers) {
                places.push_back({person.get(), n, 0});
            }
        }
        if (only_ == 0) {
            for (PersonId person : world.clubless) {
                if (const CPlayer* found = world.FindPerson(person)) {
                    places.push_back({found, 0, 0});
                }
            }
        }
        return places;
    }

    // Pairs the unmatched persons of `a` and `b` (indexes into the place lists) by id, then by
    // the name key where it is unique on both sides.
    void Pair(const std::vector<SPlace>& pa, const std::vector<SPlace>& pb, std::vector<size_t>& ia,
              std::vector<size_t>& ib) {
        // With duplicate ids in `ib`, emplace keeps the first index.
        std::unordered_map<PersonId, size_t> byId;
        for (size_t i : ib) {
            byId.emplace(pb[i].person->id, i);
        }
        std::vector<size_t> restA;
        for (size_t i : ia) {
            const auto found = byId.find(pa[i].person->id);
            // pairedB_ is indexed by position in `pb` and shared by every call of Pair, so a
            // person of `b` matched once is never matched again.
            if (found != byId.end() && !pairedB_[found->second]) {
                Match(pa[i], pb[found->second]);
                pairedB_[found->second] = true;
            } else {
                restA.push_back(i);
            }
        }
        std::vector<size_t> restB;
        for (size_t i : ib) {
            if (!pairedB_[i]) {
                restB.push_back(i);
            }
        }
        // Name keys used by exactly one person on each side.
        std::unordered_map<std::string, std::pair<size_t, int>> keysA;
        std::unordered_map<std::string, std::pair<size_t, int>> keysB;
        for (size_t i : restA) {
            auto& slot = keysA[NameKey(*pa[i].person)];
            slot = {i, slot.second + 1};
        }
        for (size_t i : restB) {
            auto& slot = keysB[NameKey(*pb[i].person)];
            slot = {i, slot.second + 1};
        }
        // `ia` and `ib` are rewritten to hold only what is still unmatched, which the caller
        // collects as leftovers.
        ia.clear();
        for (size_t i : restA) {
            const auto& mine = keysA[NameKey(*pa[i].person)];
            const auto other = keysB.find(NameKey(*pa[i].person));
            if (mine.second == 1 && other != keysB.end() && other->second.second == 1) {
                Match(pa[i], pb[other->second.first]);
                pairedB_[other->second.first] = true;
            } else {
                ia.push_back(i);
            }
        }
        ib.clear();
        for (size_t i : restB) {
            if (!pairedB_[i]) {
                ib.push_back(i);
            }
        }
    }

    void ComparePersons() {
        const std::vector<SPlace> pa = Places(before_);
        const std::vector<SPlace> pb = Places(after_);
        pairedB_.assign(pb.size(), false);

        // First inside each place.
        std::map<uint64_t, std::pair<std::vector<size_t>, std::vector<size_t>>> byPlace;
        for (size_t i = 0; i < pa.size(); ++i) {
            byPlace[PlaceKey(pa[i])].first.push_back(i);
        }
        for (size_t i = 0; i < pb.size(); ++i) {
            byPlace[PlaceKey(pb[i])].second.push_back(i);
        }
        std::vector<size_t> leftA;
        std::vector<size_t> leftB;
        for (auto& [key, lists] : byPlace) {
            Pair(pa, pb, lists.first, lists.second);
            leftA.insert(leftA.end(), lists.first.begin(), lists.first.end());
            leftB.insert(leftB.end(), lists.second.begin(), lists.second.end());
        }
        // Then across places: persons who moved.
        Pair(pa, pb, leftA, leftB);
        for (size_t i : leftA) {
            // Rank 1 puts persons after the club's own entries, which use rank 0, inside the same
            // club group.
            Add(EDiffChange::kRemoved, pa[i].country, GroupClub(pa[i]), 1,
                PersonLabel(*pa[i].person));
        }
        for (size_t i : leftB) {
            Add(EDiffChange::kAdded, pb[i].country, GroupClub(pb[i]), 1,
                PersonLabel(*pb[i].person));
        }
    }

    // Additional managers, with club 0 in a nonzero country, group under the marker. Players
    // without a club keep 0.
    static ClubId GroupClub(const SPlace& place) {
        return place.club == 0 && place.country != 0 ? kAdditionalManagers : place.club;
    }

    // Files every change under the after place. A different place key gives a "Club" entry, and a
    // pair made by name gives an "ID" entry. The fields are then compared using the staff or
    // player list chosen by the after person.
    void Match(const SPlace& a, const SPlace& b) {
        const std::string record = PersonLabel(*b.person);
        const int country = b.country;
        const ClubId club = GroupClub(b);
        if (PlaceKey(a) != PlaceKey(b)) {
            AddChange(country, club, 1, record, "Club", PlaceText(a), PlaceText(b));
        }
        if (a.person->id != b.person->id) {
            AddChange(country, club, 1, record, "ID", std::to_string(a.person->id),
                      std::to_string(b.person->id));
        }
        CompareFields(b.person->IsStaff() ? staffFields_ : playerFields_, *a.person, *b.person,
                      country, club, 1, record);
    }

    const CWorld& before_;
    const CWorld& after_;
    int only_;
    std::vector<SPersonField> playerFields_;
    std::vector<SPersonField> staffFields_;
    std::vector<SClubField> clubFields_;
    std::vector<SCountryField> countryFields_;
    std::vector<bool> pairedB_;
    std::vector<SDiffEntry> entries_;
    std::vector<std::tuple<int, ClubId, int, size_t>> order_;
};

// Escapes tab, line feed, carriage return and backslash, so each value stays in one cell of one
// line. The backslash is doubled so the escapes can be read back: a tab between a and b becomes a,
// backslash, t, b.
std::string EscapeTsv(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\\':
                out += "\\\\";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// A value on one line of the text listing.
std::string OneLine(std::string_view text) {
    std::string out = EscapeTsv(text);
    // "(vide)" marks an empty value, so an emptied field does not read as a missing one.
    return out.empty() ? "(vide)" : out;
}

}  // namespace

SDiffResult CompareWorlds(const CWorld& before, const CWorld& after, int country) {
    return CComparison(before, after, country).Run();
}

// A value outside the three changes gives an empty name.
std::string_view ChangeName(EDiffChange change) {
    switch (change) {
        case EDiffChange::kAdded:
            return "ajouté";
        case EDiffChange::kRemoved:
            return "supprimé";
        case EDiffChange::kChanged:
            return "modifié";
    }
    return {};
}

std::string DiffAsText(const SDiffResult& result) {
    std::string out;
    const SDiffEntry* previous = nullptr;
    for (const SDiffEntry& e : result.entries) {
        // A new country prints its header, without a number for the players without a club.
        // Resetting `previous` makes the first club of each country print its header even when the
        // name repeats.
        if (previous == nullptr || previous->country != e.country) {
            out += e.country == 0 ? e.countryName + '\n'
                                  : e.countryName + " (" + std::to_string(e.country) + ")\n";
            previous = nullptr;
        }
        if ((previous == nullptr || previous->clubName != e.clubName) && !e.clubName.empty()) {
            out += "  " + e.clubName + '\n';
        }
        // Entries without a club, such as country fields, list entries and players without a club,
        // are indented two spaces; club entries are indented four.
        out += e.clubName.empty() ? "  " : "    ";
        out += std::string(ChangeName(e.change)) + ' ' + e.record;
        if (e.change == EDiffChange::kChanged) {
            out += " : " + e.field + " : " + OneLine(e.oldValue) + " -> " + OneLine(e.newValue);
        }
        out += '\n';
        previous = &e;
    }
    return out;
}

// The first line names the columns. The club column is empty for club 0, which includes the
// additional managers.
std::string DiffAsTsv(const SDiffResult& result) {
    std::string out =
        "Pays\tClub\tEnregistrement\tChangement\tChamp\tAncienne valeur\t"
        "Nouvelle valeur\n";
    for (const SDiffEntry& e : result.entries) {
        out += std::to_string(e.country) + '\t' + (e.club != 0 ? FormatClubRef(e.club) : "") +
               '\t' + EscapeTsv(e.record) + '\t' + std::string(ChangeName(e.change)) + '\t' +
               EscapeTsv(e.field) + '\t' + EscapeTsv(e.oldValue) + '\t' + EscapeTsv(e.newValue) +
               '\n';
    }
    return out;
}

std::string DiffAsJson(const SDiffResult& result) {
    nlohmann::json differences = nlohmann::json::array();
    for (const SDiffEntry& e : result.entries) {
        nlohmann::json item;
        item["country"] = e.country;
        item["club"] = e.club != 0 ? nlohmann::json(FormatClubRef(e.club)) : nlohmann::json();
        item["record"] = e.record;
        // JSON uses English change words, while the text and TSV listings use ChangeName's French
        // ones.
        item["change"] = e.change == EDiffChange::kAdded     ? "added"
                         : e.change == EDiffChange::kRemoved ? "removed"
                                                             : "changed";
        if (e.change == EDiffChange::kChanged) {
            item["field"] = e.field;
            item["old"] = e.oldValue;
            item["new"] = e.newValue;
        }
        differences.push_back(std::move(item));
    }
    nlohmann::json root;
    root["equal"] = result.Equal();
    root["differences"] = std::move(differences);
    // Record text that is not valid UTF-8 cannot occur (it comes through the converter);
    // replace rather than throw all the same.
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

}  // namespace kadrex
