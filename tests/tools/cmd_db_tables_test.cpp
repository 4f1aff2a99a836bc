// kadrex-tool db diff, export-table and import-table, run as the user runs them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "admin/csvtable.h"
#include "databaseio/database.h"
#include "support/kadrextool.h"
#include "support/smallworld.h"
#include "support/tempdir.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Every file of a folder with its bytes.
std::map<std::string, std::string> Files(const fs::path& folder) {
    // Keys are bare file names, so two snapshots of the same folder compare equal with == whatever
    // the iteration order; only the folder's direct entries are read, not subfolders.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        files[entry.path().filename().string()] = test::ReadFile(entry.path());
    }
    return files;
}

// Fixture: a program folder holding the shipped country list, and two identical saves of the
// complete world, db and copy, beside its database, so any difference the diff reports comes from
// an edit made in the test.
class KadrexToolTables : public test::KadrexToolTest {
protected:
    // The command is "db", so each Run below passes only what follows it, e.g. "diff A B".
    KadrexToolTables() : KadrexToolTest("db") {}

    void SetUp() override {
        KadrexToolTest::SetUp();
        // When the base set-up skipped the test, no folders are prepared.
        if (IsSkipped()) {
            return;
        }
        // db and copy sit in program/, so the tool can find program/ as the parent of the folder
        // it is given; lonely/db below has no such parent.
        fs::create_directories(dir_ / "program/database");
        fs::copy_file(test::ShippedProgramFolder() / "database/countries.sav",
                      dir_ / "program/database/countries.sav");
        // Both saves start byte-identical, which is what the first diff relies on.
        SaveCompleteWorld(dir_ / "program/db");
        SaveCompleteWorld(dir_ / "program/copy");
    }
};

TEST_F(KadrexToolTables, DiffExitCodes) {
    // Equal folders give exit 0 and no output in the default format; the JSON format still states
    // equality.
    EXPECT_EQ(Run("diff program/db program/copy"), 0) << err_;
    EXPECT_EQ(out_, "");
    EXPECT_EQ(Run("diff program/db program/copy --format json"), 0);
    EXPECT_THAT(out_, HasSubstr("\"equal\": true"));

    ASSERT_EQ(Run("export-table program/copy --table clubs clubs.csv"), 0) << err_;
    // A partial CSV with French column labels and CRLF line ends: Pays and N° club pick club 45:2,
    // and only Journal local is set, so the import reports 1 record and 1 field.
    test::WriteFile(dir_ / "edit.csv", "Pays,N° club,Journal local\r\n45,2,El Diario\r\n");
    ASSERT_EQ(Run("import-table program/copy --table clubs edit.csv"), 0) << err_;
    EXPECT_EQ(out_, "changed 1 records, 1 fields\n");
    // Exit 3 means differences were found; the old value is empty and is printed as "(vide)".
    EXPECT_EQ(Run("diff program/db program/copy"), 3) << err_;
    EXPECT_THAT(out_, HasSubstr("modifié Club 45 2 Betis : Journal local : (vide) -> El Diario"));
    // The change is in country 45, so filtering on country 14 shows no difference and exits 0.
    EXPECT_EQ(Run("diff program/db program/copy --country 14"), 0);
    EXPECT_EQ(Run("diff program/db program/copy --format tsv --country 45"), 3);
    // TSV columns are country, key, name, kind, field, old value (empty here) and new value.
    EXPECT_THAT(out_,
                HasSubstr("45\t45 2\tClub 45 2 Betis\tmodifié\tJournal local\t\tEl Diario\n"));

    // Exit 1 is for folders that cannot be read as a database; exit 2 is for usage errors: a
    // missing second folder, an unknown format, country 207 or an unknown option.
    EXPECT_EQ(Run("diff program/db missing"), 1);
    EXPECT_THAT(err_, HasSubstr("not a database folder"));
    EXPECT_EQ(Run("diff program/db program/database"), 1);  // a folder without country files
    EXPECT_EQ(Run("diff program/db"), 2);
    EXPECT_EQ(Run("diff program/db program/copy --format xml"), 2);
    EXPECT_EQ(Run("diff program/db program/copy --country 207"), 2);
    EXPECT_EQ(Run("diff program/db program/copy --colour"), 2);
}

TEST_F(KadrexToolTables, ARefusedFileOrADryRunWritesNothing) {
    // Snapshot taken before any import, so every later comparison proves that nothing at all was
    // written.
    const auto before = Files(dir_ / "program/db");
    ASSERT_EQ(Run("export-table program/db --table staff --country 14 staff.csv"), 0) << err_;
    std::string csv = test::ReadFile(dir_ / "staff.csv");
    ASSERT_THAT(csv, HasSubstr(",Otto,Frei,"));

    // One good change and one value out of range: nothing is written, both lines are named.
    std::string bad = csv;
    // 11 is the length of ",Otto,Frei,": comma, 4 letters, comma, 4 letters, comma. The
    // replacement keeps both commas, so only the surname changes.
    bad.replace(bad.find(",Otto,Frei,"), 11, ",Otto,Freiherr,");
    // An extra row with only six cells, the line that the cell-count error must name.
    bad += "9999,14,1,1,X,Y\r\n";
    test::WriteFile(dir_ / "bad.csv", bad);
    // The whole file is rejected: the valid Otto change is not applied either, and the folder
    // stays byte-identical.
    EXPECT_EQ(Run("import-table program/db --table staff bad.csv"), 1);
    EXPECT_THAT(err_, HasSubstr("bad.csv: ligne "));
    EXPECT_THAT(err_, HasSubstr("nombre de cellules"));
    EXPECT_THAT(err_, HasSubstr("nothing was changed"));
    EXPECT_TRUE(Files(dir_ / "program/db") == before);

    std::string good = csv;
    good.replace(good.find(",Otto,Frei,"), 11, ",Otto,Freiherr,");
    test::WriteFile(dir_ / "good.csv", good);
    // A dry run prints the same change lines, with "would change" instead of "changed", and writes
    // nothing.
    EXPECT_EQ(Run("import-table program/db --table staff good.csv --dry-run"), 0) << err_;
    EXPECT_THAT(out_, HasSubstr("modifié Personnel"));
    EXPECT_THAT(out_, HasSubstr(" : Nom : Frei -> Freiherr\n"));
    EXPECT_THAT(out_, HasSubstr("would change 1 records, 1 fields\n"));
    EXPECT_TRUE(Files(dir_ / "program/db") == before);

    // The table must be the one named.
    EXPECT_EQ(Run("import-table program/db --table players good.csv"), 1);
    EXPECT_THAT(err_, HasSubstr("colonne inconnue"));
    EXPECT_EQ(Run("import-table program/db --table coaches good.csv"), 2);
    EXPECT_EQ(Run("export-table program/db clubs.csv"), 2);
    EXPECT_EQ(Run("import-table program/db --table staff missing.csv"), 1);
    // Saving needs the program folder.
    fs::create_directories(dir_ / "lonely");
    fs::copy(dir_ / "program/db", dir_ / "lonely/db", fs::copy_options::recursive);
    EXPECT_EQ(Run("import-table lonely/db --table staff good.csv"), 1);
    EXPECT_THAT(err_, HasSubstr("--program"));
}

// The user's way: the demo world's players to a spreadsheet, three salaries and one
// nationality changed by a script, the file imported; the comparison with an untouched copy
// lists exactly those four changes.
TEST_F(KadrexToolTables, DemoWorldPlayersThroughASpreadsheet) {
    // The demo world is found through a build-time path; the test is skipped when it has not been
    // generated.
    const fs::path demo = KADREX_DEMO_DIR;
    if (!fs::exists(demo / "database")) {
        GTEST_SKIP() << "the demo world is not built";
    }
    // The edits go into a copy, so the demo database stays the unchanged side of the diff.
    fs::copy(demo / "database", dir_ / "demo-db", fs::copy_options::recursive);
    // demo-db lies in the temp folder, whose parent is no program folder, so every command names
    // the program folder.
    const std::string program = " --program " + demo.string();
    ASSERT_EQ(Run("export-table demo-db --table players players.csv" + program), 0) << err_;

    const std::string text = test::ReadFile(dir_ / "players.csv");
    const CCsvTable table = CCsvTable::Parse(text);
    ASSERT_TRUE(table.Ok());
    ASSERT_GT(table.Rows().size(), 10u);
    const auto& header = table.Rows()[0];
    // Index 0 stands for "not found", so both columns must lie after the first column for the
    // asserts to pass.
    size_t salary = 0;
    size_t nationality = 0;
    for (size_t i = 0; i < header.count; ++i) {
        // If a label appeared twice, the last matching column would win.
        salary = table.Cell(header, i) == "Salaire de base" ? i : salary;
        nationality = table.Cell(header, i) == "Pays d'origine" ? i : nationality;
    }
    ASSERT_GT(salary, 0u);
    ASSERT_GT(nationality, 0u);
    std::string edited;
    std::vector<std::string> expected;
    for (size_t r = 0; r < table.Rows().size(); ++r) {
        const auto& row = table.Rows()[r];
        std::vector<std::string> cells;
        for (size_t i = 0; i < row.count; ++i) {
            cells.emplace_back(table.Cell(row, i));
        }
        // Row 0 is the header. Rows 1 to 3 get 500, 1000 and 1500 added, e.g. row 2 at 12000
        // becomes 13000, and each expected diff line is recorded.
        if (r >= 1 && r <= 3) {
            const std::string old = cells[salary];
            cells[salary] = std::to_string(std::stoll(old) + 500 * static_cast<long long>(r));
            expected.push_back("Salaire de base : " + old + " -> " + cells[salary]);
        }
        if (r == 7) {
            const std::string old = cells[nationality];
            // Any value other than 45 becomes 45, so the nationality always changes.
            cells[nationality] = old == "45" ? "14" : "45";
            expected.push_back("Pays d'origine : " + old + " -> " + cells[nationality]);
        }
        // Every row, header included, is written back, so edited is the whole table with four
        // cells changed.
        CCsvTable::AppendRow(edited, cells);
    }
    test::WriteFile(dir_ / "edited.csv", edited);
    ASSERT_EQ(Run("import-table demo-db --table players edited.csv" + program), 0) << err_;
    // The four changed cells lie on four different rows (1, 2, 3 and 7), hence 4 records and 4
    // fields.
    EXPECT_EQ(out_, "changed 4 records, 4 fields\n");

    EXPECT_EQ(Run("diff" + program + " " + (demo / "database").string() + " demo-db"), 3);
    for (const std::string& change : expected) {
        EXPECT_THAT(out_, HasSubstr(change + '\n'));
    }
    // Counting every "modifié" proves that the diff reports the four edits and nothing else.
    size_t changes = 0;
    for (size_t at = out_.find("modifié"); at != std::string::npos;
         at = out_.find("modifié", at + 1)) {
        ++changes;
    }
    EXPECT_EQ(changes, 4u) << out_;

    // The file exported again is the edited one.
    ASSERT_EQ(Run("export-table demo-db --table players again.csv" + program), 0) << err_;
    // Byte equality shows that AppendRow writes rows in the same form that export-table uses.
    EXPECT_TRUE(test::ReadFile(dir_ / "again.csv") == edited);
}

}  // namespace
}  // namespace kadrex
