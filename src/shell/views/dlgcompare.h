#pragma once
// "Comparer avec…": the current database compared with another open database or with a
// database folder. The differences are listed grouped by country and club, each with its
// record, the change and, for a changed field, the old value (of the other database) and the
// new value (of the current one); the list export writes them to a file.

#include <QDialog>
#include <filesystem>
#include <string>

#include "admin/databasediff.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace kadrex {

class CAppContext;
class CMainMenuPrompts;
class CWorld;

class DlgCompare : public QDialog {
    Q_OBJECT

public:
    DlgCompare(CAppContext& context, CMainMenuPrompts& prompts, QWidget* parent = nullptr);

    // Compares the current database with the open database at `position`; false when there
    // is none (or it is the current one).
    bool CompareWithDatabase(size_t position);
    // Compares the current database with the database in `folder`; a folder that holds no
    // database is reported and changes nothing (false).
    bool CompareWithFolder(const std::filesystem::path& folder);
    // Writes the listed differences with the list export; false when not written.
    bool ExportList(const std::filesystem::path& file, int format);

    const SDiffResult& Result() const { return result_; }
    QComboBox* Sources() const { return sources_; }
    QTreeWidget* List() const { return list_; }
    QLabel* Summary() const { return summary_; }

private:
    void FillSources();
    void Show(const CWorld& other, const std::string& otherName);
    void OnCompare();
    void OnExportList();

    CAppContext& context_;
    CMainMenuPrompts& prompts_;
    SDiffResult result_;
    std::string title_;  // the list export's title, UTF-8
    QComboBox* sources_;
    QPushButton* compare_;
    QTreeWidget* list_;
    QLabel* summary_;
    QPushButton* exportList_;
};

}  // namespace kadrex
