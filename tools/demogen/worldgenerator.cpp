/*
 * Builds a whole invented world into a CWorld from an SWorldPlan, and collects the badge designs
 * the caller has to draw. CWorldGenerator::Build hands the plan to a CBuilder, whose Run loads the
 * shipped name lists and cup formats and then builds the countries one at a time in index order.
 * Countries with a league system in the plan load their leagues from the script folder, fill them
 * with new clubs and get cups on free days; the other countries get a few loose clubs. Each
 * country then gets a national team, settings, people and links between its clubs. After all
 * countries exist, world-wide passes pick national squads, write careers, add clubless players and
 * fill the rules record. Each country and each world-wide pass draws from its own stream derived
 * from the plan's seed, and random_now_ points every helper at the stream in use.
 */
#include "worldgenerator.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <memory>
#include <set>
#include <span>
#include <string_view>
#include <utility>

#include "assets/badges.h"
#include "assets/kit.h"
#include "competitions/competitionregistry.h"
#include "competitions/competitionscripts.h"
#include "competitions/countrycompetitions.h"
#include "competitions/countryrules.h"
#include "competitions/dbcup.h"
#include "competitions/dbleague.h"
#include "competitions/fixturetemplates.h"
#include "competitions/leaguesystem.h"
#include "competitions/scriptfiles.h"
#include "demorandom.h"
#include "nameforge.h"
#include "persistence/namepool.h"
#include "world/staff.h"
#include "world/world.h"

namespace kadrex::demogen {

namespace {

namespace fs = std::filesystem;

// The season the demo world is set in: 2005/06, the game's season. A joined year after the
// world's current year (3 July 2005) would be taken for damage and repaired on load, so the
// latest players joined their clubs this summer.
constexpr int kSeasonYear = 2005;
// Joined years are capped at this year in MakePlayer, so no generated player has joined later than
// the season the world is set in.
constexpr int kLatestJoinedYear = kSeasonYear;

// Positions 1..17.
enum : uint8_t {
    // Position codes start at 1 because 0 stands for no position: RelatedPosition returns 0 in its
    // default case, and the free slots of a player's positions array hold 0.
    kG = 1,
    kArD,
    kArG,
    kDC,
    kLIB,
    kALD,
    kALG,
    kDP,
    kMDf,
    kMD,
    kMG,
    kMC,
    kAlD,
    kAlG,
    kMO,
    kATT,
    kAC
};
// AddPlayers cycles through these lists from the start, so a small squad gets the first entries.
// For example, six defenders take DC, ArD, ArG, DC, ArD, ArG.
constexpr uint8_t kDefenders[] = {kDC, kArD, kArG, kDC, kArD, kArG, kLIB, kDC, kALD, kALG};
// The same cycling applies here: seven midfielders take the first seven entries, so a second kMC
// and kMDf only appear once the squad is large enough.
constexpr uint8_t kMidfielders[] = {kMC, kMD, kMG, kDP, kMO, kMC, kMDf, kMD, kMG, kMO};
// Forward slots are cycled in the same way: five forwards give AC, ATT, AlD, AlG, AC.
constexpr uint8_t kForwards[] = {kAC, kATT, kAlD, kAlG, kAC, kATT, kAC};

// A further position a player may hold beside his main one.
uint8_t RelatedPosition(uint8_t position, CDemoRandom& random) {
    // The coin-flip cases draw once from the stream and the fixed cases draw nothing, so the
    // number of draws depends on the position. MakePlayer only calls this for outfield players,
    // and only after a 60% chance.
    switch (position) {
        case kArD:
            return random.Chance(50) ? kALD : kMD;
        case kArG:
            return random.Chance(50) ? kALG : kMG;
        case kDC:
            return random.Chance(50) ? kLIB : kDP;
        case kLIB:
            return kDC;
        case kALD:
            return kArD;
        case kALG:
            return kArG;
        case kDP:
            return random.Chance(50) ? kMDf : kDC;
        case kMDf:
            return kDP;
        case kMD:
            return random.Chance(50) ? kAlD : kArD;
        case kMG:
            return random.Chance(50) ? kAlG : kArG;
        case kMC:
            return random.Chance(50) ? kMO : kDP;
        case kAlD:
            return kMD;
        case kAlG:
            return kMG;
        case kMO:
            return random.Chance(50) ? kMC : kATT;
        case kATT:
            return random.Chance(50) ? kAC : kMO;
        case kAC:
            return kATT;
        default:
            return 0;
    }
}

// MakePlayer uses this test to give left-sided players the foot value 1 in 85% of cases.
bool IsLeftSide(uint8_t position) {
    return position == kArG || position == kALG || position == kMG || position == kAlG;
}

// The weight of each attribute in each position, measured through the core's own position
// strength so that generated players are strong where the game looks.
struct SPositionWeights {
    // Indexed [position][attribute]. Row 0 stays zero because positions start at 1, which is why
    // the outer array has kPositionCount + 1 rows.
    std::array<std::array<double, CPlayer::kAttributeCount>, CPlayer::kPositionCount + 1> w{};
};

// Built once, on the first call, by the static initialiser; later calls return the same table.
const SPositionWeights& PositionWeights() {
    // For each position, every attribute is probed on its own. A probe player has only that
    // attribute at 99, all others at 0 and the same foot value, and the core's PositionStrength of
    // that probe is scaled by the position's weight sum and divided by 99. Attributes the core
    // ignores for a position therefore get weight 0, and MakePlayer's thresholds of 0.5 and 0.75
    // compare against these scaled values.
    static const SPositionWeights weights = [] {
        SPositionWeights result;
        for (int position = 1; position <= CPlayer::kPositionCount; ++position) {
            const double sum = PositionWeightSum(position);
            for (int i = 0; i < CPlayer::kAttributeCount; ++i) {
                CPlayer probe;
                probe.attributes.fill(0);
                probe.attributes[static_cast<size_t>(i)] = 99;
                probe.SetFoot(2);
                result.w[static_cast<size_t>(position)][static_cast<size_t>(i)] =
                    PositionStrength(probe, position) * sum / 99.0;
            }
        }
        return result;
    }();
    return weights;
}

// factor to the power of steps, by multiplication only: the math library's exp and pow may
// round differently from one system to the next, plain multiplication never does.
double Growth(double factor, int steps) {
    // A positive step count multiplies and a negative one divides, so Growth(1.094, 2) gives 1.094
    // * 1.094 and Growth(1.094, -2) gives 1 / (1.094 * 1.094). Zero steps give exactly 1.
    double value = 1.0;
    for (int i = 0; i < steps; ++i) {
        value *= factor;
    }
    // This loop only runs when steps is negative. The loop above only runs when steps is positive,
    // so exactly one of the two ever runs.
    for (int i = 0; i > steps; --i) {
        value /= factor;
    }
    return value;
}

// If low were above high, low would win, because max is applied last.
int Clamp(int value, int low, int high) {
    return std::max(low, std::min(high, value));
}

// The world's random source for what records draw themselves (a staff person's random byte,
// a shirt number given by a repair): from the plan's seed, like everything else.
class CSeededSource : public CRandomSource {
public:
    // The generator's own stream lives here, so the world's record repairs draw from the plan's
    // seed and not from any outside source.
    explicit CSeededSource(uint64_t seed) : random_(seed) {}
    int Uniform(int low, int high) override { return random_.Uniform(low, high); }

private:
    CDemoRandom random_;
};

// The names of a language group: male first names and surnames from the shipped lists.
class CPersonNames {
public:
    // Both lists must load. Kind 1 holds male first names and kind 4 holds surnames, and those are
    // the only kinds Pick is ever asked for.
    bool Load(const fs::path& databaseFolder) {
        return pool_.LoadNamesFile(1, databaseFolder / "MaleNames.txt") &&
               pool_.LoadNamesFile(4, databaseFolder / "Surnames.txt");
    }
    std::string FirstName(int group, CDemoRandom& random) const { return Pick(group, 1, random); }
    std::string Surname(int group, CDemoRandom& random) const { return Pick(group, 4, random); }

private:
    // The fallback goes in two steps. A group that is out of range or has fewer than two names
    // falls back to group 1. If group 1 also has fewer than two names, a fixed placeholder is
    // returned. The draw picks an index from 1 to Count()-1, so index 0 of a table is never used.
    std::string Pick(int group, int kind, CDemoRandom& random) const {
        if (!CNamePool::ValidTable(group, kind) || pool_.Table(group, kind).Count() < 2) {
            group = 1;  // a group without names of its own borrows the English ones
        }
        const CNameTable& table = pool_.Table(group, kind);
        if (table.Count() < 2) {
            return kind == 1 ? "Max" : "Muster";
        }
        return table.Name(
            static_cast<uint32_t>(random.Uniform(1, static_cast<int>(table.Count()) - 1)));
    }
    CNamePool pool_;
};

// The nearest colour of the kit palette.
uint8_t NearestKitColour(SRgb colour) {
    // Ties keep the lowest palette index, because only a strictly smaller distance replaces the
    // best so far.
    int best = 0;
    int bestDistance = INT32_MAX;
    for (int i = 0; i < kKitPaletteSize; ++i) {
        const uint32_t rgb = kKitPalette[static_cast<size_t>(i)];
        const int dr = static_cast<int>((rgb >> 16) & 0xFF) - colour.r;
        const int dg = static_cast<int>((rgb >> 8) & 0xFF) - colour.g;
        const int db = static_cast<int>(rgb & 0xFF) - colour.b;
        // Squared RGB distance, with no square root: the ordering is the same and the sum stays an
        // integer. For example, pure red against a palette entry of 0xF00000 gives 15*15 = 225.
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return static_cast<uint8_t>(best);
}

// The first colour code of a pattern badge file ("ro" of "ro_ws.tga").
std::string FirstColourCode(std::string_view file) {
    // Without an underscore, find returns npos and substr keeps the whole name.
    return std::string(file.substr(0, file.find('_')));
}

// A folder name for the country's badges: the letters of its English name, at most 12.
std::string BadgeFolderName(const CCountry& country) {
    // Only ASCII letters are kept and anything past twelve is dropped. For example, "United
    // States" becomes "UnitedStates". A name with no ASCII letters falls back to "Country<index>".
    std::string folder;
    for (char c : country.names[1]) {
        if (((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) && folder.size() < 12) {
            folder += c;
        }
    }
    return folder.empty() ? "Country" + std::to_string(country.Index()) : folder;
}

// How strong a country's football is: the level of its top clubs' players.
int CountryStrength(const CCountry& country, CDemoRandom& random) {
    // The eight named countries get fixed strengths and draw nothing from the stream. Every other
    // country costs one draw, which shifts all later draws of the stream it is given.
    switch (country.Index()) {
        case kEngland:
        case kSpain:
            return 74;
        case kItaly:
            return 73;
        case kGermany:
            return 72;
        case kFrance:
            return 71;
        case kNetherlands:
        case kPortugal:
            return 67;
        case kBelgium:
            return 63;
        default:
            break;
    }
    // One base per continent, in the order Europe, South America, North America, Africa, Asia,
    // Oceania. The clamp keeps out-of-range continent values inside the table. For example, an
    // Asian country gets 50 plus a draw from -4 to 4, so 46 to 54.
    static constexpr int kByContinent[] = {58, 60, 52, 52, 50, 45};
    const int continent = Clamp(country.Continent(), 0, 5);
    return kByContinent[continent] + random.Uniform(-4, 4);
}

// Face types by continent (Europe, South America, North America, Africa, Asia, Oceania).
uint8_t FaceType(int continent, CDemoRandom& random) {
    // The roll is always drawn first, even for continents that never use it, so every call costs
    // at least one draw before the face range is picked.
    const int roll = random.Uniform(0, 99);
    // The lambdas draw lazily, so only the chosen branch consumes further values. That is one draw
    // for the 50/50 choice and one for the range.
    const auto european = [&] {
        return static_cast<uint8_t>(random.Chance(50) ? random.Uniform(1, 7)
                                                      : random.Uniform(26, 34));
    };
    const auto southern = [&] {
        return static_cast<uint8_t>(random.Chance(50) ? random.Uniform(20, 25)
                                                      : random.Uniform(35, 40));
    };
    // Continent 2 (North America) and anything from 5 up share the default mix: half European
    // ranges, a quarter southern ranges and a quarter 14 to 19.
    switch (continent) {
        case 0:
            return roll < 75
                       ? european()
                       : (roll < 90 ? southern() : static_cast<uint8_t>(random.Uniform(14, 19)));
        case 1:
            return roll < 60
                       ? southern()
                       : (roll < 80 ? european() : static_cast<uint8_t>(random.Uniform(14, 19)));
        case 3:
            return static_cast<uint8_t>(roll < 85 ? random.Uniform(14, 19)
                                                  : random.Uniform(35, 40));
        case 4:
            return static_cast<uint8_t>(roll < 80 ? random.Uniform(8, 13) : random.Uniform(20, 25));
        default:
            return roll < 50
                       ? european()
                       : (roll < 75 ? southern() : static_cast<uint8_t>(random.Uniform(14, 19)));
    }
}

// BuildLeagues copies one of these arrays into every language slot of a cup's names, so each slot
// k gets the entry at k.
constexpr std::array<std::string_view, kLanguageCount> kNationalCupNames = {
    "Landespokal", "National Cup", "Coupe Nationale", "Copa Nacional", "Coppa Nazionale"};
constexpr std::array<std::string_view, kLanguageCount> kLeagueCupNames = {
    "Ligapokal", "League Cup", "Coupe de la Ligue", "Copa de la Liga", "Coppa di Lega"};
constexpr std::array<std::string_view, kLanguageCount> kSuperCupNames = {
    "Supercup", "Super Cup", "Supercoupe", "Supercopa", "Supercoppa"};

// The six international competitions of the rules record, per language.
constexpr std::array<std::array<std::string_view, kLanguageCount>, 6> kInternationalNames = {{
    {"Meistercup", "Champions Cup", "Coupe des Champions", "Copa de Campeones",
     "Coppa dei Campioni"},
    {"Kontinentalcup", "Continental Cup", "Coupe Continentale", "Copa Continental",
     "Coppa Continentale"},
    {"Pokalsiegercup", "Cup Winners Trophy", "Coupe des Vainqueurs", "Recopa", "Coppa delle Coppe"},
    {"Kontinentaler Supercup", "Continental Super Cup", "Supercoupe Continentale",
     "Supercopa Continental", "Supercoppa Continentale"},
    {"Interkontinentalcup", "Intercontinental Cup", "Coupe Intercontinentale",
     "Copa Intercontinental", "Coppa Intercontinentale"},
    {"Sommercup", "Summer Cup", "Coupe d'\xE9t\xE9", "Copa de Verano", "Coppa d'Estate"},
}};
// AddRules stores these names in full in t3 and cut to 16 characters in t6.
constexpr std::array<std::string_view, kLanguageCount> kWorldCupNames = {
    "Weltmeisterschaft", "World Championship", "Championnat du Monde", "Campeonato Mundial",
    "Campionato Mondiale"};

// The staff roles a club employs: the core roles, and the full set of 18.
constexpr uint8_t kCoreStaff[] = {staffkind::kManager,         staffkind::kCommitteePresident,
                                  staffkind::kPresident,       staffkind::kAssistantCoach,
                                  staffkind::kGoalkeeperCoach, staffkind::kJuniorCoach,
                                  staffkind::kScout,           staffkind::kDoctor,
                                  staffkind::kPhysio};
// Loose clubs of a country without full staff employ only these three people. League clubs without
// full staff get kCoreStaff.
constexpr uint8_t kBoardOnly[] = {staffkind::kManager, staffkind::kCommitteePresident,
                                  staffkind::kPresident};

// What the generator makes of one club.
struct SClubPlan {
    // Besides the level, this is the only field that changes between clubs of one league.
    // AddPlayers, FillClub and AddStaff derive money, capacity, prestige, player level and staff
    // skill from it.
    int level = 0;     // division level, 0 = top
    int quality = 50;  // the players' level
    // AddPlayers draws the squad size between these two bounds, inclusive.
    int playersMin = 14;
    int playersMax = 20;
    // fullStaff is checked first in AddStaff, so when both flags are set the club gets the full
    // set and boardOnly is ignored.
    bool fullStaff = false;
    bool boardOnly = false;  // only manager and presidents
    // A percentage passed to Chance once per player. A draw only goes abroad when the builder has
    // at least one complete country to pick from.
    int foreignShare = 4;    // per cent of players from abroad
};

// Holds the state of one world build. Run must be called once; it reads plan_ and writes into
// world_ and badges_, which the caller owns and which must outlive the builder. Every member
// function that draws reads random_now_, so whoever changes that pointer decides which stream the
// helpers use.
class CBuilder {
public:
    // The builder's random_ is seeded directly from the plan's seed, so two builders with the same
    // plan and data make the same world.
    CBuilder(const SWorldPlan& plan, const fs::path& dataFolder, CWorld& world,
             std::vector<SClubBadge>& badges)
        : plan_(plan),
          dataFolder_(dataFolder),
          scriptFolder_(dataFolder / "script"),
          world_(world),
          badges_(badges),
          random_(plan.seed) {}

    bool Run(std::string& error);

private:
    bool BuildCountry(int index, std::string& error);
    bool BuildLeagues(CCountry& country, int system, int strength, bool fullStaff,
                      std::string& error);
    bool PlaceCupMatchdays(int country, CDBCup& cup, int firstDay, int lastDay, std::string& error);
    CClub* NewClub(CCountry& country, const SClubPlan& clubPlan);
    void FillClub(CCountry& country, CClub& club, const SClubPlan& clubPlan);
    void AddStadium(CCountry& country, CClub& club, const SClubPlan& clubPlan, int capacity);
    void AddPlayers(CCountry& country, CClub& club, const SClubPlan& clubPlan);
    void AddStaff(CCountry& country, CClub& club, const SClubPlan& clubPlan);
    CPlayer* NewPlayer(CClub& club, int nationality, uint8_t position, int quality, int age);
    void MakePlayer(CPlayer& player, uint8_t position, int quality, int age);
    void AddNationalTeam(CCountry& country);
    void AddCountryPeople(CCountry& country, bool complete);
    void AddCountrySettings(CCountry& country, bool complete);
    void LinkFormerClubs(CCountry& country);
    void PickNationalSelections();
    void AddCareers();
    void AddRules();
    void AddClublessPlayers();
    // Names are picked in the default language of the person's nationality, not of the club's
    // country, so a foreign player gets a name from his own country's list.
    std::string FirstName(int nationality) {
        return names_.FirstName(world_.Country(nationality).DefaultLanguage(), *random_now_);
    }
    std::string Surname(int nationality) {
        return names_.Surname(world_.Country(nationality).DefaultLanguage(), *random_now_);
    }

    const SWorldPlan& plan_;
    fs::path dataFolder_;
    fs::path scriptFolder_;
    CWorld& world_;
    std::vector<SClubBadge>& badges_;
    CDemoRandom random_;
    // While a country is built, this points at a local stream in BuildCountry. Run resets it to
    // random_ afterwards, because that local no longer exists once BuildCountry returns.
    CDemoRandom* random_now_ = &random_;  // the stream of the country being built
    CPersonNames names_;
    // Recreated for each country with the culture of that country's default language, so club,
    // town and stadium names follow the country being built.
    std::unique_ptr<CNameForge> forge_;
    InternationalCalendars calendars_;
    // Records every badge folder name handed out, so that two countries whose names reduce to the
    // same letters do not share a folder.
    std::set<std::string> badgeFolders_;
    std::string badgeFolder_;
    int strength_ = 50;                  // of the country being built
    // Filled in Run from the keys of plan_.leagueSystems, before any country is built, so even the
    // first country's clubs can sign players from complete countries built later.
    std::vector<int> foreignCountries_;  // where foreign players of complete countries come from
};

// The order matters. The name lists and cup formats must load before any club is made; all
// countries must exist before the national squads, careers and clubless players are added, since
// those passes look across countries; and the text numbering is rebuilt after every person exists
// and before the rules are filled.
bool CBuilder::Run(std::string& error) {
    if (!names_.Load(dataFolder_ / "database")) {
        error = "cannot read the name lists in " + (dataFolder_ / "database").string();
        return false;
    }
    // Record repairs draw from a separate stream, seeded from the plan's seed XORed with a
    // constant, so their draws never shift the builder's own stream.
    world_.SetRandomSource(std::make_unique<CSeededSource>(plan_.seed ^ 0x5EEDull));
    if (!world_.Scripts().LoadCupAllocations(scriptFolder_)) {
        error = "cannot read the cup formats in " + scriptFolder_.string();
        return false;
    }
    // The international calendars only tell the cups which days to keep free; their nodes
    // live in a registry of their own and are not part of the database.
    {
        // A throwaway scripts object and registry are used here so that the international
        // competition nodes never enter world_'s registry. Only the day tables in calendars_
        // outlive this block.
        CCompetitionScripts scripts;
        scripts.LoadCupAllocations(scriptFolder_);
        CompetitionRegistry international;
        international.SetScripts(&scripts);
        calendars_.Load(international, scriptFolder_);
    }
    // The complete countries are known before building starts, so the foreign pool is the same for
    // every country.
    for (const auto& [country, system] : plan_.leagueSystems) {
        (void)system;
        foreignCountries_.push_back(country);
    }
    // Any failed country stops the whole build, with the error that BuildCountry set.
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        if (!BuildCountry(n, error)) {
            return false;
        }
    }
    // All later passes either derive their own streams or point random_now_ at one; this reset
    // keeps the pointer off the destroyed per-country stream.
    random_now_ = &random_;
    PickNationalSelections();
    AddCareers();
    AddClublessPlayers();
    world_.RebuildTextNumbering();
    AddRules();
    // This is a final check that each country given a league system ended up complete by the
    // core's own test. If not, the build fails and names the country and its system.
    for (const auto& [country, system] : plan_.leagueSystems) {
        if (!world_.Country(country).IsComplete()) {
            error = "country " + std::to_string(country) + " with league system " +
                    std::to_string(system) + " did not come out complete";
            return false;
        }
    }
    return true;
}

// Each country's draws come from a stream derived with its index and held in a local. The order
// inside is fixed: clubs first, then the national team, settings and people, and last the links
// between clubs, which need every club to exist.
bool CBuilder::BuildCountry(int index, std::string& error) {
    CCountry& country = world_.Country(index);
    CDemoRandom random = random_.Derive(static_cast<uint64_t>(index));
    random_now_ = &random;
    forge_ = std::make_unique<CNameForge>(CultureOfLanguage(country.DefaultLanguage()));

    std::string folder = BadgeFolderName(country);
    // If the letter-based name is already taken, the index-based name is used instead, so the
    // badge folders of any two countries differ.
    if (!badgeFolders_.insert(folder).second) {
        folder = "Country" + std::to_string(index);
        badgeFolders_.insert(folder);
    }
    badgeFolder_ = folder;

    const int strength = CountryStrength(country, random);
    strength_ = strength;
    // A country gets the full staff set only when its index appears in plan_.fullStaffCountries;
    // duplicates in that list change nothing.
    const bool fullStaff =
        std::find(plan_.fullStaffCountries.begin(), plan_.fullStaffCountries.end(), index) !=
        plan_.fullStaffCountries.end();
    const auto system = plan_.leagueSystems.find(index);
    const bool complete = system != plan_.leagueSystems.end();
    if (complete) {
        if (!BuildLeagues(country, system->second, strength, fullStaff, error)) {
            return false;
        }
    } else {
        // The first loose club is at the top level and the rest at level 1. Each is about 4 points
        // weaker than the one before. For example, with strength 60 the third club (i = 2) gets 52
        // plus a draw from -3 to 3.
        const int clubs = random.Uniform(plan_.looseClubsMin, plan_.looseClubsMax);
        for (int i = 0; i < clubs; ++i) {
            SClubPlan clubPlan;
            clubPlan.level = i == 0 ? 0 : 1;
            clubPlan.quality = strength - 4 * i + random.Uniform(-3, 3);
            // Loose clubs keep squads between 14 and 20. For example, with the demo plan's 14 to
            // 30 they get 14 to 20, and with a plan minimum of 18 they get 18 to 20.
            clubPlan.playersMin = std::max(14, plan_.playersMin);
            clubPlan.playersMax = std::max(clubPlan.playersMin, std::min(plan_.playersMax, 20));
            clubPlan.fullStaff = fullStaff;
            clubPlan.boardOnly = !fullStaff;
            NewClub(country, clubPlan);
        }
    }
    AddNationalTeam(country);
    AddCountrySettings(country, complete);
    AddCountryPeople(country, complete);
    LinkFormerClubs(country);
    return true;
}

// The country's competition nodes are created first, then the league system is loaded into them
// and applied, then every league is filled with clubs and given fixtures, and last the cups are
// set up. Any failure stops with an error naming the competition.
bool CBuilder::BuildLeagues(CCountry& country, int system, int strength, bool fullStaff,
                            std::string& error) {
    CompetitionRegistry& registry = world_.Competitions();
    const int index = country.Index();
    // CreateCountryCompetitions must run before LoadLeagueSystem, which loads the system's leagues
    // for this country. A result of zero or less counts as a failure.
    CreateCountryCompetitions(registry, index, false);
    if (LoadLeagueSystem(registry, scriptFolder_, system, index) <= 0) {
        error = "cannot read league system " + std::to_string(system) + " from " +
                scriptFolder_.string();
        return false;
    }
    // The country records its system and the rules of its levels, as the league-system page
    // does when it applies one.
    SetSpecificLeagueSystem(country, system);
    // Only the first league met at each level sets that level's relegation rule, and only the low
    // five bits of its rule are kept. Levels at or beyond kLeagueLevels get no rule.
    std::array<bool, kLeagueLevels> ruled{};
    for (const CDBLeague* league : LeaguesOf(world_, index)) {
        const int level = LeagueLevel(*league);
        if (level < kLeagueLevels && !ruled[static_cast<size_t>(level)]) {
            ruled[static_cast<size_t>(level)] = true;
            SetLevelRelegationRule(country, level, league->relegationRule & 0x1F);
        }
    }

    // The leagues from the top level down, each filled with new clubs.
    std::vector<CDBLeague*> leagues;
    // League numbers 0 to 19 are probed, and numbers with no league are skipped.
    for (int number = 0; number < 20; ++number) {
        if (auto* league = registry.FindAs<CDBLeague>(CompetitionId(index, kKindLeague, number))) {
            leagues.push_back(league);
        }
    }
    // The stable sort puts the top level first and keeps number order within a level, so clubs are
    // created in a fixed order and get the same local numbers every run.
    std::stable_sort(leagues.begin(), leagues.end(),
                     [](const CDBLeague* a, const CDBLeague* b) { return a->level < b->level; });
    int levels = 0;
    for (CDBLeague* league : leagues) {
        // A negative level is treated as the top level. levels ends as the highest level seen plus
        // one, and the league cup is only added when it exceeds 1.
        const int level = std::max<int>(0, league->level);
        levels = std::max(levels, level + 1);
        const int teams = static_cast<int>(league->maxTeams);
        for (int rank = 0; rank < teams; ++rank) {
            SClubPlan clubPlan;
            clubPlan.level = level;
            // The stronger clubs of a league come first; each level is a step down.
            const int spread = teams > 1 ? 12 * rank / (teams - 1) : 0;
            clubPlan.quality = strength - 7 * level + 6 - spread + random_now_->Uniform(-2, 2);
            // Squads shrink by three players per level but never drop below the plan's minimum.
            // For example, with the demo plan's 14 to 30, level 0 gets 24 to 30 and level 2 gets
            // 18 to 24.
            clubPlan.playersMax = std::max(plan_.playersMin, plan_.playersMax - 3 * level);
            clubPlan.playersMin = std::max(plan_.playersMin, clubPlan.playersMax - 6);
            clubPlan.fullStaff = fullStaff;
            clubPlan.foreignShare = level == 0 ? 20 : 4;  // the top clubs buy abroad
            CClub* club = NewClub(country, clubPlan);
            // A club the country cannot create, or one the league will not take, stops the build,
            // because the league must hold exactly maxTeams clubs for the fixture template below.
            if (club == nullptr || !league->AddTeam(club->id)) {
                error = "cannot fill league " + FormatCompetitionId(league->Id());
                return false;
            }
        }
        // The fixtures are generated from a template for the league's team count and rounds; a
        // count with no template fails the build.
        if (!FillFromTemplate(league->fixtures, teams, league->rounds)) {
            error = "no fixture template for " + std::to_string(teams) + " teams";
            return false;
        }
    }

    // Cups: the national cup for everybody (the small format below 46 clubs), a league cup
    // where there is more than one level, and a super cup.
    struct SCupPlan {
        int kind;
        uint16_t allocation;
        const std::array<std::string_view, kLanguageCount>* names;
        int firstDay;
        int lastDay;
    };
    // Counted after the leagues are filled and before the national team is added, so this is the
    // number of league clubs. The national cup format depends on it: 46 or more clubs use format
    // 1, fewer use format 2.
    const int clubs = country.OrdinaryClubCount();
    // The super cup's format costs one draw, made here whatever the country. Its window is days 14
    // to 30, while the national cup spans days 40 to 330.
    std::vector<SCupPlan> cups = {
        {kKindFaCup, static_cast<uint16_t>(clubs >= 46 ? 1 : 2), &kNationalCupNames, 40, 330},
        {kKindSuperCup, static_cast<uint16_t>(random_now_->Chance(50) ? 5 : 7), &kSuperCupNames, 14,
         30}};
    if (levels > 1) {
        cups.push_back({kKindLeagueCup, 3, &kLeagueCupNames, 60, 300});
    }
    for (const SCupPlan& plan : cups) {
        CDBCup* cup = SetCountryCup(registry, index, plan.kind, 0, plan.allocation);
        if (cup == nullptr) {
            error = "cannot set up cup format " + std::to_string(plan.allocation);
            return false;
        }
        // The setting slot follows the cup's kind: the national cup uses slot 0, the league cup
        // slot 1 and the super cup the last slot.
        SetCupAllocationSetting(country,
                                plan.kind == kKindFaCup      ? 0
                                : plan.kind == kKindSuperCup ? kCountryCups - 1
                                                             : 1,
                                plan.allocation);
        for (int k = 0; k < kLanguageCount; ++k) {
            cup->names[static_cast<size_t>(k)] = std::string((*plan.names)[static_cast<size_t>(k)]);
        }
        // The matchdays are placed after the cup's names are set, and each cup is placed in list
        // order, so the league cup sees the national and super cup days as taken.
        if (!PlaceCupMatchdays(index, *cup, plan.firstDay, plan.lastDay, error)) {
            return false;
        }
    }
    return true;
}

// Places the cup's matchdays in every variant. Days the country's other competitions play, plus
// the day on each side of them, and any day of an international calendar count as taken. The cup's
// own old days are ignored and then cleared before placing.
bool CBuilder::PlaceCupMatchdays(int country, CDBCup& cup, int firstDay, int lastDay,
                                 std::string& error) {
    const CompetitionRegistry& registry = world_.Competitions();
    const int count = cup.MatchdayCount();
    for (int variant = 0; variant < CDBCompetition::kVariants; ++variant) {
        // Days the country's other competitions play (with a day of rest either side) and the
        // days of the international calendars stay free.
        std::array<bool, CDBCompetition::kDaySlots> busy{};
        for (const auto& [id, node] : registry.Nodes()) {
            // Only nodes owned by this country block days, and the cup never blocks itself.
            if (id.Owner() != country || node.get() == &cup) {
                continue;
            }
            for (int day = 0; day < CDBCompetition::kDaySlots; ++day) {
                if (node->matchdays[static_cast<size_t>(variant)][static_cast<size_t>(day)] != 0) {
                    for (int d = std::max(0, day - 1);
                         d <= std::min(CDBCompetition::kDaySlots - 1, day + 1); ++d) {
                        busy[static_cast<size_t>(d)] = true;
                    }
                }
            }
        }
        for (int file = 0; file < kInternationalFiles; ++file) {
            for (int day = 0; day < CDBCompetition::kDaySlots; ++day) {
                if (calendars_.Table(file).At(variant, day) != 0) {
                    busy[static_cast<size_t>(day)] = true;
                }
            }
        }
        cup.ClearMatchdays(variant);
        // Starting three days before firstDay lets the first matchday land exactly on firstDay.
        int previous = firstDay - 3;
        for (int n = 0; n < count; ++n) {
            // The targets are spread evenly from firstDay to lastDay. For example, five matchdays
            // between 40 and 330 aim at 40, 112, 185, 257 and 330. Each day is then pushed at
            // least three days past the previous one and onward past taken days. Running past day
            // 359 fails the build.
            const int target =
                count > 1 ? firstDay + (lastDay - firstDay) * n / (count - 1) : firstDay;
            int day = std::max(target, previous + 3);
            while (day < 360 && busy[static_cast<size_t>(day)]) {
                ++day;
            }
            if (day >= 360) {
                error = "no free day for " + FormatCompetitionId(cup.Id());
                return false;
            }
            // Matchday numbers are stored from 1, so 0 can mark a free day.
            cup.SetMatchday(variant, day, n + 1);
            previous = day;
        }
    }
    return true;
}

// Returns null only when the country cannot create another club. A club that is returned already
// has its details, players and staff, in that order.
CClub* CBuilder::NewClub(CCountry& country, const SClubPlan& clubPlan) {
    CClub* club = country.CreateClub();
    if (club == nullptr) {
        return nullptr;
    }
    FillClub(country, *club, clubPlan);
    AddPlayers(country, *club, clubPlan);
    AddStaff(country, *club, clubPlan);
    return club;
}

// Fills in one club's identity, colours, kit, finances, history, stadium and map position from the
// current stream. Every draw here shifts all later draws of the country, so reordering these steps
// changes every club built after this one.
void CBuilder::FillClub(CCountry& country, CClub& club, const SClubPlan& clubPlan) {
    CDemoRandom& random = *random_now_;
    const SClubNames names = forge_->NewClub(random);
    // The forged name, abbreviation, short code and town are the same in every language slot.
    for (int k = 0; k < kLanguageCount; ++k) {
        club.SetName(k, names.name);
        club.SetAbbreviation(k, names.abbreviation);
        club.shortCodes[static_cast<size_t>(k)] = names.shortCode;
        club.cities[static_cast<size_t>(k)] = names.town;
    }

    // The team colour picks one of the default pattern badges. That pattern's two colours drive
    // both the club's own badge design and its kits.
    const int teamColour = random.Uniform(0, kDefaultBadgeCount - 1);
    const std::string_view patternFile = DefaultBadgeFile(teamColour);
    const std::array<SRgb, 2> colours = PatternBadgeColours(patternFile);
    club.colourBytes[CClub::kTeamColour] = static_cast<uint8_t>(teamColour);
    club.colourBytes[CClub::kMerchandiseColour] = static_cast<uint8_t>(random.Uniform(0, 4));
    if (plan_.clubBadges) {
        char file[32];
        // The badge file is named after the club's local number, so clubs of one country never
        // share a file. The path is relative, under the country's badge folder, and the same
        // string becomes the archive member name the caller writes.
        std::snprintf(file, sizeof file, "club%03u.tga", static_cast<unsigned>(club.Local()));
        const std::string path = badgeFolder_ + "\\Badge256\\" + file;
        club.badgePath = path;
        SBadgeDesign design;
        design.primary = colours[0];
        design.secondary = colours[1];
        design.pattern = static_cast<EBadgePattern>(random.Uniform(0, kBadgePatternCount - 1));
        badges_.push_back({path, design});
    } else {
        club.badgePath = DefaultBadgePath(teamColour);
    }
    // Home kit in the club colours, away kit the other way round.
    const uint8_t primary = NearestKitColour(colours[0]);
    const uint8_t secondary = NearestKitColour(colours[1]);
    for (int kit = 0; kit < kKitCount; ++kit) {
        const uint8_t shirt = kit == 0 ? primary : secondary;
        const uint8_t trim = kit == 0 ? secondary : primary;
        auto& designs = club.kit.designs[static_cast<size_t>(kit)];
        // The design draws happen in shirt, shorts, socks order for the home kit and then the away
        // kit, so the two kits usually differ in design too.
        designs = {static_cast<uint8_t>(random.Uniform(1, kShirtDesignMax)),
                   static_cast<uint8_t>(random.Uniform(1, kShortsDesignMax)),
                   static_cast<uint8_t>(random.Uniform(1, kSocksDesignMax))};
        auto& colourSlots = club.kit.colours[static_cast<size_t>(kit)];
        colourSlots[CKit::kShirtColours] = {shirt, trim, 0};
        colourSlots[CKit::kUnusedColours] = {0, 0, 0};
        colourSlots[CKit::kShortsColours] = {trim, shirt, 0};
        colourSlots[CKit::kSocksColours] = {shirt, trim, 0};
    }

    club.supporters = forge_->Supporters(names.town);
    club.nickname = forge_->Nickname(FirstColourCode(patternFile));
    club.yearFounded = static_cast<uint16_t>(random.Uniform(1878, 1965));
    club.address = forge_->Address(names.town, random);
    club.phone = "0" + std::to_string(random.Uniform(100, 999)) + " " +
                 std::to_string(random.Uniform(100000, 999999));
    // The club's web address is built from the lower-cased town and the .example domain.
    club.internet = "www." + AsciiLower(names.town) + ".example";
    club.localNewspaper = forge_->Newspaper(names.town);

    const int top = clubPlan.level == 0 ? 1 : 0;
    // Money grows about 9.4% per quality point above 40. For example, quality 50 gives 1.094^10,
    // about 2.46, times 400,000, which is about 982,000. That is rounded down to 900,000, and the
    // capital never goes above 20,000,000.
    const double money = Growth(1.094, clubPlan.quality - 40);
    club.SetInitialCapital(static_cast<int32_t>(std::min(20000000.0, 400000.0 * money)) / 100000 *
                           100000);
    // Only top-level clubs can be listed, with a 25% chance; for other clubs the chance is not
    // drawn at all.
    club.listed = static_cast<uint8_t>(top != 0 && random.Chance(25) ? 1 : 0);
    club.penaltyPoints = 0;

    // The capacity grows about 6.2% per quality point above 40. For example, quality 50 gives 3000
    // * 1.062^10, about 5,470, which is rounded down to 5,000. Quality 20 gives about 900, which
    // is raised to the floor of 2,500.
    const int capacity = Clamp(
        static_cast<int>(3000 * Growth(1.062, clubPlan.quality - 40)) / 500 * 500, 2500, 80000);
    // Average attendance is 45% to 95% of capacity, and season tickets are 20% to 60% of that
    // attendance. For example, a 5,000 ground at 70% gives 3,500, and 40% of that gives 1,400
    // season tickets.
    club.potentialSupporters = static_cast<uint32_t>(capacity + random.Uniform(0, capacity / 2));
    club.averageAttendance = static_cast<uint32_t>(capacity * random.Uniform(45, 95) / 100);
    club.seasonTickets =
        club.averageAttendance * static_cast<uint32_t>(random.Uniform(20, 60)) / 100;
    // Only top-level clubs get a first-division record. It covers 5 to 60 seasons of 34 matches,
    // with 1.1 to 1.7 points and 1.2 to 1.8 goals per match, goals against at 80% to 110% of goals
    // scored, and a last value drawn from 0 to four times the seasons.
    if (clubPlan.level == 0) {
        const int seasons = random.Uniform(5, 60);
        const int matches = seasons * 34;
        const int points = matches * random.Uniform(110, 170) / 100;
        const int goals = matches * random.Uniform(120, 180) / 100;
        club.firstDivisionStats = {static_cast<uint32_t>(points), static_cast<uint32_t>(matches),
                                   static_cast<uint32_t>(goals),
                                   static_cast<uint32_t>(goals * random.Uniform(80, 110) / 100),
                                   static_cast<uint32_t>(random.Uniform(0, seasons * 4))};
        // Titles for the strongest clubs: a few championship and cup years.
        if (clubPlan.quality >= strength_ + 2) {
            std::string championships;
            std::string cups;
            // The title years start 5 to 25 years after the founding year and step 3 to 14 years,
            // stopping before 2005. About 60% of the years go to championships and the rest to
            // cups, each list comma-separated.
            for (int year = club.yearFounded + random.Uniform(5, 25); year < 2005;
                 year += random.Uniform(3, 14)) {
                std::string& list = random.Chance(60) ? championships : cups;
                list += (list.empty() ? "" : ",") + std::to_string(year);
            }
            club.titles[kTitleChampionships] = championships;
            club.titles[kTitleCups] = cups;
        }
    }
    // Records against an invented opponent of the same country.
    const std::string opponent = forge_->NewTown(random);
    const auto record = [&](int own, int other, int attendance) {
        CClubRecord r;
        r.score1 = static_cast<int8_t>(own);
        r.score2 = static_cast<int8_t>(other);
        r.attendance = static_cast<uint32_t>(attendance);
        r.opponent = opponent;
        r.season = static_cast<int16_t>(random.Uniform(1950, 2004));
        return r;
    };
    // The attendance passed differs between records: home wins, home defeats and away defeats
    // carry the capacity, away wins half of it, and the attendance record the capacity plus up to
    // 3,000.
    club.records[kRecordHomeWin] = record(random.Uniform(5, 9), random.Uniform(0, 1), capacity);
    club.records[kRecordHomeDefeat] = record(random.Uniform(0, 1), random.Uniform(4, 7), capacity);
    club.records[kRecordAwayWin] = record(random.Uniform(4, 7), random.Uniform(0, 1), capacity / 2);
    club.records[kRecordAwayDefeat] = record(random.Uniform(0, 1), random.Uniform(5, 8), capacity);
    club.records[kRecordAttendance] =
        record(random.Uniform(0, 3), random.Uniform(0, 3), capacity + random.Uniform(0, 3000));

    AddStadium(country, club, clubPlan, capacity);
    // Facilities run from 3 to 5 at the top level and lose one point per level further down,
    // clamped to 0 to 5.
    for (size_t f = 0; f < club.facilities.size(); ++f) {
        club.facilities[f] =
            static_cast<uint8_t>(Clamp(5 - clubPlan.level + random.Uniform(-2, 0), 0, 5));
    }
    // A position on the map: degrees and minutes, north and east mostly.
    club.latitude = (random.Uniform(0, 60) << 16) | random.Uniform(0, 59);
    club.longitude = (random.Uniform(0, 40) << 16) | random.Uniform(0, 59);
    if (country.Continent() == 1 || country.Continent() == 5) {
        club.latitude = -club.latitude;
    }
    if (country.Continent() == 1 || country.Continent() == 2) {
        club.longitude = -club.longitude;
    }
    // The prestige pair comes from quality. For example, quality 78 gives (78-30)/3 = 16 and
    // (78-45)/3 = 11. Both values are clamped to 0 to 20.
    club.prestige = {static_cast<uint8_t>(Clamp((clubPlan.quality - 30) / 3, 0, 20)),
                     static_cast<uint8_t>(Clamp((clubPlan.quality - 45) / 3, 0, 20))};
    club.transferRegions = {static_cast<uint8_t>(country.Index()),
                            static_cast<uint8_t>(country.Index())};
    club.locationCountry = static_cast<uint8_t>(country.Index());
    // The partner and rivals come when the country's clubs are all there (LinkFormerClubs).
}

// country.AddStadium returning 0 means no stadium was added. The club then keeps no stadium number
// and no capacity from this call.
void CBuilder::AddStadium(CCountry& country, CClub& club, const SClubPlan& clubPlan, int capacity) {
    CDemoRandom& random = *random_now_;
    const uint32_t number = country.AddStadium();
    if (number == 0) {
        return;
    }
    CStadium& stadium = country.stadiums[number];
    const std::string town = club.cities[0].str();
    stadium.name = forge_->StadiumName(town, random);
    stadium.city = town;
    stadium.realStadium = 0;
    stadium.modelCode = static_cast<uint8_t>(random.Uniform(0, 9));
    // Four stands round the pitch, the corners for the bigger grounds.
    const int stands = capacity >= 30000 ? CStadium::kStands : 4;
    int left = capacity;
    for (int s = 0; s < stands; ++s) {
        const int share = s + 1 == stands ? left : capacity / stands;
        left -= share;
        CStand& stand = stadium.stands[static_cast<size_t>(s)];
        // Only the first stand has VIP seats (a twentieth of its share). Below the top level, the
        // third stand onwards is half terraces. For example, a 2,500 stand of a level-1 club gets
        // 1,250 terraces.
        stand.vipSeats = static_cast<uint32_t>(s == 0 ? share / 20 : 0);
        stand.terraces = static_cast<uint32_t>(clubPlan.level >= 1 && s >= 2 ? share / 2 : 0);
        stand.seats = static_cast<uint32_t>(share) - stand.vipSeats - stand.terraces;
    }
    stadium.seasonTicketStands = 0x02;  // the opposite stand
    stadium.visitorsStand = 0x08;       // the south stand
    club.stadium = number;
    // The capacity comes back from the stadium's stands and not from the planned figure, so the
    // club and its stadium agree.
    club.stadiumCapacity = static_cast<uint32_t>(TotalCapacity(stadium));
    for (int k = 0; k < kLanguageCount; ++k) {
        club.stadiumNames[static_cast<size_t>(k)] = stadium.name.str();
    }
    club.stadiumType = static_cast<uint8_t>(random.Uniform(0, 3));
    club.stadiumFlags = CClub::kStadiumMainStand;
}

void CBuilder::AddPlayers(CCountry& country, CClub& club, const SClubPlan& clubPlan) {
    CDemoRandom& random = *random_now_;
    // The squad split is two goalkeepers (three from 22 players), then 36% defenders and 37%
    // midfielders of the outfield, rounded, and the rest forwards. For example, 20 players give 2,
    // 6, 7 and 5; 22 players give 3, 7, 7 and 5.
    const int count = random.Uniform(clubPlan.playersMin, clubPlan.playersMax);
    const int goalkeepers = count >= 22 ? 3 : 2;
    const int outfield = count - goalkeepers;
    const int defenders = (outfield * 36 + 50) / 100;
    const int midfielders = (outfield * 37 + 50) / 100;
    const int forwards = outfield - defenders - midfielders;

    // Goalkeepers come first in the list, so they take the first free goalkeeper numbers before
    // any outfield player is numbered.
    std::vector<uint8_t> positions(static_cast<size_t>(goalkeepers), kG);
    for (int i = 0; i < defenders; ++i) {
        positions.push_back(kDefenders[static_cast<size_t>(i) % std::size(kDefenders)]);
    }
    for (int i = 0; i < midfielders; ++i) {
        positions.push_back(kMidfielders[static_cast<size_t>(i) % std::size(kMidfielders)]);
    }
    for (int i = 0; i < forwards; ++i) {
        positions.push_back(kForwards[static_cast<size_t>(i) % std::size(kForwards)]);
    }

    std::set<int> numbers;
    std::vector<CPlayer*> players;
    for (uint8_t position : positions) {
        int nationality = country.Index();
        if (!foreignCountries_.empty() && random.Chance(clubPlan.foreignShare)) {
            const int pick = random.Uniform(0, static_cast<int>(foreignCountries_.size()) - 1);
            nationality = foreignCountries_[static_cast<size_t>(pick)];
        }
        // Ages centre on 26 and are clamped to 17 to 36.
        const int age = Clamp(random.Around(26, 9), 17, 36);
        CPlayer* player = NewPlayer(club, nationality, position, clubPlan.quality, age);
        if (player == nullptr) {
            // Once the club refuses a player, no more are added, so a squad can end up smaller
            // than planned.
            break;
        }
        if (nationality != country.Index()) {
            // A foreign player's second language is set to the club country's default language.
            player->SetLanguage(1, country.DefaultLanguage());
        }
        // Shirt numbers: goalkeepers 1, 12, 23; the others from 2 upwards.
        int number = 0;
        // A goalkeeper takes the first free number of 1, 12, 23 and 30. Outfield players take the
        // lowest free number from 2 upward, skipping 12 and 23. For example, two goalkeepers get 1
        // and 12, and the outfield players get 2 to 11, then 13 to 22, then 24 on.
        if (position == kG) {
            for (int candidate : {1, 12, 23, 30}) {
                if (!numbers.contains(candidate)) {
                    number = candidate;
                    break;
                }
            }
        }
        if (number == 0) {
            number = 2;
            while (numbers.contains(number) || number == 12 || number == 23) {
                ++number;
            }
        }
        numbers.insert(number);
        player->shirtNumbers = {static_cast<uint8_t>(number), static_cast<uint8_t>(number)};
        players.push_back(player);
    }
    // In big squads the youngest outfield players make up the second team.
    if (count >= 24) {
        std::vector<CPlayer*> young;
        for (CPlayer* player : players) {
            if (player->MainPosition() != kG &&
                player->birthDate >= DayNumber(kSeasonYear - 20, 1, 1)) {
                young.push_back(player);
            }
        }
        for (size_t i = 0; i < young.size() && i < 3; ++i) {
            young[i]->team = 1;
            young[i]->SetJunior(true);
        }
    }
}

// The person is created first and deleted again if the club will not take it, so a refused player
// leaves nothing behind in the world.
CPlayer* CBuilder::NewPlayer(CClub& club, int nationality, uint8_t position, int quality, int age) {
    CPlayer* player =
        world_.CreatePerson(world_.NewPersonId(), false, 0, static_cast<uint8_t>(nationality));
    if (!club.AddPerson(player->id)) {
        world_.DeletePerson(player->id);
        return nullptr;
    }
    MakePlayer(*player, position, quality, age);
    return player;
}

// Fills in every detail of one player from the current stream: name, birth date, attributes from
// the position weights, positions, foot, talent, style, ability, looks, joining year, pay and
// contract. The clubless players go through here as well, and NewPlayer's club players set their
// shirt numbers afterwards.
void CBuilder::MakePlayer(CPlayer& player, uint8_t position, int quality, int age) {
    CDemoRandom& random = *random_now_;
    const int nationality = player.nationality;
    player.firstName = FirstName(nationality);
    player.surname = Surname(nationality);
    // Only nationalities whose default language is 5 can get a single-name pseudonym, with a 15%
    // chance.
    if (world_.Country(nationality).DefaultLanguage() == 5 && random.Chance(15)) {
        player.pseudonym = player.firstName.str();  // known by one name
    }
    const int birthYear = kSeasonYear - age;
    player.birthDate = DayNumber(birthYear, random.Uniform(1, 12), random.Uniform(1, 28));

    // Age shapes the level: the young are not there yet, the old are past their best.
    int level = quality + random.Around(0, 9);
    if (age <= 20) {
        level -= 7;
    } else if (age <= 23) {
        level -= 3;
    } else if (age >= 33) {
        level -= 3;
    }
    level = Clamp(level, 20, 94);

    const auto& weights = PositionWeights().w[position];
    for (int i = 0; i < CPlayer::kAttributeCount; ++i) {
        const double w = weights[static_cast<size_t>(i)];
        const bool goalkeeping = i >= CPlayer::kFirstGoalkeeperAttribute;
        int value = 0;
        // Goalkeepers are strong in goalkeeping attributes and in any attribute their position
        // weighs. Outfield players get 5 to 20 in goalkeeping attributes and gain more the heavier
        // an attribute weighs. For example, at level 60 a weight of 0.8 centres on 65 and a weight
        // of 0 centres on 46. Every value is clamped to 1 to 99.
        if (position == kG) {
            if (goalkeeping || w > 0) {
                value = level + 3 + random.Around(0, 8);
            } else {
                value = level - 18 + random.Around(0, 12);
            }
        } else if (goalkeeping) {
            value = random.Uniform(5, 20);
        } else if (w >= 0.75) {
            value = level + 5 + random.Around(0, 8);
        } else if (w >= 0.5) {
            value = level + 1 + random.Around(0, 8);
        } else if (w > 0) {
            value = level - 3 + random.Around(0, 9);
        } else {
            value = level - 14 + random.Around(0, 12);
        }
        player.attributes[static_cast<size_t>(i)] = static_cast<uint8_t>(Clamp(value, 1, 99));
    }

    player.positions = {position, 0, 0, 0, 0, 0};
    // Goalkeepers never get a second position. For outfield players this chance is drawn before
    // the foot draws.
    if (position != kG && random.Chance(60)) {
        player.positions[1] = RelatedPosition(position, random);
    }
    // The 12% draw is always made, so the stream moves the same way for every player. Left-sided
    // players then get foot 1 in 85% of cases and foot 2 otherwise, which overrides that draw.
    // Other players get foot 1 in 10% of cases and otherwise keep the first draw.
    int foot = random.Chance(12) ? 2 : 0;
    if (IsLeftSide(position)) {
        foot = random.Chance(85) ? 1 : 2;
    } else if (random.Chance(10)) {
        foot = 1;
    }
    player.SetFoot(foot);
    // Players up to 22 get talent 1 to 3, or 2 to 4 from level 65; older players get 0 to 2.
    const int talent = age <= 22 ? (level >= 65 ? random.Uniform(2, 4) : random.Uniform(1, 3))
                                 : random.Uniform(0, 2);
    player.SetTalent(talent);

    // The style set follows the position ranges: goalkeepers 0, codes up to kALG the first set, up
    // to kMO the second, and the two forward codes the third.
    if (position == kG) {
        player.playingStyle = 0;
    } else if (position <= kALG) {
        static constexpr uint8_t kStyles[] = {0, 1, 2, 3, 5, 6};
        player.playingStyle = random.Pick(std::span<const uint8_t>(kStyles));
    } else if (position <= kMO) {
        static constexpr uint8_t kStyles[] = {0, 4, 5, 7, 8, 9, 10, 11, 13};
        player.playingStyle = random.Pick(std::span<const uint8_t>(kStyles));
    } else {
        static constexpr uint8_t kStyles[] = {0, 12, 14, 15, 16, 17, 18, 19, 20, 21};
        player.playingStyle = random.Pick(std::span<const uint8_t>(kStyles));
    }
    // The ability is set from Rating after the attributes, positions, foot, talent and style, so
    // it sees all of them. It is never below 1.
    player.SetAbility(std::max(1, Rating(player)));
    // Zero to three trait draws from 0 to 22; a repeated draw sets the same trait again.
    for (int n = random.Uniform(0, 3); n > 0; --n) {
        player.SetTrait(random.Uniform(0, 22));
    }
    // League experience is one point per three years past 17, capped at 6. International
    // experience is one point per eight levels above 55, capped at 4. For example, age 26 and
    // level 75 give 3 and 2.
    player.leagueExperience = static_cast<uint8_t>(Clamp((age - 17) / 3, 0, 6));
    player.internationalExperience = static_cast<uint8_t>(Clamp((level - 55) / 8, 0, 4));

    static constexpr uint8_t kBeards[] = {1, 1, 1, 2, 3, 4, 5, 6};
    // Goalkeepers and central defenders are drawn taller. The last appearance value is the height
    // minus 105 plus a draw from -6 to 8, so 180 cm gives 69 to 83.
    const int height = position == kG    ? random.Uniform(182, 198)
                       : position == kDC ? random.Uniform(178, 195)
                                         : random.Uniform(167, 190);
    player.appearance = {static_cast<uint8_t>(random.Uniform(1, 5)),
                         FaceType(world_.Country(nationality).Continent(), random),
                         static_cast<uint8_t>(random.Uniform(1, 38)),
                         random.Pick(std::span<const uint8_t>(kBeards)),
                         static_cast<uint8_t>(height),
                         static_cast<uint8_t>(height - 105 + random.Uniform(-6, 8))};

    // The joining year is 16 to 26 years after birth, at least 1990 and at most 2005. For example,
    // a player born in 1979 joins between 1995 and 2005, and joining at 18 or younger makes him
    // home-grown.
    const int joined =
        std::min(kLatestJoinedYear, std::max(1990, birthYear + random.Uniform(16, 26)));
    player.joinedYear = static_cast<uint16_t>(joined);
    player.secondYear = static_cast<uint16_t>(kSeasonYear);
    if (joined - birthYear <= 18) {
        player.statusFlags |= CPlayer::kStatusHomeGrown;
    }
    // Pay grows about 8.9% per level above 30 and is rounded down to a thousand. For example,
    // level 30 gives 4,000 and level 60 gives about 51,000. The market value is 8 times the salary
    // below age 27 and 4 times from 27.
    const double pay = 4000.0 * Growth(1.089, level - 30);
    player.baseSalary = static_cast<uint32_t>(pay) / 1000 * 1000;
    player.marketValue = player.baseSalary * static_cast<uint32_t>(age < 27 ? 8 : 4);
    player.tacticalEducation = static_cast<uint8_t>(random.Uniform(2, 4));

    // A dated contract running into a later season. Its term class is kept, and the reader
    // marks such a contract in the match count, so the record reads back as it was written.
    player.SetContractType(EContractType::kDated);
    if (random.Chance(30)) {
        player.contract |= CPlayer::kContractClubMayExtend;
    }
    // The contract starts on 1 July, no earlier than the joining year and 0 to 3 years before
    // 2005. It ends on 30 June 2006 to 2009, and the term class is taken from the days in between.
    player.contractFrom = DayNumber(std::max(joined, kSeasonYear - random.Uniform(0, 3)), 7, 1);
    player.contractUntil = DayNumber(kSeasonYear + random.Uniform(1, 4), 6, 30);
    player.termClass = TermClassFor(static_cast<int64_t>(player.contractUntil) -
                                    static_cast<int64_t>(player.contractFrom));
    player.matchCount = 4;
    player.shoes = static_cast<uint8_t>(random.Uniform(1, 5));
    player.sleeves = static_cast<uint8_t>(random.Chance(30) ? 1 : 0);
    if (random.Chance(5)) {
        player.specialBonus = static_cast<uint8_t>(random.Uniform(1, CPlayer::kMaxSpecialBonus));
    }
}

// The roles come from the plan flags, with full staff taking precedence. Each role becomes one
// person, and the first role the club refuses ends the list, so a full squad can leave later roles
// unfilled.
void CBuilder::AddStaff(CCountry& country, CClub& club, const SClubPlan& clubPlan) {
    CDemoRandom& random = *random_now_;
    std::vector<uint8_t> kinds;
    if (clubPlan.fullStaff) {
        for (uint8_t kind = 1; kind <= staffkind::kLast; ++kind) {
            kinds.push_back(kind);
        }
    } else if (clubPlan.boardOnly) {
        kinds.assign(std::begin(kBoardOnly), std::end(kBoardOnly));
    } else {
        kinds.assign(std::begin(kCoreStaff), std::end(kCoreStaff));
    }
    for (uint8_t kind : kinds) {
        CPlayer* person = NewStaffMember(world_, club, kind);
        if (person == nullptr) {
            return;
        }
        person->firstName = FirstName(country.Index());
        person->surname = Surname(country.Index());
        person->birthDate =
            DayNumber(random.Uniform(1938, 1972), random.Uniform(1, 12), random.Uniform(1, 28));
        // Staff skill follows the club's quality. For example, quality 70 gives (70-20)/5 = 10,
        // and each ability lands between 7 and 12, clamped to 0 to 15.
        const int skill = Clamp((clubPlan.quality - 20) / 5, 1, 14);
        for (uint8_t& ability : person->staffAbilities) {
            ability = static_cast<uint8_t>(Clamp(skill + random.Uniform(-3, 2), 0, 15));
        }
        person->experience = static_cast<uint8_t>(random.Uniform(0, 4));
        person->level = static_cast<uint8_t>(random.Uniform(0, 4));
        person->favouriteFormation = static_cast<uint8_t>(random.Uniform(0, 20));
        person->randomValue = static_cast<uint8_t>(random.Uniform(0, 7));
        person->boardValue = static_cast<uint8_t>(random.Uniform(0, 7));
    }
}

// The national team is built as its own club, under the reserved local number, named after the
// country and based in an invented capital. It gets a stadium of its own when the country can add
// one. It is inserted last, after the league clubs exist.
void CBuilder::AddNationalTeam(CCountry& country) {
    CDemoRandom& random = *random_now_;
    auto national =
        std::make_unique<CClub>(&world_, MakeClubId(country.Index(), kNationalTeamLocal));
    const std::string capital = forge_->NewTown(random);
    for (int k = 0; k < kLanguageCount; ++k) {
        const std::string& name = country.names[static_cast<size_t>(k)];
        national->SetName(k, name);
        national->SetAbbreviation(k, country.shortCodes[static_cast<size_t>(k)]);
        national->shortCodes[static_cast<size_t>(k)] = country.shortCodes[static_cast<size_t>(k)];
        national->cities[static_cast<size_t>(k)] = capital;
    }
    const int teamColour = random.Uniform(0, kDefaultBadgeCount - 1);
    national->colourBytes[CClub::kTeamColour] = static_cast<uint8_t>(teamColour);
    national->badgePath = DefaultBadgePath(teamColour);
    national->locationCountry = static_cast<uint8_t>(country.Index());
    national->transferRegions = {static_cast<uint8_t>(country.Index()),
                                 static_cast<uint8_t>(country.Index())};

    const uint32_t number = country.AddStadium();
    if (number != 0) {
        CStadium& stadium = country.stadiums[number];
        stadium.name = forge_->NationalStadiumName(capital);
        stadium.city = capital;
        // ClubCount()+1 counts the national team, which is not inserted yet. The capacity is split
        // evenly over all stands, and the integer division drops any remainder.
        const int capacity = CClub::NationalStadiumCapacity(country.ClubCount() + 1);
        for (int s = 0; s < CStadium::kStands; ++s) {
            stadium.stands[static_cast<size_t>(s)].seats =
                static_cast<uint32_t>(capacity / CStadium::kStands);
        }
        stadium.seasonTicketStands = 0x02;
        stadium.visitorsStand = 0x08;
        national->stadium = number;
        national->stadiumCapacity = static_cast<uint32_t>(TotalCapacity(stadium));
        for (int k = 0; k < kLanguageCount; ++k) {
            national->stadiumNames[static_cast<size_t>(k)] = stadium.name.str();
        }
        national->stadiumFlags = CClub::kStadiumMainStand | CClub::kStadiumNationalMatches;
        country.nationalStadium = number;
    }
    country.InsertClub(std::move(national));
}

// Fills the association, its president, the journalists, the transfer settings and the national
// coach. Complete countries get a higher generated-player level and a record of continental and
// world titles and finals; the others keep level 2 and no titles.
void CBuilder::AddCountrySettings(CCountry& country, bool complete) {
    CDemoRandom& random = *random_now_;
    const int index = country.Index();
    // shortCodes[1] is the English slot, the same slot BadgeFolderName reads for names.
    country.associationName = country.shortCodes[1] + " FA";
    country.presidentFirstName = FirstName(index);
    country.presidentSurname = Surname(index);
    country.presidentBirthDate =
        DayNumber(random.Uniform(1935, 1960), random.Uniform(1, 12), random.Uniform(1, 28));
    for (SJournalist& journalist : country.journalists) {
        journalist.firstName = FirstName(index);
        journalist.surname = Surname(index);
    }
    country.climate = static_cast<uint8_t>(random.Uniform(0, 4));
    country.foreignTransferProbability = static_cast<uint8_t>(random.Uniform(5, 40));
    country.transferPhases = {static_cast<uint32_t>(random.Uniform(20, 60)),
                              static_cast<uint32_t>(random.Uniform(180, 220))};
    country.generatedPlayerLevel = static_cast<uint8_t>(complete ? random.Uniform(3, 6) : 2);
    country.magazine = "Football " + country.shortCodes[1];
    country.notes = "Invented demo data: clubs, people and places are made up.";
    if (complete) {
        country.continentalTitles = static_cast<uint16_t>(random.Uniform(0, 3));
        // Finals are drawn as titles plus 0 to 3 (or 0 to 2 for the world), so there are never
        // fewer finals than titles.
        country.continentalFinals =
            static_cast<uint16_t>(country.continentalTitles + random.Uniform(0, 3));
        country.worldTitles = static_cast<uint16_t>(random.Uniform(0, 2));
        country.worldFinals = static_cast<uint16_t>(country.worldTitles + random.Uniform(0, 2));
    }

    CNationalCoach& coach = country.nationalCoach;
    coach.firstName = FirstName(index);
    coach.surname = Surname(index);
    coach.birthDate =
        DayNumber(random.Uniform(1940, 1965), random.Uniform(1, 12), random.Uniform(1, 28));
    for (uint8_t& ability : coach.abilities) {
        ability = static_cast<uint8_t>(random.Uniform(6, 15));
    }
    // The coach speaks only the country's first language; the other three slots are 0.
    coach.languages = {country.languages[0], 0, 0, 0};
    coach.nationalExperience = static_cast<uint8_t>(random.Uniform(2, 6));
    coach.internationalExperience = static_cast<uint8_t>(random.Uniform(0, 4));
}

// Adds referees, sponsors, association staff, clubless managers and a youth pool to the country.
// Complete countries get more of each: for example 20 referees against 4, and 15 juniors against
// 3.
void CBuilder::AddCountryPeople(CCountry& country, bool complete) {
    CDemoRandom& random = *random_now_;
    const int index = country.Index();
    const int referees = complete ? 20 : 4;
    for (int i = 0; i < referees; ++i) {
        CReferee referee;
        referee.firstName = FirstName(index);
        referee.surname = Surname(index);
        referee.particularity =
            static_cast<int8_t>(random.Uniform(0, CReferee::kParticularityCount - 1));
        country.AddReferee(referee);
    }
    const int sponsors = complete ? 12 : 3;
    for (int i = 0; i < sponsors; ++i) {
        CSponsor sponsor;
        sponsor.name = forge_->Sponsor(random);
        sponsor.amount = static_cast<uint32_t>(random.Uniform(1, 500) * 10000);
        sponsor.firstText = i == 0 ? "Main sponsor" : "Partner";
        sponsor.secondText = "Season 2005/06";
        country.AddSponsor(sponsor);
    }
    static constexpr uint8_t kStaffRoles[] = {1, 4, 5, 8, 9, 13};
    // The roles are in rising order, so for incomplete countries the break after role 5 leaves
    // exactly roles 1, 4 and 5.
    for (uint8_t role : kStaffRoles) {
        if (!complete && role > 5) {
            break;
        }
        CStaffEntry entry;
        entry.firstName = FirstName(index);
        entry.surname = Surname(index);
        entry.role = role;
        entry.level1 = static_cast<uint8_t>(random.Uniform(0, 4));
        entry.level2 = static_cast<uint8_t>(random.Uniform(0, 4));
        country.staff.push_back(entry);
    }
    // Managers and board members without a club, with ids as the loader gives them.
    const int managers = complete ? 5 : 1;
    for (int i = 0; i < managers; ++i) {
        // With five managers, entries 0, 3 and 4 are managers, entry 1 is a committee president
        // and entry 2 a president. Incomplete countries only get entry 0.
        const uint8_t kind =
            i == 0 || i >= 3 ? staffkind::kManager
                             : (i == 1 ? staffkind::kCommitteePresident : staffkind::kPresident);
        std::unique_ptr<CPlayer> person = NewAdditionalManager(world_, index, kind);
        // The id is bumped until neither the country's extra managers nor the world's persons use
        // it, so the new person's id is unique in both.
        while (country.additionalManagers.contains(person->id) ||
               world_.FindPerson(person->id) != nullptr) {
            ++person->id;
        }
        person->firstName = FirstName(index);
        person->surname = Surname(index);
        person->birthDate =
            DayNumber(random.Uniform(1940, 1970), random.Uniform(1, 12), random.Uniform(1, 28));
        for (uint8_t& ability : person->staffAbilities) {
            ability = static_cast<uint8_t>(random.Uniform(3, 14));
        }
        person->experience = static_cast<uint8_t>(random.Uniform(0, 4));
        person->favouriteFormation = static_cast<uint8_t>(random.Uniform(0, 20));
        country.AddAdditionalManager(std::move(person));
    }
    const int juniors = complete ? 15 : 3;
    std::vector<ClubId> clubIds;
    // The national team is left out, so a junior's favourite club is always a league or loose
    // club. A country with no such club leaves the favourite unset.
    for (const auto& [id, club] : country.Clubs()) {
        if (LocalNumber(id) != kNationalTeamLocal) {
            clubIds.push_back(id);
        }
    }
    for (int i = 0; i < juniors; ++i) {
        CPoolEntry entry;
        entry.firstName = FirstName(index);
        entry.surname = Surname(index);
        entry.country = static_cast<uint8_t>(index);
        entry.aptitude = static_cast<uint8_t>(random.Uniform(30, 80));
        entry.teamLine = static_cast<uint8_t>(random.Uniform(0, 3));
        if (!clubIds.empty()) {
            entry.favouriteClub = clubIds[static_cast<size_t>(
                random.Uniform(0, static_cast<int>(clubIds.size()) - 1))];
        }
        country.playerPool.push_back(entry);
    }
}

// Runs after all of a country's clubs exist. It draws rivals, partner clubs, players' previous
// clubs and their favourite clubs from the country's other clubs.
void CBuilder::LinkFormerClubs(CCountry& country) {
    CDemoRandom& random = *random_now_;
    std::vector<CClub*> clubs;
    for (const auto& [id, club] : country.Clubs()) {
        if (!club->IsNationalTeam()) {
            clubs.push_back(club.get());
        }
    }
    // The other() lambda below loops until it draws a club other than self, so it needs at least
    // two clubs to end.
    if (clubs.size() < 2) {
        return;
    }
    const auto other = [&](const CClub* self) {
        for (;;) {
            CClub* pick =
                clubs[static_cast<size_t>(random.Uniform(0, static_cast<int>(clubs.size()) - 1))];
            if (pick != self) {
                return pick;
            }
        }
    };
    for (CClub* club : clubs) {
        // One or two rivals, the filled places first, and now and then a partner club.
        club->rivals[0] = other(club)->id;
        // A second rival is only drawn when there are three or more clubs, and it is dropped if it
        // repeats the first. With exactly two clubs, every club has a single rival.
        if (clubs.size() > 2 && random.Chance(50)) {
            const ClubId second = other(club)->id;
            if (second != club->rivals[0]) {
                club->rivals[1] = second;
            }
        }
        if (random.Chance(20)) {
            club->partner = other(club)->id;
        }
        for (size_t i = 0; i < club->squad.Count(); ++i) {
            CPlayer* person = club->PersonAt(i);
            if (person == nullptr || person->IsStaff()) {
                continue;
            }
            if (random.Chance(35)) {
                person->previousClub = other(club)->id;
            }
            // The favourite club here is the player's own club, unlike the previous club, which is
            // always another one.
            if (random.Chance(15)) {
                person->favouriteClub = club->id;
            }
        }
    }
}

// Runs after every country is built, because a country's players are spread over clubs across the
// world. Players are grouped by nationality, sorted by ability with the strongest first, and the
// top 23 of each nation are marked as national players with caps and goals from the pass's own
// stream.
void CBuilder::PickNationalSelections() {
    // The best players of each nationality play for their country.
    std::vector<std::vector<CPlayer*>> byCountry(kCountrySlots);
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        for (const auto& [id, club] : world_.Country(n).Clubs()) {
            for (size_t i = 0; i < club->squad.Count(); ++i) {
                CPlayer* person = club->PersonAt(i);
                if (person != nullptr && !person->IsStaff() &&
                    IsCountryIndex(person->nationality)) {
                    byCountry[person->nationality].push_back(person);
                }
            }
        }
    }
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        std::vector<CPlayer*>& players = byCountry[static_cast<size_t>(n)];
        // The stable sort keeps ties in collection order (country, club, then squad), so equal
        // abilities always resolve the same way.
        std::stable_sort(players.begin(), players.end(), [](const CPlayer* a, const CPlayer* b) {
            return a->ability > b->ability;
        });
        CDemoRandom random = random_.Derive(1000 + static_cast<uint64_t>(n));
        for (size_t i = 0; i < players.size() && i < 23; ++i) {
            CPlayer& player = *players[i];
            player.contract |= CPlayer::kContractInNationalTeam;
            player.caps = static_cast<uint8_t>(random.Uniform(3, 90));
            const int main = player.MainPosition();
            // Goals per cap follow the main position: one in 3 from kAlD up, one in 8 from kDP to
            // kMC, and one in 25 below. For example, 60 caps give 20, 7 or 2 goals.
            const int scoring = main >= kAlD ? 3 : (main >= kDP ? 8 : 25);
            player.goals = static_cast<uint8_t>(player.caps / scoring);
        }
    }
}

// The careers of the club people: each player's earlier clubs of his own country in his
// history ("Historique"), now and then a club he would never sign for or a country he would
// rather play in; some managers get a favourite club, a favourite player and a note. The values
// a staff record has no place for go into the database's person extras file.
void CBuilder::AddCareers() {
    // Each country uses a stream derived from 2000 plus its index, and countries with fewer than
    // two ordinary clubs are skipped, as other() needs a second club.
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        CCountry& country = world_.Country(n);
        std::vector<const CClub*> clubs;
        for (const auto& [id, club] : country.Clubs()) {
            if (!club->IsNationalTeam()) {
                clubs.push_back(club.get());
            }
        }
        if (clubs.size() < 2) {
            continue;
        }
        CDemoRandom random = random_.Derive(2000 + static_cast<uint64_t>(n));
        const auto other = [&](const CClub* self) {
            for (;;) {
                const CClub* pick = clubs[static_cast<size_t>(
                    random.Uniform(0, static_cast<int>(clubs.size()) - 1))];
                if (pick != self) {
                    return pick;
                }
            }
        };
        for (const CClub* club : clubs) {
            for (size_t i = 0; i < club->squad.Count(); ++i) {
                CPlayer* person = club->PersonAt(i);
                if (person == nullptr) {
                    continue;
                }
                if (person->IsStaff()) {
                    // Managers get a favourite with a 40% chance. The favourite club and the club
                    // of the favourite player are two separate draws, so they can differ. The
                    // player is the first person of that club, and only if he is a player with an
                    // id below 60000.
                    if (person->kind == staffkind::kManager && random.Chance(40)) {
                        person->favouriteClub = other(club)->id;
                        const CClub* favourite = other(club);
                        const CPlayer* star = favourite->PersonAt(0);
                        // The game keeps favourite players below 60000.
                        if (star != nullptr && !star->IsStaff() && star->id < 60000) {
                            person->favouritePlayer = star->id;
                            person->favouritePlayerClub = favourite->id;
                        }
                        person->leagueExperience = static_cast<uint8_t>(random.Uniform(1, 6));
                        person->internationalExperience =
                            static_cast<uint8_t>(random.Uniform(0, 4));
                        person->specialBonus = static_cast<uint8_t>(random.Uniform(0, 4));
                        person->comment = "Contrat jusqu'en " +
                                          std::to_string(kSeasonYear + random.Uniform(1, 3)) +
                                          "\r\nVeut un attaquant";
                    }
                    continue;
                }
                if (random.Chance(4)) {
                    person->neverSignsFor = other(club)->id;
                }
                if (random.Chance(3) && !foreignCountries_.empty()) {
                    person->favouriteCountry =
                        static_cast<uint8_t>(foreignCountries_[static_cast<size_t>(
                            random.Uniform(0, static_cast<int>(foreignCountries_.size()) - 1))]);
                }
                // Earlier clubs, season by season from the age of 18 up to the current club.
                const int born = ToCivilDate(person->birthDate).year;
                int year = std::max(born + 18, 1985);
                const int entries = random.Uniform(0, 3);
                for (int e = 0; e < entries && year < person->joinedYear; ++e) {
                    const int seasons = random.Uniform(1, 4);
                    const int left = std::min<int>(year + seasons, person->joinedYear);
                    CHistoryEntry entry;
                    entry.club = other(club)->id;
                    entry.loan = random.Chance(10) ? 1 : 0;
                    entry.joined = DayNumber(year, 7, 1);
                    entry.left = DayNumber(left, 6, 30);
                    entry.matches = static_cast<uint16_t>((left - year) * random.Uniform(5, 34));
                    const int main = person->MainPosition();
                    // Goals per match follow the same position bands as the caps, but at one in 3,
                    // one in 9 or one in 40.
                    const int scoring = main >= kAlD ? 3 : (main >= kDP ? 9 : 40);
                    entry.goals = static_cast<uint16_t>(entry.matches / scoring);
                    person->history.push_back(entry);
                    year = left;
                }
            }
        }
    }
}

// Adds the plan's number of players without a club. Each gets a nationality from the complete
// countries, or Germany when there are none. MakePlayer gives them the country's strength minus 8
// and an age of 24 to 34, and this pass then takes away their contract.
void CBuilder::AddClublessPlayers() {
    CDemoRandom random = random_.Derive(5000);
    // MakePlayer and the name helpers read random_now_, so it points at this pass's stream while
    // the players are made and is restored at the end.
    random_now_ = &random;
    std::vector<int> countries = foreignCountries_;
    if (countries.empty()) {
        countries.push_back(kGermany);
    }
    for (int i = 0; i < plan_.clublessPlayers; ++i) {
        const int nationality = countries[static_cast<size_t>(
            random.Uniform(0, static_cast<int>(countries.size()) - 1))];
        CPlayer* player =
            world_.CreatePerson(world_.NewPersonId(), false, 0, static_cast<uint8_t>(nationality));
        static constexpr uint8_t kPositions[] = {kG, kDC, kArD, kMC, kMO, kAC, kATT, kMG};
        // CountryStrength draws from the same stream for countries without a fixed strength, so
        // that draw comes before the player's own draws.
        MakePlayer(*player, random.Pick(std::span<const uint8_t>(kPositions)),
                   CountryStrength(world_.Country(nationality), random) - 8,
                   random.Uniform(24, 34));
        player->shirtNumbers = {static_cast<uint8_t>(random.Uniform(2, 40)),
                                static_cast<uint8_t>(random.Uniform(2, 40))};
        // The contract type, term class and match count are reset after MakePlayer's dated
        // contract, so these players read back as having no contract.
        player->SetContractType(EContractType::kNone);
        player->termClass = 0;
        player->matchCount = 0;
        world_.clubless.push_back(player->id);
    }
    random_now_ = &random_;
}

// Writes the international competition names into the rules record, in full in t1, t4 and t3 and
// cut to 16 characters in t2, t5 and t6. It then hands out holder and finalist slots in turn to
// the first three clubs of each complete country.
void CBuilder::AddRules() {
    CRules& rules = world_.rules;
    for (size_t k = 0; k < kInternationalNames.size(); ++k) {
        for (int l = 0; l < kLanguageCount; ++l) {
            rules.t1[k][static_cast<size_t>(l)] =
                std::string(kInternationalNames[k][static_cast<size_t>(l)]);
            rules.t4[k][static_cast<size_t>(l)] =
                std::string(kInternationalNames[k][static_cast<size_t>(l)]);
            rules.t2[k][static_cast<size_t>(l)] =
                std::string(kInternationalNames[k][static_cast<size_t>(l)].substr(0, 16));
            rules.t5[k][static_cast<size_t>(l)] =
                std::string(kInternationalNames[k][static_cast<size_t>(l)].substr(0, 16));
        }
    }
    for (int l = 0; l < kLanguageCount; ++l) {
        rules.t3[static_cast<size_t>(l)] = std::string(kWorldCupNames[static_cast<size_t>(l)]);
        rules.t6[static_cast<size_t>(l)] =
            std::string(kWorldCupNames[static_cast<size_t>(l)].substr(0, 16));
    }
    // The holders: clubs of the complete countries, in turn.
    std::vector<ClubId> holders;
    // Only local numbers 1 to 3 are tried, and only the ones that exist are added. For example,
    // eight complete countries give up to 24 holders, which are reused in turn through the modulo.
    for (const auto& [index, system] : plan_.leagueSystems) {
        (void)system;
        for (uint16_t local = 1; local <= 3; ++local) {
            if (world_.Country(index).FindClub(MakeClubId(index, local)) != nullptr) {
                holders.push_back(MakeClubId(index, local));
            }
        }
    }
    // With no complete country there are no holders, so the holder, finalist and v slots are left
    // untouched.
    if (holders.empty()) {
        return;
    }
    size_t next = 0;
    for (auto& holdersOfCompetition : rules.r1) {
        for (ClubRef& holder : holdersOfCompetition) {
            holder = holders[next++ % holders.size()];
        }
    }
    for (auto& finalists : rules.r2) {
        for (uint32_t& finalist : finalists) {
            finalist = holders[next++ % holders.size()];
        }
    }
    rules.v[0] = static_cast<int32_t>(holders[next++ % holders.size()]);
    rules.v[1] = static_cast<int32_t>(holders[next++ % holders.size()]);
    rules.v[7] = 3;
}

}  // namespace

// Eight complete countries with league systems 5 down to 1, all with full staff. Every other
// country gets two to four loose clubs, and squads run from 14 to 30 with the clubs' own badges
// drawn.
SWorldPlan DemoPlan() {
    SWorldPlan plan;
    plan.leagueSystems = {{kGermany, 5}, {kEngland, 5},     {kSpain, 4},    {kItaly, 4},
                          {kFrance, 3},  {kNetherlands, 2}, {kPortugal, 2}, {kBelgium, 1}};
    for (const auto& [country, system] : plan.leagueSystems) {
        (void)system;
        plan.fullStaffCountries.push_back(country);
    }
    plan.looseClubsMin = 2;
    plan.looseClubsMax = 4;
    plan.playersMin = 14;
    plan.playersMax = 30;
    plan.clubBadges = true;
    plan.clublessPlayers = 20;
    return plan;
}

// Starts from the demo plan, and then every other country also gets a league system. European and
// South American countries come first, then the rest, in index order within each pass. `countries`
// is indexed by country index minus one, and an index beyond the list counts as continent 5.
SWorldPlan BenchPlan(const std::vector<CountryListEntry>& countries) {
    SWorldPlan plan = DemoPlan();
    plan.fullStaffCountries.clear();
    plan.playersMin = 14;
    plan.playersMax = 24;
    plan.clubBadges = false;
    plan.clublessPlayers = 500;
    // European and South American countries first, the others in list order; the first get
    // the big pyramids.
    std::vector<int> order;
    for (int pass = 0; pass < 2; ++pass) {
        for (int n = kFirstCountry; n <= kLastCountry; ++n) {
            const int continent = static_cast<size_t>(n) <= countries.size()
                                      ? countries[static_cast<size_t>(n - 1)].n1
                                      : 5;
            if ((continent <= 1) == (pass == 0) && !plan.leagueSystems.contains(n)) {
                order.push_back(n);
            }
        }
    }
    // Beyond the eight demo countries: 6 more of system 5, 6 of system 4, 22 of system 3, 46
    // of system 2 and the rest system 1, about 5,100 clubs in all.
    size_t i = 0;
    // The tiers fill in order: entries 0 to 5 of the order get system 5, 6 to 11 system 4, 12 to
    // 33 system 3, 34 to 79 system 2, and the rest system 1. A shorter order simply stops early.
    for (; i < order.size() && i < 6; ++i) {
        plan.leagueSystems[order[i]] = 5;
    }
    for (; i < order.size() && i < 12; ++i) {
        plan.leagueSystems[order[i]] = 4;
    }
    for (; i < order.size() && i < 34; ++i) {
        plan.leagueSystems[order[i]] = 3;
    }
    for (; i < order.size() && i < 80; ++i) {
        plan.leagueSystems[order[i]] = 2;
    }
    for (; i < order.size(); ++i) {
        plan.leagueSystems[order[i]] = 1;
    }
    // Only countries with system 4 or 5 get full staff. That is the four demo countries with those
    // systems plus the first twelve of the order, when it has that many.
    for (const auto& [country, system] : plan.leagueSystems) {
        if (system >= 4) {
            plan.fullStaffCountries.push_back(country);
        }
    }
    return plan;
}

CWorldGenerator::CWorldGenerator(SWorldPlan plan, std::filesystem::path dataFolder)
    : plan_(std::move(plan)), dataFolder_(std::move(dataFolder)) {}

// The badges and stats are cleared first, so a second Build on the same generator does not keep
// the previous run's results. The stats are only counted when the builder succeeds.
bool CWorldGenerator::Build(CWorld& world, std::string& error) {
    badges_.clear();
    stats_ = {};
    CBuilder builder(plan_, dataFolder_, world, badges_);
    if (!builder.Run(error)) {
        return false;
    }
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        const CCountry& country = world.Country(n);
        stats_.clubs += country.OrdinaryClubCount();
        stats_.completeCountries += country.IsComplete() ? 1 : 0;
    }
    stats_.persons = static_cast<int>(world.PersonCount());
    return true;
}

}  // namespace kadrex::demogen
