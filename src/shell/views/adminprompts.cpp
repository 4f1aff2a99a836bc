/*
 * Carries out the administration commands' questions and file choices with Qt widgets, all
 * parented on the widget given at construction. The yes/no/cancel question maps the box's result
 * onto EYesNoCancel. Opening and saving share one file dialog helper that differs only in its
 * accept and file modes. A long operation runs against a progress view that exists only for the
 * length of the call.
 */
#include "shell/views/adminprompts.h"

#include <QFileDialog>
#include <QMessageBox>

#include "base/strings.h"
#include "shell/filefilter.h"
#include "shell/longtimeoperation.h"
#include "shell/views/dlglongtimeoperation.h"
#include "shell/views/qtext.h"

namespace kadrex {

namespace {

// Returns nullopt when the dialog is cancelled or when it is accepted with no file selected. The
// chosen name is passed on to std::filesystem::path as its UTF-8 bytes.
std::optional<std::filesystem::path> RunFileDialog(QWidget* parent, std::string_view title,
                                                   std::string_view filter,
                                                   std::string_view extension, bool save) {
    QFileDialog dialog(parent, Utf8(title));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a name that does not exist yet, while opening accepts only an existing file.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(Utf8(DialogFileFilter(filter)));
    // Qt appends this suffix when the typed name has none, so a table saved as "liste" becomes
    // "liste.csv".
    dialog.setDefaultSuffix(Utf8(extension));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QByteArray file = dialog.selectedFiles().front().toUtf8();
    return std::filesystem::path(std::string(file.constData(), static_cast<size_t>(file.size())));
}

}  // namespace

// Cancel is the default button. Any result other than Yes or No maps to kCancel, including closing
// the box.
EYesNoCancel CQtAdminPrompts::AskYesNoCancel(std::string_view text) {
    switch (QMessageBox::question(parent_, Utf8(Str(899)), Utf8(text),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                  QMessageBox::Cancel)) {
        case QMessageBox::Yes:
            return EYesNoCancel::kYes;
        case QMessageBox::No:
            return EYesNoCancel::kNo;
        default:
            return EYesNoCancel::kCancel;
    }
}

std::optional<std::filesystem::path> CQtAdminPrompts::ChooseFileToOpen(std::string_view title,
                                                                       std::string_view filter,
                                                                       std::string_view extension) {
    return RunFileDialog(parent_, title, filter, extension, false);
}

std::optional<std::filesystem::path> CQtAdminPrompts::ChooseFileToSave(std::string_view title,
                                                                       std::string_view filter,
                                                                       std::string_view extension) {
    return RunFileDialog(parent_, title, filter, extension, true);
}

void CQtAdminPrompts::RunLongOperation(CLongtimeOperation& operation) {
    // The progress view is destroyed when this method returns, so Execute has to finish its work
    // before returning.
    CDlgLongtimeOperation view(parent_);
    operation.Execute(view);
}

}  // namespace kadrex
