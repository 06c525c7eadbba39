#pragma once

#include "data/models/user.h"
#include "uikit/interaction/interactive_view.h"
#include "ui/widgets/user/user_source.h"

#include <functional>

namespace zeph {

class ImageSource;
class UserAvatar;

/// The title strip of the screen-share viewer: a back arrow, the sharer's 16-px avatar and name,
/// lit while hovered; a tap runs the strip's action (leaving the full-screen view or the page).
/// Until the sharer's record arrives it shows the arrow, an empty avatar and no name.
class VideoPlayerTitlePill final : public ui::InteractiveView {
    Q_OBJECT
public:
    static constexpr int kHeight = 24;
    static constexpr int kAvatarSize = 16;

    VideoPlayerTitlePill(UserPtr user, std::function<void()> onTap, QWidget *parent,
                         UserSource &users, ImageSource &images);

    void setUser(UserPtr user);
    [[nodiscard]] const UserPtr &user() const { return m_user; }
    [[nodiscard]] UserAvatar *avatar() const { return m_avatar; }
    /// The name as drawn at the current width (elided), "" without a user.
    [[nodiscard]] QString shownName() const;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

protected:
    void tapped(const QPoint &position) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    [[nodiscard]] QString name() const;
    [[nodiscard]] QRect nameBox() const;
    UserPtr m_user;
    std::function<void()> m_onTap;
    UserAvatar *m_avatar = nullptr;
};

} // namespace zeph
