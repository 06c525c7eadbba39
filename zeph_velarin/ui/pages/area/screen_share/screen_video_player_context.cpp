#include "ui/pages/area/screen_share/screen_video_player_context.h"

#include "data/data/screen_share/screen_share_sign.h"
#include "env_service/env_service.h"
#include "data/data/session_context.h"
#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "service/account/auth_data_provider.h"
#include "logic/app_window/app_window_service.h"
#include "ui/widgets/user/image_source.h"
#include "ui/widgets/user/user_source.h"

namespace zeph {

namespace {

QCoro::Task<qint64> unknownPid()
{
    co_return -1;
}

} // namespace

ScreenVideoPlayerContext ScreenVideoPlayerContext::forSession(const SessionContext &session, UserSource &users, ImageSource &images)
{
    ScreenVideoPlayerContext context;
    context.users = &users;
    context.images = &images;
    AuthDataProvider *identity = &session.identity();
    context.selfUid = [identity] { return identity->uid(); };
    context.userPid = [identity](QString uid, bool isSelf) -> QCoro::Task<qint64> {
        if (isSelf) {
            return ScreenShareSign::getSelfPid(identity->uid(), identity->signature());
        }
        return ScreenShareSign::getUserPid(std::move(uid), identity->uid(), identity->signature());
    };
    return context;
}

ScreenVideoPlayerContext ScreenVideoPlayerContext::withDefaults() const
{
    ScreenVideoPlayerContext filled = *this;
    if (!filled.holders.share) {
        filled.holders.share = filled.share;
    }
    if (!filled.selfUid) {
        filled.selfUid = [] { return QString(); };
    }
    if (filled.window == nullptr) {
        filled.window = &AppWindowService::instance();
    }
    if (!filled.userPid) {
        filled.userPid = [](QString, bool) { return unknownPid(); };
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
