#include "data/data/settings_provider.h"

#include "app_api/account_services.h"
#include "app_api/contact_services.h"
#include "data/data/auth_data_provider.h"

namespace zeph {

SettingsProvider &SettingsProvider::instance()
{
    static SettingsProvider provider;
    return provider;
}

QCoro::Task<SetInfoByNameRet> SettingsProvider::setInfoByName(UpdateInfoType type, QString text,
                                                              std::optional<bool> playingStateDisplay)
{
    const QString uid = AuthDataProvider::instance().uid();
    const QString signature = AuthDataProvider::instance().signature();
    const app_api::UserService users;
    QCoro::Task<http_api::ApiResponse> request = [&]() -> QCoro::Task<http_api::ApiResponse> {
        switch (type) {
        case UpdateInfoType::name: return users.setUserName(text, uid, signature);
        case UpdateInfoType::pid: return users.setPid(text, uid, signature);
        case UpdateInfoType::avatar: return users.updateAvatar(text, uid, signature);
        case UpdateInfoType::banner: return users.updateBanner(text, uid, signature);
        case UpdateInfoType::introduction: return users.setIntroduction(text, uid, signature);
        case UpdateInfoType::displayPlayingState:
            return app_api::PlayStateService().savaPlayingSateDisplay(playingStateDisplay.value_or(false), uid, signature);
        }
        return users.updateAvatar(text, uid, signature);
    }();
    const http_api::ApiResponse response = co_await std::move(request);
    co_return SetInfoByNameRet{response.message, response.status};
}

} // namespace zeph
