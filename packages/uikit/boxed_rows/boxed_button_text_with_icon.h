#pragma once

#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/interaction/interactive_view.h"

#include <functional>

namespace ui {

struct BoxedButtonTextWithIconProps {
    QString icon;
    bool stateImages = false;
    QString label;
    bool selected = false;
    bool warning = false;
    std::function<void()> action;
};

/// An entry of a settings side menu: 40 px high, icon in a 16 px box, then the label.
class BoxedButtonTextWithIcon : public InteractiveView {
    Q_OBJECT
public:
    explicit BoxedButtonTextWithIcon(BoxedButtonTextWithIconProps props, QWidget *parent = nullptr);

    void setProps(BoxedButtonTextWithIconProps props);
    [[nodiscard]] FixedIconProps iconProps() const;
    [[nodiscard]] FixedTextProps labelProps() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;

private:
    BoxedButtonTextWithIconProps m_props;
};

} // namespace ui
