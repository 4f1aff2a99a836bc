/*
 * Drives the club commands against a small test world held in a document: removing a club's
 * people, refusing to replace a national team, replacing a club from a saved club file, and
 * failing to write a club file. Clubs are reached through the Club helper, and questions are
 * answered from the scripted interface's queued answers, so the order of ui.answers must match the
 * order in which the commands ask. Each test checks both the world's state and what the document's
 * undo history holds afterwards.
 */
#include "shell/clubcommands.h"

#include <gtest/gtest.h>

#include "base/strings.h"
#include "base/userinterface.h"
#include "editing/document.h"
#include "support/smallworld.h"
#include "support/tempdir.h"
#include "world/club.h"
#include "world/world.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using test::kGermany;
using test::TempDir;

class ClubCommands : public ::testing::Test {
protected:
    // Builds the id from kGermany and a local number and dereferences the found club directly, so
    // it is only called with locals the small world has.
    CClub& Club(uint16_t local) { return *world->FindClub(MakeClubId(kGermany, local)); }

    CDocument document{test::MakeSmallWorld()};
    // Points into the document's own world, so edits made through document commands are visible
    // through world and through club references.
    CWorld* world = &document.World();
    // Records every question and message, and answers questions from answers in the order they
    // were queued.
    CScriptedUserInterface ui;
    TempDir folder;
};

TEST_F(ClubCommands, RemovingTheClubsPeopleAsksAndKeepsThePersons) {
    CClub& club = Club(2);
    const std::vector<PersonId> people(club.squad.Ids().begin(), club.squad.Ids().end());
    ASSERT_EQ(people.size(), 3u);
    // The first removal gets false and is declined; the second gets true.
    ui.answers = {false, true};
    EXPECT_FALSE(RemoveClubPersons(ui, document, club.id));
    EXPECT_EQ(club.squad.Count(), 3u);
    // The id with kSecondTeamBit set still reaches club 2: after the yes its squad is empty.
    EXPECT_TRUE(RemoveClubPersons(ui, document, club.id | kSecondTeamBit));
    EXPECT_EQ(club.squad.Count(), 0u);
    // Each of the two calls asked the same question, string 860, once.
    EXPECT_EQ(ui.questions, (std::vector<std::string>(2, std::string(Str(860)))));
    for (PersonId id : people) {
        EXPECT_NE(world->FindPerson(id), nullptr) << "the persons stay in the registry";
    }
    // A local number the world lacks fails before anything is asked, so the question count stays
    // at two.
    EXPECT_FALSE(RemoveClubPersons(ui, document, MakeClubId(kGermany, 99)));
    EXPECT_EQ(ui.questions.size(), 2u) << "no question without a club";

    // One edit, undone to the squad in its order.
    EXPECT_TRUE(document.IsModified());
    // Only the accepted removal made an edit, so one Undo restores all three people in their first
    // order and clears the modified flag.
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(std::vector<PersonId>(club.squad.Ids().begin(), club.squad.Ids().end()), people);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(ClubCommands, ANationalTeamIsNeverReplaced) {
    const ClubRef national = MakeClubId(kGermany, kNationalTeamLocal);
    EXPECT_FALSE(CanReplaceClub(national));
    EXPECT_TRUE(CanReplaceClub(MakeClubId(kGermany, 1)));
    const fs::path file = folder / "zeta.clb";
    // Club 1 is saved first so that a readable file exists; the refusal must come from the target
    // being a national team, not from a bad file.
    ASSERT_TRUE(SaveClubToFile(ui, *world, MakeClubId(kGermany, 1), file));
    const std::string before = Club(kNationalTeamLocal).Name(0);
    // The refusal shows string 843 exactly once and leaves the national team's name as it was.
    EXPECT_EQ(ReplaceClubFromFile(ui, document, national, file), EReplaceClubResult::kNationalTeam);
    EXPECT_EQ(ui.messages, std::vector<std::string>{std::string(Str(843))});
    EXPECT_EQ(Club(kNationalTeamLocal).Name(0), before);
}

TEST_F(ClubCommands, AClubComesBackFromItsFile) {
    const fs::path file = folder / "zeta.clb";
    ASSERT_TRUE(SaveClubToFile(ui, *world, MakeClubId(kGermany, 1), file));
    CClub& omega = Club(5);
    // The replaced club keeps slot 5 but takes its name and three players from the file; success
    // shows no message.
    EXPECT_EQ(ReplaceClubFromFile(ui, document, omega.id, file), EReplaceClubResult::kReplaced);
    EXPECT_EQ(omega.Name(0), "Zeta FC");
    EXPECT_EQ(omega.id, MakeClubId(kGermany, 5)) << "the club keeps its place";
    EXPECT_EQ(omega.CountPlayers(), 3);
    EXPECT_TRUE(ui.messages.empty());
    // The ids of the persons read are kept to check that undo removes them from the registry too,
    // not only from the squad.
    const std::vector<PersonId> read(omega.squad.Ids().begin(), omega.squad.Ids().end());
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(omega.Name(0), "Omega");
    EXPECT_EQ(omega.squad.Count(), 0u);
    for (PersonId id : read) {
        EXPECT_EQ(world->FindPerson(id), nullptr) << "the persons read go with the undo";
    }
    ASSERT_TRUE(document.Redo());
    EXPECT_EQ(omega.Name(0), "Zeta FC");

    // A file with wrong contents and a file that does not exist both give kNotRead and leave the
    // club as the redo left it; an unknown club gives kNoClub.
    test::WriteFile(folder / "other.clb", "not a club");
    EXPECT_EQ(ReplaceClubFromFile(ui, document, omega.id, folder / "other.clb"),
              EReplaceClubResult::kNotRead);
    EXPECT_EQ(omega.Name(0), "Zeta FC");
    EXPECT_EQ(ReplaceClubFromFile(ui, document, omega.id, folder / "missing.clb"),
              EReplaceClubResult::kNotRead);
    EXPECT_EQ(ReplaceClubFromFile(ui, document, MakeClubId(kGermany, 99), file),
              EReplaceClubResult::kNoClub);
    // After the redo, history holds only the one successful replace; none of the failed attempts
    // adds an entry.
    EXPECT_EQ(document.History().Count(), 1u);
}

TEST_F(ClubCommands, AClubFileThatCannotBeWrittenSays798) {
    // The subfolder "missing" is never created, so the write fails and string 798 is shown once.
    EXPECT_FALSE(SaveClubToFile(ui, *world, MakeClubId(kGermany, 1), folder / "missing/zeta.clb"));
    EXPECT_EQ(ui.messages, std::vector<std::string>{std::string(Str(798))});
}

}  // namespace
}  // namespace kadrex
