#pragma once
// A kit colour swatch: a filled rectangle in one colour of the kit palette, clicked to choose
// another.

#include <QWidget>

namespace kadrex {

class CColourSwatch : public QWidget {
    Q_OBJECT
public:
    explicit CColourSwatch(QWidget* parent = nullptr);

    int Index() const { return index_; }
    // Shows palette colour `index`; an index outside the palette shows white.
    void SetIndex(int index);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int index_ = 0;
};

}  // namespace kadrex
