// The editor's message boxes asked for by work on a long operation's worker thread, as the
// master data build asks its question and tells its outcome.
#include "shell/views/qtuserinterface.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <functional>

#include "shell/longtimeoperation.h"
#include "shell/views/dlglongtimeoperation.h"

namespace kadrex {
namespace {

class WorkOperation : public CLongtimeOperation {
public:
    std::function<bool(CProgress&)> work;

protected:
    bool Run(CProgress& progress) override { return work(progress); }
};

TEST(QtUserInterface, WorkerQuestionsAndMessagesShowOnTheApplicationThread) {
    CQtUserInterface ui;
    WorkOperation operation;
    operation.Progress().EnableCancel(false);
    std::atomic<bool> answer = false;
    operation.work = [&](CProgress&) {
        answer = ui.AskYesNo("Continuer ?");
        ui.Message("Fini");
        return false;
    };

    // Plays the user: answers each box with its first button that says yes, else accepts it.
    int boxes = 0;
    bool allOnApplicationThread = true;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        ++boxes;
        allOnApplicationThread &= box->thread() == QApplication::instance()->thread();
        if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
            yes->click();
        } else {
            box->accept();
        }
    });
    user.start(5);

    CDlgLongtimeOperation view;
    operation.Execute(view);
    EXPECT_TRUE(operation.Finished());
    EXPECT_TRUE(answer);
    EXPECT_EQ(boxes, 2);
    EXPECT_TRUE(allOnApplicationThread);
}

}  // namespace
}  // namespace kadrex
