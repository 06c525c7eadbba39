#include "ui/pages/area/channel_setting/channel_setting_install.h"

#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/channel_setting/channel_setting_bloc.h"
#include "ui/pages/area/channel_setting/channel_setting.h"

namespace zeph {

AreaSettingPages::Build channelSettingPage()
{
    // Without the window's holder (a page built alone) the page brings its own.
    return [](AreaBloc &area, NavBloc &nav, const QString &route, MainBlocsProvider *) -> QWidget * {
        auto *bloc = new ChannelSettingBloc(area.session().identity());
        auto *page = new ChannelSetting(area, nav, *bloc,
                                        {.route = route, .resolve = ChannelSettingSelectPeople::providerResolve(area.session().users())});
        bloc->setParent(page);
        return page;
    };
}

} // namespace zeph
