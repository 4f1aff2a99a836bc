#pragma once
// The error-list window: a list of findings (the clubs "Vérifier logos" found, ...), one text
// each with an empty line between them, to read, select and copy.

#include <QDialog>
#include <string>
#include <string_view>
#include <vector>

class QPlainTextEdit;

namespace kadrex {

class CDlgErrorList : public QDialog {
    Q_OBJECT
public:
    explicit CDlgErrorList(QWidget* parent = nullptr);

    // Shows `lines` (UTF-8) under the title `title`.
    void Show(std::string_view title, const std::vector<std::string>& lines);
    QString Text() const;

private:
    QPlainTextEdit* text_;
};

}  // namespace kadrex
