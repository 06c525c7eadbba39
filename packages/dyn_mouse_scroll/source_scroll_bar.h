#pragma once

#include <QScrollBar>
#include <QWidget>

namespace dyn_mouse_scroll {

/// A scroll bar of only a thumb: 5 px thick, rounded 4 px, `textStandard`, 5 px from the edge,
/// always shown, no track; draggable.
class SourceScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit SourceScrollBar(QWidget *parent = nullptr);
    [[nodiscard]] QSize sizeHint() const override { return QSize(10, 100); }
    [[nodiscard]] QRect thumbRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace dyn_mouse_scroll
