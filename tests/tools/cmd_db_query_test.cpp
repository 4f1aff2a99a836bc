// kadrex-tool's "db search" and "db duplicates", run as the user runs them on a saved world.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/progress.h"
#include "databaseio/database.h"
#include "support/kadrextool.h"
#include "support/peopleworld.h"
#include "world/club.h"
#include "world/player.h"
#include "world/world.h"

namespace kadrex {
namespace {

using test::AddClublessPlayer;
using test::AddNamedClub;
using test::AddNamedPlayer;

// Each test runs the tool against a small world saved in db, plus an empty folder named empty.
class KadrexToolDbQuery : public test::KadrexToolTest {
protected:
    KadrexToolDbQuery() : KadrexToolTest("db") {}

    void SetUp() override {
        KadrexToolTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        auto world = test::MakePeopleWorld();
        CClub& berlin = AddNamedClub(*world, 14, 1, "Berlin");
        // The ampersand in this name is what the XML format must escape.
        CClub& madrid = AddNamedClub(*world, 45, 1, "Real & Co");
        CPlayer& a = AddNamedPlayer(*world, berlin, "Thomas", "M\xFCller");
        AddNamedPlayer(*world, berlin, "Gerd", "Mueller");
        CPlayer& b = AddNamedPlayer(*world, madrid, "Thomas", "M\xFCller");
        CPlayer& c = AddNamedPlayer(*world, madrid, "Jean", "Muller");
        // a and b share name, birth date and first position, which makes them the only duplicate
        // pair; the other two surnames are close but not equal.
        a.birthDate = b.birthDate = DayNumber(1989, 9, 13);
        a.positions[0] = b.positions[0] = 15;
        // High attributes, so Jean Muller sorts first by strength.
        c.attributes.fill(90);
        c.positions[0] = 16;
        // A person without a club, for the empty club and country columns.
        AddClublessPlayer(*world, "Joan", "Zeta");
        world->folder = dir_ / "db";
        std::filesystem::create_directories(world->folder);
        CNullProgress progress;
        ASSERT_TRUE(Save(*world, progress));
        // A folder with no database in it, which search answers with 1.
        std::filesystem::create_directories(dir_ / "empty");
    }
};

TEST_F(KadrexToolDbQuery, SearchPrintsTheResultListInTheChosenForm) {
    // In the aligned case each column is padded with spaces to its widest value plus one; ? in a
    // pattern stands for one character and matching ignores letter case, so J?AN finds Jean and
    // Joan.
    const struct {
        std::string arguments;
        std::string out;
    } cases[] = {
        // ü folds to U: Müller and Muller, not Mueller; the title, the column titles, the rows.
        {"search db --surname 'M\xC3\xBCller'",
         "R\xC3\xA9sultats de la recherche\r\n"
         "Joueur\tPr\xC3\xA9nom\tNom\tClub\tPays\r\n"
         "M\xC3\xBCller, T.\tThomas\tM\xC3\xBCller\tBerlin\tC14\r\n"
         "M\xC3\xBCller, T.\tThomas\tM\xC3\xBCller\tReal & Co\tC45\r\n"
         "Muller, J.\tJean\tMuller\tReal & Co\tC45\r\n"},
        // A player without club has neither club nor country.
        {"search db --first 'J?AN'",
         "R\xC3\xA9sultats de la recherche\r\nJoueur\tPr\xC3\xA9nom\tNom\tClub\tPays\r\n"
         "Muller, J.\tJean\tMuller\tReal & Co\tC45\r\nZeta, J.\tJoan\tZeta\t\t\r\n"},
        {"search db --surname 'm*' --first gerd --format aligned",
         "R\xC3\xA9sultats de la recherche\r\n"
         "Joueur      Pr\xC3\xA9nom Nom     Club   Pays \r\n"
         "Mueller, G. Gerd   Mueller Berlin C14  \r\n"},
        {"search db --surname nobody",
         "R\xC3\xA9sultats de la recherche\r\nJoueur\tPr\xC3\xA9nom\tNom\tClub\tPays\r\n"},
    };
    // Each case must exit 0 and print exactly the expected text, CRLF line ends included.
    for (const auto& c : cases) {
        ASSERT_EQ(Run(c.arguments), 0) << c.arguments << ": " << err_;
        EXPECT_EQ(out_, c.out) << c.arguments;
    }
}

TEST_F(KadrexToolDbQuery, SearchSortsByAKeyNumberOrName) {
    // Sort key 5 and its name strength give the same order, with the strongest player first.
    for (const char* key : {"5", "strength"}) {
        ASSERT_EQ(Run(std::string("search db --surname 'mu*' --sort ") + key), 0) << err_;
        EXPECT_NE(out_.find("Pays\r\nMuller, J."), std::string::npos) << out_;
    }
    // By surname the list starts with Mueller.
    ASSERT_EQ(Run("search db --surname 'mu*' --sort surname"), 0) << err_;
    EXPECT_NE(out_.find("Pays\r\nMueller, G."), std::string::npos) << out_;
    ASSERT_EQ(Run("search db --surname 'mu*' --sort 1 --format xml"), 0) << err_;
    // rfind at position 0 tests the prefix: the XML declaration and the list element come first.
    EXPECT_EQ(out_.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<list>\r\n", 0), 0u)
        << out_;
    EXPECT_NE(out_.find("<col>Real &amp; Co</col>"), std::string::npos) << out_;
}

TEST_F(KadrexToolDbQuery, DuplicatesPrintsThePairsWithTheirFilters) {
    const std::string head =
        "Joueurs en double dans la base de donn\xC3\xA9"
        "es\r\n"
        "Nom\tClub 1\tDate de naissance 1\tPos 1\tClub 2\tDate de naissance 2\tPos 2\r\n";
    const std::string pair =
        "M\xC3\xBCller, Thomas\tBerlin (C14)\t13/09/1989\tMO\tReal & Co (C45)\t13/09/1989\tMO\r\n";
    // The pair appears whenever either of its clubs falls in the filter, as --country 45 shows;
    // country 19 holds neither, which leaves only the header.
    const struct {
        std::string arguments;
        std::string out;
    } cases[] = {
        {"duplicates db", head + pair},
        {"duplicates db --same-birth-date", head + pair},
        {"duplicates db --country 45", head + pair},
        {"duplicates db --country 19", head},
        {"duplicates db --club 14:1", head + pair},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(Run(c.arguments), 0) << c.arguments << ": " << err_;
        EXPECT_EQ(out_, c.out) << c.arguments;
    }
}

// Wrong usage answers 2, and a missing or empty database or an absent club answers 1; club number
// 65535 counts as wrong usage, while club 77, which does not exist, answers 1. Every case must
// also write a message.
TEST_F(KadrexToolDbQuery, AnswersBadUsageAndUnreadableDatabasesWithExitCodes) {
    const struct {
        std::string arguments;
        int code;
    } cases[] = {
        {"search", 2},
        {"search db --sort tallest", 2},
        {"search db --sort 8", 2},
        {"search db --surname", 2},
        {"search db --surname '\xFF'", 2},          // not UTF-8
        {"search db --surname '\xE4\xB8\xAD'", 2},  // no Windows-1252 form
        {"search db --format csv", 2},
        {"search db other", 2},
        {"search db --frobnicate", 2},
        {"duplicates db --country 0", 2},
        {"duplicates db --country 14x", 2},
        {"duplicates db --club 14", 2},
        {"duplicates db --club 14:65535", 2},
        {"duplicates db --country 14 --club 14:1", 2},
        {"search missing", 1},
        {"search empty", 1},
        {"duplicates missing", 1},
        {"duplicates db --club 14:77", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.arguments), c.code) << c.arguments << ": " << err_;
        EXPECT_NE(err_, "") << c.arguments;
    }
}

}  // namespace
}  // namespace kadrex
