#pragma once
// Messages and questions of the core as the editor's message boxes, with the program's
// caption. A question is answered yes or no; closing the box counts as no.

#include <QPointer>
#include <QWidget>

#include "shell/userinterface.h"

namespace kadrex {

class CQtUserInterface : public CUserInterface {
public:
    explicit CQtUserInterface(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    void Message(std::string_view text) override;
    bool AskYesNo(std::string_view text) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace kadrex
