// The club editor on a demo club: each page edits its fields through its widgets, each edit is
// in the history, and undo gives the saved files back byte for byte.
#include "world/views/dlgclubeditor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include "base/progress.h"
#include "base/uitexts.h"
#include "databaseio/database.h"
#include "editing/document.h"
#include "editing/recordreplace.h"
#include "shell/views/qtext.h"
#include "support/demoworld.h"
#include "support/savedfiles.h"
#include "support/tempdir.h"
#include "world/club.h"
#include "world/clubeditrules.h"
#include "world/world.h"

namespace kadrex {
namespace {

constexpr int kGermany = 14;

class ClubEditorView : public ::testing::Test {
protected:
    void SetUp() override {
        std::unique_ptr<CWorld> world = test::LoadDemoWorld();
        if (world == nullptr) {
            GTEST_SKIP() << "the demo program folder is not built";
        }
        document = std::make_unique<CDocument>(std::move(world));
        for (const auto& [id, found] : World().Country(kGermany).Clubs()) {
            if (!found->IsNationalTeam()) {
                club = id;
                break;
            }
        }
        ASSERT_NE(club, 0u);
    }
    CWorld& World() { return document->World(); }
    CClub& Club() { return *World().FindClub(club); }
    template <class T>
    T* Find(const DlgClubEditor& editor, const char* name) {
        T* found = editor.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Replaces what a line edit holds by typing, as a user does (any character, not only the
    // ones of a keyboard's keys).
    static void Type(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(edit, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(edit, &release);
        }
    }

    std::unique_ptr<CDocument> document;
    ClubId club = 0;
};

TEST_F(ClubEditorView, EveryPageEditsTheClubAndUndoGivesTheFilesBack) {
    const auto before = test::SavedFiles(World());
    DlgClubEditor editor(*document, club, 0);
    ASSERT_EQ(editor.Pages()->count(), 3);
    EXPECT_EQ(editor.Pages()->tabText(0), Utf8(ui::kClubPageGeneral));
    EXPECT_EQ(Find<QLineEdit>(editor, "clubName")->text(), FromRecord(Club().names[0].view()));

    // "Informations générales": the name (names and second names), the capital spin.
    Type(Find<QLineEdit>(editor, "clubName"), QStringLiteral("Neuer Name"));
    EXPECT_EQ(Club().names[0].view(), "Neuer Name");
    EXPECT_EQ(Club().secondNames[0].view(), "Neuer Name");
    EXPECT_EQ(document->History().Count(), 1u) << "typing into one field is one edit";
    Find<QSpinBox>(editor, "capital")->setValue(230);
    EXPECT_EQ(Club().initialCapital, 3000000);
    EXPECT_EQ(Club().halfCapital, 1500000);

    // "Stade/Terrain": the capacity, and a latitude that the record cannot keep.
    Find<QSpinBox>(editor, "capacity")->setValue(23456);
    EXPECT_EQ(Club().stadiumCapacity, 23456u);
    Find<QSpinBox>(editor, "latitudeDegrees")->setValue(90);
    Find<QSpinBox>(editor, "latitudeMinutes")->setValue(30);
    EXPECT_EQ(SplitMapPosition(Club().latitude), (SMapPosition{false, 90, 0}));
    EXPECT_EQ(Find<QSpinBox>(editor, "latitudeMinutes")->value(), 0)
        << "the view shows the kept value";
    auto* hemisphere = Find<QComboBox>(editor, "longitudeHemisphere");
    hemisphere->setCurrentIndex(1);
    emit hemisphere->activated(1);
    Find<QSpinBox>(editor, "longitudeDegrees")->setValue(180);
    EXPECT_EQ(SplitMapPosition(Club().longitude), (SMapPosition{true, 179, 0}));

    // "Données historiques": a title list with a part that is no year is kept as typed, with
    // a warning that says what the game reads.
    Type(Find<QLineEdit>(editor, "titles0"), QStringLiteral("1950,1951,abc"));
    EXPECT_EQ(Club().titles[kTitleChampionships], "1950,1951,abc");
    auto* warning = Find<QLabel>(editor, "titleWarning0");
    EXPECT_FALSE(warning->isHidden());
    EXPECT_TRUE(warning->text().contains(QStringLiteral("1950, 1951")))
        << warning->text().toStdString();

    // Saved and loaded again, the values are there.
    test::TempDir folder;
    World().folder = folder.Path();
    {
        CNullProgress progress;
        ASSERT_TRUE(Save(World(), progress));
    }
    auto reloaded = CreateWorld(KADREX_DEMO_DIR);
    Load(*reloaded, folder.Path());
    const CClub& again = *reloaded->FindClub(club);
    EXPECT_EQ(again.names[0].view(), "Neuer Name");
    EXPECT_EQ(again.initialCapital, 3000000);
    EXPECT_EQ(again.stadiumCapacity, 23456u);
    EXPECT_EQ(again.titles[kTitleChampionships], "1950,1951,abc");

    // Undone, the files are the ones before, and the widgets show the club as it was.
    document->MoveTo(0);
    EXPECT_EQ(test::FirstDifference(before, test::SavedFiles(World())), "");
    EXPECT_EQ(Find<QLineEdit>(editor, "clubName")->text(), FromRecord(Club().names[0].view()));
    EXPECT_EQ(Find<QSpinBox>(editor, "capacity")->value(),
              static_cast<int>(Club().stadiumCapacity));
}

TEST_F(ClubEditorView, TheWidgetsTakeOnlyWhatTheRecordCanStore) {
    DlgClubEditor editor(*document, club, 0);
    auto* name = Find<QLineEdit>(editor, "clubName");
    EXPECT_EQ(name->maxLength(), static_cast<int>(CClub::kNameWidth - 1));
    Type(name, QStringLiteral("Żółw"));  // Ż and ł are not Windows-1252: refused as typed
    EXPECT_EQ(Club().names[0].view(), "\xF3w");
    Type(name, QStringLiteral("Crème brûlée € Œ"));
    EXPECT_EQ(Club().names[0].view(),
              "Cr\xE8me br\xFBl\xE9"
              "e \x80 \x8C");
}

TEST_F(ClubEditorView, AChangeMadeElsewhereShowsAtOnce) {
    DlgClubEditor editor(*document, club, 0);
    CClub copy = Club();
    copy.stadiumCapacity = 4242;
    ASSERT_TRUE(document->Push(ReplaceRecord<CClub>("Club", club, copy)));
    EXPECT_EQ(Find<QSpinBox>(editor, "capacity")->value(), 4242);
}

}  // namespace
}  // namespace kadrex
