#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <array>

namespace zeph {

/// The ten notification-sound switches, in server order.
enum class UpdateSettingType {
    mute,
    headsetMute,
    cancelHeadsetMute,
    microphoneMute,
    cancelMicrophoneMute,
    enterChannelBeep,
    leaveChannelBeep,
    personEnterChannelBeep,
    personLeaveChannelBeep,
    interactionBeep,
};

/// "UpdateSettingType.<member>".
[[nodiscard]] QString toString(UpdateSettingType type);

/// The user's notification-sound switches (kept on the server; all off until loaded) and the
/// notification volume (kept in the user store, 0.5 by default).
class NotificationDataProvider {
public:
    static constexpr double kDefaultVolume = 0.5;
    static constexpr std::array<UpdateSettingType, 10> kTypes = {
        UpdateSettingType::mute,           UpdateSettingType::headsetMute,
        UpdateSettingType::cancelHeadsetMute, UpdateSettingType::microphoneMute,
        UpdateSettingType::cancelMicrophoneMute, UpdateSettingType::enterChannelBeep,
        UpdateSettingType::leaveChannelBeep, UpdateSettingType::personEnterChannelBeep,
        UpdateSettingType::personLeaveChannelBeep, UpdateSettingType::interactionBeep};

    [[nodiscard]] static NotificationDataProvider &instance();
    [[nodiscard]] static QString serverKey(UpdateSettingType type);

    /// Loads the ten switches; on failure all are off and the result is false. A key that is
    /// missing or not a boolean reads as off.
    QCoro::Task<bool> initNotification();
    /// Sends the one change; on failure shows the server's message and keeps the held value.
    QCoro::Task<bool> setNotificationOption(UpdateSettingType type, bool value);
    void setNotificationOptionDefault();
    [[nodiscard]] bool isOn(UpdateSettingType type) const { return m_switches[std::size_t(type)]; }

    QCoro::Task<> initNotificationVolume();
    QCoro::Task<> setNotificationVolume(double volume);
    [[nodiscard]] double notificationVolume() const { return m_volume; }
    /// The held volume while a slider moves (not written).
    void setHeldVolume(double volume) { m_volume = volume; }

private:
    NotificationDataProvider() = default;
    std::array<bool, 10> m_switches{};
    double m_volume = kDefaultVolume;
};

} // namespace zeph
