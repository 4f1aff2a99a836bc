#pragma once
// A small modal view asking for one line of text: caption, prompt and a default text, as the
// string table gives them in one string separated by tabs ("caption\tprompt\tdefault").

#include <QDialog>
#include <string_view>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace kadrex {

class CDlgTextInput : public QDialog {
    Q_OBJECT

public:
    // `texts` is "caption\tprompt\tdefault" (missing parts are empty); the text takes at most
    // `maxLength` characters.
    CDlgTextInput(std::string_view texts, int maxLength, QWidget* parent = nullptr);

    QString Text() const;
    QLineEdit* Edit() const { return edit_; }

private:
    QLabel* prompt_;
    QLineEdit* edit_;
    QDialogButtonBox* buttons_;
};

}  // namespace kadrex
