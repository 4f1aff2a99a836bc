/*
 * Support for the person-editor tests: the fixture puts the complete world in a document, repairs
 * each country as loading would, and records the saved files of that start. A test can then save
 * and reload to see what an edit wrote, or undo everything and compare bytes with the start.
 * TypeText drives a widget with one key press and release per character.
 */
#include "support/views/personviewfixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>
#include <iterator>
#include <utility>

#include "base/progress.h"
#include "databaseio/database.h"
#include "support/completeworld.h"
#include "support/savedfiles.h"
#include "support/tempdir.h"
#include "world/club.h"

namespace kadrex::test {

void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // The key code is unknown and the character travels as the event text, so letters without
        // a Qt key code of their own still arrive.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

PersonViewTest::PersonViewTest() : document(MakeCompleteWorld()) {
    for (int n = kFirstCountry; n <= kLastCountry; ++n) {
        World().Country(n).Repair();  // as a loaded world is
    }
    saved = SavedFiles(World());
}

CClub& PersonViewTest::ClubAt(int country, size_t index) {
    auto it = World().Country(country).Clubs().begin();
    // No bounds check: index must be below the country's club count.
    std::advance(it, index);
    return *it->second;
}

std::vector<PersonId> PersonViewTest::PersonsOf(const CClub& club, bool staff) {
    std::vector<PersonId> persons;
    for (PersonId id : club.squad.Ids()) {
        if (const CPlayer* person = World().FindPerson(id); person && person->IsStaff() == staff) {
            persons.push_back(id);
        }
    }
    return persons;
}

std::unique_ptr<CWorld> PersonViewTest::SavedAndLoaded() {
    TempDir folder;
    // Save writes into World().folder, so it points at the temporary folder only for the save; the
    // load finishes before that folder is removed on return.
    const auto before = std::exchange(World().folder, folder.Path());
    CNullProgress progress;
    EXPECT_EQ(Save(World(), progress).status, ESaveStatus::kSaved);
    World().folder = before;
    auto loaded = std::make_unique<CWorld>();
    loaded->Scripts().LoadCupAllocations(ScriptFolder());
    Load(*loaded, folder.Path());
    return loaded;
}

void PersonViewTest::ExpectEverythingUndone() {
    EXPECT_TRUE(document.IsModified());
    while (document.CanUndo()) {
        document.Undo();
    }
    EXPECT_EQ(FirstDifference(saved, SavedFiles(World())), "");
    EXPECT_FALSE(document.IsModified());
}

}  // namespace kadrex::test
