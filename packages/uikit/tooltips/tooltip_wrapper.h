#pragma once

#include "uikit/tooltips/custom_tooltip.h"

#include <QObject>
#include <QPointF>
#include <QSizeF>

#include <optional>

namespace ui {

struct TooltipWrapperProps {
    QString text;
    /// Largest bubble content; none means at most 144 px wide.
    std::optional<QSizeF> maxSize;
    QPointF offset;
    int maxLines = 1;
    TooltipAlignType alignment = TooltipAlignType::frame;
};

/// A plain text tip for a view: the text in the standard 14-px style on the `panel` bubble.
/// An empty text adds no hover handling and shows nothing.
class TooltipWrapper : public QObject {
    Q_OBJECT
public:
    TooltipWrapper(QWidget *described, TooltipWrapperProps props);

    void setProps(TooltipWrapperProps props);
    [[nodiscard]] const TooltipWrapperProps &props() const { return m_props; }
    /// The tooltip behind the wrapper, or null while the text is empty.
    [[nodiscard]] CustomTooltip *tooltip() const { return m_tooltip; }

    /// Builds the bubble for `props` (also used by other tips that look the same).
    [[nodiscard]] static QWidget *buildBubble(const TooltipWrapperProps &props);

private:
    QWidget *m_described;
    TooltipWrapperProps m_props;
    CustomTooltip *m_tooltip = nullptr;
};

} // namespace ui
