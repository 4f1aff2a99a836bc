#pragma once
// The complete world in a document, for the tests of the person editors: each edit goes
// through the document, a save and a fresh load show what stands in the files, and undoing
// everything gives the saved bytes back.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "editing/document.h"
#include "world/world.h"

class QString;
class QWidget;

namespace kadrex::test {

// Types the text into the widget key by key, as the keyboard does (accented letters too).
void TypeText(QWidget* widget, const QString& text);

class PersonViewTest : public ::testing::Test {
protected:
    PersonViewTest();

    CWorld& World() { return document.World(); }
    CClub& ClubAt(int country, size_t index);
    // The persons of the club's squad of kind 0 (players) or of staff kinds.
    std::vector<PersonId> PersonsOf(const CClub& club, bool staff);
    // The world saved into a fresh folder and loaded again from it.
    std::unique_ptr<CWorld> SavedAndLoaded();
    // Undoes every edit and checks that the saved files are those before the first.
    void ExpectEverythingUndone();

    CDocument document;
    std::map<std::string, std::string> saved;
};

}  // namespace kadrex::test
