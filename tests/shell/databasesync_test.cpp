// Dropping one entry of a synchronisation tree onto another: what is refused, what is asked,
// what each option bit copies, and that every copy is one edit of the target database only.
#include "shell/databasesync.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/progress.h"
#include "base/strings.h"
#include "base/userinterface.h"
#include "databaseio/database.h"
#include "databaseio/masterbuild.h"
#include "editing/document.h"
#include "persistence/namepool.h"
#include "shell/databaselist.h"
#include "support/savedfiles.h"
#include "support/tempdir.h"
#include "world/club.h"
#include "world/country.h"
#include "world/world.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;

// Country numbers for CWorld::Country; both databases load the same demo folder, so a number names
// the same country on either side.
constexpr int kGermany = 14;
constexpr int kEngland = 15;

// The option views answered from a queue (cancelled when it runs dry); each question is noted
// with the set it was shown.
class CScriptedSyncPrompts : public CSyncPrompts {
public:
    // Records that a country question was shown with current as its selection, then returns the
    // next scripted answer.
    std::optional<uint32_t> AskCountryOptions(uint32_t current) override {
        asked.emplace_back(true, current);
        return Next();
    }
    // The club counterpart, recorded with false so tests can tell the two kinds of question apart
    // in asked.
    std::optional<uint32_t> AskClubOptions(uint32_t current) override {
        asked.emplace_back(false, current);
        return Next();
    }

    // Each front entry answers one question; a nullopt entry cancels that question, just as an
    // empty queue does.
    std::deque<std::optional<uint32_t>> answers;
    std::vector<std::pair<bool, uint32_t>> asked;  // (country options, set shown)

private:
    // Pops the next answer; an empty queue reads as a cancel, so a question the test did not
    // prepare for ends that drop as a cancel.
    std::optional<uint32_t> Next() {
        if (answers.empty()) {
            return std::nullopt;
        }
        const std::optional<uint32_t> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Two copies of the demo database open side by side: 0 the source, 1 the target.
class DatabaseSync : public ::testing::Test {
protected:
    // Loads the demo database twice, so the source (0) and the target (1) start from the same
    // folder's data; without the built demo folder every test here is skipped before its body
    // runs.
    void SetUp() override {
        const fs::path program = KADREX_DEMO_DIR;
        std::error_code error;
        if (!fs::exists(program / "database" / "Country14.sav", error)) {
            GTEST_SKIP() << "the demo program folder is not built";
        }
        for (int i = 0; i < 2; ++i) {
            Load(*databases.CreateDatabase(), program / "database");
        }
    }

    CWorld& Source() { return *databases.At(0); }
    CWorld& Target() { return *databases.At(1); }
    CDocument& TargetDocument() { return *databases.DocumentAt(1); }
    CDocument& SourceDocument() { return *databases.DocumentAt(0); }

    // Builds the entry with the continent that country reports in that same database.
    SSyncEntry CountryEntry(size_t database, int country) {
        return SSyncEntry::Country(database, databases.At(database)->Country(country).Continent(),
                                   country);
    }
    // Takes the continent from the club's country, found with CountryOf on the club reference.
    SSyncEntry ClubEntry(size_t database, ClubRef club) {
        return SSyncEntry::Club(database,
                                databases.At(database)->Country(CountryOf(club)).Continent(), club);
    }
    // The n-th club of a country in id order, the national team left out.
    ClubId ClubAt(const CWorld& world, int country, size_t n = 0) {
        for (const auto& [id, club] : world.Country(country).Clubs()) {
            // The post-decrement counts down only over non-national clubs: with n = 2 the first
            // two are skipped and the third is returned.
            if (!club->IsNationalTeam() && n-- == 0) {
                return id;
            }
        }
        // Returns 0 when the country has n or fewer such clubs.
        return 0;
    }

    CDatabaseList databases{KADREX_DEMO_DIR};
    CScriptedUserInterface ui;
    CScriptedSyncPrompts prompts;
    // Declared after databases, ui and prompts, which it is built from, since members are
    // constructed in declaration order.
    CDatabaseSync sync{databases, ui, prompts};
};

TEST_F(DatabaseSync, RefusedAndEmptyDropsChangeNothingAndAskNothing) {
    const ClubId club = ClubAt(Source(), kGermany);
    const struct {
        const char* name;
        SSyncEntry source;
        SSyncEntry target;
        ESyncOutcome outcome;
        std::string_view message;
    } cases[] = {
        {"a country onto a club", CountryEntry(0, kGermany), ClubEntry(1, club),
         ESyncOutcome::kRefused, Str(846)},
        {"a club onto a continent", ClubEntry(0, club), SSyncEntry::Continent(1, 0),
         ESyncOutcome::kRefused, Str(846)},
        {"a continent onto a country", SSyncEntry::Continent(0, 0), CountryEntry(1, kEngland),
         ESyncOutcome::kRefused, Str(846)},
        {"a database onto a club", SSyncEntry::Database(0), ClubEntry(1, club),
         ESyncOutcome::kRefused, Str(846)},
        {"Europe onto Asia", SSyncEntry::Continent(0, 0), SSyncEntry::Continent(1, 4),
         ESyncOutcome::kRefused, Str(847)},
        {"an entry onto itself", CountryEntry(1, kGermany), CountryEntry(1, kGermany),
         ESyncOutcome::kNothing, ""},
        {"a club onto itself", ClubEntry(1, club), ClubEntry(1, club), ESyncOutcome::kNothing, ""},
        {"a database onto a database", SSyncEntry::Database(0), SSyncEntry::Database(1),
         ESyncOutcome::kNothing, ""},
        {"an entry of a database that is not open", CountryEntry(0, kGermany),
         SSyncEntry::Country(4, 0, kGermany), ESyncOutcome::kNothing, ""},
    };
    // Messages and questions are cleared for each case, so every check sees only that case's drop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.messages.clear();
        prompts.asked.clear();
        const SSyncDrop drop = sync.Drop(c.source, c.target);
        EXPECT_EQ(drop.outcome, c.outcome);
        // An empty expected text means the case must show no message at all.
        if (c.message.empty()) {
            EXPECT_TRUE(ui.messages.empty());
        } else {
            EXPECT_EQ(ui.messages, std::vector<std::string>{std::string(c.message)});
        }
        EXPECT_TRUE(prompts.asked.empty());
    }
    // Makes sure the refused cases above really were compared against a message; with an empty
    // text they would have expected none.
    ASSERT_FALSE(Str(846).empty());
    ASSERT_FALSE(Str(847).empty());
    // After all the cases, the target has no history entry and neither document is marked
    // modified.
    EXPECT_EQ(TargetDocument().History().Count(), 0u);
    EXPECT_FALSE(TargetDocument().IsModified());
    EXPECT_FALSE(SourceDocument().IsModified());
}

TEST_F(DatabaseSync, AClubOntoACountryGoesOntoItsClubOfTheSameNameAfterTheClubOptions) {
    const ClubId from = ClubAt(Source(), kEngland);
    const ClubId same = ClubAt(Target(), kGermany, 2);
    const int language = Target().language;
    // Gives the target's third German club the source club's name in the target's language, so the
    // drop finds it by name.
    CClub& named = *Target().FindClub(same);
    named.SetName(language, Source().FindClub(from)->Name(language));
    Source().FindClub(from)->titles[0] = "1901,1902";
    const size_t clubs = Target().Country(kGermany).ClubCount();

    // The club options question is the only one asked, and its reply limits the copy to the
    // history group.
    prompts.answers = {clubcopy::kHistory};
    const SSyncDrop drop = sync.Drop(ClubEntry(0, from), CountryEntry(1, kGermany));
    EXPECT_EQ(drop.outcome, ESyncOutcome::kCopied);
    // The first club question of a CDatabaseSync shows every club option as its current set.
    EXPECT_EQ(prompts.asked,
              (std::vector<std::pair<bool, uint32_t>>{{false, CDatabaseSync::kAllClubOptions}}));
    // addedClub stays 0 because the drop landed on an existing club, which expand names.
    EXPECT_EQ(drop.addedClub, 0u);
    EXPECT_EQ(drop.expand, ClubEntry(1, same));
    EXPECT_EQ(named.titles[0], "1901,1902");
    EXPECT_EQ(Target().Country(kGermany).ClubCount(), clubs) << "no club was added";
    // The reply is kept as the set that the next club question will show.
    EXPECT_EQ(sync.ClubOptions(), clubcopy::kHistory);
}

TEST_F(DatabaseSync, AClubOntoACountryWithoutItsNameBecomesANewClubWithoutAQuestion) {
    const ClubId from = ClubAt(Source(), kEngland, 1);
    const CClub& original = *Source().FindClub(from);
    const size_t clubs = Target().Country(kGermany).ClubCount();
    const auto before = test::SavedFiles(Target());
    const auto source = test::SavedFiles(Source());

    // No target club shares this source club's name, so the drop adds a club and asks nothing;
    // with the answer queue empty, a question would have cancelled it.
    const SSyncDrop drop = sync.Drop(ClubEntry(0, from), CountryEntry(1, kGermany));
    ASSERT_EQ(drop.outcome, ESyncOutcome::kCopied);
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_TRUE(ui.messages.empty());
    ASSERT_NE(drop.addedClub, 0u);
    EXPECT_EQ(CountryOf(drop.addedClub), kGermany);
    EXPECT_EQ(drop.expand, ClubEntry(1, drop.addedClub));
    EXPECT_EQ(Target().Country(kGermany).ClubCount(), clubs + 1);
    const CClub& added = *Target().FindClub(drop.addedClub);
    EXPECT_EQ(added.names, original.names);
    EXPECT_EQ(added.stadiumCapacity, original.stadiumCapacity) << "every option is copied";
    EXPECT_EQ(added.squad.Count(), original.squad.Count());
    // The whole addition is a single history entry in the target's document.
    EXPECT_EQ(TargetDocument().History().Count(), 1u);
    EXPECT_TRUE(TargetDocument().IsModified());

    // The source is only read; undo takes the club away to the same bytes.
    EXPECT_FALSE(SourceDocument().IsModified());
    EXPECT_EQ(test::FirstDifference(source, test::SavedFiles(Source())), "");
    ASSERT_TRUE(TargetDocument().Undo());
    EXPECT_EQ(Target().FindClub(drop.addedClub), nullptr);
    EXPECT_EQ(test::FirstDifference(before, test::SavedFiles(Target())), "");
}

TEST_F(DatabaseSync, ACancelledOptionsViewCopiesNothingAndKeepsTheEarlierSet) {
    const uint32_t chosen = countrycopy::kReferees | countrycopy::kStadiums;
    // Only the first reply copies anything; the two nullopt replies cancel the next two drops.
    prompts.answers = {chosen, std::nullopt, std::nullopt};
    ASSERT_EQ(sync.Drop(CountryEntry(0, kEngland), CountryEntry(1, kGermany)).outcome,
              ESyncOutcome::kCopied);
    EXPECT_EQ(sync.CountryOptions(), chosen);
    const auto copied = test::SavedFiles(Target());

    // The second country question shows the set chosen before rather than the full set, and its
    // cancel copies nothing.
    EXPECT_EQ(sync.Drop(CountryEntry(0, kEngland), CountryEntry(1, kGermany)).outcome,
              ESyncOutcome::kCancelled);
    const ClubId club = ClubAt(Target(), kGermany, 3);
    // The club drop is cancelled too; its question showed every club option because no club reply
    // had been given yet.
    EXPECT_EQ(sync.Drop(ClubEntry(0, ClubAt(Source(), kEngland)), ClubEntry(1, club)).outcome,
              ESyncOutcome::kCancelled);
    // Cancelled questions leave both remembered sets as they were.
    EXPECT_EQ(sync.CountryOptions(), chosen);
    EXPECT_EQ(sync.ClubOptions(), CDatabaseSync::kAllClubOptions);
    EXPECT_EQ(prompts.asked,
              (std::vector<std::pair<bool, uint32_t>>{{true, CDatabaseSync::kAllCountryOptions},
                                                      {true, chosen},
                                                      {false, CDatabaseSync::kAllClubOptions}}));
    // Only the first copy is in the history, and the target's bytes still match those taken right
    // after it.
    EXPECT_EQ(TargetDocument().History().Count(), 1u);
    EXPECT_EQ(test::FirstDifference(copied, test::SavedFiles(Target())), "");
}

// One text per option group of a club, in the order of the club option bits.
std::array<std::string, 14> ClubGroups(const CWorld& world, const CClub& club) {
    std::array<std::string, 14> groups;
    groups[0] = club.names[0].str() + "|" + club.nickname.str();
    groups[1] = std::to_string(club.initialCapital);
    groups[2] = club.address.str();
    groups[3] = std::to_string(club.potentialSupporters);
    groups[4] = club.badgePath.str();
    for (const auto& design : club.kit.designs) {
        for (uint8_t value : design) {
            groups[5] += std::to_string(value) + ",";
        }
    }
    groups[6] = std::to_string(club.stadiumCapacity);
    groups[7] = std::to_string(club.latitude);
    for (uint8_t level : club.facilities) {
        groups[8] += std::to_string(level) + ",";
    }
    groups[9] =
        std::to_string(club.transferRegions[0]) + "," + std::to_string(club.transferRegions[1]);
    groups[10] = club.titles[0];
    // Squad members are split by kind: staff into 13, players of team 0 into 11 and all other
    // players into 12; ids without a person are skipped.
    for (PersonId id : club.squad.Ids()) {
        const CPlayer* person = world.FindPerson(id);
        if (person == nullptr) {
            continue;
        }
        const size_t group = person->IsStaff() ? 13 : person->team == 0 ? 11 : 12;
        groups[group] += person->surname.str() + ",";
    }
    return groups;
}

TEST_F(DatabaseSync, EachClubOptionCopiesOnlyItsGroup) {
    // A source club that differs from the target club in every group.
    const ClubId to = ClubAt(Target(), kGermany, 1);
    const ClubId from = ClubAt(Source(), kEngland, 2);
    const CClub& target = *Target().FindClub(to);
    CClub& source = *Source().FindClub(from);
    source.nickname = "Les Copiés";
    source.initialCapital = target.initialCapital + 700000;
    source.address = "1 rue de la Copie";
    source.potentialSupporters = target.potentialSupporters + 11;
    source.badgePath = "badges\\copie.tga";
    // Picks 1 or 2, whichever the target's value is not, so this group differs whatever the target
    // holds; latitude below does the same with 3 and 4.
    source.kit.designs[0][0] = static_cast<uint8_t>(target.kit.designs[0][0] == 1 ? 2 : 1);
    source.stadiumCapacity = target.stadiumCapacity + 123;
    source.latitude = target.latitude == 3 ? 4 : 3;
    // Adding one modulo 6 always gives a different value; for example, 5 becomes 0.
    source.facilities[0] = static_cast<uint8_t>((target.facilities[0] + 1) % 6);
    // Adding one changes the value even at 255, which the cast wraps to 0.
    source.transferRegions[0] = static_cast<uint8_t>(target.transferRegions[0] + 1);
    source.titles[0] = "1888";
    bool secondTeam = false;
    // Only the first non-staff player is moved to team 1, so group 12 has at least one name.
    for (PersonId id : source.squad.Ids()) {
        CPlayer& person = *Source().FindPerson(id);
        if (!person.IsStaff() && !secondTeam) {
            person.team = 1;  // one player of the second team at least
            secondTeam = true;
        }
    }
    const auto sourceGroups = ClubGroups(Source(), source);
    const auto targetGroups = ClubGroups(Target(), target);
    // Every group must differ beforehand, or a copied group could not be told apart from an
    // untouched one.
    for (size_t i = 0; i < sourceGroups.size(); ++i) {
        ASSERT_NE(sourceGroups[i], targetGroups[i]) << "group " << i;
    }

    const auto before = test::SavedFiles(Target());
    // Each pass copies one bit: only group i takes the source text, and every other group keeps
    // the target's.
    for (size_t i = 0; i < 14; ++i) {
        const uint32_t bit = 0x0002u << i;
        SCOPED_TRACE(testing::Message() << "bit 0x" << std::hex << bit);
        prompts.answers = {bit};
        ASSERT_EQ(sync.Drop(ClubEntry(0, from), ClubEntry(1, to)).outcome, ESyncOutcome::kCopied);
        const auto copied = ClubGroups(Target(), *Target().FindClub(to));
        for (size_t k = 0; k < copied.size(); ++k) {
            EXPECT_EQ(copied[k], k == i ? sourceGroups[k] : targetGroups[k]) << "group " << k;
        }
        // Undoing back to the saved bytes makes every pass start from the same target.
        ASSERT_TRUE(TargetDocument().Undo());
        EXPECT_EQ(test::FirstDifference(before, test::SavedFiles(Target())), "");
    }
}

// One text per copied collection of a country, in the order of the country option bits from
// "Junior" on.
std::array<std::string, 5> CountryGroups(const CCountry& country) {
    std::array<std::string, 5> groups;
    for (const CPoolEntry& entry : country.playerPool) {
        groups[0] += entry.surname.str() + ",";
    }
    for (const auto& [number, referee] : country.referees) {
        groups[1] += referee.surname.str() + ",";
    }
    for (const auto& [number, stadium] : country.stadiums) {
        groups[2] += stadium.name.str() + ",";
    }
    for (const CStaffEntry& entry : country.staff) {
        groups[3] += entry.surname.str() + ",";
    }
    // The club collection is compared by its count alone.
    groups[4] = std::to_string(country.ClubCount());
    return groups;
}

TEST_F(DatabaseSync, EachCountryOptionCopiesOnlyItsCollectionAndTheCountrysOwnFieldsAlways) {
    CCountry& source = Source().Country(kEngland);
    const CCountry& target = Target().Country(kGermany);
    // Every collection is made to differ from the target country's: the pool is cut to one renamed
    // entry, referee 1 and stadium 1 are renamed, staff is cut to one entry and a club is deleted.
    source.playerPool.resize(1);
    source.playerPool[0].surname = "Jeune";
    source.referees[1].surname = "Arbitre";
    source.stadiums[1].name = "Stade copié";
    source.staff.resize(1);
    source.staff[0].surname = "Sélectionneur";
    source.DeleteClub(ClubAt(Source(), kEngland, 4));  // a club count of its own
    const auto sourceGroups = CountryGroups(source);
    const auto targetGroups = CountryGroups(target);
    for (size_t i = 0; i < sourceGroups.size(); ++i) {
        ASSERT_NE(sourceGroups[i], targetGroups[i]) << "group " << i;
    }
    const auto names = target.names;
    // The country names differ too, so the check inside the loop shows they are copied whichever
    // bit is chosen.
    ASSERT_NE(names, source.names);

    const auto before = test::SavedFiles(Target());
    const uint32_t bits[] = {countrycopy::kPlayerPool, countrycopy::kReferees,
                             countrycopy::kStadiums, countrycopy::kStaff, countrycopy::kClubs};
    for (size_t i = 0; i < std::size(bits); ++i) {
        SCOPED_TRACE(testing::Message() << "bit 0x" << std::hex << bits[i]);
        prompts.answers = {bits[i]};
        ASSERT_EQ(sync.Drop(CountryEntry(0, kEngland), CountryEntry(1, kGermany)).outcome,
                  ESyncOutcome::kCopied);
        const auto copied = CountryGroups(Target().Country(kGermany));
        for (size_t k = 0; k < copied.size(); ++k) {
            EXPECT_EQ(copied[k], k == i ? sourceGroups[k] : targetGroups[k]) << "group " << k;
        }
        // Names follow the source with every single bit, and undo brings back the target's own.
        EXPECT_EQ(Target().Country(kGermany).names, source.names);
        ASSERT_TRUE(TargetDocument().Undo());
        EXPECT_EQ(Target().Country(kGermany).names, names);
        EXPECT_EQ(test::FirstDifference(before, test::SavedFiles(Target())), "");
    }
}

TEST_F(DatabaseSync, ACountryOrContinentCopyIsOneEditThatUndoesToTheSameBytes) {
    const int continent = Target().Country(kGermany).Continent();
    const struct {
        const char* name;
        SSyncEntry source;
        SSyncEntry target;
        uint32_t options;
    } cases[] = {
        {"a country with its clubs", CountryEntry(0, kEngland), CountryEntry(1, kGermany),
         CDatabaseSync::kAllCountryOptions},
        {"the continent", SSyncEntry::Continent(0, continent), SSyncEntry::Continent(1, continent),
         CDatabaseSync::kAllCountryOptions},
        {"a club with its people", ClubEntry(0, ClubAt(Source(), kEngland)),
         ClubEntry(1, ClubAt(Target(), kGermany)), CDatabaseSync::kAllClubOptions},
    };
    // A source that differs from the target: the continent copy then has something to do.
    Source().Country(kGermany).magazine = "Copié";
    const auto source = test::SavedFiles(Source());
    const auto before = test::SavedFiles(Target());
    // Each case copies, checks that the copy is one history step that changes the target, and then
    // goes through undo and redo twice before ending undone, so the next case starts from the
    // original bytes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompts.answers = {c.options};
        ASSERT_EQ(sync.Drop(c.source, c.target).outcome, ESyncOutcome::kCopied);
        // Position 1 means one step, and this holds for later cases too because each case ends
        // with its step undone.
        EXPECT_EQ(TargetDocument().History().Position(), 1u);
        const auto edited = test::SavedFiles(Target());
        EXPECT_NE(test::FirstDifference(before, edited), "");
        ASSERT_TRUE(TargetDocument().Undo());
        EXPECT_EQ(test::FirstDifference(before, test::SavedFiles(Target())), "");
        // Redo must reproduce the edited bytes exactly, not merely a similar state.
        ASSERT_TRUE(TargetDocument().Redo());
        EXPECT_EQ(test::FirstDifference(edited, test::SavedFiles(Target())), "");
        ASSERT_TRUE(TargetDocument().Undo());
        ASSERT_TRUE(TargetDocument().Redo());
        ASSERT_TRUE(TargetDocument().Undo());
    }
    // Across all the cases, the source is neither marked modified nor changed in its bytes.
    EXPECT_FALSE(SourceDocument().IsModified());
    EXPECT_EQ(test::FirstDifference(source, test::SavedFiles(Source())), "");
}

TEST_F(DatabaseSync, AContinentCopyTakesOnlyTheCountriesOfThatContinent) {
    const int europe = Target().Country(kGermany).Continent();
    int elsewhere = 0;
    // The loop stops at the first country outside Germany's continent that has clubs in the
    // source.
    for (int n = kFirstCountry; n <= kLastCountry && elsewhere == 0; ++n) {
        if (Target().Country(n).Continent() != europe && Source().Country(n).ClubCount() > 0) {
            elsewhere = n;
        }
    }
    ASSERT_NE(elsewhere, 0);
    Source().Country(kGermany).magazine = "Européen";
    Source().Country(elsewhere).magazine = "Lointain";
    const std::string far = Target().Country(elsewhere).magazine;
    // Only referees are chosen, yet the magazine still changes for Germany, since a country's own
    // fields come with any bit, while the far country stays untouched.
    prompts.answers = {countrycopy::kReferees};
    ASSERT_EQ(sync.Drop(SSyncEntry::Continent(0, europe), SSyncEntry::Continent(1, europe)).outcome,
              ESyncOutcome::kCopied);
    EXPECT_EQ(Target().Country(kGermany).magazine, "Européen");
    EXPECT_EQ(Target().Country(elsewhere).magazine, far);
}

TEST_F(DatabaseSync, AClubWithinOneDatabaseCopiesOntoAnotherClub) {
    // Both entries are in database 1, the target.
    const ClubId from = ClubAt(Target(), kEngland);
    const ClubId to = ClubAt(Target(), kGermany);
    Target().FindClub(from)->titles[0] = "1999";
    prompts.answers = {clubcopy::kHistory | clubcopy::kFirstTeam};
    const size_t people = Target().PersonCount();
    ASSERT_EQ(sync.Drop(ClubEntry(1, from), ClubEntry(1, to)).outcome, ESyncOutcome::kCopied);
    EXPECT_EQ(Target().FindClub(to)->titles[0], "1999");
    // The source club keeps its title, because the copy writes only to the destination club.
    EXPECT_EQ(Target().FindClub(from)->titles[0], "1999");
    ASSERT_TRUE(TargetDocument().Undo());
    // Undo also puts the person count back after the first-team copy.
    EXPECT_EQ(Target().PersonCount(), people);
}

// A copy between databases of different languages leaves the target loadable: it saves, loads
// again with the copies in place and builds a master data file.
TEST_F(DatabaseSync, ACopyBetweenLanguagesSavesLoadsAndBuilds) {
    // The two sides get different language numbers, and the target's folder is moved into a
    // temporary directory so that Save writes there.
    Source().language = 2;
    Target().language = 0;
    test::TempDir folder;
    const fs::path saved = folder / "database";
    fs::create_directories(saved);
    Target().folder = saved;

    // The first reply answers the country drop's options, and the second answers the club options
    // question of the next drop.
    prompts.answers = {CDatabaseSync::kAllCountryOptions, CDatabaseSync::kAllClubOptions};
    ASSERT_EQ(sync.Drop(CountryEntry(0, kEngland), CountryEntry(1, kGermany)).outcome,
              ESyncOutcome::kCopied);
    ASSERT_EQ(
        sync.Drop(ClubEntry(0, ClubAt(Source(), kEngland)), CountryEntry(1, kEngland)).outcome,
        ESyncOutcome::kCopied);
    // The answer queue is empty by now, so this drop would be cancelled if it asked; a nonzero
    // addedClub shows it added a club to country 1 without a question.
    const SSyncDrop added =
        sync.Drop(ClubEntry(0, ClubAt(Source(), kEngland, 3)), CountryEntry(1, 1));
    ASSERT_NE(added.addedClub, 0u);

    CNullProgress progress;
    ASSERT_TRUE(Save(Target(), progress).Succeeded());
    CDatabaseList reloaded{KADREX_DEMO_DIR};
    CWorld& again = *reloaded.CreateDatabase();
    Load(again, saved);
    // All country options include the clubs, so after the reload Germany has as many clubs as the
    // source's England.
    EXPECT_EQ(again.Country(kGermany).ClubCount(), Source().Country(kEngland).ClubCount());
    EXPECT_NE(again.FindClub(added.addedClub), nullptr);
    EXPECT_EQ(again.FindClub(added.addedClub)->names,
              Source().FindClub(ClubAt(Source(), kEngland, 3))->names);

    // The master build takes its language from the reloaded database, reads names from the demo
    // folder and writes into the temporary folder.
    SMasterBuildSetup setup;
    setup.language = again.language;
    setup.namesFolder = fs::path(KADREX_DEMO_DIR) / "database";
    setup.outputFile = folder / "Master.dat";
    CNamePool names;
    CMasterBuild build(again, names, setup);
    EXPECT_EQ(build.Run(progress), EMasterBuildResult::kWritten);
    EXPECT_TRUE(fs::exists(setup.outputFile));
}

}  // namespace
}  // namespace kadrex
