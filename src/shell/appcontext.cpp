#include "shell/appcontext.h"

#include "assets/vantorbig.h"
#include "platform/paths.h"

namespace kadrex {

CAppContext::CAppContext(CUserInterface& ui) : ui_(&ui) {}

CAppContext::~CAppContext() = default;

bool CAppContext::OpenBadgeArchive(const std::filesystem::path& path) {
    if (!badgeArchive_) {
        badgeArchive_ = std::make_unique<CVantorBig>();
    }
    // A missing or damaged archive at start is no error: the badges then come from the
    // loose files alone, and the reason is not shown.
    return badgeArchive_->Open(platform::FindCaseInsensitive(path), true);
}

void CAppContext::CloseBadgeArchive() {
    if (badgeArchive_) {
        badgeArchive_->Close();
    }
}

SBadgePlaces CAppContext::BadgePlaces() const {
    return {platform::FindCaseInsensitive(databases.ProgramFolder() / "badges"),
            badgeArchive_.get()};
}

}  // namespace kadrex
