#pragma once
// The 3D preview area of a view: it owns the picture the renderer plug-in draws into, lends it
// to the render manager while the view shows the preview, runs the view's 50 ms timer and shows
// the picture after each Tick.
//
// One view shows the preview at a time: the one opened (or shown again) last. A view whose
// preview was taken by another gets it back when that one closes, at its next tick.

#include <QTimer>
#include <QWidget>

#include "assets/framebuffer.h"

namespace kadrex {

class CRenderManager;

class CRenderPreview : public QWidget {
    Q_OBJECT
public:
    // `manager` is null without the 3D display: the area then stays empty, the timer runs all
    // the same (the kit page redraws its swatches by it). The preview takes the render surface
    // at once.
    explicit CRenderPreview(CRenderManager* manager, QWidget* parent = nullptr);
    // Stops the timer and hands the surface back, unless another view holds it by now.
    ~CRenderPreview() override;

    const CFramebuffer& Frame() const { return frame_; }
    bool HoldsSurface() const;
    int Ticks() const { return ticks_; }
    // One tick of the timer, as the timer gives it.
    void Tick();

signals:
    // Each tick of the 50 ms timer, counted from 1.
    void Ticked(int count);
    // The preview took the surface back after another view had it: what it shows must be
    // sent again.
    void SurfaceRegained();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void TakeSurface();

    CRenderManager* manager_;
    CFramebuffer frame_;
    QTimer timer_;
    int ticks_ = 0;
};

}  // namespace kadrex
