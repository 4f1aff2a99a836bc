#include "shell/startup.h"

#include <iostream>

namespace kadrex {

int Startup(std::span<const std::string> arguments, const InteractiveRunner& interactive) {
    CSilentUserInterface ui;
    CAppContext context(ui);
    ApplySwitches(context.settings, arguments, std::filesystem::current_path());
    if (context.settings.batchMode || !interactive) {
        std::cout << "Ready\n";
        return 0;
    }
    return interactive(context);
}

}  // namespace kadrex
