#include "ui/pages/area/create_channel/create_channel_dialog.h"

#include "app_theme/app_colors.h"
#include "env_service/env_service.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_cache/area_bloc_cache.h"
#include "logic/bloc/create_channel/create_channel_bloc.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/area/create_channel/create_channel.h"
#include "ui/pages/chat/messages/first_message/area_grid_list_basic.h"
#include "ui/routes/app_shell_hooks.h"

#include <QPointer>

namespace zeph {

ui::DialogRoute *showCreateChannelDialog(QWidget *context, AreaBloc *bloc, const QString &groupId)
{
    if (context == nullptr || bloc == nullptr || bloc->isClosed()) {
        return nullptr;
    }
    QString preselected = groupId;
    if (preselected.isEmpty()) {
        if (const auto first = bloc->state().firstGroup()) {
            preselected = first->id;
        }
    }
    QPointer<AreaBloc> area(bloc);
    const bool vendorSwitch = env_service::EnvService::enabledRtcVender();
    return ui::openBasicDialog(
        context,
        [area, preselected, vendorSwitch](ui::DialogRoute &route) -> QWidget * {
            // A holder per opening, gone with its dialog.
            auto *state = new CreateChannelBloc(preselected, &route);
            return new CreateChannel(*state, area, vendorSwitch);
        },
        ui::BasicDialogOptions{.backgroundColor = QColor::fromRgba(app_theme::AppColors::textBright),
                               .width = CreateChannel::kWidth});
}

void installCreateChannelEntry()
{
    AreaGridListBasic::showCreateChannelDialog() = [](const QString &areaId, const QString &groupId) {
        const auto cached = AreaBlocCache::instance().find(areaId);
        auto *bloc = dynamic_cast<AreaBloc *>(cached.get());
        showCreateChannelDialog(AppShellHooks::rootWindow(), bloc, groupId);
    };
}

} // namespace zeph
