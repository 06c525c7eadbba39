#pragma once

#include "uikit/interaction/interactive_view.h"
#include "ui/widgets/user/user_source.h"
#include "ui/widgets/user/view_sources.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

namespace select_ui {
class ContextMenuMixin;
}

namespace ui {
class BoxedIcon;
}

namespace zeph {

class CardDataSource;
class ImageSource;
class UserAvatar;
class UserCardPresenter;
class UserDataStreamBuilder;

/// Where a row sits: the create-channel picker (light dialog) or the channel settings (dark).
enum class AccessMemberTheme { light, dark };

struct AccessMemberItemProps {
    QString userId;
    /// The user is in the picker's added list.
    bool added = false;
    /// The picker allows changes (the dark rows only; light rows always offer them).
    bool editable = true;
    AccessMemberTheme theme = AccessMemberTheme::light;
    /// Given for rows of users not yet added; called with the user id.
    std::function<void(const QString &uid)> onAdd;
    /// Given for rows of added users; called with the user id.
    std::function<void(const QString &uid)> onRemove;
};

/// One user of a picker that chooses who may enter a private channel: avatar, name and, while
/// hovered, an add or remove icon; a click opens the user's card, a right click a menu with
/// "个人资料" and the access entry. It follows the user's record live and shows nothing (and
/// offers neither card nor menu) while no record is known.
class AccessMemberItem final : public ui::InteractiveView {
    Q_OBJECT
public:
    static constexpr int kHeight = 40;
    static constexpr int kAvatarSize = 24;
    static inline const QString kProfile = QStringLiteral("个人资料");
    static inline const QString kRemoveAccess = QStringLiteral("移除访问权限");
    static inline const QString kAddAccess = QStringLiteral("添加访问权限");

    AccessMemberItem(AccessMemberItemProps props, QWidget *parent, const ViewSources &views);
    ~AccessMemberItem() override;

    void setProps(AccessMemberItemProps props);
    [[nodiscard]] const AccessMemberItemProps &props() const { return m_props; }
    [[nodiscard]] const UserPtr &user() const;

    // The variant's rules, for the row's current props and pointer state.
    /// Whether the add or remove icon is shown now.
    [[nodiscard]] bool iconShown() const;
    /// Whether the menu carries the access entry.
    [[nodiscard]] bool menuHasAccessEntry() const;
    /// The menu's entry names, in order (empty while no record is known).
    [[nodiscard]] QStringList menuEntries() const;
    [[nodiscard]] QColor nameColor() const;
    /// The plate behind the whole row (transparent when the variant has none).
    [[nodiscard]] QColor outerBackground() const;
    /// The thin border (transparent when none).
    [[nodiscard]] QColor borderColor() const;
    /// The highlight over the content.
    [[nodiscard]] QColor contentHighlight() const;

    [[nodiscard]] ui::BoxedIcon *icon() const { return m_icon; }
    [[nodiscard]] UserAvatar *avatar() const { return m_avatar; }
    [[nodiscard]] UserCardPresenter *cards() const { return m_cards; }
    [[nodiscard]] select_ui::ContextMenuMixin *menu() const { return m_menu; }

    /// Opens the user card at `windowPos` (nothing while no record is known or a card is open).
    void openCard(QPointF windowPos);
    /// Opens the context menu at `windowPos` (nothing while no record is known).
    void openMenu(QPointF windowPos);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void tapped(const QPoint &position) override;
    [[nodiscard]] bool handlesTaps() const override;
    [[nodiscard]] bool handlesSecondaryTaps() const override;
    void secondaryTapped(const QPoint &position) override;
    void pointerEntered() override;
    void pointerExited() override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void onUser(const UserPtr &user);
    void apply();
    void place();
    void act();
    AccessMemberItemProps m_props;
    UserDataStreamBuilder *m_binder = nullptr;
    UserPtr m_user;
    UserAvatar *m_avatar = nullptr;
    ui::BoxedIcon *m_icon = nullptr;
    UserCardPresenter *m_cards = nullptr;
    select_ui::ContextMenuMixin *m_menu = nullptr;
    ImageSource *m_images = nullptr;
};

} // namespace zeph
