#pragma once

#include "uikit/interaction/interactive_view.h"
#include "ui/widgets/user/user_source.h"

#include <QWidget>

#include <functional>

class QGraphicsOpacityEffect;
class QVariantAnimation;

namespace zeph {

class ChannelListContext;
class UserAvatar;
class UserItemName;

/// The basic member row: 26 px indent, avatar 20, 8 px, the name ("loading" while empty), 6 px,
/// the trailing view; 22 px high. It fades in once over 300 ms when first made.
class FixedChannelUserItem final : public ui::InteractiveView {
    Q_OBJECT
public:
    struct Props {
        UserPtr user;
        QWidget *trailing = nullptr; ///< taken over
        std::function<void(QPoint globalPos, QPointF windowPos)> onTap;
        std::function<void(QPoint globalPos, QPointF windowPos)> onSecondaryTap;
        bool wholeRowTappable = false;
        bool fadeIn = true;
    };
    FixedChannelUserItem(Props props, ChannelListContext *context, QWidget *parent = nullptr);
    void setUser(UserPtr user);
    [[nodiscard]] QString shownName() const { return m_name; }
    [[nodiscard]] qreal fadeOpacity() const;
    [[nodiscard]] QSize sizeHint() const override { return {230, 22}; }

protected:
    [[nodiscard]] bool handlesTaps() const override { return static_cast<bool>(m_props.onTap); }
    void tapped(const QPoint &position) override;
    [[nodiscard]] bool handlesSecondaryTaps() const override { return static_cast<bool>(m_props.onSecondaryTap); }
    void secondaryTapped(const QPoint &position) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyLooks();
    Props m_props;
    QString m_name;
    QString m_avatar;
    UserAvatar *m_avatarView = nullptr;
    UserItemName *m_nameView = nullptr;
    QVariantAnimation *m_fade = nullptr;
    QGraphicsOpacityEffect *m_effect = nullptr;
};

} // namespace zeph
