#pragma once

#include "data/models/area_detail.h"
#include "uikit/interaction/interactive_view.h"
#include "ui/widgets/user/user_source.h"
#include "ui/widgets/user/view_sources.h"

#include <QPointer>

namespace ui {
class BoxedText;
class FixedText;
} // namespace ui

namespace zeph {

class CardDataSource;
class ChannelInvitationBloc;
class ImageSource;
class UserAvatar;
class UserCardPresenter;

/// A user of the invitation dialog's pages: avatar, name and "邀请", or "已发送" once the
/// invitation holder has seen the message delivered. A click on the row opens the user's card.
class InvitationMemberItem final : public ui::InteractiveView {
    Q_OBJECT
public:
    static constexpr int kHeight = 54;
    static inline const QString kInvite = QStringLiteral("邀请");
    static inline const QString kSent = QStringLiteral("已发送");

    InvitationMemberItem(UserPtr user, AreaDetail area, ChannelInvitationBloc *invitations, QWidget *parent,
                         const ViewSources &views);

    [[nodiscard]] const UserPtr &user() const { return m_user; }
    [[nodiscard]] bool sent() const { return m_sent; }
    /// The "邀请" button (hidden once sent).
    [[nodiscard]] ui::BoxedText *inviteButton() const { return m_invite; }
    [[nodiscard]] UserCardPresenter *cards() const { return m_cards; }
    [[nodiscard]] QColor nameColor() const;
    /// Presses "邀请": asks the holder to send the invitation.
    void invite();

protected:
    void tapped(const QPoint &position) override;
    void pointerEntered() override { update(); }
    void pointerExited() override { update(); }
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setSent(bool sent);
    void place();
    UserPtr m_user;
    AreaDetail m_area;
    QPointer<ChannelInvitationBloc> m_invitations;
    UserAvatar *m_avatar = nullptr;
    ui::BoxedText *m_invite = nullptr;
    ui::FixedText *m_sentText = nullptr;
    UserCardPresenter *m_cards = nullptr;
    bool m_sent = false;
};

} // namespace zeph
