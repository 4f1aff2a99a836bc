// Players, clubs and staff to a CSV table and back: the unchanged round trip, changes with
// their follow-ups, every kind of refused row or cell with its line and column, and the CSV
// forms a spreadsheet or a script may write.
#include "admin/tableexchange.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "admin/csvtable.h"
#include "support/completeworld.h"
#include "support/savedfiles.h"
#include "world/world.h"

namespace kadrex {
namespace {

using ::testing::HasSubstr;

// Each test gets a complete world that has been repaired the way a loaded one is, so an unchanged
// export and import compare equal to it.
class TableExchange : public ::testing::Test {
protected:
    TableExchange() : world(test::MakeCompleteWorld()) {
        // The loop covers kFirstCountry through kLastCountry, both included.
        for (int n = kFirstCountry; n <= kLastCountry; ++n) {
            world->Country(n).Repair();  // as a loaded world is
        }
    }
    // Dereferences FindClub directly, so only existing clubs may be named.
    CClub& Club(int country, uint16_t local) {
        return *world->Country(country).FindClub(MakeClubId(country, local));
    }
    CPlayer& Person(int country, uint16_t local, size_t index) {
        return *world->FindPerson(Club(country, local).squad[index]);
    }

    std::unique_ptr<CWorld> world;
};

// For each table, the export read back gives no records and no changed fields. The table is also
// found from the header alone, and applying the import leaves every saved file byte for byte the
// same.
TEST_F(TableExchange, ExportThenImportOfEveryTableChangesNothing) {
    const auto saved = test::SavedFiles(*world);
    for (ETable table : {ETable::kPlayers, ETable::kClubs, ETable::kStaff}) {
        SCOPED_TRACE(std::string(TableName(table)));
        const std::string csv = ExportTable(*world, table);
        const STableImport import = ReadTable(*world, table, csv);
        ASSERT_TRUE(import.Ok()) << FormatTableError(import.errors.front());
        EXPECT_EQ(import.Records(), 0u);
        EXPECT_EQ(import.fields, 0u);
        // The table is recognised from its header too.
        EXPECT_EQ(ReadTable(*world, std::nullopt, csv).table, table);
        ApplyTable(*world, import);
    }
    EXPECT_EQ(test::FirstDifference(saved, test::SavedFiles(*world)), "");
}

// Rows start with the ID and the club's country and number. Players without a club leave both
// empty, and additional managers give only their country.
TEST_F(TableExchange, RowsHoldTheIdentityFirstAndThePlaceOfEachPerson) {
    const std::string players = ExportTable(*world, ETable::kPlayers);
    EXPECT_THAT(players, ::testing::StartsWith("ID,Pays du club,N° club,Prénom,Nom,Surnom,"));
    const CPlayer& first = Person(14, 1, 0);
    EXPECT_THAT(players, HasSubstr("\r\n" + std::to_string(first.id) + ",14,1,Jean,Verein 1 1,"));
    // The players without a club have no place; additional managers only their country.
    EXPECT_THAT(players, HasSubstr("\r\n" + std::to_string(world->clubless[0]) + ",,,Ohne,Los,"));
    // The country argument limits the export to that country, so Spain's coach is absent.
    const std::string staff = ExportTable(*world, ETable::kStaff, 14);
    const PersonId otto = world->Country(14).additionalManagers.begin()->first;
    EXPECT_THAT(staff, HasSubstr("\r\n" + std::to_string(otto) + ",14,,1,Otto,Frei,"));
    EXPECT_THAT(staff, ::testing::Not(HasSubstr("Coach Real")));  // Spain left out
    const std::string clubs = ExportTable(*world, ETable::kClubs, 45);
    EXPECT_THAT(clubs, HasSubstr("\r\n45,1,Real,Real,Real,Real,Real,"));
    // One header line plus Spain's three clubs gives four line ends.
    EXPECT_EQ(std::count(clubs.begin(), clubs.end(), '\n'), 4);  // header and three clubs
}

// Reading builds edited copies without touching the world, and ApplyTable writes them.
TEST_F(TableExchange, ChangedCellsGiveEditedCopiesWithTheirFollowUps) {
    CPlayer& player = Person(14, 2, 1);
    const std::string id = std::to_string(player.id);
    const std::string csv =
        "ID,N° club,Pays du club,Salaire de base,Nom,Poste principal 1,Poste principal 2,"
        "Langue maternelle,Langue étrangère 1\r\n" +
        id + ",2,14,250000,\"  Müller,  Gerd \",16,16,5,5\r\n";
    const STableImport import = ReadTable(*world, ETable::kPlayers, csv);
    ASSERT_TRUE(import.Ok()) << FormatTableError(import.errors.front());
    ASSERT_EQ(import.persons.size(), 1u);
    // Six cells differ and all six count, even when the follow-up rules then drop a value.
    EXPECT_EQ(import.fields, 6u);  // every cell that differs, the ignored language too
    const CPlayer& copy = import.persons[0];
    EXPECT_EQ(copy.baseSalary, 250000u);
    // The name is trimmed, its inner spaces are collapsed and it is converted to Windows-1252.
    EXPECT_EQ(copy.surname, "M\xFCller, Gerd");  // Windows-1252, cleaned as names are
    // The view's rules: a position or language already chosen before is not taken twice.
    EXPECT_EQ(copy.positions[0], 16);
    EXPECT_EQ(copy.positions[1], 0);
    EXPECT_EQ(copy.languages[0], 5);
    EXPECT_EQ(copy.languages[1], 0);
    EXPECT_EQ(player.baseSalary, 0u) << "the world is not changed by reading";

    ApplyTable(*world, import);
    EXPECT_EQ(player.baseSalary, 250000u);

    // A club's capital sets the half capital with it; the change list shows both.
    const std::string clubs = "Pays,N° club,Capital initial\r\n14,3,3000000\r\n";
    const STableImport club = ReadTable(*world, ETable::kClubs, clubs);
    ASSERT_TRUE(club.Ok());
    ASSERT_EQ(club.clubs.size(), 1u);
    EXPECT_EQ(club.fields, 1u);
    ASSERT_EQ(club.changes.entries.size(), 2u);
    EXPECT_EQ(club.changes.entries[0].field, "Capital initial");
    EXPECT_EQ(club.changes.entries[1].field, "Moitié du capital");
    EXPECT_EQ(club.changes.entries[1].newValue, "1500000");
}

// The manager and a registry player share one id. The empty club field with country 14 sends the
// row to the additional manager, and the player is left as he was.
TEST_F(TableExchange, AnAdditionalManagerIsToldApartFromAPersonWithHisId) {
    // Additional managers live outside the registry: Otto shares his id with a player.
    const auto& managers = world->Country(14).additionalManagers;
    const PersonId otto = managers.begin()->first;
    CPlayer* namesake = world->FindPerson(otto);
    ASSERT_NE(namesake, nullptr);
    const std::string surname = namesake->surname.str();
    const std::string csv =
        "ID,Pays du club,N° club,Emploi,Nom\r\n" + std::to_string(otto) + ",14,,1,Freiherr\r\n";
    const STableImport import = ReadTable(*world, ETable::kStaff, csv);
    ASSERT_TRUE(import.Ok()) << FormatTableError(import.errors.front());
    ASSERT_EQ(import.managerCountries, std::vector<int>{14});
    ApplyTable(*world, import);
    EXPECT_EQ(managers.begin()->second->surname, "Freiherr");
    EXPECT_EQ(namesake->surname, surname);
    // After the change, a fresh export and import show no difference.
    EXPECT_EQ(ReadTable(*world, ETable::kStaff, ExportTable(*world, ETable::kStaff)).Records(), 0u);
}

struct SErrorCase {
    const char* what;
    ETable table;
    std::string csv;
    int line;
    int column;
    const char* message;
};

// Lines and columns count from 1, and column 0 marks a whole row or the header. Identity errors
// point at column 1, a wrong club at column 3, and a short row at the first missing cell. A
// refused file yields no records.
TEST_F(TableExchange, EachRefusedRowOrCellIsReportedWithItsLineAndColumnAndNothingChanges) {
    const std::string p = std::to_string(Person(14, 1, 0).id);  // a player of 14/1
    const std::string s = std::to_string(Person(14, 1, 3).id);  // its manager
    const std::string head = "ID,Pays du club,N° club,";
    const SErrorCase cases[] = {
        {"unknown column", ETable::kPlayers, head + "Salaire\r\n" + p + ",14,1,5\r\n", 1, 4,
         "colonne inconnue"},
        {"doubled column", ETable::kPlayers, head + "Nom,Nom\r\n" + p + ",14,1,A,B\r\n", 1, 5,
         "colonne en double"},
        {"identity missing", ETable::kPlayers, "ID,Nom\r\n" + p + ",A\r\n", 1, 0,
         "colonne d'identité manquante"},
        {"unknown person", ETable::kPlayers, head + "Nom\r\n99999,14,1,A\r\n", 2, 1,
         "enregistrement inconnu"},
        {"staff in the players table", ETable::kPlayers, head + "Nom\r\n" + s + ",14,1,A\r\n", 2, 1,
         "enregistrement inconnu"},
        {"wrong place", ETable::kPlayers, head + "Nom\r\n" + p + ",14,2,A\r\n", 2, 3,
         "ne correspond pas"},
        {"cell count", ETable::kPlayers, head + "Nom\r\n" + p + ",14,1\r\n", 2, 4,
         "nombre de cellules"},
        {"record twice", ETable::kPlayers, head + "Nom\r\n" + p + ",14,1,A\r\n" + p + ",14,1,B\r\n",
         3, 1, "déjà modifié"},
        {"out of range", ETable::kPlayers, head + "Aptitude\r\n" + p + ",14,1,101\r\n", 2, 4,
         "hors limites (0 à 100)"},
        {"not a number", ETable::kPlayers, head + "Taille\r\n" + p + ",14,1,1m80\r\n", 2, 4,
         "nombre entier attendu"},
        {"no such date", ETable::kPlayers,
         head + "Date de naissance\r\n" + p + ",14,1,1990-02-30\r\n", 2, 4, "AAAA-MM-JJ"},
        {"no such club", ETable::kPlayers, head + "Club préféré\r\n" + p + ",14,1,14 99\r\n", 2, 4,
         "ce club n'existe pas"},
        {"joined in the future", ETable::kPlayers,
         head + "A rejoint le club en\r\n" + p + ",14,1,2050\r\n", 2, 4, "année hors limites"},
        {"outside Windows-1252", ETable::kPlayers, head + "Nom\r\n" + p + ",14,1,\xC5\x81ukasz\r\n",
         2, 4, "Windows-1252"},
        {"too long", ETable::kPlayers, head + "Prénom\r\n" + p + ",14,1,Maximilianusssss\r\n", 2, 4,
         "trop long (16 octets, au plus 15)"},
        {"line break in a name", ETable::kPlayers, head + "Nom\r\n" + p + ",14,1,\"A\nB\"\r\n", 2,
         4, "saut de ligne"},
        {"read-only kind", ETable::kStaff, head + "Emploi\r\n" + s + ",14,1,4\r\n", 2, 4,
         "non modifiable"},
        {"penalty points", ETable::kClubs,
         "Pays,N° club,Points pénalité nouvelle partie\r\n14,1,4\r\n", 2, 3, "0, 3 ou 6"},
        {"partner abroad", ETable::kClubs, "Pays,N° club,Partenariat avec\r\n14,1,45 1\r\n", 2, 3,
         "même pays"},
        {"no such stadium", ETable::kClubs, "Pays,N° club,Lieu\r\n14,1,2\r\n", 2, 3,
         "ce stade n'existe pas"},
        {"map position", ETable::kClubs, "Pays,N° club,Latitude\r\n14,1,90 30\r\n", 2, 3,
         "DEGRÉS MINUTES"},
        {"unknown club", ETable::kClubs, "Pays,N° club,Surnom\r\n14,77,X\r\n", 2, 2,
         "enregistrement inconnu"},
        {"broken quotes", ETable::kPlayers, head + "Nom\r\n" + p + ",14,1,\"A\r\n", 2, 0, "CSV"},
    };
    for (const SErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        const STableImport import = ReadTable(*world, c.table, c.csv);
        ASSERT_FALSE(import.Ok());
        const STableError& e = import.errors.front();
        EXPECT_EQ(e.line, c.line);
        EXPECT_EQ(e.column, c.column);
        EXPECT_THAT(e.message, HasSubstr(c.message));
        EXPECT_EQ(import.Records(), 0u);
    }
}

TEST_F(TableExchange, EveryErrorOfTheFileIsReportedAndNoneOfItsChangesIsKept) {
    const std::string a = std::to_string(Person(14, 1, 0).id);
    const std::string b = std::to_string(Person(14, 1, 1).id);
    const std::string csv = "ID,Pays du club,N° club,Salaire de base,Aptitude\r\n" + a +
                            ",14,1,1000,-1\r\n" + b + ",14,1,2000,50\r\n" + a + ",14,1,x,y\r\n";
    const STableImport import = ReadTable(*world, ETable::kPlayers, csv);
    ASSERT_EQ(import.errors.size(), 2u);
    EXPECT_EQ(FormatTableError(import.errors[0]),
              "ligne 2, colonne 5 (Aptitude) : valeur hors limites (0 à 100)");
    EXPECT_EQ(import.errors[1].line, 4);
    EXPECT_EQ(import.errors[1].column, 1);
    EXPECT_TRUE(import.persons.empty());
    EXPECT_EQ(import.fields, 0u);
}

// The byte order mark, LF line ends and a blank line are accepted, and the table is recognised
// from the header.
TEST_F(TableExchange, QuotedFieldsByteOrderMarkAndLineEnds) {
    const std::string id = std::to_string(Person(14, 4, 2).id);
    const std::string csv =
        "\xEF\xBB\xBFID,Pays du club,N° club,Commentaires,Surnom\n"
        "\n" +
        id + ",14,4,\"Il a dit \"\"oui\"\",\r\npuis non\",\"Le \"\"Kaiser\"\"\"\n";
    const STableImport import = ReadTable(*world, std::nullopt, csv);
    ASSERT_TRUE(import.Ok()) << FormatTableError(import.errors.front());
    ASSERT_EQ(import.persons.size(), 1u);
    EXPECT_EQ(import.persons[0].comment, "Il a dit \"oui\",\r\npuis non");
    EXPECT_EQ(import.persons[0].nickname, "Le \"Kaiser\"");

    // Exported, the texts are quoted the same way and read back unchanged.
    ApplyTable(*world, import);
    const std::string table = ExportTable(*world, ETable::kPlayers);
    EXPECT_THAT(table, HasSubstr(",\"Il a dit \"\"oui\"\",\r\npuis non\""));
    EXPECT_EQ(ReadTable(*world, ETable::kPlayers, table).Records(), 0u);

    // A row after a cell with a line break is reported on its own line.
    const std::string bad = "ID,Pays du club,N° club,Commentaires,Aptitude\n" + id +
                            ",14,4,\"a\nb\",50\n" + id + ",14,4,c,500\n";
    const STableImport refused = ReadTable(*world, ETable::kPlayers, bad);
    ASSERT_FALSE(refused.Ok());
    EXPECT_EQ(refused.errors.back().line, 4);
}

// A field is quoted only when it holds a comma, a quote, a line break, or a space at either end,
// and inner quotes are doubled. An empty field stays bare.
TEST(CsvTable, FieldsAreQuotedOnlyWhenTheyNeedIt) {
    const struct {
        const char* field;
        const char* written;
    } cases[] = {
        {"plain", "plain"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {" padded ", "\" padded \""},
        {"", ""},
    };
    for (const auto& c : cases) {
        std::string out;
        CCsvTable::AppendField(out, c.field);
        EXPECT_EQ(out, c.written) << c.field;
        // ",x" is added so the written field is the first cell of a two-cell row when it is parsed
        // back.
        const CCsvTable table = CCsvTable::Parse(out + ",x\r\n");
        ASSERT_TRUE(table.Ok());
        ASSERT_EQ(table.Rows().size(), 1u);
        EXPECT_EQ(table.Cell(table.Rows()[0], 0), c.field);
    }
}

TEST(CsvTable, RowsKnowTheLineTheyStartOnAndTheLastNeedsNoLineEnd) {
    const CCsvTable table = CCsvTable::Parse("a,b\r\n\r\n\"c\r\nc\",d\r\ne,\"f\"");
    ASSERT_TRUE(table.Ok());
    ASSERT_EQ(table.Rows().size(), 3u);
    EXPECT_EQ(table.Rows()[1].line, 3);
    EXPECT_EQ(table.Cell(table.Rows()[1], 0), "c\r\nc");
    EXPECT_EQ(table.Rows()[2].line, 5);
    EXPECT_EQ(table.Cell(table.Rows()[2], 1), "f");
    // Text after a closing quote is no CSV.
    const CCsvTable broken = CCsvTable::Parse("a,b\n\"c\"x,d\n");
    EXPECT_FALSE(broken.Ok());
    EXPECT_EQ(broken.ErrorLine(), 2);
}

}  // namespace
}  // namespace kadrex
