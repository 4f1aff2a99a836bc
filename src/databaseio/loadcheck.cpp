/*
 * Reports what a load changed. For each text file a world was loaded from, it compares the file in
 * the folder with the text the loaded world would now save, and it writes each difference to a
 * repair log as a change line. Parse turns both texts into trees of records and values, with a
 * hash on each node, so one comparison can pass over a whole equal subtree. Pair lines up the
 * children of two records by trimming equal ends and aligning the middle for the most agreement.
 * CComparer then walks those pairs recursively and names each changed value or record through
 * ValueName, PartName and RecordName. ReportLoadChanges runs this over the country files, the
 * rules file, the WithoutFilePath file and the person extras.
 */
#include "databaseio/loadcheck.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "databaseio/database.h"
#include "databaseio/personextras.h"
#include "persistence/klfile.h"
#include "platform/paths.h"
#include "platform/wholefile.h"
#include "world/repairlog.h"
#include "world/rules.h"
#include "world/world.h"

namespace kadrex {

namespace fs = std::filesystem;

namespace {

// Reported as the value on the side where a value or a record is missing.
constexpr std::string_view kNone = "(none)";
// Reported in place of a record's contents when the whole record exists on only one side.
constexpr std::string_view kRecordText = "(record)";

// --- the text as a tree of records and values ---

struct SNode {
    // True for records and for the root, false for a value line.
    bool record = false;
    std::string text;  // a value's line; a record's tag
    std::vector<SNode> children;
    // Zero until Seal runs. A record must be sealed only after all its children are, because its
    // hash folds in theirs.
    uint64_t hash = 0;  // of the whole node, to find equal records quickly
};

// Each byte is mixed in by xor, then multiply. The final step with 0xFF after the last byte closes
// the text, which keeps the text's bytes apart from the child hashes that Seal folds in
// afterwards.
uint64_t Mix(uint64_t hash, std::string_view text) {
    for (unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return (hash ^ 0xFF) * 1099511628211ull;
}

void Seal(SNode& node) {
    // Records and values start from different seeds, so a value and a childless record with the
    // same text still hash differently.
    uint64_t hash = Mix(node.record ? 14695981039346656037ull : 1469598103934665603ull, node.text);
    // Children are folded in order, so the same children in another order give another hash and
    // the two records count as different.
    for (const SNode& child : node.children) {
        hash = (hash ^ child.hash) * 1099511628211ull;
    }
    node.hash = hash;
}

// Lines as the reader reads them: the line end gone, comment lines and lines that are neither
// marker nor value passed over. An end marker closes the innermost open record of its tag.
SNode Parse(std::string_view text) {
    SNode root;
    root.record = true;
    // Stack of open records, innermost last. The root at index 0 is never popped by an end marker.
    // Only the innermost record's children ever grow, and none of them is on the stack, so the
    // pointers held here stay valid when that vector reallocates.
    std::vector<SNode*> open{&root};
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // A last line without a line end still counts. A text that ends in a line end yields no
        // empty last value, because start then equals the size and the loop stops.
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Drops one trailing control character, such as the carriage return of a CRLF line end.
        if (!line.empty() && static_cast<unsigned char>(line.back()) < 32) {
            line.remove_suffix(1);
        }
        if (line.starts_with(";")) {
            continue;
        }
        if (line.starts_with("%INDEXEND%")) {
            // The text after the 10-character marker is the tag it closes.
            const std::string_view tag = line.substr(10);
            // Searches from the innermost record outward and stops before the root, so an end
            // marker whose tag matches no open record is ignored. Example: with root, A and B
            // open, "%INDEXEND%A" seals B and then A and pops both.
            for (size_t depth = open.size(); depth-- > 1;) {
                if (open[depth]->text == tag) {
                    while (open.size() > depth) {
                        Seal(*open.back());
                        open.pop_back();
                    }
                    break;
                }
            }
            continue;
        }
        // The 7-character start marker; the rest of the line becomes the new record's tag.
        if (line.starts_with("%INDEX%")) {
            SNode& child = open.back()->children.emplace_back();
            child.record = true;
            child.text = line.substr(7);
            open.push_back(&child);
            continue;
        }
        // Any other marker line is passed over. This test has to stay after the two marker tests,
        // or it would swallow them.
        if (line.starts_with("%")) {
            continue;
        }
        // Every remaining line, an empty one included, becomes a value of the innermost open
        // record.
        SNode& value = open.back()->children.emplace_back();
        value.text = line;
        Seal(value);
    }
    // Records still open at the end, and the root, are sealed innermost first, so each parent
    // folds in children that are already sealed.
    while (!open.empty()) {
        Seal(*open.back());
        open.pop_back();
    }
    return root;
}

// --- pairing the children of two records ---

bool Pairable(const SNode& a, const SNode& b) {
    // A value can pair with any value, but a record only with a record of the same tag.
    return a.record == b.record && (!a.record || a.text == b.text);
}

// Returns -1 to forbid a pairing. One equal pair (3) outweighs two changed pairs (2 together), so
// the table below prefers keeping equal children together.
int Score(const SNode& a, const SNode& b) {
    if (!Pairable(a, b)) {
        return -1;
    }
    // Equal children pair first; two records of one tag, or two values, that differ pair when
    // nothing better is at hand (a value changed in place).
    return a.hash == b.hash ? 3 : 1;
}

// The children of `a` and `b` in pairs (index or -1 for a child without partner), in order.
// Equal children at both ends pair off at once; what lies between is paired for the most
// agreement (a dropped record leaves its neighbours paired with their own).
std::vector<std::pair<int, int>> Pair(const std::vector<SNode>& a, const std::vector<SNode>& b) {
    std::vector<std::pair<int, int>> pairs;
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    int head = 0;
    // Equal leading children pair index with index.
    while (head < n && head < m && a[head].hash == b[head].hash) {
        ++head;
    }
    int tail = 0;
    // The bounds keep the tail from reaching into the head, so no child is counted in both.
    while (tail < n - head && tail < m - head && a[n - 1 - tail].hash == b[m - 1 - tail].hash) {
        ++tail;
    }
    for (int i = 0; i < head; ++i) {
        pairs.emplace_back(i, i);
    }
    const int rows = n - head - tail;
    const int columns = m - head - tail;
    // When the middle has the same length on both sides and each position is pairable, children
    // pair by position and no table is built; values changed in place land here.
    bool positional = rows == columns;
    for (int i = 0; positional && i < rows; ++i) {
        positional = Pairable(a[head + i], b[head + i]);
    }
    // Past this many table cells, (rows+1) by (columns+1), the table is skipped and children pair
    // by position. With 4-byte ints this caps the table near 64 MB.
    constexpr int64_t kMostCells = 16'000'000;
    // The product is computed in 64 bits so that large child counts cannot overflow int.
    if (positional || int64_t{rows + 1} * (columns + 1) > kMostCells) {
        const int common = std::min(rows, columns);
        for (int i = 0; i < common; ++i) {
            const bool pairable = Pairable(a[head + i], b[head + i]);
            // An unpairable couple at the same position becomes two entries: the left child alone,
            // then the right child alone.
            pairs.emplace_back(head + i, pairable ? head + i : -1);
            if (!pairable) {
                pairs.emplace_back(-1, head + i);
            }
        }
        // The extra children on the longer side go out unpaired.
        for (int i = common; i < rows; ++i) {
            pairs.emplace_back(head + i, -1);
        }
        for (int j = common; j < columns; ++j) {
            pairs.emplace_back(-1, head + j);
        }
    } else {
        // best[i][j]: the most agreement of the rows from i and the columns from j.
        std::vector<int> best(static_cast<size_t>(rows + 1) * (columns + 1), 0);
        // Row-major with columns+1 entries per row; row `rows` and column `columns` stay zero as
        // the empty ends.
        const auto at = [&](int i, int j) -> int& {
            return best[static_cast<size_t>(i) * (columns + 1) + j];
        };
        for (int i = rows - 1; i >= 0; --i) {
            for (int j = columns - 1; j >= 0; --j) {
                // Skipping a row or a column keeps the best already found from there.
                int value = std::max(at(i + 1, j), at(i, j + 1));
                const int score = Score(a[head + i], b[head + j]);
                // Only a positive score may pair the two children.
                if (score > 0) {
                    value = std::max(value, at(i + 1, j + 1) + score);
                }
                at(i, j) = value;
            }
        }
        int i = 0;
        int j = 0;
        while (i < rows || j < columns) {
            if (i < rows && j < columns) {
                const int score = Score(a[head + i], b[head + j]);
                // Backtracking takes a pairing whenever it produced the best value, otherwise
                // drops a row, otherwise a column. The pairs therefore come out in order on both
                // sides.
                if (score > 0 && at(i, j) == at(i + 1, j + 1) + score) {
                    pairs.emplace_back(head + i++, head + j++);
                    continue;
                }
            }
            // Example: a = [X, Y, Z] and b = [X, Z] give head 1, tail 1, rows 1 and columns 0, so
            // Y goes out as (1,-1) and the result is (0,0), (1,-1), (2,1).
            if (j == columns || (i < rows && at(i, j) == at(i + 1, j))) {
                pairs.emplace_back(head + i++, -1);
            } else {
                pairs.emplace_back(-1, head + j++);
            }
        }
    }
    // Equal trailing children pair last, which keeps the order.
    for (int k = tail; k > 0; --k) {
        pairs.emplace_back(n - k, m - k);
    }
    return pairs;
}

// --- field names ---

std::string Join(const std::string& a, const std::string& b, std::string_view separator) {
    // An empty part drops out along with its separator: Join("", "b") is "b" and Join("a", "") is
    // "a".
    if (a.empty()) {
        return b;
    }
    return b.empty() ? a : a + std::string(separator) + b;
}

// A list of names, with runs written once: {"attribute", 43} gives "attribute 1" ... "43".
struct SNames {
    std::vector<std::string> names;
    SNames(std::initializer_list<std::pair<const char*, int>> runs) {
        for (const auto& [name, count] : runs) {
            // Count 0 gives the bare name; count 1 already gives "name 1".
            if (count == 0) {
                names.emplace_back(name);
            }
            for (int k = 1; k <= count; ++k) {
                names.push_back(std::string(name) + " " + std::to_string(k));
            }
        }
    }
    // Returns nullptr past the end, so callers fall back to numbered names.
    const std::string* At(size_t index) const {
        return index < names.size() ? &names[index] : nullptr;
    }
};

// Looked up by index, so the order must match the order of a player's values in the text. Position
// expands to six names, attribute to 43, and staff ability and language to four each.
const SNames& PlayerValues() {
    static const SNames names{
        {"first name", 0},
        {"surname", 0},
        {"nickname", 0},
        {"pseudonym", 0},
        {"kind", 0},
        {"team", 0},
        {"nationality", 0},
        {"second nationality", 0},
        {"status flags", 0},
        {"talent and foot", 0},
        {"special bonus", 0},
        {"position", 6},
        {"attribute", 43},
        {"playing style", 0},
        {"ability", 0},
        {"traits", 0},
        {"hair colour", 0},
        {"face type", 0},
        {"hair style", 0},
        {"beard type", 0},
        {"height", 0},
        {"weight", 0},
        {"league experience", 0},
        {"international experience", 0},
        {"first-team shirt number", 0},
        {"second-team shirt number", 0},
        {"first reserved value", 0},
        {"second reserved value", 0},
        {"first club country", 0},
        {"first club", 0},
        {"previous club country", 0},
        {"previous club", 0},
        {"joined year", 0},
        {"second year", 0},
        {"base salary", 0},
        {"transfer fee", 0},
        {"market value", 0},
        {"international caps", 0},
        {"international goals", 0},
        {"staff ability", 4},
        {"language", 4},
        {"favourite club country", 0},
        {"favourite club", 0},
        {"favourite player's club country", 0},
        {"favourite player's club", 0},
        {"favourite player", 0},
        {"favourite formation", 0},
        {"board value", 0},
        {"tactical education", 0},
        {"contract", 0},
        {"loaned from country", 0},
        {"loaned from", 0},
        {"match count", 0},
        {"term class", 0},
        {"shoes", 0},
        {"sleeves", 0},
        {"comment", 0},
        {"extra byte", 0},
    };
    return names;
}

// Indexed like the player list, so its order must match a staff record's values.
const SNames& StaffValues() {
    static const SNames names{
        {"first name", 0},    {"surname", 0},     {"kind", 0},
        {"nationality", 0},   {"level", 0},       {"experience", 0},
        {"staff ability", 4}, {"language", 4},    {"favourite formation", 0},
        {"random value", 0},  {"board value", 0},
    };
    return names;
}

// Indexed the same way. Club values beyond this list are named by ValueName instead.
const SNames& ClubValues() {
    static const SNames names{
        {"names", 0},
        {"second names", 0},
        {"abbreviations", 0},
        {"second abbreviations", 0},
        {"kit colours 1-5", 0},
        {"kit colours 6-10", 0},
        {"kit colours 11-15", 0},
        {"short codes", 0},
        {"colour pair A", 0},
        {"colour pair B", 0},
        {"cities", 0},
        {"supporters", 0},
        {"nickname", 0},
        {"partner club", 0},
        {"rival", 4},
        {"year founded", 0},
        {"address", 0},
        {"phone", 0},
        {"internet", 0},
        {"fan sites", 0},
        {"local newspaper", 0},
        {"mascot", 0},
        {"initial capital", 0},
        {"half capital", 0},
        {"listed", 0},
        {"extra byte", 0},
        {"penalty points", 0},
        {"potential supporters", 0},
        {"average attendance", 0},
        {"season tickets", 0},
        {"first-division points", 0},
        {"first-division matches", 0},
        {"first-division goals", 0},
        {"first-division goals against", 0},
        {"first-division weeks as leader", 0},
        {"stadium", 0},
        {"stadium capacity", 0},
        {"stadium names", 0},
        {"stadium type", 0},
        {"stadium flags", 0},
        {"headquarters level", 0},
        {"medical department level", 0},
        {"merchandise level", 0},
        {"youth section level", 0},
        {"training grounds level", 0},
        {"media level", 0},
        {"research level", 0},
        {"team flags", 0},
        {"badge path", 0},
        {"team colour", 0},
        {"colour byte 2", 0},
        {"merchandise colour", 0},
        {"latitude", 0},
        {"longitude", 0},
        {"national prestige", 0},
        {"international prestige", 0},
        {"city photo", 0},
        {"juniors from", 0},
        {"prefers players from", 0},
        {"location country", 0},
        {"extra value", 0},
        {"number of players", 0},
    };
    return names;
}

// The runs expand here as well: rule char into 6 names, rule row value into 15, rule word into 6
// and rule value into 5.
const SNames& CountryMiscValues() {
    static const SNames names{
        {"name", 0},
        {"short code", 0},
        {"rule byte 1", 0},
        {"rule value 1", 0},
        {"association name", 0},
        {"languages", 0},
        {"language frequencies", 0},
        {"rule byte 2", 0},
        {"rule byte 3", 0},
        {"president first name", 0},
        {"president surname", 0},
        {"journalist 1 first name", 0},
        {"journalist 1 surname", 0},
        {"journalist 2 first name", 0},
        {"journalist 2 surname", 0},
        {"journalist 3 first name", 0},
        {"journalist 3 surname", 0},
        {"rule char", 6},
        {"rule row value", 15},
        {"cup setting 1", 0},
        {"rule byte 4", 0},
        {"national stadium", 0},
        {"cup setting 3", 0},
        {"cup setting 2", 0},
        {"rule byte 5", 0},
        {"rule byte 6", 0},
        {"rule byte 7", 0},
        {"rule byte 8", 0},
        {"rule byte 9", 0},
        {"rule byte 10", 0},
        {"rule byte 11", 0},
        {"flags", 0},
        {"rule byte 12", 0},
        {"rule byte 13", 0},
        {"climate", 0},
        {"rule word", 6},
        {"foreign transfer probability", 0},
        {"transfer phase 1", 0},
        {"transfer phase 2", 0},
        {"generated player level", 0},
        {"rule value", 5},
        {"rule byte 14", 0},
        {"rule byte 15", 0},
        {"magazine", 0},
        {"continental titles", 0},
        {"world titles", 0},
        {"continental finals", 0},
        {"world finals", 0},
        {"notes", 0},
    };
    return names;
}

const SNames& RulesValues() {
    // Built by loops: T1 and T2 interleaved for each index from 0 to 5 (12 names), then T3, then
    // T4 and T5 the same way (12), then T6, then R1 and R2 interleaved over 6 by 3 (36), then V0
    // to V7. That is 70 names in this order.
    static const SNames names = [] {
        SNames list{};
        for (int k = 0; k < 6; ++k) {
            for (const char* group : {"T1", "T2"}) {
                list.names.push_back(std::string(group) + "[" + std::to_string(k) + "]");
            }
        }
        list.names.emplace_back("T3");
        for (int k = 0; k < 6; ++k) {
            for (const char* group : {"T4", "T5"}) {
                list.names.push_back(std::string(group) + "[" + std::to_string(k) + "]");
            }
        }
        list.names.emplace_back("T6");
        for (int k = 0; k < 6; ++k) {
            for (int j = 0; j < 3; ++j) {
                for (const char* group : {"R1", "R2"}) {
                    list.names.push_back(std::string(group) + "[" + std::to_string(k) + "][" +
                                         std::to_string(j) + "]");
                }
            }
        }
        for (int v = 0; v < 8; ++v) {
            list.names.push_back("V" + std::to_string(v));
        }
        return list;
    }();
    return names;
}

// RecordName relies on these positions for PERSON records: place at 0, the two place values at 1
// and 2, the id at 3 and the two names at 4 and 5.
const SNames& ExtrasValues() {
    static const SNames names{
        {"place", 0},
        {"country", 0},
        {"number", 0},
        {"person id", 0},
        {"first name", 0},
        {"surname", 0},
        {"never signs for country", 0},
        {"never signs for", 0},
        {"favourite country", 0},
    };
    return names;
}

const SNames& StaffExtraValues() {
    static const SNames names{
        {"favourite club country", 0},
        {"favourite club", 0},
        {"favourite player's club country", 0},
        {"favourite player's club", 0},
        {"favourite player", 0},
        {"qualification", 0},
        {"national experience", 0},
        {"international experience", 0},
        {"status flags", 0},
        {"team", 0},
        {"comment", 0},
    };
    return names;
}

// The names of the values of a record by its tag and its parent's tag; nullptr for a record
// without a list (its values are numbered).
const SNames* ValueNames(std::string_view tag, std::string_view parent) {
    // Function-local statics are built once on first use and last for the whole program, so the
    // pointers returned stay valid.
    static const SNames kDate{{"day", 0}, {"month", 0}, {"year", 0}};
    static const SNames kReferee{{"first name", 0}, {"surname", 0}, {"particularity", 0}};
    static const SNames kSponsor{{"name", 0}, {"amount", 0}, {"first text", 0}, {"second text", 0}};
    static const SNames kPool{{"first name", 0}, {"surname", 0},  {"pseudonym", 0},
                              {"country", 0},    {"aptitude", 0}, {"favourite club", 0},
                              {"team line", 0}};
    static const SNames kRecord{
        {"score 1", 0}, {"score 2", 0}, {"attendance", 0}, {"opponent", 0}, {"season", 0}};
    static const SNames kClubHistory{
        {"championships", 0}, {"cups", 0},           {"super cups", 0},      {"league cups", 0},
        {"European cups", 0}, {"champions cups", 0}, {"club world cups", 0}, {"world cups", 0}};
    static const SNames kCountryStaff{{"first name", 0}, {"surname", 0}, {"role", 0},
                                      {"level 2", 0},    {"level 1", 0}, {"further byte", 2}};
    static const SNames kCoach{{"first name", 0},
                               {"surname", 0},
                               {"third name", 0},
                               {"value", 0},
                               {"ability", 4},
                               {"language", 4},
                               {"national experience", 0},
                               {"international experience", 0}};
    // 4 names, then 8 stands times 3 parts, then 2 more, giving 30 names.
    static const SNames kStadium = [] {
        SNames list{{"model code", 0}, {"name", 0}, {"city", 0}, {"real stadium", 0}};
        for (int stand = 1; stand <= 8; ++stand) {
            for (const char* part : {"seats", "terraces", "VIP seats"}) {
                list.names.push_back("stand " + std::to_string(stand) + " " + part);
            }
        }
        list.names.emplace_back("season-ticket stands");
        list.names.emplace_back("visitors' stand");
        return list;
    }();
    static const SNames kVersion{{"version", 0}};
    static const SNames kCountry{{"complete", 0}};

    if (tag == "PLAYER") {
        return &PlayerValues();
    }
    if (tag == "STAFF") {
        // A STAFF record inside STAFFS is a country's staff entry and has its own short list.
        return parent == "STAFFS" ? &kCountryStaff : &StaffValues();
    }
    // Club records carry their number in the tag, as in CLUB3; the list record CLUBS is excluded.
    if (tag.starts_with("CLUB") && tag != "CLUBS") {
        return &ClubValues();
    }
    if (tag == "HIST") {
        // A player's HIST is named by ValueName itself, so it gets nullptr here.
        return parent.starts_with("CLUB") ? &kClubHistory : nullptr;
    }
    // The remaining tags need an exact match.
    const std::pair<std::string_view, const SNames*> lists[] = {
        {"DATE", &kDate},
        {"REFEREE", &kReferee},
        {"SPONSOR", &kSponsor},
        {"PL_POOL", &kPool},
        {"RECORD", &kRecord},
        {"MANAGER", &kCoach},
        {"STADIUM", &kStadium},
        {"VERSION", &kVersion},
        {"COUNTRY", &kCountry},
        {"COUNTRY_MIST", &CountryMiscValues()},
        {"RULES_AND_MISC", &RulesValues()},
        {"PERSON", &ExtrasValues()},
        {"STAFF_EXTRA", &StaffExtraValues()},
    };
    for (const auto& [name, list] : lists) {
        if (tag == name) {
            return list;
        }
    }
    return nullptr;
}

// The count a list record begins with.
std::optional<std::string> CountName(std::string_view tag) {
    static const std::map<std::string_view, std::string_view> kCounts = {
        {"CLUBS", "number of clubs"},           {"REFEREES", "number of referees"},
        {"SPONSORS", "number of sponsors"},     {"STAFFS", "number of staff entries"},
        {"STADIUMS", "number of stadiums"},     {"ADDMANAGER", "number of additional managers"},
        {"PLAYERPOOL", "number of juniors"},    {"WITHOUT", "number of players"},
        {"PERSON_EXTRAS", "number of entries"},
    };
    const auto found = kCounts.find(tag);
    return found == kCounts.end() ? std::nullopt : std::optional<std::string>(found->second);
}

// The name of the value with index `index` among the values of a record `tag` (in `parent`);
// `beforePerson` says that a person's record follows it.
std::string ValueName(std::string_view tag, std::string_view parent, size_t index,
                      bool beforePerson) {
    // Checked first, so the value written before a person's record gets this name whatever its
    // index.
    if (beforePerson) {
        return "person id";
    }
    if (tag == "HIST" && parent == "PLAYER") {
        static constexpr const char* kParts[] = {"kind",    "club country", "club",
                                                 "matches", "goals",        "loan"};
        if (index == 0) {
            return "number of entries";
        }
        // After the count, entries take six values each: index 1 is "entry 1 kind", 6 is "entry 1
        // loan" and 7 is "entry 2 kind".
        return "entry " + std::to_string((index - 1) / 6 + 1) + " " + kParts[(index - 1) % 6];
    }
    // Only a list record's first value is its count; later values fall through to the lists below.
    if (index == 0) {
        if (const auto count = CountName(tag)) {
            return *count;
        }
    }
    if (const SNames* names = ValueNames(tag, parent)) {
        if (const std::string* name = names->At(index)) {
            return *name;
        }
        // Every club value past the end of the club list gets this name.
        if (tag.starts_with("CLUB")) {
            return "number of staff";
        }
    }
    // Numbered from 1, so index 0 gives "value 1".
    return "value " + std::to_string(index + 1);
}

// The name a sub-record gives the values inside it, for records that are part of their parent
// (dates, a player's history, version, kit); empty for records that stand for something of
// their own.
std::string PartName(std::string_view tag, std::string_view parent, size_t ordinal) {
    // A non-empty result keeps the sub-record under its parent's label and puts this name before
    // each value's name; Compare then builds no record name for it.
    if (tag == "DATE") {
        if (parent == "PLAYER") {
            static constexpr const char* kDates[] = {"birth date", "contract start", "contract end",
                                                     "contract from", "contract until"};
            // Ordinals count from 0: 0 is "birth date", and 5 or more gives "date 6" and so on.
            return ordinal < std::size(kDates) ? kDates[ordinal]
                                               : "date " + std::to_string(ordinal + 1);
        }
        if (parent == "HIST") {
            // Two dates per history entry: 0 is "entry 1 joined", 1 is "entry 1 left" and 2 is
            // "entry 2 joined".
            return "entry " + std::to_string(ordinal / 2 + 1) +
                   (ordinal % 2 == 0 ? " joined" : " left");
        }
        if (parent == "COUNTRY_MIST") {
            return "president birth date";
        }
        return "birth date";
    }
    if (tag == "HIST") {
        return parent == "PLAYER" ? "history" : "titles";
    }
    if (tag == "RECORD") {
        static constexpr const char* kRecords[] = {"home win record", "home defeat record",
                                                   "away win record", "away defeat record",
                                                   "attendance record"};
        return ordinal < std::size(kRecords) ? kRecords[ordinal]
                                             : "record " + std::to_string(ordinal + 1);
    }
    if (tag == "VERSION" || tag == "KIT" || tag == "STAFF_EXTRA") {
        return tag == "KIT" ? "kit" : tag == "VERSION" ? "version" : "staff values";
    }
    if (tag == "MANAGER") {
        return "national coach";
    }
    return {};
}

// The value with index `index` among a record's values; empty when there is none.
std::string ValueAt(const SNode& node, size_t index) {
    for (const SNode& child : node.children) {
        // Counts down only on values, so records among the children are skipped; index 1 means the
        // second value wherever records lie between.
        if (!child.record && index-- == 0) {
            return child.text;
        }
    }
    return {};
}

// Two values of a record from `first` on, joined by a blank: the names of a person.
std::string NamesOf(const SNode& node, size_t first = 0) {
    // If either name is empty, Join leaves no stray blank.
    return Join(ValueAt(node, first), ValueAt(node, first + 1), " ");
}

// What a record stands for, in the words of the change lines: "club 3 (FC Beispiel)",
// "player Hans Müller (id 17)"; empty for the file's top record and for lists.
std::string RecordName(const SNode& node, std::string_view parent, size_t ordinal,
                       const std::string* personId) {
    const std::string_view tag = node.text;
    // Ordinals are 0-based, but the numbers shown start at 1.
    const std::string number = std::to_string(ordinal + 1);
    const auto withId = [&](std::string text) {
        // The id is added only when the caller found a value written just before the record.
        return personId != nullptr ? text + " (id " + *personId + ")" : text;
    };
    if (tag.starts_with("CLUB") && tag != "CLUBS") {
        std::string name;
        for (const SNode& child : node.children) {
            if (!child.record) {
                // The first value is the quoted list of names: its first name.
                const size_t open = child.text.find('"');
                const size_t close = child.text.find('"', open + 1);
                name = open != std::string::npos && close != std::string::npos
                           ? child.text.substr(open + 1, close - open - 1)
                           : child.text;
                break;
            }
        }
        // The club number that follows "CLUB" in the tag.
        const std::string_view club = tag.substr(4);
        return (club == "65535" ? std::string("national team") : "club " + std::string(club)) +
               (name.empty() ? "" : " (" + name + ")");
    }
    if (tag == "PLAYER") {
        const std::string names = NamesOf(node);
        const std::string who = names.empty() ? number : names;
        // Additional managers and players without a club are shown without an id.
        if (parent == "ADDMANAGER") {
            return "additional manager " + who;
        }
        if (parent == "WITHOUT") {
            return "player without a club " + who;
        }
        return withId("player " + who);
    }
    if (tag == "STAFF") {
        const std::string names = NamesOf(node);
        const std::string who = names.empty() ? number : names;
        return parent == "STAFFS" ? "country staff " + who : withId("staff " + who);
    }
    if (tag == "REFEREE" || tag == "PL_POOL") {
        const std::string names = NamesOf(node);
        return (tag == "REFEREE" ? "referee " : "junior ") + (names.empty() ? number : names);
    }
    if (tag == "SPONSOR" || tag == "STADIUM") {
        const std::string name = ValueAt(node, tag == "STADIUM" ? 1 : 0);
        return (tag == "SPONSOR" ? "sponsor " : "stadium ") + number +
               (name.empty() ? "" : " (" + name + ")");
    }
    if (tag == "PERSON") {
        const std::string place = ValueAt(node, 0);
        // Example: values "CLUB", "5", "12", "301", "A", "B" at ordinal 0 give "entry 1 (CLUB 5/12
        // id 301, A B)".
        std::string name = "entry " + number + " (" + place;
        if (place == "CLUB") {
            name += " " + ValueAt(node, 1) + "/" + ValueAt(node, 2) + " id " + ValueAt(node, 3);
        } else if (place == "MANAGER") {
            name += " " + ValueAt(node, 1) + "/" + ValueAt(node, 2);
        } else {
            name += " " + ValueAt(node, 2);
        }
        return name + ", " + NamesOf(node, 4) + ")";
    }
    // Lists and top-level records give an empty name, so Join keeps the parent's label unchanged.
    if (tag == "COUNTRY" || tag == "RULES_AND_MISC" || tag == "WITHOUT" || tag == "PERSON_EXTRAS" ||
        tag == "COUNTRY_MIST" || CountName(tag)) {
        return {};
    }
    // Other tags take the lowercased tag and the 1-based ordinal: tag "ABC" at ordinal 1 gives
    // "abc 2".
    std::string name(tag);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name + " " + number;
}

// --- comparing ---

class CComparer {
public:
    // Holds a reference to the log, so the comparer must not outlive it.
    CComparer(std::string_view file, CRepairLog& log) : file_(file), log_(log) {}

    void Report(const std::string& record, const std::string& field, std::string_view before,
                std::string_view after) {
        log_.Change({file_, record, field, std::string(before), std::string(after)});
    }

    // Compares the records `a` and `b` (either may be missing) of tag `tag`, whose values are
    // reported under `record` and with `part` before their names.
    void Compare(const SNode* a, const SNode* b, std::string_view parent, const std::string& record,
                 const std::string& part) {
        // Empty children for a missing side, so every child on the other side goes out unpaired.
        static const std::vector<SNode> kNoChildren;
        const SNode& some = a != nullptr ? *a : *b;
        const std::string_view tag = some.text;
        const std::vector<SNode>& left = a != nullptr ? a->children : kNoChildren;
        const std::vector<SNode>& right = b != nullptr ? b->children : kNoChildren;
        // Given the argument order of CompareSavedText, left is the file's side and right is the
        // saved side.
        const auto pairs = Pair(left, right);

        // Ordinals count the values, and the records of each tag, on the file's side (the
        // saved side where the file has none).
        size_t values = 0;
        // For each tag, how many records of that tag have been passed so far; these counts give
        // the ordinals used in names.
        std::map<std::string, size_t> records;
        for (size_t k = 0; k < pairs.size(); ++k) {
            const auto [i, j] = pairs[k];
            const SNode* x = i >= 0 ? &left[static_cast<size_t>(i)] : nullptr;
            const SNode* y = j >= 0 ? &right[static_cast<size_t>(j)] : nullptr;
            const SNode& node = x != nullptr ? *x : *y;
            if (!node.record) {
                // A club writes each person's id before the person's record.
                const SNode* person =
                    tag.starts_with("CLUB") ? NextPerson(left, right, pairs, k) : nullptr;
                // values++ counts every value, changed or not, so each name follows the value's
                // position.
                const std::string name = ValueName(tag, parent, values++, person != nullptr);
                if (x == nullptr || y == nullptr || x->text != y->text) {
                    const std::string where =
                        person != nullptr
                            ? Join(record,
                                   RecordName(*person, tag, records[person->text], &node.text),
                                   ", ")
                            : record;
                    Report(where, Join(part, name, " "), x != nullptr ? x->text : kNone,
                           y != nullptr ? y->text : kNone);
                }
                continue;
            }
            // Counted before the equality test, so equal records still take up their ordinal.
            const size_t ordinal = records[node.text]++;
            // Equal hashes mean the whole record matches, so it is passed over without walking it.
            if (x != nullptr && y != nullptr && x->hash == y->hash) {
                continue;
            }
            const std::string partName = PartName(node.text, tag, ordinal);
            const std::string* personId = PersonIdBefore(left, right, pairs, k);
            // Named as it is saved (names cleaned), with the id the file gives it.
            const std::string name =
                partName.empty() ? RecordName(y != nullptr ? *y : *x, tag, ordinal, personId)
                                 : std::string();
            const std::string subRecord = Join(record, name, ", ");
            const std::string subPart = Join(part, partName, " ");
            if (x == nullptr || y == nullptr) {
                // A record present on only one side is reported as one line, not one line per
                // value.
                Report(subRecord, subPart, x != nullptr ? kRecordText : kNone,
                       y != nullptr ? kRecordText : kNone);
                continue;
            }
            // Recurses with this record's tag as the parent, so names depend on where a record
            // sits: a DATE under PLAYER is named differently from one under HIST.
            Compare(x, y, tag, subRecord, subPart);
        }
    }

private:
    // The person's record after pair `k` (saved side first), when that child is one.
    static const SNode* NextPerson(const std::vector<SNode>& left, const std::vector<SNode>& right,
                                   const std::vector<std::pair<int, int>>& pairs, size_t k) {
        if (k + 1 >= pairs.size()) {
            return nullptr;
        }
        const auto [i, j] = pairs[k + 1];
        // The saved side comes first here: the pair's right child when there is one.
        const SNode& next = j >= 0 ? right[static_cast<size_t>(j)] : left[static_cast<size_t>(i)];
        return next.record && (next.text == "PLAYER" || next.text == "STAFF") ? &next : nullptr;
    }

    // The person id written before the record of pair `k`, if it is a club's person.
    static const std::string* PersonIdBefore(const std::vector<SNode>& left,
                                             const std::vector<SNode>& right,
                                             const std::vector<std::pair<int, int>>& pairs,
                                             size_t k) {
        if (k == 0) {
            return nullptr;
        }
        const auto [i, j] = pairs[k - 1];
        // The file's side comes first here, so the id reported is the file's own.
        const SNode& before = i >= 0 ? left[static_cast<size_t>(i)] : right[static_cast<size_t>(j)];
        const auto [ci, cj] = pairs[k];
        const SNode& node =
            ci >= 0 ? left[static_cast<size_t>(ci)] : right[static_cast<size_t>(cj)];
        // Any value just before a PLAYER or STAFF record counts, whatever the enclosing tag.
        if (before.record || (node.text != "PLAYER" && node.text != "STAFF")) {
            return nullptr;
        }
        return &before.text;
    }

    // Names the file in every change line.
    std::string file_;
    CRepairLog& log_;
};

// The text a writer gives in memory.
template <class Write>
std::string TextOf(Write write) {
    // The writer's return value is not used, and Written() is read only after Close().
    CKLFile file;
    file.OpenWriteBuffer();
    write(file);
    file.Close();
    return file.Written();
}

}  // namespace

void CompareSavedText(std::string_view file, std::string_view before, std::string_view after,
                      CRepairLog& log) {
    const SNode a = Parse(before);
    const SNode b = Parse(after);
    // Equal root hashes leave nothing to report, so the tree walk is skipped.
    if (a.hash == b.hash) {
        return;
    }
    // The root starts with an empty parent, label and part, so top-level lines carry only the
    // names found below it.
    CComparer(file, log).Compare(&a, &b, "", "", "");
}

void ReportLoadChanges(CWorld& world, const fs::path& folder, CRepairLog& log) {
    // Rebuilt once, before any of the writers below run.
    world.RebuildTextNumbering();
    const auto compare = [&](const fs::path& path, const std::string& saved) {
        // Names in the folder may differ in case from the built path; the read below then uses the
        // exact name that was found.
        const fs::path found = platform::FindCaseInsensitive(path);
        std::error_code ec;
        if (!fs::is_regular_file(found, ec)) {
            return;  // a file the folder lacks: the load took nothing from it
        }
        const std::optional<std::string> text =
            platform::ReadWholeFile<std::string>(found, platform::ENameCase::kExact);
        // An unreadable file is passed over just like a missing one.
        if (!text) {
            return;
        }
        // before is the file on disk and after is the saved text. Change lines name the file by
        // the built path's spelling, not the one found on disk.
        CompareSavedText(path.filename().string(), *text, saved, log);
    };
    // The country range is inclusive at both ends.
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        const CCountry& country = world.Country(n);
        compare(CountryFilePath(folder, n),
                TextOf([&](CKLFile& file) { return country.WriteText(file); }));
    }
    compare(RulesFilePath(folder),
            TextOf([&](CKLFile& file) { return WriteRulesText(file, world, world.rules); }));
    compare(WithoutFilePath(folder),
            TextOf([&](CKLFile& file) { return WriteWithoutText(file, world); }));
    // PersonExtrasText returns the text directly instead of going through TextOf.
    compare(PersonExtrasFilePath(folder), PersonExtrasText(world));
}

}  // namespace kadrex
