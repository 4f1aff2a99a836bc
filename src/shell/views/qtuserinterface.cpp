/*
 * Shows the core's messages, errors and yes/no questions as Qt message boxes over the stored
 * parent widget. Each method first turns its UTF-8 text into a QString, then hands the box to
 * OnApplicationThread, which shows it at once on the application's thread or, from a worker
 * thread, queues it there and blocks until it returns, so the lambdas may capture locals by
 * reference.
 */
#include "shell/views/qtuserinterface.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QThread>

#include "base/strings.h"
#include "shell/views/qtext.h"

namespace kadrex {

namespace {

// Runs `show` on the application's thread and waits for it when called from another thread.
template <class Show>
void OnApplicationThread(Show show) {
    QCoreApplication* app = QCoreApplication::instance();
    // With no application object, or already on its thread, the box runs in place; a blocking
    // queued call from that same thread would wait on itself.
    if (app == nullptr || QThread::currentThread() == app->thread()) {
        show();
        return;
    }
    QMetaObject::invokeMethod(app, show, Qt::BlockingQueuedConnection);
}

}  // namespace

void CQtUserInterface::Message(std::string_view text) {
    const QString message = Utf8(text);
    OnApplicationThread(
        [this, &message] { QMessageBox::information(parent_, Utf8(Str(899)), message); });
}

void CQtUserInterface::Error(std::string_view caption, std::string_view text) {
    const QString title = Utf8(caption);
    const QString message = Utf8(text);
    OnApplicationThread(
        [this, &title, &message] { QMessageBox::critical(parent_, title, message); });
}

bool CQtUserInterface::AskYesNo(std::string_view text) {
    const QString question = Utf8(text);
    // Stays false unless the box returns Yes, so Esc or closing counts as no.
    bool yes = false;
    OnApplicationThread([this, &question, &yes] {
        yes = QMessageBox::question(parent_, Utf8(Str(899)), question,
                                    QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::No) == QMessageBox::Yes;
    });
    return yes;
}

}  // namespace kadrex
