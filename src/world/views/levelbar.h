#pragma once
// A scroll bar over a small range of levels with the level's name shown beside it (the foot,
// the experience levels, the coaching abilities with their value).

#include <QWidget>
#include <span>
#include <string_view>

class QLabel;
class QScrollBar;

namespace kadrex {

class CLevelBar : public QWidget {
    Q_OBJECT

public:
    // Levels 0..names.size() - 1 named by `names`; with no names, 0..`top` shown as numbers.
    CLevelBar(std::span<const std::string_view> names, int top, QWidget* parent = nullptr);

    // Shows the level without telling anyone; a value outside the range shows at its end.
    void SetValue(int value);
    int Value() const;
    QScrollBar* Bar() const { return bar_; }
    QLabel* Label() const { return label_; }

signals:
    void valueEdited(int value);

private:
    void ShowName(int value);

    std::span<const std::string_view> names_;
    QScrollBar* bar_;
    QLabel* label_;
};

}  // namespace kadrex
