#pragma once

#include "data/data/session_context.h"
#include "logic/provider/channel_invitation_holder.h"

namespace zeph {

class MainHolderSlots;
class ChannelInvitationBloc;
class HttpLocalServer;
class NavBloc;

/// The main tree's channel invitation holder: the application-wide `ChannelInvitationBloc`,
/// announcing each resolved invitation and each request to enter one.
class ChannelInvitationMainHolder final : public ChannelInvitationHolder {
    Q_OBJECT

public:
    /// `session`: what the holder's own `ChannelInvitationBloc` reads through (when `bloc` is null).
    /// `server` null: the application's local server. `nav` null: the tree's navigation holder.
    ChannelInvitationMainHolder(SessionContext session, QObject *parent, ChannelInvitationBloc *bloc = nullptr,
                                HttpLocalServer *server = nullptr, std::function<NavBloc *()> nav = {});

    void start() override;
    void close() override;
    [[nodiscard]] QWidget *buildInvitationDialog(const ChannelInvitationDetail &detail) override;
    [[nodiscard]] ChannelInvitationBloc &bloc() const { return *m_bloc; }

    /// Fills the main tree's slot with this holder, reading through the tree's session.
    static void install(MainHolderSlots &holderSlots);

private:
    ChannelInvitationBloc *m_bloc;
    HttpLocalServer *m_server;
    std::function<NavBloc *()> m_nav;
    int m_dealt = 0;
    int m_entered = 0;
};

} // namespace zeph
