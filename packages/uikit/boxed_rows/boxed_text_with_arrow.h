#pragma once

#include "uikit/text_and_icons/fixed_icon.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/interaction/interactive_view.h"

#include <functional>

namespace ui {

/// A text link with a chevron after it (or before it, with the arrow on the left).
class BoxedTextWithArrow : public InteractiveView {
    Q_OBJECT
public:
    BoxedTextWithArrow(QString text, std::function<void()> action, bool arrowOnLeft = false,
                       QWidget *parent = nullptr);

    [[nodiscard]] FixedIconProps arrowProps() const;
    [[nodiscard]] FixedTextProps labelProps() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    std::function<void()> m_action;
    bool m_arrowOnLeft;
};

} // namespace ui
