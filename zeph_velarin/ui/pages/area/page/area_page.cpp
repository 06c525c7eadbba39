#include "ui/pages/area/page/area_page.h"

#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "logic/provider/channel_invitation_holder.h"
#include "logic/cubit/join_channel/area_join_channel_cubit.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "ui/screens/main_window/main_window_page_view.h"
#include "ui/pages/area/page/main_area_bloc_provider.h"
#include "ui/pages/area/page/area_detail_wrapper.h"
#include "ui/pages/chat/send_bar/send_bar_install.h"

#include <QPointer>
#include <QWidget>

namespace zeph {

void installAreaPage(MainWindowPages &pages, const SendBarExtras &extras, AreaSettingPages settingPages)
{
    pages.area = [extras, settingPages = std::move(settingPages)](MainBlocsProvider &provider) -> QWidget * {
        MainAreaBlocProvider::Invitations invitations;
        invitations.holder = provider.holderAs<ChannelInvitationHolder>(MainHolderRow::channelInvitation);
        if (auto *join = provider.holderAs<AreaJoinChannelHolder>(MainHolderRow::areaJoinChannel)) {
            invitations.join = &join->cubit();
        }
        QPointer<MainBlocsProvider> scope(&provider);
        invitations.enterArea = [scope](const QString &areaId) {
            // A user without any area is taken there by the main page view.
            if (scope && !scope->myAreasBloc().state().subscribedAreaList.isEmpty()) {
                scope->myAreasBloc().add(MyAreasEnterAndJoinArea{areaId});
            }
        };
        return new AreaDetailWrapper(provider.session(), provider.navBloc(), std::move(invitations), &provider, extras,
                                     settingPages);
    };
}

} // namespace zeph
