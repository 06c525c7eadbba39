#pragma once

#include "uikit/interaction/interactive_view.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/tooltips/tooltip_wrapper.h"

#include <QPainter>

#include <functional>

namespace zeph::rich_editor_parts {

/// A 24-px icon button drawn from an asset, tinted lighter on hover.
class IconButton final : public ui::InteractiveView {
public:
    IconButton(QString icon, QString tooltip, std::function<void()> onTap, bool dimmed = false)
        : m_icon(std::move(icon))
        , m_onTap(std::move(onTap))
        , m_dimmed(dimmed)
    {
        setFixedSize(28, 28);
        setCursor(Qt::PointingHandCursor);
        if (!tooltip.isEmpty()) {
            new ui::TooltipWrapper(this, {std::move(tooltip), std::nullopt, QPointF(0, 4), 1});
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        ui::FixedIconProps props;
        props.source = m_icon;
        props.size = 20;
        props.hover = isHovering();
        if (m_dimmed && !isHovering()) {
            painter.setOpacity(0.6);
        }
        ui::FixedIcon::paint(painter, QPointF(4, 4), props);
    }
    void tapped(const QPoint &) override
    {
        if (m_onTap) {
            const auto onTap = m_onTap; // the action may delete this button
            onTap();
        }
    }

private:
    QString m_icon;
    std::function<void()> m_onTap;
    bool m_dimmed;
};

} // namespace zeph::rich_editor_parts
