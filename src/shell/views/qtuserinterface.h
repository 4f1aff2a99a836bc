#pragma once
// Messages and questions of the core as the editor's message boxes, with the program's
// caption. A question is answered yes or no; closing the box counts as no.
//
// Work on a long operation's worker thread (the master data build) may ask and tell too: such
// a call is carried over to the application's thread, where the box is shown while the
// progress view keeps running its events, and the worker waits for the answer.

#include <QPointer>
#include <QWidget>

#include "base/userinterface.h"

namespace kadrex {

class CQtUserInterface : public CUserInterface {
public:
    explicit CQtUserInterface(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    void Message(std::string_view text) override;
    bool AskYesNo(std::string_view text) override;
    void Error(std::string_view caption, std::string_view text) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace kadrex
