#pragma once
// The demo program folder opened as the editor opens it (support tables, badge archive, the
// program's own database as the current document), for the tests of the editor's pages. The
// folder is only read. A test is skipped when the demo folder is not built.

#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>

#include "base/userinterface.h"
#include "editing/document.h"
#include "shell/appcontext.h"
#include "world/ids.h"

namespace kadrex::test {

class DemoDocument : public ::testing::Test {
protected:
    DemoDocument();
    void SetUp() override;

    CDocument& Document() { return *context.databases.CurrentDocument(); }
    CWorld& World() { return Document().World(); }
    // The renderer plug-in of the build, or one of the test plug-ins ("recording").
    void UseRenderer(const std::filesystem::path& pluginFile);
    static std::filesystem::path BuiltRenderer();
    static std::filesystem::path TestPlugin(const char* name);

    // The first club of Germany, and the first player of its squad.
    ClubId FirstClub() const;
    PersonId FirstPlayer();

    CScriptedUserInterface ui;
    CAppContext context;
};

// Shows `widget` and lets Qt lay it out.
void ShowAndWait(QWidget& widget);

// Runs `action` with the modal dialog of type T that opens meanwhile: `inside` gets the dialog
// once it is showing (and should accept or reject it).
template <class T, class Inside, class Action>
void WithModal(Inside inside, Action action);

}  // namespace kadrex::test

#include <QApplication>
#include <QTimer>

namespace kadrex::test {

template <class T, class Inside, class Action>
void WithModal(Inside inside, Action action) {
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        poll.stop();
        seen = true;
        inside(*dialog);
        // Whatever `inside` left open is closed, so that a failing test cannot hang.
        if (dialog->isVisible()) {
            ADD_FAILURE() << "the dialog was left open";
            dialog->reject();
        }
    });
    poll.start();
    action();
    poll.stop();
    EXPECT_TRUE(seen) << "no dialog opened";
}

}  // namespace kadrex::test
