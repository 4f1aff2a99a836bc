/*
 * Hosts a long operation modally: RunModal wires the operation's refresh and finish requests to
 * this view, shows the first state and spins a local event loop until Finish ends it. Refresh
 * copies a snapshot of the operation's state into the labels, the bar, the cancel button and the
 * view's visibility. Cancel, the close box and Escape all go through OnCancel, which cancels the
 * operation and ends the loop. progress_ is set only from RunModal onward, and the destructor
 * drops the requests it installed.
 */
#include "shell/views/dlglongtimeoperation.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/strings.h"
#include "shell/views/qtext.h"

namespace kadrex {

CDlgLongtimeOperation::CDlgLongtimeOperation(QWidget* parent) : QDialog(parent) {
    // Modal, so the rest of the application takes no input while the operation runs.
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    notice_ = new QLabel(this);
    notice_->setWordWrap(true);
    // Notices run to two lines; room for them from the start keeps the view from jumping.
    notice_->setMinimumHeight(2 * notice_->fontMetrics().lineSpacing());
    notice_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status_ = new QLabel(this);
    bar_ = new QProgressBar(this);
    bar_->setMinimumWidth(440);  // and with it the view
    time_ = new QLabel(this);
    cancel_ = new QPushButton(Utf8(Str(823)), this);
    connect(cancel_, &QPushButton::clicked, this, &CDlgLongtimeOperation::OnCancel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notice_);
    layout->addSpacing(8);
    layout->addWidget(status_);
    layout->addWidget(bar_);
    layout->addWidget(time_);
    layout->addLayout(buttons);
    // The view grows with a notice or status longer than it has room for.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
}

// Replaces the requests with empty ones, so the operation no longer calls back into a view that is
// being destroyed.
CDlgLongtimeOperation::~CDlgLongtimeOperation() {
    if (progress_ != nullptr) {
        progress_->SetRequests({}, {});
    }
}

// The order matters: the requests must be in place before Activate so that no early request is
// missed. Refresh may show the view before the work starts. finished_ is checked before exec
// because QEventLoop::quit called before exec has no effect, and the loop would then wait forever.
void CDlgLongtimeOperation::RunModal(CLongtimeProgress& progress) {
    progress_ = &progress;
    finished_ = false;
    // Requests come from the worker: post them to this view, which may be gone by then.
    QPointer<CDlgLongtimeOperation> self(this);
    // Both requests test the QPointer, which becomes null once the view is destroyed, when posting
    // and again when the posted call runs. The call itself is queued to the view's own thread.
    progress.SetRequests(
        [self] {
            if (self) {
                QMetaObject::invokeMethod(
                    self,
                    [self] {
                        if (self)
                            self->Refresh();
                    },
                    Qt::QueuedConnection);
            }
        },
        [self] {
            if (self) {
                QMetaObject::invokeMethod(
                    self,
                    [self] {
                        if (self)
                            self->Finish();
                    },
                    Qt::QueuedConnection);
            }
        });
    Refresh();
    progress.Activate();
    if (!finished_) {
        loop_.exec();
    }
    // Once the loop ends, requests are detached so late ones from the worker reach nothing, and
    // the view is hidden.
    progress.SetRequests({}, {});
    hide();
}

// The bar's maximum is never below its minimum; for example, a snapshot with minimum 0 and maximum
// -1 gives the range 0..0. The time label changes only when RefreshTimeLine returns a line;
// otherwise the previous text stays. finished_ keeps a late refresh from showing the view again
// after the operation ended.
void CDlgLongtimeOperation::Refresh() {
    if (progress_ == nullptr) {
        return;
    }
    const SProgressSnapshot state = progress_->Snapshot();
    setWindowTitle(Utf8(state.title));
    notice_->setText(Utf8(state.notice));
    status_->setText(Utf8(state.status));
    bar_->setRange(state.minimum, std::max(state.minimum, state.maximum));
    bar_->setValue(state.position);
    cancel_->setEnabled(state.cancelEnabled);
    if (state.showTime) {
        if (auto line = progress_->RefreshTimeLine()) {
            time_->setText(Utf8(*line));
        }
    } else {
        time_->clear();
    }
    time_->setVisible(state.showTime);
    if (state.visible && !isVisible() && !finished_) {
        show();
    } else if (!state.visible && isVisible()) {
        hide();
    }
}

// Quitting the loop lets RunModal continue past exec; finished_ also tells Refresh and OnCancel
// that the run is over.
void CDlgLongtimeOperation::Finish() {
    finished_ = true;
    loop_.quit();
}

// Acts once per run: it asks the operation to cancel and ends the loop at once, without waiting
// for the worker's finish request.
void CDlgLongtimeOperation::OnCancel() {
    if (progress_ != nullptr && !finished_) {
        progress_->Cancel();
        Finish();
    }
}

void CDlgLongtimeOperation::closeEvent(QCloseEvent* event) {
    // The window's close box is the cancel button, and only while cancel is offered.
    event->ignore();
    // While cancel is disabled, the close box does nothing at all.
    if (cancel_->isEnabled()) {
        OnCancel();
    }
}

// Escape ends up here; it never closes the view directly and, like the close box, only cancels
// while cancel is offered.
void CDlgLongtimeOperation::reject() {
    if (cancel_->isEnabled()) {
        OnCancel();
    }
}

}  // namespace kadrex
