#pragma once

#include "data/data/area/invitation_channel_provider.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>

namespace ui {
class BoxedIcon;
class BoxedText;
} // namespace ui

namespace zeph {

class ChannelInvitationBloc;
class NavBloc;

/// "你收到了一个域邀请".
class ChannelInvitationTitle final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kText = QStringLiteral("你收到了一个域邀请");
    explicit ChannelInvitationTitle(QWidget *parent = nullptr);
};

/// The invited channel and, for a valid invitation, its area.
class ChannelInvitationContent final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kExpiredText = QStringLiteral("邀请已失效");
    explicit ChannelInvitationContent(const ChannelInvitationDetailModel &detail, QWidget *parent = nullptr);
    /// The channel box's icon; "" for a valid invitation of an unknown channel type.
    [[nodiscard]] static QString getTitleIconPath(const ChannelInvitationDetailModel &detail);
};

/// "进入": enters the invited channel unless a settings page holds unsaved changes, then closes
/// the dialog. Nothing for an expired invitation.
class ChannelInvitationButton final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kText = QStringLiteral("进入");
    ChannelInvitationButton(const ChannelInvitationDetailModel &detail, ChannelInvitationBloc *invitations,
                            std::function<NavBloc *()> nav, QWidget *parent = nullptr);
    /// The tap's work (also what a click runs).
    void press();
    [[nodiscard]] ui::BoxedText *button() const { return m_button; }

private:
    QPointer<ChannelInvitationBloc> m_invitations;
    std::function<NavBloc *()> m_nav;
    ui::BoxedText *m_button = nullptr;
};

/// The light rounded frame of the dialog's column.
class ChannelInvitationWrapper final : public QWidget {
    Q_OBJECT
public:
    explicit ChannelInvitationWrapper(QWidget *column, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

/// The received-invitation dialog's body; it shows the details it was made with.
class ChannelInvitation final : public QWidget {
    Q_OBJECT
public:
    ChannelInvitation(const ChannelInvitationDetailModel &detail, ChannelInvitationBloc *invitations,
                      std::function<NavBloc *()> nav, QWidget *parent = nullptr);
    /// Null for an expired invitation.
    [[nodiscard]] ChannelInvitationButton *enterButton() const { return m_button; }

private:
    ChannelInvitationButton *m_button = nullptr;
};

/// Opens `view` in the basic dialog (350 px, light grey); completes when it closes.
QCoro::Task<> showChannelInvitationDialogWithContent(QWidget *view, QWidget *context);

/// The invite control of a channel row: "邀请其他人".
class ChannelInvitationBadge final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kTooltip = QStringLiteral("邀请其他人");
    explicit ChannelInvitationBadge(std::function<void()> onTap, QWidget *parent = nullptr);
    [[nodiscard]] ui::BoxedIcon *icon() const { return m_icon; }

private:
    ui::BoxedIcon *m_icon = nullptr;
};

} // namespace zeph
