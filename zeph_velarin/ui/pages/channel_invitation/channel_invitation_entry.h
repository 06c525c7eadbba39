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
class MixerHolder;
struct AreaState;

/// Opens the invite-others dialog for one channel. The home subsystem's invite-others dialog
/// binds here; until it does, the stand-in only asks for the channel's invitation token.
class InvitationPresenter {
public:
    virtual ~InvitationPresenter() = default;
    /// `context`: the view that asked (the dialog finds the window's holders from it).
    virtual void showInvitation(QWidget *context, const AreaDetail &area, const ChannelInviteDetail &detail) = 0;

    /// The presenter the entry points use: the installed one, else the stand-in.
    [[nodiscard]] static InvitationPresenter &current();
    /// Installs a presenter (not owned); null restores the stand-in.
    static void setCurrent(InvitationPresenter *presenter);
};

/// The stand-in: sends `ChannelInvitationTokenGet` to the window's invitation holder (the one
/// given, else the one of the tree above `context`).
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
/// `ChannelInviteDetail` from the shown area's state and calls the current presenter.
void inviteOthersToChannel(QWidget *context, const AreaState &shownArea, const QString &channelId,
                           const QString &channelName);

/// The invite control of the text channel's chat header (20 px, "邀请其他人").
class ChatHeaderChannelInvitation final : public QWidget {
    Q_OBJECT
public:
    ChatHeaderChannelInvitation(AreaBloc *bloc, Channel channel, QWidget *parent = nullptr);
    [[nodiscard]] ui::BoxedIcon *icon() const { return m_icon; }
    void press();

private:
    QPointer<AreaBloc> m_bloc;
    Channel m_channel;
    ui::BoxedIcon *m_icon;
};

/// The invite control of the voice channel detail header: invites to the voice channel the user
/// is in (from the voice holder); its name is looked up in the area on screen ("" elsewhere).
class VoiceHeaderChannelInvitation final : public QWidget {
    Q_OBJECT
public:
    /// `shownArea`: the area state holder on screen (null: none).
    VoiceHeaderChannelInvitation(MixerHolder &mixer, std::function<AreaBloc *()> shownArea, QWidget *parent = nullptr);
    [[nodiscard]] ui::BoxedIcon *icon() const { return m_icon; }
    void press();

private:
    QPointer<MixerHolder> m_mixer;
    std::function<AreaBloc *()> m_shownArea;
    ui::BoxedIcon *m_icon;
};

} // namespace zeph
