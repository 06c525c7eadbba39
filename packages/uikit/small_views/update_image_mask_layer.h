#pragma once

#include "uikit/interaction/interactive_view.h"

#include <QPainterPath>

#include <functional>

namespace ui {

/// A picture that can be replaced: its child fills it, and while the pointer is over it a dark
/// veil (black at 70 %) with a centred icon covers the child, rounded like it. A press that ends
/// on it runs `onTap`, after the pressed look is cleared; leaving while pressed runs nothing.
///
/// The owners' values: the area name-and-avatar editor (94 px) radius 12; the user card's avatar
/// (50 px) 25 and banner (292 × 116) 10, top only; the first-run profile avatar (70 px) 35; the
/// area base-info avatar 0 and banner (262 × 156) 10, top only. Banners take
/// "assets/vectors/setting/camera_add_large.svg", the others "assets/vectors/setting/camera_add.svg".
class UpdateImageMaskLayer : public InteractiveView {
    Q_OBJECT
public:
    struct Props {
        /// The icon over the veil (an asset path).
        QString icon;
        QSizeF iconSize{24, 24};
        qreal radius = 0;
        std::function<void()> onTap;
        /// Only the two top corners are rounded (banners).
        bool topOnly = false;
    };

    UpdateImageMaskLayer(QWidget *child, Props props, QWidget *parent = nullptr);
    [[nodiscard]] QWidget *child() const { return m_child; }
    /// Whether the veil shows now.
    [[nodiscard]] bool veiled() const { return m_veil->isVisibleTo(this); }
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] const Props &props() const { return m_props; }
    /// The veil's outline in a box of `size`.
    [[nodiscard]] static QPainterPath veilShape(const QSizeF &size, qreal radius, bool topOnly);

protected:
    void tapped(const QPoint &position) override;
    void resizeEvent(QResizeEvent *event) override;
    void pointerEntered() override;
    void pointerExited() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void tapDown(const QPoint &) override { m_veil->update(); }

private:
    QWidget *m_child;
    QWidget *m_veil;
    Props m_props;
};

} // namespace ui
