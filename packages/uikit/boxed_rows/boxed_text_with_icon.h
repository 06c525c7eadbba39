#pragma once

#include "uikit/text_and_icons/box_fit.h"
#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/interaction/interactive_view.h"
#include "app_theme/app_colors.h"

#include <functional>

namespace ui {

struct BoxedTextWithIconProps {
    QString icon;
    std::optional<qreal> iconSize;
    QColor iconColor = QColor::fromRgba(app_theme::AppColors::textSecondary);
    BoxFit fit = BoxFit::none;
    bool iconAfterText = false;
    bool warning = false;
    QString text;
    app_theme::AppTextStyle style = app_theme::AppTextStyle::standard();
    bool centred = false;
    std::function<void()> action;
    qreal spacing = 4;
};

/// A clickable text with an icon before it (or after it); the whole row takes the click.
class BoxedTextWithIcon : public InteractiveView {
    Q_OBJECT
public:
    explicit BoxedTextWithIcon(BoxedTextWithIconProps props, QWidget *parent = nullptr);

    void setProps(BoxedTextWithIconProps props);
    [[nodiscard]] FixedIconProps iconProps() const;
    [[nodiscard]] FixedTextProps labelProps() const;
    /// Where the icon is drawn, in the view's coordinates.
    [[nodiscard]] QRectF iconRect() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;

private:
    BoxedTextWithIconProps m_props;
};

} // namespace ui
