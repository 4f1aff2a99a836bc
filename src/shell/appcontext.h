#pragma once
// The program-wide things, hung off one object that is passed to whoever needs
// them: settings, the user-interface interface, the open databases, the
// support text tables, the badge archive and the pool of person names. Tests
// build as many independent contexts as they like.

#include <filesystem>
#include <iosfwd>
#include <memory>

#include "assets/badges.h"
#include "base/userinterface.h"
#include "persistence/namepool.h"
#include "persistence/supporttables.h"
#include "shell/databaselist.h"
#include "shell/settings.h"

namespace kadrex {

class CVantorBig;

class CAppContext {
public:
    explicit CAppContext(CUserInterface& ui);
    ~CAppContext();
    CAppContext(const CAppContext&) = delete;
    CAppContext& operator=(const CAppContext&) = delete;

    CSettings settings;
    CDatabaseList databases;
    CSupportTables supportTables;           // loaded at start and for a batch build
    std::filesystem::path documentsFolder;  // the user's documents folder
    // The program's pool of person names: reset and filled by every master data build.
    CNamePool namePool;
    // The standard output of the batch build, where the build prints its lines; null outside
    // batch mode.
    std::ostream* console = nullptr;

    CUserInterface& Ui() const { return *ui_; }
    void SetUi(CUserInterface& ui) { ui_ = &ui; }
    CWorld* World() const { return databases.Current(); }

    // --- the badge archive ---
    // Opens the badge archive "badges.big" at `path` (found case-insensitively), replacing
    // any open one. Silent: an absent or damaged archive is not reported and simply stays
    // empty (false). The archive shows nothing itself; its LastMessage() says why an
    // operation failed, for the caller to show.
    bool OpenBadgeArchive(const std::filesystem::path& path);
    void CloseBadgeArchive();
    // The open archive; nullptr when none was opened.
    CVantorBig* BadgeArchive() const { return badgeArchive_.get(); }
    // Where badges are looked up: the program folder's "badges" and the archive.
    SBadgePlaces BadgePlaces() const;

private:
    CUserInterface* ui_;
    std::unique_ptr<CVantorBig> badgeArchive_;
};

}  // namespace kadrex
