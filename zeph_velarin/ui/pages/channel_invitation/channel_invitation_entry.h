#pragma once

#include "data/models/area_detail.h"
#include "data/models/channel.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {
class BoxedIcon;
}

namespace zeph {

class AreaBloc;
class ChannelInvitationBloc;
class MainBlocsProvider;
class MixerHolder;
struct AreaState;

/// Opens the invite-others dialog for one channel over the window of the view that asked. Each
/// main window's invitation holder keeps the presenter of its window (`invitationPresenterOf`);
/// until the invite-others dialog binds there, the stand-in only asks for the channel's token.
class InvitationPresenter {
public:
    virtual ~InvitationPresenter() = default;
    /// `context`: the view that asked (the dialog opens over its window).
    virtual void showInvitation(QWidget *context, const AreaDetail &area, const ChannelInviteDetail &detail) = 0;
};

/// The presenter of `tree`'s window (kept by its invitation holder); outside a window, or while
/// the window has no invitation holder, a stand-in that only says the dialog is not open.
[[nodiscard]] InvitationPresenter &invitationPresenterOf(MainBlocsProvider *tree);

/// The stand-in: says the dialog is not open yet and sends `ChannelInvitationTokenGet` to the
/// window's invitation holder (when given one).
class TokenOnlyInvitationPresenter final : public InvitationPresenter {
public:
    /// What every invite control says until the invite-others dialog exists.
    static inline const QString kWaiting = QStringLiteral("邀请其他人暂未开放");

    explicit TokenOnlyInvitationPresenter(ChannelInvitationBloc *bloc = nullptr) : m_bloc(bloc) {}
    void showInvitation(QWidget *context, const AreaDetail &area, const ChannelInviteDetail &detail) override;

private:
    ChannelInvitationBloc *m_bloc;
};

/// "邀请其他人" for a channel, from every entry point (row badge, row menu, headers): builds the
/// `ChannelInviteDetail` from the shown area's state and hands it to the window's `presenter`.
void inviteOthersToChannel(QWidget *context, InvitationPresenter &presenter, const AreaState &shownArea,
                           const QString &channelId, const QString &channelName);

/// The invite control of the text channel's chat header (20 px, "邀请其他人").
class ChatHeaderChannelInvitation final : public QWidget {
    Q_OBJECT
public:
    /// `presenter`: the window's (null: the stand-in outside a window).
    ChatHeaderChannelInvitation(AreaBloc *bloc, Channel channel, InvitationPresenter *presenter = nullptr,
                                QWidget *parent = nullptr);
    [[nodiscard]] ui::BoxedIcon *icon() const { return m_icon; }
    void press();

private:
    QPointer<AreaBloc> m_bloc;
    Channel m_channel;
    InvitationPresenter &m_presenter;
    ui::BoxedIcon *m_icon;
};

/// The invite control of the voice channel detail header: invites to the voice channel the user
/// is in (from the voice holder); its name is looked up in the area on screen ("" elsewhere).
class VoiceHeaderChannelInvitation final : public QWidget {
    Q_OBJECT
public:
    /// `shownArea`: the area state holder on screen (null: none); `presenter`: the window's (null:
    /// the stand-in outside a window).
    VoiceHeaderChannelInvitation(MixerHolder &mixer, std::function<AreaBloc *()> shownArea,
                                 InvitationPresenter *presenter = nullptr, QWidget *parent = nullptr);
    [[nodiscard]] ui::BoxedIcon *icon() const { return m_icon; }
    void press();

private:
    QPointer<MixerHolder> m_mixer;
    std::function<AreaBloc *()> m_shownArea;
    InvitationPresenter &m_presenter;
    ui::BoxedIcon *m_icon;
};

} // namespace zeph
