#pragma once
// The main window's own views answered from a script: names, files and database choices as
// set, long operations run without a view, editor views handed to the test instead of shown.

#include <QDialog>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "shell/longtimeoperation.h"
#include "shell/views/mainmenuprompts.h"

namespace kadrex::test {

// Answers the window's own views from a script and runs long operations without a view.
class ScriptedPrompts : public CMainMenuPrompts {
public:
    std::optional<std::string> AskNewDatabaseName(QWidget*) override {
        ++newNameAsked;
        if (newNames.empty()) {
            return std::nullopt;
        }
        auto name = newNames.front();
        newNames.pop_front();
        return name;
    }
    std::optional<std::string> AskNewClubName(QWidget*) override { return newClubName; }
    std::optional<std::string> ChooseDatabaseToOpen(QWidget*, CAppContext&) override {
        return openName;
    }
    bool ChooseSaveAsFolder(QWidget*, CAppContext& context) override {
        return saveAs && saveAs(context);
    }
    std::optional<std::filesystem::path> ChooseFileToOpen(QWidget*, std::string_view filter,
                                                          std::string_view extension) override {
        filters.emplace_back(filter);
        extensions.emplace_back(extension);
        return fileToOpen;
    }
    std::optional<std::filesystem::path> ChooseFileToSave(QWidget*, std::string_view filter,
                                                          std::string_view extension,
                                                          std::string_view) override {
        filters.emplace_back(filter);
        extensions.emplace_back(extension);
        return fileToSave;
    }
    void RunLongOperation(QWidget*, CLongtimeOperation& operation) override {
        ++longOperations;
        operation.ExecuteSilently();
    }
    std::optional<int> ChooseTable(QWidget*) override { return table; }
    std::optional<std::filesystem::path> ChooseFolder(QWidget*) override { return folder; }

    std::deque<std::optional<std::string>> newNames;
    int newNameAsked = 0;
    std::optional<std::string> openName;
    std::optional<std::string> newClubName;
    std::function<bool(CAppContext&)> saveAs;
    std::optional<std::filesystem::path> fileToOpen;
    std::optional<std::filesystem::path> fileToSave;
    std::vector<std::string> filters;
    std::vector<std::string> extensions;
    int longOperations = 0;
    std::optional<int> table;
    std::optional<std::filesystem::path> folder;
};

}  // namespace kadrex::test
