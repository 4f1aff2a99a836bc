// The kadrex program: the editor, or with "-master" the batch master data build.
#include <string>
#include <vector>

#include "shell/startup.h"

#if KADREX_WITH_VIEWS
#include "competitions/views/competitionviews.h"
#include "shell/views/editorapp.h"
#include "world/views/peopleviews.h"
#include "shell/views/syncviews.h"
#include "world/views/worldviews.h"
#endif

int main(int argc, char** argv) {
    // The program's own name, argv[0], is left out of the arguments.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    kadrex::EditorHooks editor;
#if KADREX_WITH_VIEWS
    // Without views the hooks stay default-constructed and Startup receives them unset. With
    // views, all four view groups are registered before RunEditor starts.
    editor.run = [argc, argv](kadrex::CAppContext& context) {
        kadrex::SEditorViews views;
        kadrex::AddCompetitionViews(views);
        kadrex::AddWorldViews(views, context);
        kadrex::AddPeopleViews(views);
        kadrex::AddSynchronisationView(views);
        return kadrex::RunEditor(context, argc, argv, views);
    };
    // The fatal message handler gets the same argc and argv as the editor.
    editor.fatalMessage = [argc, argv](std::string_view text) {
        kadrex::ShowStartupMessage(text, argc, argv);
    };
#endif
    return kadrex::Startup(arguments, editor);
}
