#include "ui/pages/area_invitation/area_invitation_presenter.h"

#include "app_theme/invitation_colors.h"
#include "app_theme/light_dialog_theme_provider.h"
#include "data/data/area/invitation_channel_provider.h"
#include "data/data/session_context.h"
#include "data/data/user_data_provider.h"
#include "etc/helpers/clipboard_service.h"
#include "logic/bloc/channel_invitation/channel_invitation_bloc.h"
#include "logic/bloc/relationships/relationships_bloc.h"
#include "logic/bloc/sessions/sessions_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/area_invitation/invitation.h"
#include "ui/pages/channel_invitation/channel_invitation_main_holder.h"

namespace zeph {

AreaInvitationPresenter::AreaInvitationPresenter(Services services)
    : m_services(std::move(services))
{
}

InvitationServices AreaInvitationPresenter::servicesOfTree(MainBlocsProvider *tree)
{
    InvitationServices services;
    services.copy = [](const QString &text) { return ClipboardService::copy(text); };
    if (tree == nullptr) {
        return services;
    }
    if (auto *holder = tree->holderAs<ChannelInvitationMainHolder>(MainHolderRow::channelInvitation)) {
        services.invitations = &holder->bloc();
    }
    if (auto *holder = tree->holderAs<SessionsHolder>(MainHolderRow::sessions)) {
        services.sessions = &holder->bloc();
    }
    if (auto *holder = tree->holderAs<RelationshipsHolder>(MainHolderRow::relationships)) {
        services.relationships = &holder->bloc();
    }
    const SessionContext session = tree->session();
    UserDataProvider *users = &session.users();
    InvitationChannelProvider *invitations = &session.invitations();
    services.filterUsers = [users](QStringList uids, QString filter) {
        return users->getUsersFilterByNames(std::move(uids), std::move(filter));
    };
    services.generateLink = [invitations](QString areaId, QString channelId) {
        return invitations->generateInvitationLink(std::move(areaId), std::move(channelId));
    };
    return services;
}

void AreaInvitationPresenter::showInvitation(QWidget *context, const AreaDetail &area, const ChannelInviteDetail &detail)
{
    InvitationServices services = m_services ? m_services() : servicesOfTree(nullptr);
    if (services.invitations && !services.invitations->isClosed()) {
        services.invitations->add(ChannelInvitationTokenGet{detail.areaId, detail.channelId});
    }
    m_last = showInvitationDialog(context, [area, detail, services](ui::DialogRoute &route) -> QWidget * {
        QPointer<ui::DialogRoute> open(&route);
        auto *content = new Invitation(area, detail, services, [open] {
            if (open && open->isOpen()) {
                open->pop();
            }
        });
        app_theme::LightDialogThemeProvider::apply(content);
        return content;
    });
}

ui::DialogRoute *AreaInvitationPresenter::showInvitationDialog(QWidget *context,
                                                               const std::function<QWidget *(ui::DialogRoute &)> &build)
{
    if (context == nullptr) {
        return nullptr;
    }
    return ui::openBasicDialog(context, build,
                               ui::BasicDialogOptions{.backgroundColor = QColor::fromRgba(app_theme::InvitationColors::dialog),
                                                      .width = Invitation::kWidth});
}

ui::DialogRoute *AreaInvitationPresenter::lastRoute() const
{
    return m_last;
}

ChannelInvitationMainHolder::MakePresenter areaInvitationPresenters()
{
    return [](MainBlocsProvider *tree, ChannelInvitationBloc &) -> std::unique_ptr<InvitationPresenter> {
        const QPointer<MainBlocsProvider> scope(tree);
        return std::make_unique<AreaInvitationPresenter>([scope] { return AreaInvitationPresenter::servicesOfTree(scope.data()); });
    };
}

} // namespace zeph
