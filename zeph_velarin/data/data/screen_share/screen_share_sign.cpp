#include "data/data/screen_share/screen_share_sign.h"

#include "app_api/screen_share_api_service.h"
#include "app_api/user_service.h"
#include "data/data/provider_support.h"
#include "logging/logger.h"

namespace zeph {

namespace {

const logging::Logger &serviceLog()
{
    static const logging::Logger log(QStringLiteral("agora_screen_share_service"));
    return log;
}

} // namespace

QString dimensionName(ScreenSourceType type)
{
    switch (type) {
    case ScreenSourceType::screenShare480p: return QStringLiteral("480x720");
    case ScreenSourceType::screenShare720p: return QStringLiteral("1280x720");
    case ScreenSourceType::screenShare1080p: return QStringLiteral("1920x1080");
    }
    return {};
}

namespace {

// The integer "userCommonId" of a profile answer, as text or number; -1 with the log line when
// the call failed or the text is no integer.
qint64 pidOf(const http_api::ApiResponse &response)
{
    if (!response.status || !response.data) {
        serviceLog().warning(QStringLiteral("get pid failed"));
        return -1;
    }
    const json_qt::Json &data = *response.data;
    const auto found = data.is_object() ? data.find("userCommonId") : data.end();
    bool ok = false;
    qint64 pid = -1;
    if (data.is_object() && found != data.end()) {
        if (found->is_string()) {
            pid = QString::fromStdString(found->get<std::string>()).toLongLong(&ok, 10);
        } else if (found->is_number_integer()) {
            pid = found->get<qint64>();
            ok = true;
        }
    }
    if (!ok) {
        serviceLog().warning(QStringLiteral("get pid failed -1"));
        return -1;
    }
    return pid;
}

} // namespace

QCoro::Task<qint64> ScreenShareSign::getSelfPid(QString uid, QString signature)
{
    auto call = providers::guarded([=] { return app_api::UserService().getSelfDetail(uid, signature); });
    co_return pidOf(co_await std::move(call));
}

QCoro::Task<qint64> ScreenShareSign::getUserPid(QString target, QString uid, QString signature)
{
    auto call = providers::guarded([=] { return app_api::UserService().getDetail(target, uid, signature); });
    co_return pidOf(co_await std::move(call));
}

QCoro::Task<SignedResult> ScreenShareSign::getScreenShareToken(QString channelId, std::optional<int> frameRate,
                                                               bool isBroadcaster, std::optional<ScreenSourceType> type,
                                                               QString uid, QString signature, qint64 pid)
{
    const QString optType = isBroadcaster ? QStringLiteral("SEND") : QStringLiteral("RECEIVE");
    const QString dimensions = type ? dimensionName(*type) : QString();
    const QString rate = frameRate ? QString::number(*frameRate) : QString();
    auto call = providers::guarded([=] {
        return app_api::ScreenShareApiService().getScreenShareSign(optType, channelId, dimensions, rate,
                                                                   QString::number(pid), uid, signature);
    });
    const json_qt::Json data = providers::okData(co_await std::move(call));
    if (!data.is_object()) {
        co_return SignedResult{};
    }
    const auto signPid = data.find("signPid");
    const auto sign = data.find("sign");
    if (signPid == data.end() || !signPid->is_string() || sign == data.end() || !sign->is_string()) {
        co_return SignedResult{};
    }
    co_return SignedResult{QString::fromStdString(signPid->get<std::string>()), QString::fromStdString(sign->get<std::string>())};
}

} // namespace zeph
