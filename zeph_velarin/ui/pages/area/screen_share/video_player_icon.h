#pragma once

#include "uikit/interaction/interactive_view.h"

#include <functional>

namespace ui {
class TooltipWrapper;
}

namespace zeph {

/// An icon button of the share viewer's tool bar (its settings and full-screen icons): a 20-px
/// icon in half-opaque white on a box that lights while hovered or pressed, its tip 5 px below.
class VideoPlayerIcon final : public ui::InteractiveView {
    Q_OBJECT
public:
    static constexpr int kIconSize = 20;
    static constexpr int kBox = 32;

    VideoPlayerIcon(QString iconPath, std::function<void()> onTap, QString tooltip, QWidget *parent = nullptr);

    void setIcon(const QString &iconPath);
    void setTooltip(const QString &tooltip);
    [[nodiscard]] const QString &iconPath() const { return m_icon; }
    [[nodiscard]] QSize sizeHint() const override { return {kBox, kBox}; }

protected:
    void tapped(const QPoint &position) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_icon;
    std::function<void()> m_onTap;
    ui::TooltipWrapper *m_tip = nullptr;
};

} // namespace zeph
