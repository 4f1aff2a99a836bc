// The kadrex program: the editor, or with "-master" the batch master data build.
#include <string>
#include <vector>

#include "shell/startup.h"

#if KADREX_WITH_VIEWS
#include "shell/views/editorapp.h"
#include "world/views/peopleviews.h"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    kadrex::EditorHooks editor;
#if KADREX_WITH_VIEWS
    editor.run = [argc, argv](kadrex::CAppContext& context) {
        return kadrex::RunEditor(context, argc, argv, [](kadrex::CAppContext& app) {
            return std::make_unique<kadrex::CPeopleViews>(app);
        });
    };
    editor.fatalMessage = [argc, argv](std::string_view text) {
        kadrex::ShowStartupMessage(text, argc, argv);
    };
#endif
    return kadrex::Startup(arguments, editor);
}
