#pragma once

#include "ui/interaction/interactive_view.h"

#include <functional>

namespace ui {

/// A picture that can be replaced: its child fills it, and while the pointer is over it a dark
/// veil with a centred icon covers the child, rounded like it. A click runs `onTap`.
class UpdateImageMaskLayer : public InteractiveView {
    Q_OBJECT
public:
    struct Props {
        /// The icon over the veil (an asset path).
        QString icon;
        QSizeF iconSize{24, 24};
        qreal radius = 0;
        std::function<void()> onTap;
    };

    UpdateImageMaskLayer(QWidget *child, Props props, QWidget *parent = nullptr);
    [[nodiscard]] QWidget *child() const { return m_child; }
    /// Whether the veil shows now.
    [[nodiscard]] bool veiled() const { return m_veil->isVisibleTo(this); }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void tapped(const QPoint &position) override;
    void resizeEvent(QResizeEvent *event) override;
    void pointerEntered() override;
    void pointerExited() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_child;
    QWidget *m_veil;
    Props m_props;
};

} // namespace ui
