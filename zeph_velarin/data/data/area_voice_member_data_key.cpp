#include "data/data/area_voice_member_data_key.h"

#include <QStringList>

namespace zeph {

AreaVoiceMemberDataKey AreaVoiceMemberDataKey::fromString(const QString &key)
{
    const QStringList parts = key.split(QLatin1Char('_'));
    if (parts.size() != 2) {
        throw AreaVoiceMemberDataKeyError("channelId and areaId cannot be empty");
    }
    return AreaVoiceMemberDataKey{parts.last(), parts.first()};
}

bool AreaVoiceMemberDataKey::isUsable(const QString &areaId, const QString &channelId)
{
    return !areaId.isEmpty() && !channelId.isEmpty() && !areaId.contains(QLatin1Char('_'))
        && !channelId.contains(QLatin1Char('_'));
}

QString AreaVoiceMemberDataKey::toString() const
{
    return QStringLiteral("AreaVoiceMemberDataKey(channelId: %1, areaId: %2)").arg(channelId, areaId);
}

} // namespace zeph
