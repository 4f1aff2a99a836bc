#pragma once
// The views over the user's database folders: "Ouvrir base de données" chooses a database to
// open, "Sauvegarder base" chooses the name (and remark) to save the current database under.
// Both list the subfolders of the databases folder, show a database's remark and can delete
// one ("Effacer base").

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace kadrex {

class CAppContext;

class CDlgDatabaseFolders : public QDialog {
    Q_OBJECT

public:
    enum class EMode { kOpen, kSaveAs };

    // The open view deletes the export's scratch folder first. The save-as view works on the
    // context's current database.
    CDlgDatabaseFolders(EMode mode, CAppContext& context, QWidget* parent = nullptr);

    // Open view, after confirmation: the chosen database's name (UTF-8).
    const std::string& ChosenName() const { return chosen_; }

    QListWidget* List() const { return list_; }
    QPlainTextEdit* Remark() const { return remark_; }
    QLineEdit* NameEdit() const { return name_; }  // save-as view only
    QPushButton* DeleteButton() const { return delete_; }
    QPushButton* ConfirmButton() const { return confirm_; }

private:
    void Fill();
    void OnSelection();
    void OnDelete();
    void OnConfirm();
    void UpdateButtons();
    std::string SelectedName() const;

    EMode mode_;
    CAppContext& context_;
    std::string chosen_;
    QListWidget* list_;
    QPlainTextEdit* remark_;
    QLineEdit* name_ = nullptr;
    QPushButton* delete_;
    QPushButton* confirm_;
    QPushButton* cancel_;
    // Save-as: the remark the view itself put in, so a remark the user typed is kept.
    QString shownRemark_;
};

}  // namespace kadrex
