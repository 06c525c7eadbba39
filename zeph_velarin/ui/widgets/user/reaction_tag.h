#pragma once

#include "data/models/message.h"
#include "uikit/interaction/interactive_view.h"
#include "app_theme/app_colors.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>

namespace ui {
class CustomTooltip;
}

namespace zeph {

class ReactorSource;
class UserSource;

struct ReactionTagProps {
    MessageReaction reaction;
    QString messageId;
    std::function<void(const QString &messageId, const QString &emoji)> onHover;
    std::function<void()> onExit;
    std::function<void(QPointF windowPos)> onTap;
};

/// One emoji reaction under a message: the emoji and its count, highlighted when the signed-in
/// user reacted; resting on it 300 ms asks for the reactors, shown in its tooltip.
class ReactionTag final : public ui::InteractiveView {
    Q_OBJECT
public:
    ReactionTag(ReactionTagProps props, ReactorSource *reactors, QWidget *parent, UserSource &users);

    void setProps(ReactionTagProps props);
    [[nodiscard]] const ReactionTagProps &props() const { return m_props; }
    [[nodiscard]] ui::CustomTooltip *tooltip() const { return m_tooltip; }

    struct Widths {
        qreal tag = 0;
        qreal count = 0;
    };
    /// Fixed widths by digits; from 10000 on, none (as wide as the content).
    [[nodiscard]] static std::optional<Widths> widthsFor(int count);
    struct Looks {
        QRgb background = 0;
        std::optional<QRgb> border;
    };
    [[nodiscard]] static Looks looksFor(bool mine, bool hovering, bool pressed);
    [[nodiscard]] static QRgb countColor(bool mine) { return mine ? app_theme::AppColors::textStandard : app_theme::AppColors::textSecondary; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void tapped(const QPoint &position) override;
    void pointerEntered() override;
    void pointerExited() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void resize();
    ReactionTagProps m_props;
    QTimer m_hoverTimer;
    ui::CustomTooltip *m_tooltip = nullptr;
};

} // namespace zeph
