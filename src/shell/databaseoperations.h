#pragma once
// The long operations of the database commands: saving, exporting into a container,
// importing from one, and building the master data file. Each runs its entry point
// (shell/databasecommands.h) on the worker thread behind the progress view and keeps the
// outcome for the command, which shows any message afterwards on the user-interface thread.
// The entry point must be available (not empty) when the operation is executed.

#include <cstdint>
#include <filesystem>
#include <string>

#include "shell/databasecommands.h"
#include "shell/longtimeoperation.h"

namespace kadrex {

class CAppContext;
class CUserInterface;
class CWorld;

// Saves the world into its own folder. Title 829, notice 830 with `name` (the commands pass
// an empty name), status 831. Runs to its end even after a cancel.
class CLongtimeExportSave : public CLongtimeOperation {
public:
    CLongtimeExportSave(SDatabaseEntryPoints::SaveFn save, CAppContext& context, CWorld& world,
                        const std::string& name = {});
    // Whether the save wrote everything (meaningful once executed).
    bool Succeeded() const { return succeeded_; }

protected:
    bool Run(CProgress& progress) override;

private:
    SDatabaseEntryPoints::SaveFn save_;
    CAppContext& context_;
    CWorld& world_;
    bool succeeded_ = false;
};

// Exports the world into a container at `target`. Title 829, notice 830 with the path, status
// 831. Stops between countries and clubs when cancelled.
class CLongtimeExportWorld : public CLongtimeOperation {
public:
    CLongtimeExportWorld(SDatabaseEntryPoints::ExportFn exportWorld, CAppContext& context,
                         CWorld& world, std::filesystem::path target);
    EExportResult Result() const { return result_; }

protected:
    bool Run(CProgress& progress) override;

private:
    SDatabaseEntryPoints::ExportFn export_;
    CAppContext& context_;
    CWorld& world_;
    std::filesystem::path target_;
    EExportResult result_ = EExportResult::kCannotWrite;
};

// Imports the container at `source` into the world. Title 825, notice 826 with the path,
// status 827; the cancel button stays disabled until the work is done.
class CLongtimeImportWorld : public CLongtimeOperation {
public:
    CLongtimeImportWorld(SDatabaseEntryPoints::ImportFn importWorld, CAppContext& context,
                         CWorld& world, std::filesystem::path source, bool ask);
    // With the ask flag, asks string 882 (on the user-interface thread, before Execute); true
    // when the import may run.
    bool Confirm(CUserInterface& ui) const;
    bool Succeeded() const { return succeeded_; }

protected:
    bool Run(CProgress& progress) override;

private:
    SDatabaseEntryPoints::ImportFn import_;
    CAppContext& context_;
    CWorld& world_;
    std::filesystem::path source_;
    bool ask_;
    bool succeeded_ = false;
};

// Builds the master data file; the build sets its own texts (833, 834).
class CLongtimeWriteDB : public CLongtimeOperation {
public:
    CLongtimeWriteDB(SDatabaseEntryPoints::BuildFn build, CAppContext& context, CWorld& world,
                     int language, bool batch, uint32_t buildFlags);
    bool Succeeded() const { return succeeded_; }

protected:
    bool Run(CProgress& progress) override;

private:
    SDatabaseEntryPoints::BuildFn build_;
    CAppContext& context_;
    CWorld& world_;
    int language_;
    bool batch_;
    uint32_t buildFlags_;
    bool succeeded_ = false;
};

}  // namespace kadrex
