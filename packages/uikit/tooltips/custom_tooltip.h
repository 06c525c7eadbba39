#pragma once

#include "uikit/tooltips/tooltip_align_type.h"

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace ui {

class OverlayHost;

/// Shows a bubble in the window's overlay the moment the pointer enters the described view and
/// removes it the moment the pointer leaves (no delays, no fade). The bubble ignores the pointer,
/// so it never takes the hover from the view. Attach one to a view; it dies with the view.
class CustomTooltip : public QObject {
    Q_OBJECT
public:
    using BubbleFactory = std::function<QWidget *()>;
    using OffsetQuery = std::function<std::optional<QPointF>()>;

    CustomTooltip(QWidget *described, BubbleFactory bubble, QPointF offset, TooltipAlignType alignment,
                  OffsetQuery offsetQuery = {});
    ~CustomTooltip() override;

    void show();
    void hide();
    [[nodiscard]] bool isShowing() const { return !m_entry.isNull(); }
    /// The bubble on screen, or null.
    [[nodiscard]] QWidget *bubble() const { return m_entry.data(); }

    void setOffset(QPointF offset) { m_offset = offset; }
    void setBubbleFactory(BubbleFactory bubble) { m_bubble = std::move(bubble); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_described;
    BubbleFactory m_bubble;
    QPointF m_offset;
    TooltipAlignType m_alignment;
    OffsetQuery m_offsetQuery;
    QPointer<QWidget> m_entry;
    QPointer<OverlayHost> m_overlay;
};

} // namespace ui
