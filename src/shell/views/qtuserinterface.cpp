#include "shell/views/qtuserinterface.h"

#include <QMessageBox>

#include "shell/strings.h"
#include "shell/views/qtext.h"

namespace kadrex {

void CQtUserInterface::Message(std::string_view text) {
    QMessageBox::information(parent_, Utf8(Str(899)), Utf8(text));
}

bool CQtUserInterface::AskYesNo(std::string_view text) {
    return QMessageBox::question(parent_, Utf8(Str(899)), Utf8(text),
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace kadrex
