#pragma once

#include "data/models/user.h"

#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <functional>

namespace zeph {

class ImageSource;

/// One banned member: avatar, name coloured by membership and by hover and press, and while
/// hovered the unban icon at the right. A primary click asks for the card (on the icon: the
/// unban), a secondary one for the menu (both with the pointer in global coordinates). It paints
/// everything itself, so a list of a thousand rows is placed quickly.
class BannedListItem final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 46;
    static constexpr int kMaxWidth = 566;

    struct Actions {
        std::function<void(const User &, QPoint)> card;
        std::function<void(const User &, QPoint)> menu;
        std::function<void(const User &)> unban;
    };

    /// `images`: where the avatar comes from.
    BannedListItem(User user, Actions actions, ImageSource &images, QWidget *parent = nullptr);

    [[nodiscard]] const User &user() const { return m_user; }
    [[nodiscard]] bool isHovered() const { return m_hovered; }
    [[nodiscard]] bool isPressed() const { return m_pressed; }
    [[nodiscard]] bool isUnbanIconShown() const { return m_hovered; }
    /// Where the unban icon sits (it shows only while hovered).
    [[nodiscard]] QRect unbanIconRect() const;
    /// The name's colour as drawn now.
    [[nodiscard]] QRgb nameColour() const;
    /// Marks the row hovered as the pointer would (gallery, tests).
    void setHovered(bool hovered);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    User m_user;
    Actions m_actions;
    QPixmap m_avatar;
    bool m_hovered = false;
    bool m_pressed = false;
};

} // namespace zeph
