#pragma once

#include "data/models/user.h"

#include <QMap>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace platform {
class AutoStart;
}

namespace zeph {

/// Which profile field `SettingsProvider::setInfoByName` changes.
enum class UpdateInfoType { name, pid, avatar, banner, introduction, displayPlayingState };

/// The answer to a profile change.
struct SetInfoByNameRet {
    QString message;
    bool success = false;
    friend bool operator==(const SetInfoByNameRet &, const SetInfoByNameRet &) = default;
};

/// The signed-in user's server-side settings: privacy switches, the own profile with the
/// membership end time, whether a password is set, the member side panel flag, start at login
/// and single profile changes. Failed requests keep the last values.
class SettingsProvider {
public:
    using PrivacyMap = QMap<QString, bool>;

    /// Registers the running executable for start at login, then gives the provider.
    [[nodiscard]] static SettingsProvider &instance();

    /// Privacy, account detail and password flag back to their defaults (sign-out).
    void init();

    QCoro::Task<PrivacyMap> privacySetting();
    QCoro::Task<bool> privacySettingUpdate(bool areaMemberAdd, bool everyoneAdd, bool notFriendChat, bool withFriendAdd);
    /// The own detail; the last kept one when the request gives nothing.
    QCoro::Task<UserDetail> accountSetting();
    QCoro::Task<std::optional<UserDetail>> getSelfDetail();
    QCoro::Task<bool> passwordSet(QString phone);
    QCoro::Task<> setAutoStart(bool enabled);
    QCoro::Task<bool> autoStart();

    /// Sends one request for the field with the signed-in user's uid and signature.
    QCoro::Task<SetInfoByNameRet> setInfoByName(UpdateInfoType type, QString text,
                                                std::optional<bool> playingStateDisplay = std::nullopt);

    [[nodiscard]] const PrivacyMap &privacy() const { return m_privacy; }
    [[nodiscard]] const UserDetail &accountDetail() const { return m_detail; }
    [[nodiscard]] qint64 vipEndTime() const { return m_vipEndTime; }
    [[nodiscard]] bool stealth() const { return m_stealth; }
    [[nodiscard]] bool hasPassword() const { return m_passwordSet; }
    [[nodiscard]] bool memberPanelShown() const { return m_memberPanelShown; }
    void setMemberPanelShown(bool shown) { m_memberPanelShown = shown; }

    /// Test-only: the start-at-login registry (null: the platform's own).
    void setAutoStartForTest(std::unique_ptr<platform::AutoStart> autoStart);

    SettingsProvider();
    ~SettingsProvider();

private:
    [[nodiscard]] platform::AutoStart &registry();

    PrivacyMap m_privacy;
    UserDetail m_detail;
    qint64 m_vipEndTime = 0;
    bool m_stealth = false;
    bool m_passwordSet = false;
    bool m_memberPanelShown = false;
    std::unique_ptr<platform::AutoStart> m_autoStart;
};

} // namespace zeph
