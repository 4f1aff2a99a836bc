#pragma once
// The administration commands' own questions and file choices as the editor shows them:
// a message box with Yes, No and Cancel, and the file dialogs with their titles.

#include <QPointer>
#include <QWidget>

#include "shell/admincommands.h"

namespace kadrex {

class CQtAdminPrompts : public CAdminPrompts {
public:
    explicit CQtAdminPrompts(QWidget* parent = nullptr) : parent_(parent) {}

    EYesNoCancel AskYesNoCancel(std::string_view text) override;
    std::optional<std::filesystem::path> ChooseFileToOpen(std::string_view title,
                                                          std::string_view filter,
                                                          std::string_view extension) override;
    std::optional<std::filesystem::path> ChooseFileToSave(std::string_view title,
                                                          std::string_view filter,
                                                          std::string_view extension) override;
    void RunLongOperation(CLongtimeOperation& operation) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace kadrex
