#pragma once
// The editor's window side of start-up.

#include <functional>
#include <memory>
#include <string_view>

namespace kadrex {

class CAppContext;
class CAssistantViews;

// Creates the Qt application, opens the main window (its assistants opened by `assistants`,
// made for the context once the application exists; none leaves them disabled) and runs until
// it closes.
using AssistantViewsMaker = std::function<std::unique_ptr<CAssistantViews>(CAppContext&)>;
int RunEditor(CAppContext& context, int argc, char** argv,
              const AssistantViewsMaker& assistants = {});

// Shows one message box (text in UTF-8) before the editor's window exists.
void ShowStartupMessage(std::string_view text, int argc, char** argv);

}  // namespace kadrex
