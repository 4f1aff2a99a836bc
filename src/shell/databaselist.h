#pragma once
// The open databases: up to six documents in opening order, one of them current, each with
// its world and its history of edits. Every view and command works on the current one. After
// start-up the list is never empty.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

#include "editing/document.h"
#include "world/world.h"

namespace kadrex {

class CDatabaseList {
public:
    static constexpr size_t kMaxDatabases = 6;

    // New worlds are named by the country list of `programFolder`.
    explicit CDatabaseList(std::filesystem::path programFolder = {})
        : programFolder_(std::move(programFolder)) {}

    // A new document of a world with the 206 countries and nothing else, appended and made
    // current; nullptr (nothing happens) when six are open.
    CWorld* CreateDatabase();
    // Makes the database at `position` (0..5) current; a position without one changes nothing.
    void SelectDatabase(size_t position);
    // Takes the world out of the list and frees it. The current one moves to the first.
    void RemoveDatabase(const CWorld* world);

    CWorld* Current() const {
        return documents_.empty() ? nullptr : &documents_[current_]->World();
    }
    CDocument* CurrentDocument() const {
        return documents_.empty() ? nullptr : documents_[current_].get();
    }
    size_t CurrentPosition() const { return current_; }
    size_t Count() const { return documents_.size(); }
    bool Full() const { return documents_.size() >= kMaxDatabases; }
    CWorld* At(size_t position) const;
    CDocument* DocumentAt(size_t position) const;
    // The document of `world`, or nullptr when the world is not open here.
    CDocument* DocumentOf(const CWorld* world) const;
    // Whether any open database has changes that were not saved.
    bool AnyModified() const;
    // Position of `world` in the list, or Count() when it is not there.
    size_t PositionOf(const CWorld* world) const;

    const std::filesystem::path& ProgramFolder() const { return programFolder_; }
    void SetProgramFolder(std::filesystem::path folder) { programFolder_ = std::move(folder); }

private:
    std::filesystem::path programFolder_;
    std::vector<std::unique_ptr<CDocument>> documents_;
    size_t current_ = 0;
};

}  // namespace kadrex
