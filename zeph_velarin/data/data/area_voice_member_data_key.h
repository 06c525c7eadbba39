#pragma once

#include <QString>

#include <stdexcept>

namespace zeph {

/// A key text that does not split into an area id and a channel id.
class AreaVoiceMemberDataKeyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Names one voice channel's member list: "<areaId>_<channelId>" (ids never contain "_").
struct AreaVoiceMemberDataKey {
    QString channelId;
    QString areaId;

    [[nodiscard]] QString toKey() const { return areaId + QLatin1Char('_') + channelId; }
    /// Throws AreaVoiceMemberDataKeyError unless the text has exactly one "_".
    [[nodiscard]] static AreaVoiceMemberDataKey fromString(const QString &key);
    /// True when both ids are non-empty and free of "_", so the key text splits back into them.
    [[nodiscard]] static bool isUsable(const QString &areaId, const QString &channelId);
    [[nodiscard]] QString toString() const;
    friend bool operator==(const AreaVoiceMemberDataKey &, const AreaVoiceMemberDataKey &) = default;
};

} // namespace zeph
