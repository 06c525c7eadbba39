#include "service/app_setting/app_setting_service.h"

#include "app_api/general_service.h"
#include "logging/logger.h"

namespace zeph {

namespace {
constexpr int kTries = 3;
const logging::Logger kLogger(QStringLiteral("app.setting.service"));
} // namespace

AppSettingService &AppSettingService::instance()
{
    static AppSettingService service;
    return service;
}

QCoro::Task<> AppSettingService::getSetting()
{
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        auto request = m_fetch ? m_fetch() : app_api::GeneralService().settings();
        const http_api::ApiResponse response = co_await std::move(request);
        if (response.status && response.data && response.data->is_object()) {
            m_settings = *response.data;
            co_return;
        }
        if (attempt < kTries) {
            kLogger.warning(QStringLiteral("尝试失败, 正在重试... (%1/%2)").arg(attempt).arg(kTries));
        }
    }
    kLogger.warning(QStringLiteral("致命错误!,未取得app配置"));
}

QString AppSettingService::agoraAppId() const
{
    return m_settings ? json_qt::textOr(*m_settings, "agoraAppId") : QString();
}

QString AppSettingService::captchaAppid() const
{
    return m_settings ? json_qt::textOr(*m_settings, "captchaAppid") : QString();
}

QString AppSettingService::gameJson() const
{
    return m_settings ? json_qt::textOr(*m_settings, "gameJson") : QString();
}

QStringList AppSettingService::areaDefaultAvatars() const
{
    return m_settings ? json_qt::textListOr(*m_settings, "areaDefaultAvatars") : QStringList();
}

QList<json_qt::Json> AppSettingService::areaDefaultAvatarMaps() const
{
    QList<json_qt::Json> maps;
    if (!m_settings) {
        return maps;
    }
    for (const json_qt::Json &entry : json_qt::arrayOr(*m_settings, "areaDefaultAvatars")) {
        if (entry.is_object()) {
            maps.append(entry);
        }
    }
    return maps;
}

QStringList AppSettingService::avatarHosts() const
{
    return m_settings ? json_qt::textListOr(*m_settings, "avatarHosts") : QStringList();
}

bool AppSettingService::invitationRewardsEnabled() const
{
    if (!m_settings) {
        return false;
    }
    const auto it = m_settings->find("inviteActivitySwitchV2");
    return it != m_settings->end() && it->is_number_integer() && it->get<qint64>() == 2;
}

void AppSettingService::resetForTest(std::function<QCoro::Task<http_api::ApiResponse>()> fetch)
{
    m_settings.reset();
    m_fetch = std::move(fetch);
}

} // namespace zeph
