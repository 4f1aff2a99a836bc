#pragma once
// The program-wide things, hung off one object that is passed to whoever needs
// them: settings, the user-interface interface, and the open databases. Tests
// build as many independent contexts as they like.

#include "shell/settings.h"
#include "shell/userinterface.h"

namespace kadrex {

class CAppContext {
public:
    explicit CAppContext(CUserInterface& ui) : ui_(&ui) {}

    CSettings settings;

    CUserInterface& Ui() const { return *ui_; }
    void SetUi(CUserInterface& ui) { ui_ = &ui; }

private:
    CUserInterface* ui_;
};

}  // namespace kadrex
