#pragma once

#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/interaction/interactive_view.h"

#include <functional>

namespace ui {

struct BoxedTextProps {
    QString text;
    app_theme::AppTextStyle style = app_theme::AppTextStyle::standard();
    std::optional<qreal> width;
    std::optional<qreal> height;
    std::optional<qreal> baseline;
    qreal maxWidth = 1e6;
    bool autofocus = false;
    bool centred = false;
    bool selected = false;
    /// Called on a completed click; none means unavailable.
    std::function<void()> action;
    std::function<void(QPoint)> secondaryAction;
    bool disabled = false;
    bool warning = false;
    std::optional<ButtonTextType> buttonTextType;
};

/// A text that reacts to the pointer; unavailable (disabled look, no action) when disabled or
/// without an action.
class BoxedText : public InteractiveView {
    Q_OBJECT
public:
    explicit BoxedText(BoxedTextProps props, QWidget *parent = nullptr);

    void setProps(BoxedTextProps props);
    [[nodiscard]] bool isUnavailable() const { return m_props.disabled || !m_props.action; }
    /// The label as it would be drawn now.
    [[nodiscard]] FixedTextProps labelProps() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void tapped(const QPoint &) override;
    [[nodiscard]] bool handlesSecondaryTaps() const override { return static_cast<bool>(m_props.secondaryAction); }
    void secondaryTapped(const QPoint &position) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    BoxedTextProps m_props;
    bool m_focusTaken = false;
};

} // namespace ui
