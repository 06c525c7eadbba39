#pragma once

#include "ui/interaction/interactive_view.h"
#include "ui/widgets/user/user_source.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace zeph {

class CacheImage;
class ImageSource;

/// The neutral picture of a person without an avatar.
class EmptyUserAvatar final : public QWidget {
    Q_OBJECT
public:
    explicit EmptyUserAvatar(qreal size, QWidget *parent = nullptr);
    static void paint(QPainter &painter, const QRectF &box);

protected:
    void paintEvent(QPaintEvent *event) override;
};

struct UserAvatarProps {
    QString source;
    qreal size = 40;
    bool animated = false;
    /// Tap handlers get the pointer position in window coordinates.
    std::function<void(QPointF windowPos)> onTapUp;
    std::function<void(QPointF windowPos)> onSecondaryTapUp;
    std::optional<bool> online;
    qreal dotSize = 8;
    qreal dotFrame = 2;
    bool showOnlineDot = false;
};

/// The round picture of a person or bot, from the image cache, with the neutral picture as
/// fallback and, when asked, the online dot over the bottom-right corner. With the dot the view
/// is 2 px larger than the avatar so the dot frame can stand out of the circle.
class UserAvatar final : public ui::InteractiveView {
    Q_OBJECT
public:
    explicit UserAvatar(UserAvatarProps props, QWidget *parent = nullptr, ImageSource *images = nullptr,
                        UserSource *users = nullptr);

    void setProps(UserAvatarProps props);
    [[nodiscard]] const UserAvatarProps &props() const { return m_props; }
    [[nodiscard]] CacheImage *picture() const { return m_picture; }
    /// The dot colour drawn now, none without a dot.
    [[nodiscard]] std::optional<QRgb> dotColor() const;

protected:
    [[nodiscard]] bool handlesTaps() const override { return static_cast<bool>(m_props.onTapUp); }
    void tapped(const QPoint &position) override;
    [[nodiscard]] bool handlesSecondaryTaps() const override { return static_cast<bool>(m_props.onSecondaryTapUp); }
    void secondaryTapped(const QPoint &position) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void applyLooks();
    UserAvatarProps m_props;
    CacheImage *m_picture = nullptr;
    QWidget *m_dot = nullptr;
};

struct AvatarRowProps {
    QStringList userIds;
    std::function<void(QPointF windowPos, const UserPtr &user)> onTapUp;
    std::function<void(QPointF windowPos, const UserPtr &user)> onSecondaryTapUp;
    std::function<qreal(int index)> leftOffset;
    qreal avatarSize = 20;
    qreal ringWidth = 1.4;
    std::function<QWidget *()> endView;
    bool showEnd = false;
    qreal width = 187.8;
    qreal endStep = 15;
};

/// Up to eleven overlapping avatars of persons followed live, with an end marker for the rest.
class AvatarRow final : public QWidget {
    Q_OBJECT
public:
    explicit AvatarRow(AvatarRowProps props, QWidget *parent = nullptr, UserSource *users = nullptr,
                       ImageSource *images = nullptr);
    static constexpr int kMaxShown = 11;
    /// The "+N" marker of the voice channel rows: N = members minus 10.
    [[nodiscard]] static QWidget *plusEnd(int members);
    [[nodiscard]] const QList<QWidget *> &cells() const { return m_cells; }

private:
    AvatarRowProps m_props;
    QList<QWidget *> m_cells;
};

/// The "change this picture" overlay of editable avatars and banners: while enabled, the
/// pointer is a hand, the hover view is drawn centred over the child while hovered, and a tap
/// runs the handler. Disabled, it is the child alone.
class TopContentWidget final : public ui::InteractiveView {
    Q_OBJECT
public:
    TopContentWidget(QWidget *child, std::function<QWidget *()> hoverView, bool enabled, std::function<void()> onTap,
                     QWidget *parent = nullptr);
    [[nodiscard]] QWidget *hoverView() const { return m_hover; }

protected:
    [[nodiscard]] bool handlesTaps() const override { return m_enabled; }
    void tapped(const QPoint &position) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyState();
    QWidget *m_child;
    std::function<QWidget *()> m_makeHover;
    bool m_enabled;
    std::function<void()> m_onTap;
    QPointer<QWidget> m_hover;
};

} // namespace zeph
