#include "data/data/account/notification_data_provider.h"

#include "app_api/notification_setting_service.h"
#include "data/data/provider_support.h"
#include "etc/toast/toast_service.h"
#include "service/store/store_service.h"

#include <algorithm>
#include <cmath>

namespace zeph {

namespace {
const QString kVolumeName = QStringLiteral("notificationVolume");
} // namespace

QString toString(UpdateSettingType type)
{
    static const char *const names[] = {"mute", "headsetMute", "cancelHeadsetMute", "microphoneMute",
                                        "cancelMicrophoneMute", "enterChannelBeep", "leaveChannelBeep",
                                        "personEnterChannelBeep", "personLeaveChannelBeep", "interactionBeep"};
    return QStringLiteral("UpdateSettingType.") + QLatin1String(names[int(type)]);
}

QString NotificationDataProvider::serverKey(UpdateSettingType type)
{
    switch (type) {
    case UpdateSettingType::mute: return QStringLiteral("chatBeep");
    case UpdateSettingType::headsetMute: return QStringLiteral("headphoneDisabledBeep");
    case UpdateSettingType::cancelHeadsetMute: return QStringLiteral("headphoneEnabledBeep");
    case UpdateSettingType::microphoneMute: return QStringLiteral("microphoneDisabledBeep");
    case UpdateSettingType::cancelMicrophoneMute: return QStringLiteral("microphoneEnabledBeep");
    case UpdateSettingType::enterChannelBeep: return QStringLiteral("enterChannelBeep");
    case UpdateSettingType::leaveChannelBeep: return QStringLiteral("leaveChannelBeep");
    case UpdateSettingType::personEnterChannelBeep: return QStringLiteral("personEnterChannelBeep");
    case UpdateSettingType::personLeaveChannelBeep: return QStringLiteral("personLeaveChannelBeep");
    case UpdateSettingType::interactionBeep: return QStringLiteral("interactionBeep");
    }
    return {};
}

NotificationDataProvider &NotificationDataProvider::instance()
{
    static NotificationDataProvider provider;
    return provider;
}

QCoro::Task<bool> NotificationDataProvider::initNotification()
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded(
        [=] { return app_api::NotificationSettingService().getPersonNotificationSetting(uid, signature); });
    const json_qt::Json data = providers::okData(co_await std::move(call));
    if (!data.is_object()) {
        setNotificationOptionDefault();
        co_return false;
    }
    for (const UpdateSettingType type : kTypes) {
        m_switches[std::size_t(type)] = json_qt::boolOr(data, serverKey(type).toStdString(), false);
    }
    co_return true;
}

QCoro::Task<bool> NotificationDataProvider::setNotificationOption(UpdateSettingType type, bool value)
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    json_qt::Json change = json_qt::Json::object();
    change[serverKey(type).toStdString()] = value;
    auto call = providers::guarded(
        [=] { return app_api::NotificationSettingService().alterPersonNotificationSetting(change, uid, signature); });
    const http_api::ApiResponse response = co_await std::move(call);
    if (!response.status) {
        ToastService::error(response.message);
        co_return false;
    }
    m_switches[std::size_t(type)] = value;
    co_return true;
}

void NotificationDataProvider::setNotificationOptionDefault() { m_switches.fill(false); }

QCoro::Task<> NotificationDataProvider::initNotificationVolume()
{
    m_volume = kDefaultVolume;
    UserStore &store = StoreService::instance().userStore();
    if (!store.isCacheExistSync(kVolumeName, {kVolumeName})) {
        co_return;
    }
    auto read = store.readCache(kVolumeName, {kVolumeName});
    const auto document = co_await std::move(read);
    if (document && document->is_object()) {
        const auto it = document->find("notificationVolume");
        // Any number counts (a document holding the integer 1 keeps full volume), clamped.
        if (it != document->end() && it->is_number()) {
            const double stored = it->get<double>();
            m_volume = std::isfinite(stored) ? std::clamp(stored, 0.0, 1.0) : kDefaultVolume;
        }
    }
}

QCoro::Task<> NotificationDataProvider::setNotificationVolume(double volume)
{
    m_volume = volume;
    auto write = StoreService::instance().userStore().writeCache(kVolumeName, json_qt::Json{{"notificationVolume", volume}},
                                                                  {kVolumeName});
    co_await std::move(write);
}

} // namespace zeph
