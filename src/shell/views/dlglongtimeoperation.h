#pragma once
// The modal progress view of a long operation: title, notice, status line, progress bar,
// elapsed/estimated time and a cancel button. The worker never touches it: it posts refresh
// and close requests, which run here on the user-interface thread.

#include <QDialog>
#include <QEventLoop>

#include "shell/longtimeoperation.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace kadrex {

class CDlgLongtimeOperation : public QDialog, public CLongtimeHost {
    Q_OBJECT

public:
    explicit CDlgLongtimeOperation(QWidget* parent = nullptr);
    ~CDlgLongtimeOperation() override;

    // Shows the view modally over its parent until the operation asks it to close or the
    // user cancels. The parent keeps redrawing meanwhile.
    void RunModal(CLongtimeProgress& progress) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void Refresh();
    void Finish();
    void OnCancel();

    CLongtimeProgress* progress_ = nullptr;
    QEventLoop loop_;
    QLabel* notice_;
    QLabel* status_;
    QProgressBar* bar_;
    QLabel* time_;
    QPushButton* cancel_;
    bool finished_ = false;
};

}  // namespace kadrex
