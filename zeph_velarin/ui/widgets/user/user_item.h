#pragma once

#include "ui/widgets/user/user_item_name.h"
#include "ui/widgets/user/view_sources.h"
#include "data/models/user.h"
#include "app_theme/app_text_style.h"
#include "uikit/interaction/interactive_view.h"
#include "app_theme/app_colors.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

namespace ui_user {
class AnimatedBackground;
}

namespace zeph {

class CardDataSource;
class ImageSource;
class UserAvatar;
class UserCardPresenter;
class UserSource;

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
    UserItem(UserItemProps props, QWidget *parent, const ViewSources &views);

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

} // namespace zeph
