#pragma once

#include "data/models/channel.h"
#include "data/socket/socket_package_object.h"

#include <QList>
#include <QString>

#include <optional>

namespace zeph {

/// A channel's settings changed. A body that breaks a rule is reported to error reporting and
/// gives the default record instead of failing.
struct StAreaChannelSettingChanged final : SocketPackageObject {
    QString area;
    QString name;
    QString type; ///< "TEXT" or "VOICE"
    QString channel;
    bool secret = false;
    bool memberPublic = false;
    int textGapSecond = 30; ///< slow-mode interval in seconds
    QList<int> accessible;   ///< member levels that may enter
    QList<int> disableVoice; ///< member levels that may not speak
    QList<int> disableText;  ///< member levels that may not write
    std::optional<int> maxMember; ///< voice channel capacity

    [[nodiscard]] ChannelTypeDetail chanelTypeDetail() const { return ChannelTypeDetailExt::from(secret, type); }

    ZEPH_SOCKET_RECORD_CODEC(StAreaChannelSettingChanged)
};

} // namespace zeph
