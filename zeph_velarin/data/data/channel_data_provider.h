#pragma once

#include "data/models/channel.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace zeph {

/// A voice channel was joined, or should be joined.
struct AreaChannelJoined {
    QString areaId;
    QString channelId;
    bool success = true;
    friend bool operator==(const AreaChannelJoined &, const AreaChannelJoined &) = default;
};

/// How a voice join ended: entered, the channel wants a password, the password was wrong, or
/// any other refusal (its message has been shown).
enum class AreaJoinChannelResult { success, inputPassword, passwordError, toast };

/// "AreaJoinChannelResult.success", ...
[[nodiscard]] QString toString(AreaJoinChannelResult result);

/// The one current voice channel of the application (area id and channel id, both set or both
/// empty; the area id changes first), the server calls that enter and leave channels, a cache
/// of channel records fetched one by one, and the join, join-request, update and exit notices.
class ChannelDataProvider final : public QObject {
    Q_OBJECT

public:
    static constexpr auto kPasswordRequiredCode = "ERR.003.00011";
    static constexpr auto kPasswordWrongCode = "ERR.003.00012";
    /// A leave the server could not be reached for is sent again this often, this many times.
    static constexpr std::chrono::milliseconds kLeaveRetryDelay{3000};
    static constexpr int kLeaveRetries = 2;

    [[nodiscard]] static ChannelDataProvider &instance();

    /// Enters the voice channel on the server (moving out of the current one) and, on success,
    /// makes it the current voice channel.
    [[nodiscard]] QCoro::Task<AreaJoinChannelResult> joinVoiceChannel(QString areaId, QString channelId,
                                                                      QString password = {});
    void joinVoiceChannelSuccess(const QString &areaId, const QString &channelId);
    void triggerJoinChannel(const QString &areaId, const QString &channelId);
    /// Enters the current voice channel again: false without a request when it is not the
    /// current one, none when the server could not be reached, else the server's answer.
    [[nodiscard]] QCoro::Task<std::optional<bool>> rejoinVoiceChannel(QString areaId, QString channelId);
    /// Leaves the voice channel on the server; true when the server agreed. Either way the
    /// channel stops being the current one; a leave the server did not take is retried or
    /// reported by itself.
    [[nodiscard]] QCoro::Task<bool> exitVoiceChannel(QString areaId, QString channelId);
    /// Announces the exit when a channel is given.
    void notifyExitVoiceChannel(const std::optional<Channel> &channel, const QString &reason);
    /// No current voice channel (area id cleared first).
    void clear();
    [[nodiscard]] QCoro::Task<bool> joinTextChannel(QString areaId, QString channelId);
    /// Fetches, caches and announces one channel record; none when it fails or does not decode.
    [[nodiscard]] QCoro::Task<std::optional<Channel>> fetchChannelInfo(QString channelId);
    /// Caches the record under its id and announces it.
    void updateChannel(const Channel &channel);
    [[nodiscard]] std::optional<Channel> cachedChannel(const QString &channelId) const;

    [[nodiscard]] const QString &currentVoiceChannelId() const { return m_channelId; }
    [[nodiscard]] const QString &currentVoiceChannelAreaId() const { return m_areaId; }

    /// Test-only: empty cache, no current channel, no notices.
    void resetForTest();

Q_SIGNALS:
    /// Notifying values: emitted synchronously when the value changes.
    void currentVoiceChannelIdChanged(const QString &channelId);
    void currentVoiceChannelAreaIdChanged(const QString &areaId);
    /// Broadcast streams, delivered after the current step of the event loop.
    void updateChannelStream(const zeph::Channel &channel);
    void joinChannelStream(const zeph::AreaChannelJoined &joined);
    void triggerJoinChannelStream(const zeph::AreaChannelJoined &request);
    void onExitVoiceChannelStream(const zeph::Channel &channel, const QString &reason);

private:
    ChannelDataProvider() = default;
    void setCurrent(const QString &areaId, const QString &channelId);
    [[nodiscard]] bool isCurrent(const QString &areaId, const QString &channelId) const;
    QCoro::Task<> retryLeave(QString areaId, QString channelId);

    QHash<QString, Channel> m_channels;
    QString m_areaId;
    QString m_channelId;
};

} // namespace zeph
