#include "ui/pages/area/screen_share/screen_video_player_context.h"

#include "data/data/screen_share/screen_share_sign.h"
#include "env_service/env_service.h"
#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "service/account/auth_data_provider.h"
#include "service/app_window/app_window_service.h"

namespace zeph {

ScreenVideoPlayerContext ScreenVideoPlayerContext::withDefaults() const
{
    ScreenVideoPlayerContext filled = *this;
    if (!filled.holders.share) {
        filled.holders.share = filled.share;
    }
    if (!filled.selfUid) {
        filled.selfUid = [] { return AuthDataProvider::instance().uid(); };
    }
    if (filled.window == nullptr) {
        filled.window = &AppWindowService::instance();
    }
    if (!filled.userPid) {
        filled.userPid = [](QString uid, bool isSelf) -> QCoro::Task<qint64> {
            const AuthDataProvider &auth = AuthDataProvider::instance();
            if (isSelf) {
                return ScreenShareSign::getSelfPid(auth.uid(), auth.signature());
            }
            return ScreenShareSign::getUserPid(std::move(uid), auth.uid(), auth.signature());
        };
    }
    if (!filled.disableBorder) {
        filled.disableBorder = [] { return env_service::EnvService::disableScreenShareBorder(); };
    }
    if (!filled.disableSavePerformance) {
        filled.disableSavePerformance = [] { return env_service::EnvService::disableScreenShareSavePerformance(); };
    }
    return filled;
}

} // namespace zeph
