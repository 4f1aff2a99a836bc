#pragma once
// What the main window asks the user through views of its own: the name of a new database,
// the open and save-as views, file choices, and the progress view of long operations. The
// editor uses CQtMainMenuPrompts; tests give scripted answers instead of modal views.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

class QWidget;

namespace kadrex {

class CAppContext;
class CLongtimeOperation;

class CMainMenuPrompts {
public:
    virtual ~CMainMenuPrompts() = default;
    // The text input of a new database's name (string 858); nothing when cancelled. UTF-8.
    virtual std::optional<std::string> AskNewDatabaseName(QWidget* parent) = 0;
    // The text input of a new club's name ("Créer club"); nothing when cancelled. UTF-8.
    virtual std::optional<std::string> AskNewClubName(QWidget* parent) = 0;
    // The open view; the chosen database's name, or nothing when cancelled.
    virtual std::optional<std::string> ChooseDatabaseToOpen(QWidget* parent,
                                                            CAppContext& context) = 0;
    // The save-as view; true when it confirmed (the current database's folder is then the
    // new one, created with its remark).
    virtual bool ChooseSaveAsFolder(QWidget* parent, CAppContext& context) = 0;
    // File choices; `filter` is a "description|patterns|..." filter, `extension` the default
    // extension without its dot. The file to open must exist; saving over a file is asked.
    virtual std::optional<std::filesystem::path> ChooseFileToOpen(QWidget* parent,
                                                                  std::string_view filter,
                                                                  std::string_view extension) = 0;
    virtual std::optional<std::filesystem::path> ChooseFileToSave(
        QWidget* parent, std::string_view filter, std::string_view extension,
        std::string_view suggestedName) = 0;
    // Runs the operation behind the modal progress view; returns when it has ended.
    virtual void RunLongOperation(QWidget* parent, CLongtimeOperation& operation) = 0;

    // The choices of the table and comparison commands; each answers "cancelled" unless a
    // prompt gives it.
    // The table of "Exporter tableau…": an index into ui::kTableChoices.
    virtual std::optional<int> ChooseTable(QWidget* parent);
    // A database folder to compare with.
    virtual std::optional<std::filesystem::path> ChooseFolder(QWidget* parent);
    // A file to save and the filter chosen for it (1 for the first pair of `filter`).
    virtual std::optional<std::pair<std::filesystem::path, int>> ChooseFileToSaveWithFilter(
        QWidget* parent, std::string_view filter, std::string_view extension);
};

class CQtMainMenuPrompts : public CMainMenuPrompts {
public:
    std::optional<std::string> AskNewDatabaseName(QWidget* parent) override;
    std::optional<std::string> AskNewClubName(QWidget* parent) override;
    std::optional<std::string> ChooseDatabaseToOpen(QWidget* parent, CAppContext& context) override;
    bool ChooseSaveAsFolder(QWidget* parent, CAppContext& context) override;
    std::optional<std::filesystem::path> ChooseFileToOpen(QWidget* parent, std::string_view filter,
                                                          std::string_view extension) override;
    std::optional<std::filesystem::path> ChooseFileToSave(QWidget* parent, std::string_view filter,
                                                          std::string_view extension,
                                                          std::string_view suggestedName) override;
    void RunLongOperation(QWidget* parent, CLongtimeOperation& operation) override;
    std::optional<int> ChooseTable(QWidget* parent) override;
    std::optional<std::filesystem::path> ChooseFolder(QWidget* parent) override;
    std::optional<std::pair<std::filesystem::path, int>> ChooseFileToSaveWithFilter(
        QWidget* parent, std::string_view filter, std::string_view extension) override;
};

}  // namespace kadrex
