#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zeph {

/// Which profile field `SettingsProvider::setInfoByName` changes.
enum class UpdateInfoType { name, pid, avatar, banner, introduction, displayPlayingState };

/// The answer to a profile change.
struct SetInfoByNameRet {
    QString message;
    bool success = false;
    friend bool operator==(const SetInfoByNameRet &, const SetInfoByNameRet &) = default;
};

/// The signed-in user's account settings.
class SettingsProvider {
public:
    [[nodiscard]] static SettingsProvider &instance();

    /// Sends one request for the field with the signed-in user's uid and signature.
    QCoro::Task<SetInfoByNameRet> setInfoByName(UpdateInfoType type, QString text,
                                                std::optional<bool> playingStateDisplay = std::nullopt);
};

} // namespace zeph
