#pragma once
// The program-wide things, hung off one object that is passed to whoever needs
// them: settings, the user-interface interface, and the open databases. Tests
// build as many independent contexts as they like.

#include <filesystem>

#include "shell/databaselist.h"
#include "shell/settings.h"
#include "shell/userinterface.h"

namespace kadrex {

class CAppContext {
public:
    explicit CAppContext(CUserInterface& ui) : ui_(&ui) {}

    CSettings settings;
    CDatabaseList databases;
    std::filesystem::path documentsFolder;  // the user's documents folder

    CUserInterface& Ui() const { return *ui_; }
    void SetUi(CUserInterface& ui) { ui_ = &ui; }
    CWorld* World() const { return databases.Current(); }

private:
    CUserInterface* ui_;
};

}  // namespace kadrex
