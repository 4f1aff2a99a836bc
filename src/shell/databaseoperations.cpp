/*
 * Wraps each database entry point in a long-running operation. The constructor fills in the
 * progress view's texts and cancel setting, Run calls the stored function with the context and
 * world, and the outcome is kept in a member for the caller to read afterwards. An empty entry
 * point is not called; the operation records a failure value instead. ImportResultMessage turns an
 * import outcome into the text to show, or into none.
 */
#include "shell/databaseoperations.h"

#include <utility>

#include "base/strings.h"
#include "base/userinterface.h"

namespace kadrex {

namespace {

// Save and export share these texts; only the subject inside notice 830 differs.
void SetExportTexts(CLongtimeProgress& progress, const std::string& subject) {
    progress.SetTitle(Str(829));
    progress.SetNotice(FormatStr(830, subject));
    progress.SetStatus(Str(831));
}

}  // namespace

CLongtimeExportSave::CLongtimeExportSave(SDatabaseEntryPoints::SaveFn save, CAppContext& context,
                                         CWorld& world, const std::string& name)
    : save_(std::move(save)), context_(context), world_(world) {
    SetExportTexts(Progress(), name);
}

bool CLongtimeExportSave::Run(CProgress& progress) {
    succeeded_ = save_ && save_(context_, world_, progress);
    // The save's own result goes to succeeded_; the returned flag only tells whether the progress
    // reports a cancel.
    return progress.Cancelled();
}

CLongtimeExportWorld::CLongtimeExportWorld(SDatabaseEntryPoints::ExportFn exportWorld,
                                           CAppContext& context, CWorld& world,
                                           std::filesystem::path target)
    : export_(std::move(exportWorld)),
      context_(context),
      world_(world),
      target_(std::move(target)) {
    SetExportTexts(Progress(), target_.string());
}

bool CLongtimeExportWorld::Run(CProgress& progress) {
    result_ = export_ ? export_(context_, world_, target_, progress) : EExportResult::kCannotWrite;
    // Only a kCancelled result returns true. Every other outcome returns false, including the
    // kCannotWrite recorded for an empty entry point.
    return result_ == EExportResult::kCancelled;
}

CLongtimeImportWorld::CLongtimeImportWorld(SDatabaseEntryPoints::ImportFn importWorld,
                                           CAppContext& context, CWorld& world,
                                           std::filesystem::path source, bool ask)
    : import_(std::move(importWorld)),
      context_(context),
      world_(world),
      source_(std::move(source)),
      ask_(ask) {
    Progress().SetTitle(Str(825));
    Progress().SetNotice(FormatStr(826, source_.string()));
    Progress().SetStatus(Str(827));
    // The import cannot stop half-way without leaving a half-written database behind.
    Progress().EnableCancel(false);
}

bool CLongtimeImportWorld::Confirm(CUserInterface& ui) const {
    return !ask_ || ui.AskYesNo(Str(882));
}

bool CLongtimeImportWorld::Run(CProgress& progress) {
    // An empty entry point is recorded as kDamaged, so it leads to the damaged-container message.
    result_ = import_ ? import_(context_, world_, source_, progress) : EImportResult::kDamaged;
    return false;
}

std::optional<std::string> ImportResultMessage(EImportResult result,
                                               const std::filesystem::path& source) {
    switch (result) {
        case EImportResult::kDone:
            return std::nullopt;
        case EImportResult::kDamaged:
            return FormatStr(869, source.string());
        case EImportResult::kCannotWrite:
        case EImportResult::kPicturesFailed:
            // A write failure and a picture failure share message 798.
            return std::string(Str(798));
    }
    // Reached only for a value outside the listed enumerators, which yields no message.
    return std::nullopt;
}

CLongtimeWriteDB::CLongtimeWriteDB(SDatabaseEntryPoints::BuildFn build, CAppContext& context,
                                   CWorld& world, int language, bool batch, uint32_t buildFlags)
    : build_(std::move(build)),
      context_(context),
      world_(world),
      language_(language),
      batch_(batch),
      buildFlags_(buildFlags) {
    // Cancel is disabled here, and the texts are left to the build itself.
    Progress().EnableCancel(false);
}

CLongtimeWriteDB::CLongtimeWriteDB(CAppContext& context, CWorld& world, int language, bool batch,
                                   uint32_t buildFlags)
    : CLongtimeWriteDB(BuildMasterData, context, world, language, batch, buildFlags) {}

bool CLongtimeWriteDB::Run(CProgress& progress) {
    succeeded_ = build_ && build_(context_, world_, language_, batch_, buildFlags_, progress);
    return false;
}

}  // namespace kadrex
