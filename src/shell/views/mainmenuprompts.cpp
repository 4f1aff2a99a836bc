/*
 * Qt versions of the main window's prompts. Each asks through a modal dialog and returns an empty
 * optional when the user cancels or picks nothing. Names and paths go back as UTF-8. The base
 * CMainMenuPrompts versions of ChooseTable, ChooseFolder and ChooseFileToSaveWithFilter return
 * nothing, and CQtMainMenuPrompts gives its own. RunLongOperation hands the operation a progress
 * view to report to.
 */
#include "shell/views/mainmenuprompts.h"

#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>

#include "base/strings.h"
#include "base/uitexts.h"
#include "shell/databaseselection.h"
#include "shell/filefilter.h"
#include "shell/views/dlgdatabasefolders.h"
#include "shell/views/dlglongtimeoperation.h"
#include "shell/views/dlgtextinput.h"
#include "shell/views/qtext.h"
#include "world/club.h"

namespace kadrex {

namespace {

// Built from pointer and size, so the string holds exactly the encoded bytes.
std::string ToUtf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

std::filesystem::path ToPath(const QString& file) {
    return std::filesystem::path(ToUtf8(file));
}

}  // namespace

std::optional<std::string> CQtMainMenuPrompts::AskNewDatabaseName(QWidget* parent) {
    CDlgTextInput input(Str(858), static_cast<int>(kMaxNewDatabaseName), parent);
    // Cancel, or an accepted empty text, gives no name.
    if (input.exec() != QDialog::Accepted || input.Text().isEmpty()) {
        return std::nullopt;
    }
    return ToUtf8(input.Text());
}

std::optional<std::string> CQtMainMenuPrompts::AskNewClubName(QWidget* parent) {
    // The name takes one character fewer than the club's name width: with a width of 20 the edit
    // accepts 19.
    CDlgTextInput input(ui::kNewClubPrompt, static_cast<int>(CClub::kNameWidth - 1), parent);
    // Here the text is trimmed before the check, so a name of only spaces gives no name.
    if (input.exec() != QDialog::Accepted || input.Text().trimmed().isEmpty()) {
        return std::nullopt;
    }
    return ToUtf8(input.Text());
}

std::optional<std::string> CQtMainMenuPrompts::ChooseDatabaseToOpen(QWidget* parent,
                                                                    CAppContext& context) {
    CDlgDatabaseFolders view(CDlgDatabaseFolders::EMode::kOpen, context, parent);
    if (view.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return view.ChosenName();
}

bool CQtMainMenuPrompts::ChooseSaveAsFolder(QWidget* parent, CAppContext& context) {
    CDlgDatabaseFolders view(CDlgDatabaseFolders::EMode::kSaveAs, context, parent);
    // Only whether the user accepted is returned.
    return view.exec() == QDialog::Accepted;
}

std::optional<std::filesystem::path> CQtMainMenuPrompts::ChooseFileToOpen(
    QWidget* parent, std::string_view filter, std::string_view extension) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The filter text passes through DialogFileFilter before Qt reads it.
    dialog.setNameFilter(Utf8(DialogFileFilter(filter)));
    // Qt appends this suffix when the typed name has none.
    dialog.setDefaultSuffix(Utf8(extension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // ExistingFile mode allows one file, so the first selected entry is the choice.
    return ToPath(dialog.selectedFiles().front());
}

std::optional<std::filesystem::path> CQtMainMenuPrompts::ChooseFileToSave(
    QWidget* parent, std::string_view filter, std::string_view extension,
    std::string_view suggestedName) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(Utf8(DialogFileFilter(filter)));
    dialog.setDefaultSuffix(Utf8(extension));
    // The suggested name is preselected only when one is given.
    if (!suggestedName.empty()) {
        dialog.selectFile(Utf8(suggestedName));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return ToPath(dialog.selectedFiles().front());
}

void CQtMainMenuPrompts::RunLongOperation(QWidget* parent, CLongtimeOperation& operation) {
    // The progress view lives only for this call; Execute reports to it until the operation ends.
    CDlgLongtimeOperation view(parent);
    operation.Execute(view);
}

// Without a Qt view there is no choice, as for the next two defaults.
std::optional<int> CMainMenuPrompts::ChooseTable(QWidget*) {
    return std::nullopt;
}

std::optional<std::filesystem::path> CMainMenuPrompts::ChooseFolder(QWidget*) {
    return std::nullopt;
}

std::optional<std::pair<std::filesystem::path, int>> CMainMenuPrompts::ChooseFileToSaveWithFilter(
    QWidget*, std::string_view, std::string_view) {
    return std::nullopt;
}

std::optional<int> CQtMainMenuPrompts::ChooseTable(QWidget* parent) {
    QStringList items;
    // The index returned later follows this order: the first entry of ui::kTableChoices gives 0.
    for (std::string_view choice : ui::kTableChoices) {
        items << Utf8(choice);
    }
    bool ok = false;
    const QString chosen =
        QInputDialog::getItem(parent, Utf8(ui::kTableChoiceTitle), QString(), items, 0, false, &ok);
    if (!ok) {
        return std::nullopt;
    }
    // The chosen text is looked up again. Since the list is not editable it is always one of the
    // items.
    return static_cast<int>(items.indexOf(chosen));
}

std::optional<std::filesystem::path> CQtMainMenuPrompts::ChooseFolder(QWidget* parent) {
    const QString folder = QFileDialog::getExistingDirectory(parent, Utf8(ui::kCompareTitle));
    // getExistingDirectory returns an empty string on cancel.
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    return ToPath(folder);
}

std::optional<std::pair<std::filesystem::path, int>> CQtMainMenuPrompts::ChooseFileToSaveWithFilter(
    QWidget* parent, std::string_view filter, std::string_view extension) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(Utf8(DialogFileFilter(filter)));
    dialog.setDefaultSuffix(Utf8(extension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // The number is counted from 1: picking the second filter gives index 1 and returns 2. A
    // filter that is not found gives -1, and the code returns 1.
    const int index = static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter()));
    return std::make_pair(ToPath(dialog.selectedFiles().front()), index < 0 ? 1 : index + 1);
}

}  // namespace kadrex
