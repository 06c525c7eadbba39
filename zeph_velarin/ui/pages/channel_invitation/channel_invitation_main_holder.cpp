#include "ui/pages/channel_invitation/channel_invitation_main_holder.h"

#include "logic/bloc/channel_invitation/channel_invitation_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "service/http_local_server/http_local_server.h"
#include "ui/pages/channel_invitation/channel_invitation.h"
#include "ui/pages/channel_invitation/channel_invitation_entry.h"

namespace zeph {

namespace {

ChannelInvitationDetailModel toModel(const ChannelInvitationDetail &d)
{
    return {d.status, d.inviter, d.areaId, d.areaName, d.areaAvatar, d.channelId, d.channelName, d.channelType};
}

ChannelInvitationDetail fromModel(const ChannelInvitationDetailModel &m)
{
    return {m.status, m.area, m.areaName, m.areaAvatar, m.channel, m.channelName, m.channelType, m.inviteUid};
}

} // namespace

ChannelInvitationMainHolder::ChannelInvitationMainHolder(SessionContext session, ImageSource &images, QObject *parent,
                                                         ChannelInvitationBloc *bloc, HttpLocalServer *server,
                                                         std::function<NavBloc *()> nav)
    : ChannelInvitationHolder(parent)
    , m_bloc(bloc != nullptr ? bloc : new ChannelInvitationBloc(session, this))
    , m_presenter(std::make_unique<TokenOnlyInvitationPresenter>(m_bloc))
    , m_server(server)
    , m_nav(std::move(nav))
    , m_images(images)
{
    if (!m_nav) {
        // The tree creates this row before its navigation holder; it is looked up at the tap.
        QPointer<QObject> tree(parent);
        m_nav = [tree]() -> NavBloc * {
            auto *provider = qobject_cast<MainBlocsProvider *>(tree.data());
            return provider != nullptr ? &provider->navBloc() : nullptr;
        };
    }
    // Listeners react to a change of a counter, never to its value.
    connect(m_bloc, &bloc::BlocBase::stateChanged, this, [this] {
        const auto &state = m_bloc->state();
        if (state.dealInvitationContentTimes != m_dealt) {
            m_dealt = state.dealInvitationContentTimes;
            Q_EMIT invitationToDeal(fromModel(state.channelInvitationDetailModel()));
        }
        if (state.pressEnterChannelTimes != m_entered) {
            m_entered = state.pressEnterChannelTimes;
            Q_EMIT enterChannelPressed(state.areaId);
        }
    });
}

ChannelInvitationMainHolder::~ChannelInvitationMainHolder() = default;

void ChannelInvitationMainHolder::setPresenter(std::unique_ptr<InvitationPresenter> presenter)
{
    m_presenter = presenter ? std::move(presenter) : std::make_unique<TokenOnlyInvitationPresenter>(m_bloc);
}

void ChannelInvitationMainHolder::start()
{
    m_bloc->initChannelInvitationBloc(m_server != nullptr ? *m_server : HttpLocalServer::instance());
}

void ChannelInvitationMainHolder::close()
{
    m_bloc->close();
}

QWidget *ChannelInvitationMainHolder::buildInvitationDialog(const ChannelInvitationDetail &detail)
{
    return new ChannelInvitation(toModel(detail), m_bloc, m_nav, m_images);
}

void ChannelInvitationMainHolder::install(MainHolderSlots &holderSlots, ImageSource &images, MakePresenter makePresenter)
{
    holderSlots.fill(MainHolderRow::channelInvitation,
                                      [makePresenter, images = &images](QObject *parent, const QString &) -> MainHolder * {
                                          auto *tree = qobject_cast<MainBlocsProvider *>(parent);
                                          if (tree == nullptr) {
                                              return nullptr;
                                          }
                                          auto *holder = new ChannelInvitationMainHolder(tree->session(), *images, parent);
                                          if (makePresenter) {
                                              holder->setPresenter(makePresenter(tree, holder->bloc()));
                                          }
                                          return holder;
                                      });
}

} // namespace zeph
