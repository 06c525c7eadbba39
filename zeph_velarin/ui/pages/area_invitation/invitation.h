#pragma once

#include "data/models/area_detail.h"
#include "data/models/channel.h"
#include "ui/pages/area_invitation/chat_bar_header.h"
#include "ui/pages/area_invitation/invitation_services.h"

#include <QWidget>

#include <functional>

class QVariantAnimation;

namespace ui {
class BoxedIcon;
class FixedText;
} // namespace ui

namespace zeph {

class FriendsResult;
class InviteLinkBuilder;
class MessageResult;

/// The invitation dialog's content: title and close icon, where the invitation leads, the two
/// tabs over the sessions and friends pages, the hint and the link box.
class Invitation final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("邀请用户进入");
    static inline const QString kHint = QStringLiteral("或者分享此链接，好友点击即可一键进入");
    static constexpr int kPageSwitchMs = 100;
    static constexpr int kWidth = 350;

    /// `onClose`: closes the dialog (the close icon).
    Invitation(AreaDetail area, ChannelInviteDetail detail, InvitationServices services, std::function<void()> onClose,
               QWidget *parent = nullptr);

    /// "主页" or the channel's name, "/", the area's name.
    [[nodiscard]] static QString placeLine(const AreaDetail &area, const ChannelInviteDetail &detail);
    [[nodiscard]] SelectTab selectedTab() const { return m_tab; }
    /// The page the pager is on or moving to.
    [[nodiscard]] int page() const { return m_tab == SelectTab::chat ? 0 : 1; }
    void selectTab(SelectTab tab);

    [[nodiscard]] ChatBarHeader *header() const { return m_header; }
    [[nodiscard]] MessageResult *messages() const { return m_messages; }
    [[nodiscard]] FriendsResult *friends() const { return m_friends; }
    [[nodiscard]] InviteLinkBuilder *link() const { return m_link; }
    [[nodiscard]] ui::FixedText *place() const { return m_place; }
    [[nodiscard]] ui::BoxedIcon *closeIcon() const { return m_close; }

private:
    void layoutPages();
    SelectTab m_tab = SelectTab::chat;
    ChatBarHeader *m_header = nullptr;
    QWidget *m_pager = nullptr;
    MessageResult *m_messages = nullptr;
    FriendsResult *m_friends = nullptr;
    InviteLinkBuilder *m_link = nullptr;
    ui::FixedText *m_place = nullptr;
    ui::BoxedIcon *m_close = nullptr;
    QVariantAnimation *m_slide = nullptr;
    qreal m_offset = 0;
};

} // namespace zeph
