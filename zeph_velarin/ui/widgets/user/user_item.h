#pragma once

#include "data/models/user.h"
#include "app_theme/app_text_style.h"
#include "ui/interaction/interactive_view.h"
#include "app_theme/app_colors.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace ui {
class FixedText;
}
namespace ui_user {
class AnimatedBackground;
}

namespace zeph {

class CardDataSource;
class ImageSource;
class UserAvatar;
class UserCardPresenter;
class UserSource;

/// The name in person rows: mint for members and service accounts, grey that brightens on hover.
class UserItemName final : public QWidget {
    Q_OBJECT
public:
    struct Props {
        QString name;
        bool hovering = false;
        bool pressed = false;
        bool selected = false;
        app_theme::AppTextStyle style = app_theme::AppTextStyle::of(14, std::nullopt, app_theme::AppColors::textSecondary);
        std::optional<QRgb> color;
        bool vip = false;
    };
    explicit UserItemName(Props props, QWidget *parent = nullptr);
    void setProps(Props props);
    [[nodiscard]] static QRgb colorOf(const Props &props);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Props m_props;
};

struct UserItemProps {
    std::shared_ptr<const User> user;
    bool selected = false;
    /// Made while the pointer is over the row; hides the trailing views then.
    std::function<QWidget *()> hoverIcon;
    std::function<QList<QWidget *>()> trailing;
    std::function<void()> onTap;
    qreal gapBelow = 8;
    std::optional<qreal> width;
    app_theme::AppTextStyle nameStyle = app_theme::AppTextStyle::of(14, std::nullopt, app_theme::AppColors::textSecondary);
    bool nameOpensCard = false;
    std::function<void(QPointF windowPos)> onSecondaryTapDown;
};

/// The list row of a person: avatar with online dot (a click opens the user card), the name and
/// trailing views, on a fading hover background.
class UserItem final : public ui::InteractiveView {
    Q_OBJECT
public:
    explicit UserItem(UserItemProps props, QWidget *parent = nullptr, CardDataSource *cards = nullptr,
                      ImageSource *images = nullptr, UserSource *users = nullptr);

    /// A newer record of the same person (the row stays, its looks follow).
    void setUser(std::shared_ptr<const User> user);
    void setSelected(bool selected);
    [[nodiscard]] const UserItemProps &props() const { return m_props; }
    [[nodiscard]] UserAvatar *avatar() const { return m_avatar; }
    [[nodiscard]] UserItemName *nameView() const { return m_name; }
    [[nodiscard]] UserCardPresenter *cards() const { return m_cards; }
    [[nodiscard]] QList<QWidget *> trailingViews() const { return m_trailing; }
    [[nodiscard]] QWidget *hoverIconView() const { return m_hoverIcon; }

protected:
    void tapped(const QPoint &position) override;
    [[nodiscard]] bool handlesSecondaryTaps() const override { return true; }
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyState();
    void layoutRow();
    UserItemProps m_props;
    ui_user::AnimatedBackground *m_background = nullptr;
    UserAvatar *m_avatar = nullptr;
    UserItemName *m_name = nullptr;
    QList<QWidget *> m_trailing;
    QPointer<QWidget> m_hoverIcon;
    UserCardPresenter *m_cards = nullptr;
};

/// The large name of the direct-chat header; a tap opens the user card through the handler.
class UserName final : public ui::InteractiveView {
    Q_OBJECT
public:
    UserName(QString name, std::function<void(QPointF windowPos)> onTapUp, QWidget *parent = nullptr);

protected:
    void tapped(const QPoint &position) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    std::function<void(QPointF)> m_onTapUp;
};

/// The sender name of a message header.
class MessageUserName final : public QWidget {
    Q_OBJECT
public:
    MessageUserName(QString name, bool vip, bool bot, QWidget *parent = nullptr);
    [[nodiscard]] static QRgb colorOf(bool vip, bool bot) { return bot ? app_theme::AppColors::memberName : vip ? app_theme::AppColors::vipName : app_theme::AppColors::textSecondary; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_name;
    QRgb m_color;
};

} // namespace zeph
