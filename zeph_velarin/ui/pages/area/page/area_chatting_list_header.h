#pragma once

#include "data/models/channel.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;

namespace zeph {

class AreaBloc;
class InvitationPresenter;
class TopMessageBloc;

/// The chat header: the selected channel's icon and name ("主页" without a channel), its invite
/// control, a divider, then slots for the pinned-list and member buttons.
class AreaChattingListHeader final : public QWidget {
    Q_OBJECT
public:
    /// `bloc`: the shown area, whose details the invite control sends (null: the control does
    /// nothing); `pins`: the window's pinned-message holder behind the pinned-list button (null:
    /// no button); `invitations`: the window's presenter of the invite control (null: the stand-in).
    explicit AreaChattingListHeader(std::optional<Channel> channel, AreaBloc *bloc = nullptr, TopMessageBloc *pins = nullptr,
                                    InvitationPresenter *invitations = nullptr, QWidget *parent = nullptr);
    [[nodiscard]] QString title() const;
    [[nodiscard]] bool hasInvitation() const { return m_invite != nullptr; }
    static inline const QString kInviteTooltip = QStringLiteral("邀请其他人");

private:
    QLabel *m_title;
    QWidget *m_invite = nullptr;
};

} // namespace zeph
