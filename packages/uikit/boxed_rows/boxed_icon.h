#pragma once

#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/interaction/interactive_view.h"
#include "uikit/tooltips/tooltip_wrapper.h"

#include <functional>

namespace ui {

struct BoxedIconProps {
    QString tooltip;
    std::optional<QPointF> tooltipOffset;
    std::optional<QSizeF> tooltipConstraints;
    QString source;
    bool stateImages = false;
    std::optional<qreal> size;
    BoxFit fit = BoxFit::none;
    bool selected = false;
    /// No press and no tap actions (the secondary action still runs).
    bool disabled = false;
    std::optional<QColor> color;
    IconColorType colorType = IconColorType::normal;
    bool hoverBackground = false;
    std::function<void()> onTap;
    std::function<void(QPoint)> onTapUp;
    std::function<void(QPoint)> onTapDown;
    std::function<void(QPoint)> onSecondaryTap;
    std::function<void()> onEnter;
    std::function<void()> onExit;
};

/// The icon button, with an optional tooltip.
class BoxedIcon : public InteractiveView {
    Q_OBJECT
public:
    explicit BoxedIcon(BoxedIconProps props, QWidget *parent = nullptr);

    void setProps(BoxedIconProps props);
    [[nodiscard]] const BoxedIconProps &props() const { return m_props; }
    /// The icon as it would be drawn now.
    [[nodiscard]] FixedIconProps iconProps() const;
    [[nodiscard]] TooltipWrapper *tooltip() const { return m_tooltip; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    [[nodiscard]] bool handlesTaps() const override { return !m_props.disabled; }
    void tapDown(const QPoint &position) override;
    void tapped(const QPoint &position) override;
    [[nodiscard]] bool handlesSecondaryTaps() const override { return static_cast<bool>(m_props.onSecondaryTap); }
    void secondaryTapped(const QPoint &position) override;
    void pointerEntered() override;
    void pointerExited() override;
    void paintEvent(QPaintEvent *event) override;

private:
    BoxedIconProps m_props;
    TooltipWrapper *m_tooltip = nullptr;
};

} // namespace ui
