#include "data/data/account/settings_provider.h"

#include "app_api/user_service.h"
#include "app_api/play_state_service.h"
#include "app_api/privacy_setting_service.h"
#include "service/account/auth_data_provider.h"
#include "data/data/provider_support.h"
#include "platform/auto_start.h"
#include "service/path/path_service.h"

namespace zeph {

namespace {

const char *const kPrivacyKeys[] = {"notFriendChat", "everyoneAdd", "withFriendAdd", "areaMemberAdd"};

} // namespace

SettingsProvider::SettingsProvider() { init(); }
SettingsProvider::~SettingsProvider() = default;

SettingsProvider &SettingsProvider::instance()
{
    static SettingsProvider provider;
    provider.registry().initAutoStart(PathService().resolvedExecutable());
    return provider;
}

platform::AutoStart &SettingsProvider::registry()
{
    if (!m_autoStart) {
        m_autoStart = platform::createAutoStart();
    }
    return *m_autoStart;
}

void SettingsProvider::setAutoStartForTest(std::unique_ptr<platform::AutoStart> autoStart)
{
    m_autoStart = std::move(autoStart);
}

void SettingsProvider::init()
{
    m_privacy.clear();
    for (const char *key : kPrivacyKeys) {
        m_privacy.insert(QLatin1String(key), false);
    }
    m_detail = UserDetail();
    m_passwordSet = false;
}

QCoro::Task<SettingsProvider::PrivacyMap> SettingsProvider::privacySetting()
{
    const QString uid = AuthDataProvider::instance().uid();
    const QString signature = AuthDataProvider::instance().signature();
    auto call = providers::guarded([=] { return app_api::PrivacySettingService().getPrivacyInfo(uid, signature); });
    const http_api::ApiResponse response = co_await std::move(call);
    if (response.status && response.data && response.data->is_object()) {
        // A key the answer leaves out (or gives as no boolean) keeps its previous value.
        PrivacyMap kept = m_privacy;
        for (const char *key : kPrivacyKeys) {
            const auto it = response.data->find(key);
            if (it != response.data->end() && it->is_boolean()) {
                kept.insert(QLatin1String(key), it->get<bool>());
            }
        }
        m_privacy = kept;
    }
    co_return PrivacyMap(m_privacy); // a copy: the task would move from an lvalue
}

QCoro::Task<bool> SettingsProvider::privacySettingUpdate(bool areaMemberAdd, bool everyoneAdd, bool notFriendChat,
                                                         bool withFriendAdd)
{
    const QString uid = AuthDataProvider::instance().uid();
    const QString signature = AuthDataProvider::instance().signature();
    auto call = providers::guarded([=] {
        return app_api::PrivacySettingService().privacySettingUpdate(areaMemberAdd, notFriendChat, everyoneAdd,
                                                                     withFriendAdd, uid, signature);
    });
    co_return (co_await std::move(call)).status;
}

QCoro::Task<std::optional<UserDetail>> SettingsProvider::getSelfDetail()
{
    const QString uid = AuthDataProvider::instance().uid();
    const QString signature = AuthDataProvider::instance().signature();
    auto call = providers::guarded([=] { return app_api::UserService().getSelfDetail(uid, signature); });
    const http_api::ApiResponse response = co_await std::move(call);
    if (!response.status || !response.data || !response.data->is_object()) {
        co_return std::nullopt;
    }
    m_vipEndTime = json_qt::intOr(*response.data, "personVIPEndTime", 0);
    m_stealth = json_qt::boolOr(*response.data, "stealth", false);
    co_return asSelfDetail(*response.data);
}

QCoro::Task<UserDetail> SettingsProvider::accountSetting()
{
    auto fetch = getSelfDetail();
    if (const auto detail = co_await std::move(fetch)) {
        m_detail = *detail;
    }
    co_return UserDetail(m_detail);
}

QCoro::Task<bool> SettingsProvider::passwordSet(QString phone)
{
    auto call = providers::guarded([=] { return app_api::UserService().getPasswordSet(phone); });
    const http_api::ApiResponse response = co_await std::move(call);
    if (response.status && response.data && response.data->is_boolean()) {
        m_passwordSet = response.data->get<bool>();
    }
    co_return m_passwordSet;
}

QCoro::Task<> SettingsProvider::setAutoStart(bool enabled)
{
    auto task = registry().setAutoStart(enabled);
    co_await std::move(task);
}

QCoro::Task<bool> SettingsProvider::autoStart()
{
    auto task = registry().autoStart();
    co_return co_await std::move(task);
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
