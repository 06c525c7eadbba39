#pragma once

#include "uikit/interaction/interactive_view.h"
#include "ui/widgets/user/user_source.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace zeph {

class CacheImage;
class ImageSource;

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
    explicit UserAvatar(UserAvatarProps props, QWidget *parent, ImageSource &images,
                        UserSource &users);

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

} // namespace zeph
