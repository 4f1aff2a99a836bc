#include "world/views/renderpreview.h"

#include <QImage>
#include <QPainter>

#include "assets/rendermanager.h"

namespace kadrex {

namespace {
constexpr int kTickMs = 50;
}

CRenderPreview::CRenderPreview(CRenderManager* manager, QWidget* parent)
    : QWidget(parent), manager_(manager) {
    setObjectName(QStringLiteral("renderPreview"));
    setMinimumSize(160, 240);
    setAttribute(Qt::WA_OpaquePaintEvent);
    TakeSurface();
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &CRenderPreview::Tick);
    timer_.start();
}

CRenderPreview::~CRenderPreview() {
    timer_.stop();
    if (manager_ != nullptr) {
        manager_->Detach(&frame_);
    }
}

bool CRenderPreview::HoldsSurface() const {
    return manager_ != nullptr && manager_->IsAttachedTo(&frame_);
}

void CRenderPreview::TakeSurface() {
    if (manager_ == nullptr) {
        return;
    }
    if (frame_.Width() != width() || frame_.Height() != height()) {
        frame_.Resize(width(), height());
    }
    manager_->Attach(&frame_);
}

void CRenderPreview::Tick() {
    ++ticks_;
    emit Ticked(ticks_);
    if (manager_ == nullptr || !isVisible()) {
        return;
    }
    if (!HoldsSurface()) {
        if (manager_->IsAttached()) {
            return;  // another view shows the preview now
        }
        // The view that had the surface meanwhile closed: it is this one's again.
        TakeSurface();
        emit SurfaceRegained();
    }
    manager_->Tick();
    update();
}

void CRenderPreview::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (manager_ != nullptr && !HoldsSurface()) {
        // Shown again (another page of its view was in front): the preview is this one's.
        TakeSurface();
        emit SurfaceRegained();
    }
}

void CRenderPreview::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (HoldsSurface()) {
        TakeSurface();  // the picture's memory moved: lend it again
    }
}

void CRenderPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (HoldsSurface() && frame_.Width() > 0) {
        const QImage image(reinterpret_cast<const uchar*>(frame_.Pixels().data()), frame_.Width(),
                           frame_.Height(), frame_.StrideBytes(), QImage::Format_RGB32);
        painter.drawImage(0, 0, image);
    } else {
        painter.fillRect(rect(), palette().window());
    }
}

}  // namespace kadrex
