#pragma once

#include "uikit/interaction/interactive_view.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace ui {
class TooltipWrapper;
}

namespace zeph {

/// One row of the add-on popup (180 x 34): the title on the left, the icon on the right, with
/// hovered, pressed and disabled looks. Releasing over it, unless disabled, calls `onTap` and
/// then `onTapUp` with the release position (global).
class SendBarOverlayItem : public ui::InteractiveView {
    Q_OBJECT
public:
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 34;

    struct Props {
        std::function<void()> onTap;
        std::function<void(QPoint globalPosition)> onTapUp;
        QString title;
        QString icon;
        std::optional<QString> tooltip;
        bool ownColours = false;
        bool disabled = false;
    };

    explicit SendBarOverlayItem(Props props, QWidget *parent = nullptr);

    void setProps(Props props);
    [[nodiscard]] const Props &props() const { return m_props; }
    [[nodiscard]] ui::TooltipWrapper *tooltip() const { return m_tooltip; }

    QSize sizeHint() const override { return {kWidth, kHeight}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void tapped(const QPoint &position) override;

    /// Paints the frame, title and icon; `trailing` (may be empty) is drawn after the title.
    void paintRow(QPainter &painter, bool disabled, const QString &trailing);

private:
    Props m_props;
    ui::TooltipWrapper *m_tooltip = nullptr;
};

} // namespace zeph
