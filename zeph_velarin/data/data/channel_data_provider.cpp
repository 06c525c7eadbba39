#include "data/data/channel_data_provider.h"
#include "data/data/provider_support.h"

#include "app_api/area_service.h"
#include "service/account/auth_data_provider.h"
#include "data/data/provider_clock.h"
#include "etc/error/error_service.h"
#include "etc/toast/toast_service.h"
#include "timing/durations.h"

#include <QTimer>

#include <qcoro/qcorotimer.h>

#include <stdexcept>

namespace zeph {

namespace {

using http_api::ApiResponse;


bool reachedServer(const std::optional<ApiResponse> &response)
{
    return response && !response->requestError();
}

std::optional<QList<int>> intList(const json_qt::Json &map, const char *key)
{
    if (!map.contains(key) || !map[key].is_array()) {
        return std::nullopt;
    }
    QList<int> values;
    for (const auto &value : map[key]) {
        if (!value.is_number_integer()) {
            return std::nullopt;
        }
        values.append(value.get<int>());
    }
    return values;
}

} // namespace

QString toString(AreaJoinChannelResult result)
{
    switch (result) {
    case AreaJoinChannelResult::success:
        return QStringLiteral("AreaJoinChannelResult.success");
    case AreaJoinChannelResult::inputPassword:
        return QStringLiteral("AreaJoinChannelResult.inputPassword");
    case AreaJoinChannelResult::passwordError:
        return QStringLiteral("AreaJoinChannelResult.passwordError");
    case AreaJoinChannelResult::toast:
        return QStringLiteral("AreaJoinChannelResult.toast");
    }
    return {};
}

ChannelDataProvider &ChannelDataProvider::instance()
{
    static auto *provider = new ChannelDataProvider();
    return *provider;
}

QCoro::Task<AreaJoinChannelResult> ChannelDataProvider::joinVoiceChannel(QString areaId, QString channelId,
                                                                         QString password)
{
    const auto &auth = AuthDataProvider::instance();
    const QString uid = auth.uid();
    const QString signature = auth.signature();
    const QString fromChannel = m_channelId;
    const QString fromArea = m_areaId;
    auto call = providers::tryCall([&] {
        return app_api::AreaService().enterChannel(QStringLiteral("VOICE"), areaId, channelId, uid, signature,
                                                   fromChannel, fromArea, password);
    });
    const auto response = co_await std::move(call);
    if (response && response->status) {
        setCurrent(areaId, channelId);
        co_return AreaJoinChannelResult::success;
    }
    const QString code = response && response->content ? response->content->code : QString();
    if (code == QLatin1String(kPasswordRequiredCode)) {
        co_return AreaJoinChannelResult::inputPassword;
    }
    if (code == QLatin1String(kPasswordWrongCode)) {
        co_return AreaJoinChannelResult::passwordError;
    }
    QString message = response ? response->message : QString();
    if (message.isEmpty() && !reachedServer(response)) {
        // Nothing else tells the user why the click did nothing.
        message = QStringLiteral("加入语音频道失败，请检查网络");
    }
    ToastService::error(message);
    co_return AreaJoinChannelResult::toast;
}

void ChannelDataProvider::joinVoiceChannelSuccess(const QString &areaId, const QString &channelId)
{
    const AreaChannelJoined joined{areaId, channelId, true};
    deliverLater(this, [this, joined] { Q_EMIT joinChannelStream(joined); });
}

void ChannelDataProvider::triggerJoinChannel(const QString &areaId, const QString &channelId)
{
    const AreaChannelJoined request{areaId, channelId, true};
    deliverLater(this, [this, request] { Q_EMIT triggerJoinChannelStream(request); });
}

QCoro::Task<std::optional<bool>> ChannelDataProvider::rejoinVoiceChannel(QString areaId, QString channelId)
{
    if (!isCurrent(areaId, channelId)) {
        co_return false;
    }
    const auto &auth = AuthDataProvider::instance();
    const QString uid = auth.uid();
    const QString signature = auth.signature();
    auto call = providers::tryCall([&] {
        return app_api::AreaService().enterChannel(QStringLiteral("VOICE"), areaId, channelId, uid, signature,
                                                   channelId, areaId);
    });
    const auto response = co_await std::move(call);
    if (!reachedServer(response)) {
        co_return std::nullopt;
    }
    co_return response->status;
}

QCoro::Task<bool> ChannelDataProvider::exitVoiceChannel(QString areaId, QString channelId)
{
    const auto &auth = AuthDataProvider::instance();
    const QString uid = auth.uid();
    const QString signature = auth.signature();
    auto call = providers::tryCall([&] { return app_api::AreaService().removeSelfFromChannel(areaId, channelId, uid, signature); });
    const auto response = co_await std::move(call);
    const bool left = response && response->status;
    // The room has been left either way; a join started meanwhile for another channel keeps its
    // channel, and the next join must not name this one as the channel to move out of.
    if (isCurrent(areaId, channelId)) {
        clear();
    }
    if (left) {
        co_return true;
    }
    if (!reachedServer(response)) {
        static_cast<void>(retryLeave(areaId, channelId));
    } else {
        ErrorService::error(std::runtime_error("voice channel leave refused"),
                            QStringLiteral("area %1 channel %2: %3").arg(areaId, channelId, response->message));
    }
    co_return false;
}

QCoro::Task<> ChannelDataProvider::retryLeave(QString areaId, QString channelId)
{
    const QString uid = AuthDataProvider::instance().uid();
    for (int attempt = 1; attempt <= kLeaveRetries; ++attempt) {
        QTimer wait;
        wait.setSingleShot(true);
        wait.start(timing::scaled(kLeaveRetryDelay));
        co_await wait;
        // Back in that channel, or another user signed in: the old leave no longer applies.
        if (isCurrent(areaId, channelId) || AuthDataProvider::instance().uid() != uid || uid.isEmpty()) {
            co_return;
        }
        const QString signature = AuthDataProvider::instance().signature();
        auto call = providers::tryCall([&] { return app_api::AreaService().removeSelfFromChannel(areaId, channelId, uid, signature); });
        const auto response = co_await std::move(call);
        if (response && response->status) {
            co_return;
        }
        if (reachedServer(response)) {
            break;
        }
    }
    ErrorService::error(std::runtime_error("voice channel leave not delivered"),
                        QStringLiteral("area %1 channel %2").arg(areaId, channelId));
}

void ChannelDataProvider::notifyExitVoiceChannel(const std::optional<Channel> &channel, const QString &reason)
{
    if (!channel) {
        return;
    }
    const Channel left = *channel;
    deliverLater(this, [this, left, reason] { Q_EMIT onExitVoiceChannelStream(left, reason); });
}

void ChannelDataProvider::clear() { setCurrent({}, {}); }

QCoro::Task<bool> ChannelDataProvider::joinTextChannel(QString areaId, QString channelId)
{
    const auto &auth = AuthDataProvider::instance();
    const QString uid = auth.uid();
    const QString signature = auth.signature();
    auto call = providers::tryCall([&] {
        return app_api::AreaService().enterChannel(QStringLiteral("TEXT"), areaId, channelId, uid, signature);
    });
    const auto response = co_await std::move(call);
    co_return response && response->status;
}

QCoro::Task<std::optional<Channel>> ChannelDataProvider::fetchChannelInfo(QString channelId)
{
    const auto &auth = AuthDataProvider::instance();
    const QString uid = auth.uid();
    const QString signature = auth.signature();
    auto call = providers::tryCall([&] { return app_api::AreaService().fetchChannelInfo(channelId, uid, signature); });
    const auto response = co_await std::move(call);
    if (!response || !response->status || !response->data || !response->data->is_object()) {
        co_return std::nullopt;
    }
    const auto &data = *response->data;
    auto channel = channelFromDetail(channelId, data);
    if (!channel) {
        co_return std::nullopt;
    }
    // Records without both level lists cannot say who may speak or write: not cached.
    if (!intList(data, "disableText") || !intList(data, "disableVoice")) {
        ErrorService::errorOnce(QStringLiteral("ChannelDataProvider: channel levels"),
                                std::runtime_error("channel record without level lists"),
                                QStringLiteral("channel %1").arg(channelId));
        co_return std::nullopt;
    }
    updateChannel(*channel);
    co_return channel;
}

void ChannelDataProvider::updateChannel(const Channel &channel)
{
    m_channels.insert(channel.id, channel);
    deliverLater(this, [this, channel] { Q_EMIT updateChannelStream(channel); });
}

std::optional<Channel> ChannelDataProvider::cachedChannel(const QString &channelId) const
{
    const auto it = m_channels.constFind(channelId);
    return it == m_channels.cend() ? std::nullopt : std::optional(*it);
}

void ChannelDataProvider::setCurrent(const QString &areaId, const QString &channelId)
{
    // The area first, so a listener of the channel id reads the matching area.
    if (m_areaId != areaId) {
        m_areaId = areaId;
        Q_EMIT currentVoiceChannelAreaIdChanged(m_areaId);
    }
    if (m_channelId != channelId) {
        m_channelId = channelId;
        Q_EMIT currentVoiceChannelIdChanged(m_channelId);
    }
}

bool ChannelDataProvider::isCurrent(const QString &areaId, const QString &channelId) const
{
    return !channelId.isEmpty() && m_areaId == areaId && m_channelId == channelId;
}

void ChannelDataProvider::resetForTest()
{
    m_channels.clear();
    m_areaId.clear();
    m_channelId.clear();
}

} // namespace zeph
