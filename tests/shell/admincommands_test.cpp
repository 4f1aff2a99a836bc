// The administration menu's commands without their dialogs: the switch, the selection, the
// questions and their answers, the files of the mapping commands, one undoable edit each.
#include "shell/admincommands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

#include "admin/admintools.h"
#include "base/admintexts.h"
#include "base/strings.h"
#include "base/userinterface.h"
#include "editing/document.h"
#include "shell/appcontext.h"
#include "shell/longtimeoperation.h"
#include "support/completeworld.h"
#include "support/tempdir.h"
#include "world/club.h"
#include "world/date.h"
#include "world/player.h"
#include "world/world.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Stands in for the admin prompts. It records every question, dialog title, filter and extension,
// returns the preset answer, table path or report path, and runs each long operation at once,
// counting it. A nullopt table or report acts as a cancelled dialog.
class ScriptedAdminPrompts : public CAdminPrompts {
public:
    EYesNoCancel AskYesNoCancel(std::string_view text) override {
        questions.emplace_back(text);
        return answer;
    }
    // The open dialog returns the same `table` whatever title it is asked with.
    std::optional<fs::path> ChooseFileToOpen(std::string_view title, std::string_view,
                                             std::string_view) override {
        titles.emplace_back(title);
        return table;
    }
    std::optional<fs::path> ChooseFileToSave(std::string_view title, std::string_view filter,
                                             std::string_view extension) override {
        titles.emplace_back(title);
        filters.emplace_back(filter);
        extensions.emplace_back(extension);
        return report;
    }
    // ExecuteSilently runs the operation on the spot, so its effects are visible as soon as Run
    // returns.
    void RunLongOperation(CLongtimeOperation& operation) override {
        ++longOperations;
        operation.ExecuteSilently();
    }

    EYesNoCancel answer = EYesNoCancel::kYes;
    std::optional<fs::path> table;
    std::optional<fs::path> report;
    std::vector<std::string> questions;
    std::vector<std::string> titles;
    std::vector<std::string> filters;
    std::vector<std::string> extensions;
    int longOperations = 0;
};

class AdminCommandsOfTheMenu : public ::testing::Test {
protected:
    // The admin switch is on and one database holds two clubs of the home country, so every test
    // starts with a command that is allowed to run.
    AdminCommandsOfTheMenu() : context(ui) {
        context.settings.adminTools = true;
        CWorld& world = *context.databases.CreateDatabase();
        alpha = test::AddClub(world, test::kHomeCountry, "Alpha", 3)->id;
        beta = test::AddClub(world, test::kHomeCountry, "Beta", 2)->id;
    }

    CWorld& World() { return *context.World(); }
    CDocument& Document() { return *context.databases.CurrentDocument(); }
    // Follows the club's squad entry at `index` to the person, so index must lie within that
    // squad.
    CPlayer& Person(ClubId club, size_t index) {
        return *World().FindPerson(World().FindClub(club)->squad[index]);
    }
    // Each call builds a fresh CAdminCommands, so nothing carries between runs except context,
    // prompts and ui.
    bool Run(EAdminEntry entry, SAdminSelection selection = {}) {
        CAdminCommands commands(context, prompts);
        return commands.Run(entry, selection);
    }

    CScriptedUserInterface ui;
    CAppContext context;
    ScriptedAdminPrompts prompts;
    test::TempDir dir;
    ClubId alpha = 0;
    ClubId beta = 0;
};

// There are 22 menu rows. Rows starting with "---" are captions and map to no entry, while the
// other 18 map to commands in row order. Asking past the last row gives nullopt.
TEST_F(AdminCommandsOfTheMenu, TheMenuRowsAreTheCommandsInTheirOrder) {
    ASSERT_EQ(ui::kAdminMenuEntries.size(), 22u);
    size_t commands = 0;
    for (size_t row = 0; row < ui::kAdminMenuEntries.size(); ++row) {
        const bool caption = ui::kAdminMenuEntries[row].starts_with("---");
        EXPECT_EQ(AdminEntryAt(row).has_value(), !caption) << row;
        commands += caption ? 0 : 1;
    }
    EXPECT_EQ(commands, 18u);
    EXPECT_EQ(AdminEntryAt(1), EAdminEntry::kClubShoes);
    EXPECT_EQ(AdminEntryAt(8), EAdminEntry::kCountryShoes);
    EXPECT_EQ(AdminEntryAt(18), EAdminEntry::kWorldShoes);
    EXPECT_EQ(AdminEntryAt(21), EAdminEntry::kWriteConsoleDatabase);
    EXPECT_FALSE(AdminEntryAt(22));
}

TEST_F(AdminCommandsOfTheMenu, BirthDatesAskChangeCountAndUndo) {
    Person(alpha, 0).birthDate = DayNumber(1920, 1, 1);
    Person(alpha, 1).birthDate = DayNumber(1920, 1, 2);
    Person(beta, 0).birthDate = DayNumber(1900, 1, 1);

    // ui.answers scripts the user's yes or no. Answering no must leave no message and no change.
    ui.answers = {false};
    EXPECT_FALSE(Run(EAdminEntry::kBirthDates));
    EXPECT_THAT(ui.questions, ElementsAre(std::string(ui::kAskBirthDates)));
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(Document().IsModified());

    ui.answers = {true};
    EXPECT_TRUE(Run(EAdminEntry::kBirthDates));
    EXPECT_THAT(ui.messages, ElementsAre("Changed the birthday of 2 players"));
    // Of the three dates set, the two on 1 January become 1 January 1980 and 1920-01-02 is kept.
    // The other persons are unchanged too, since the message counts 2.
    EXPECT_EQ(Person(alpha, 0).birthDate, DayNumber(1980, 1, 1));
    EXPECT_EQ(Person(alpha, 1).birthDate, DayNumber(1920, 1, 2));
    EXPECT_EQ(Person(beta, 0).birthDate, DayNumber(1980, 1, 1));
    EXPECT_EQ(Document().History().Count(), 1u);
    EXPECT_EQ(Document().UndoText(), ui::kAdminBirthDates);
    ASSERT_TRUE(Document().Undo());
    EXPECT_EQ(Person(alpha, 0).birthDate, DayNumber(1920, 1, 1));
    EXPECT_EQ(Person(beta, 0).birthDate, DayNumber(1900, 1, 1));

    // Nothing left to change: the count is 0 and no edit is made.
    ASSERT_TRUE(Document().Redo());
    // After Redo the dates are already 1980, so a new run counts 0 and adds no history entry; the
    // count stays at 1.
    ui.answers = {true};
    EXPECT_TRUE(Run(EAdminEntry::kBirthDates));
    EXPECT_EQ(ui.messages.back(), "Changed the birthday of 0 players");
    EXPECT_EQ(Document().History().Count(), 1u);
}

// Each refusal happens before any question is asked: the switch is off, a club entry has no club,
// the stadium entry has no country, the nickname update has only one open database, or the face
// table is empty.
TEST_F(AdminCommandsOfTheMenu, WithoutSwitchOrSelectionNothingIsAsked) {
    context.settings.adminTools = false;
    EXPECT_FALSE(Run(EAdminEntry::kTacticalEducation));
    EXPECT_FALSE(Run(EAdminEntry::kClubShoes, {test::kHomeCountry, alpha}));
    context.settings.adminTools = true;
    EXPECT_FALSE(Run(EAdminEntry::kClubShoes, {test::kHomeCountry, 0}));
    EXPECT_FALSE(Run(EAdminEntry::kRenameStadiums, {0, alpha}));
    EXPECT_FALSE(Run(EAdminEntry::kUpdateNicknames)) << "one open database";
    EXPECT_FALSE(Run(EAdminEntry::kMapFaces)) << "an empty face table";
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_TRUE(prompts.questions.empty());

    // Merging club names only reports that it cannot run here, yet Run still returns true.
    EXPECT_TRUE(Run(EAdminEntry::kMergeClubNames));
    EXPECT_THAT(ui.messages, ElementsAre(std::string(ui::kMergeClubNamesNotHere)));
}

// With a build function passed in, the console database is built once through RunLongOperation,
// with batch false, the language from settings and the flags 0x41, and without any question.
// Without one, Run returns false.
TEST_F(AdminCommandsOfTheMenu, TheConsoleDatabaseIsBuiltWithTheConsoleFlagsBehindTheProgress) {
    std::vector<uint32_t> flags;
    std::vector<int> languages;
    const SDatabaseEntryPoints::BuildFn build = [&](CAppContext&, CWorld&, int language, bool batch,
                                                    uint32_t buildFlags, CProgress&) {
        EXPECT_FALSE(batch);
        languages.push_back(language);
        flags.push_back(buildFlags);
        return true;
    };
    context.settings.databaseLanguage = 3;
    CAdminCommands commands(context, prompts, build);
    EXPECT_TRUE(commands.Run(EAdminEntry::kWriteConsoleDatabase, {}));
    EXPECT_EQ(prompts.longOperations, 1);
    EXPECT_THAT(flags, ElementsAre(0x41u));
    EXPECT_THAT(languages, ElementsAre(3));
    EXPECT_TRUE(ui.questions.empty());

    CAdminCommands without(context, prompts);
    EXPECT_FALSE(without.Run(EAdminEntry::kWriteConsoleDatabase, {})) << "no build in this program";
}

// The club entry changes two of Alpha's shoes while Alpha's first player keeps 4 and Beta keeps 6.
// The country entry then changes one more. Each run is its own undoable edit, so history counts
// two.
TEST_F(AdminCommandsOfTheMenu, ShoesOfTheClubOrCountryWithTheirNameAndCount) {
    Person(alpha, 0).shoes = 4;
    Person(alpha, 1).shoes = 5;
    Person(alpha, 2).shoes = 7;
    Person(beta, 0).shoes = 6;
    ui.answers = {true, true};
    EXPECT_TRUE(Run(EAdminEntry::kClubShoes, {test::kHomeCountry, alpha}));
    EXPECT_EQ(ui.questions.back(),
              "This option changes all yellow shoes of Alpha to black. Do you really want to do "
              "this?");
    EXPECT_EQ(ui.messages.back(), "Changed 2 shoes to black");
    EXPECT_EQ(Person(alpha, 0).shoes, 4);
    EXPECT_EQ(Person(beta, 0).shoes, 6);
    EXPECT_TRUE(Run(EAdminEntry::kCountryShoes, {test::kHomeCountry, 0}));
    EXPECT_THAT(ui.questions.back(),
                HasSubstr("yellow shoes of " + World().Country(test::kHomeCountry).names[0]));
    EXPECT_EQ(ui.messages.back(), "Changed 1 shoes to black");
    EXPECT_EQ(Document().History().Count(), 2u);
}

TEST_F(AdminCommandsOfTheMenu, ThePlayerMappingReadsItsTableAndWritesItsReport) {
    test::WriteFile(dir / "players.csv", "first_name,surname,nickname,id\nJean,Alpha 1,,77\n");
    prompts.table = dir / "players.csv";
    prompts.report = dir / "report.txt";

    // Cancel ends the command before any file is chosen.
    prompts.answer = EYesNoCancel::kCancel;
    EXPECT_FALSE(Run(EAdminEntry::kMapPlayers));
    EXPECT_THAT(prompts.questions, ElementsAre(std::string(ui::kAskMapPlayers)));
    EXPECT_TRUE(prompts.titles.empty());

    // Yes: the persons not found get 0.
    Person(beta, 0).reserved2 = 5;
    prompts.answer = EYesNoCancel::kYes;
    EXPECT_TRUE(Run(EAdminEntry::kMapPlayers));
    EXPECT_THAT(prompts.titles,
                ElementsAre(std::string(ui::kPlayerTableTitle), std::string(ui::kReportFileTitle)));
    EXPECT_THAT(prompts.filters, ElementsAre("Text files|*.txt|All files|*.*||"));
    EXPECT_THAT(prompts.extensions, ElementsAre("txt"));
    EXPECT_EQ(Person(alpha, 0).reserved2, 77u);
    EXPECT_EQ(Person(beta, 0).reserved2, 0u);
    EXPECT_EQ(ui.messages.back(), ui::kDoneMapPlayers);
    EXPECT_THAT(test::ReadFile(dir / "report.txt"),
                HasSubstr("from file players.csv\r\nNumber of Zest Players: 1\r\n"));
    // One Undo restores both values, so the whole mapping is a single edit.
    ASSERT_TRUE(Document().Undo());
    EXPECT_EQ(Person(alpha, 0).reserved2, 0u);
    EXPECT_EQ(Person(beta, 0).reserved2, 5u);

    // A report that cannot be written is said; the mapping itself still takes place.
    prompts.report = dir / "players.csv" / "report.txt";
    prompts.answer = EYesNoCancel::kNo;
    EXPECT_TRUE(Run(EAdminEntry::kMapPlayers));
    EXPECT_EQ(Person(alpha, 0).reserved2, 77u);
    EXPECT_EQ(Person(beta, 0).reserved2, 5u) << "No keeps the ids of those not found";
    ASSERT_GE(ui.messages.size(), 2u);
    EXPECT_THAT(ui.messages[ui.messages.size() - 2], HasSubstr("Cannot write the report file"));
}

TEST_F(AdminCommandsOfTheMenu, ARefusedTableOrACancelledReportChangesNothing) {
    test::WriteFile(dir / "bad.csv", "first_name,surname,nickname,id\nJean,Alpha 1,,77\n,,,1\n");
    prompts.table = dir / "bad.csv";
    prompts.report = dir / "report.txt";
    EXPECT_FALSE(Run(EAdminEntry::kMapPlayers));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_THAT(ui.messages[0], HasSubstr("line 3: "));
    EXPECT_THAT(prompts.titles, ElementsAre(std::string(ui::kPlayerTableTitle)))
        << "no report asked";
    EXPECT_FALSE(Document().IsModified());
    EXPECT_FALSE(fs::exists(dir / "report.txt"));

    test::WriteFile(dir / "clubs.csv", "name,second,id\nAlpha,A,1\n");
    prompts.table = dir / "clubs.csv";
    // With no report path, the save dialog acts as cancelled.
    prompts.report.reset();
    EXPECT_FALSE(Run(EAdminEntry::kMapClubs));
    EXPECT_EQ(ui.messages.size(), 1u) << "a cancelled report dialog ends the command silently";

    // No: the club not found counts as a failure only (Yes would count it as a success too).
    prompts.report = dir / "clubs.txt";
    prompts.answer = EYesNoCancel::kNo;
    // The CSV names one club, yet two outcomes are counted, one success and one failure.
    EXPECT_TRUE(Run(EAdminEntry::kMapClubs));
    EXPECT_EQ(ui.messages.back(), ui::kDoneMapClubs);
    EXPECT_THAT(test::ReadFile(dir / "clubs.txt"),
                testing::StartsWith("Club mapping statistics\r\nSuccess: 1, Failure: 1\r\n"));
    EXPECT_FALSE(Document().IsModified()) << "the club mapping changes no record";
}

TEST_F(AdminCommandsOfTheMenu, NicknamesComeFromTheFirstOtherDatabase) {
    CWorld& current = World();
    CClub* sevilla = test::AddClub(current, kNicknameCountry, "Sevilla", 2);
    CPlayer& mine = *current.FindPerson(sevilla->squad[0]);
    mine.nickname = "Old";
    CPlayer& kept = *current.FindPerson(sevilla->squad[1]);
    kept.nickname = "Kept";
    CWorld& other = *context.databases.CreateDatabase();
    CClub* theirs = test::AddClub(other, kNicknameCountry, "Sevilla", 1);
    other.FindPerson(theirs->squad[0])->nickname = "Nuevo";
    // Selecting database 0 makes the first one current, so the update writes into it and reads
    // from the other.
    context.databases.SelectDatabase(0);

    prompts.answer = EYesNoCancel::kCancel;
    EXPECT_FALSE(Run(EAdminEntry::kUpdateNicknames));
    EXPECT_EQ(mine.nickname, "Old");
    // No copies the nicknames of the persons found and keeps the rest, while Yes clears every
    // nickname first.
    prompts.answer = EYesNoCancel::kNo;
    EXPECT_TRUE(Run(EAdminEntry::kUpdateNicknames));
    EXPECT_EQ(mine.nickname, "Nuevo");
    EXPECT_EQ(kept.nickname, "Kept") << "No keeps the nicknames of those not found";
    // Jean Sevilla 1 and the manager Paul Coach Sevilla are found (his empty nickname is not
    // copied, but he counts).
    EXPECT_EQ(ui.messages.back(), "Replaced 2 Nicknames");
    // A single Undo brings back the old nickname, so the update is one edit.
    ASSERT_TRUE(Document().Undo());
    EXPECT_EQ(mine.nickname, "Old");
    prompts.answer = EYesNoCancel::kYes;
    EXPECT_TRUE(Run(EAdminEntry::kUpdateNicknames));
    EXPECT_EQ(kept.nickname, "") << "Yes clears the nicknames first";
    EXPECT_THAT(prompts.questions.back(), HasSubstr("This option replaces all nicknames"));
}

}  // namespace
}  // namespace kadrex
