#include "data/data/voice/screen_share_data_provider.h"

#include "app_api/screen_share_api_service.h"
#include "app_api/screen_share_api_service_v2.h"
#include "data/data/provider_support.h"

namespace zeph {

namespace {
QString shareFlagText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
} // namespace

ScreenShareParam ScreenShareParam::fromJson(const json_qt::Json &map)
{
    return {json_qt::textOr(map, "paramType"), json_qt::textOr(map, "paramName"), json_qt::textOr(map, "paramValue"),
            json_qt::textOr(map, "tag"),       json_qt::boolOr(map, "active"),    json_qt::boolOr(map, "isDefault")};
}

std::optional<ScreenSourceType> ScreenShareParam::screenSourceType() const
{
    if (!isDimensions()) {
        return std::nullopt;
    }
    if (paramName == QLatin1String("480p")) {
        return ScreenSourceType::screenShare480p;
    }
    if (paramName == QLatin1String("720p")) {
        return ScreenSourceType::screenShare720p;
    }
    if (paramName == QLatin1String("1080p")) {
        return ScreenSourceType::screenShare1080p;
    }
    return std::nullopt;
}

int ScreenShareParam::frameRate() const
{
    if (!isFrameRate()) {
        return -1;
    }
    bool ok = false;
    const int value = paramValue.toInt(&ok);
    return ok ? value : 15;
}

QString ScreenShareParam::toString() const
{
    return QStringLiteral("ScreenShareParam(paramType: ") + paramType + QStringLiteral(", paramName: ") + paramName
         + QStringLiteral(", paramValue: ") + paramValue + QStringLiteral(", tag: ") + tag + QStringLiteral(", active: ")
         + shareFlagText(active) + QStringLiteral(", isDefault: ") + shareFlagText(isDefault) + QLatin1Char(')');
}

QString ScreenShareDate::toString() const
{
    return QStringLiteral("ScreenShareDate(type: ") + type + QStringLiteral(", vipEndTime: ") + vipEndTime
         + QStringLiteral(", isVip: ") + shareFlagText(isVip) + QLatin1Char(')');
}

ScreenShareDataProvider &ScreenShareDataProvider::instance()
{
    static ScreenShareDataProvider provider;
    return provider;
}

QCoro::Task<ScreenShareDataProvider::ParamMap> ScreenShareDataProvider::getScreenShareParamMap()
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded([=] { return app_api::ScreenShareApiService().getScreenShareParams(uid, signature); });
    const json_qt::Json data = providers::okData(co_await std::move(call));
    ParamMap map;
    if (!data.is_array()) {
        co_return map;
    }
    for (const auto &entry : data) {
        const auto params = entry.is_object() ? entry.find("params") : entry.end();
        if (!entry.is_object() || params == entry.end() || !params->is_array()) {
            continue;
        }
        QList<ScreenShareParam> list;
        for (const auto &param : *params) {
            if (param.is_object()) {
                list.append(ScreenShareParam::fromJson(param));
            }
        }
        map.insert(json_qt::textOr(entry, "type"), list);
    }
    co_return map;
}

QCoro::Task<std::optional<ScreenShareDate>> ScreenShareDataProvider::getScreenShareProStatus()
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded([=] { return app_api::ScreenShareApiService().getScreenShareProStatus(uid, signature); });
    const http_api::ApiResponse response = co_await std::move(call);
    if (!response.status) {
        co_return std::nullopt;
    }
    const json_qt::Json data = response.data.value_or(json_qt::Json::object());
    co_return ScreenShareDate{json_qt::textOr(data, "type"), json_qt::textOr(data, "vipEndTime"),
                              json_qt::boolOr(data, "isVip")};
}

QCoro::Task<std::pair<bool, qint64>> ScreenShareDataProvider::getScreenShareProReceiveStatus()
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded(
        [=] { return app_api::ScreenShareApiServiceV2().getScreenShareProReceiveStatus(uid, signature); });
    const http_api::ApiResponse response = co_await std::move(call);
    if (!response.status) {
        co_return std::pair<bool, qint64>{false, 0};
    }
    const json_qt::Json data = response.data.value_or(json_qt::Json::object());
    co_return std::pair<bool, qint64>{json_qt::boolOr(data, "hasReceived"), json_qt::intOr(data, "betaVipDays")};
}

QCoro::Task<bool> ScreenShareDataProvider::claimScreenSharePro()
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded([=] { return app_api::ScreenShareApiServiceV2().claimScreenSharePro(uid, signature); });
    co_return (co_await std::move(call)).status;
}

QCoro::Task<QList<ScreenSharePurchasePlan>> ScreenShareDataProvider::getScreenSharePurchasePlans()
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded(
        [=] { return app_api::ScreenShareApiService().getScreenSharePurchasePlans(uid, signature); });
    const json_qt::Json data = providers::okData(co_await std::move(call));
    QList<ScreenSharePurchasePlan> plans;
    bool malformed = false;
    for (const auto &entry : data.is_array() ? data : json_qt::Json::array()) {
        if (const auto plan = ScreenSharePurchasePlan::fromJson(entry)) {
            plans.append(*plan);
        } else {
            malformed = true;
        }
    }
    if (malformed) {
        providers::reportMalformed(QStringLiteral("screen share plans"), QStringLiteral("plan with missing fields"));
    }
    co_return plans;
}

QCoro::Task<std::optional<ScreenSharePurchaseOrder>> ScreenShareDataProvider::generateScreenSharePurchasePayQrCode(
    qint64 goodsId, QString payType)
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded([=] {
        return app_api::ScreenShareApiService().generateScreenSharePurchasePayQrCode(goodsId, payType, uid, signature);
    });
    const json_qt::Json data = providers::okData(co_await std::move(call));
    co_return data.is_object() ? ScreenSharePurchaseOrder::fromJson(data) : std::nullopt;
}

QCoro::Task<bool> ScreenShareDataProvider::updateScreenShareStateToServer(QString areaId, QString channelId, bool open,
                                                                          std::optional<QString> dimensions,
                                                                          std::optional<QString> framerate)
{
    auto reporting = reportScreenShareState(std::move(areaId), std::move(channelId), open, std::move(dimensions), std::move(framerate));
    co_return (co_await std::move(reporting)).accepted;
}

QCoro::Task<ScreenShareDataProvider::StateReport> ScreenShareDataProvider::reportScreenShareState(
    QString areaId, QString channelId, bool open, std::optional<QString> dimensions, std::optional<QString> framerate)
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    const QString state = open ? QStringLiteral("OPEN") : QStringLiteral("CLOSE");
    auto call = providers::guarded([=] {
        return app_api::ScreenShareApiService().updateScreenShareStateToServer(areaId, channelId, state, framerate,
                                                                               dimensions, uid, signature);
    });
    const http_api::ApiResponse response = co_await std::move(call);
    const json_qt::Json data = providers::okData(response);
    StateReport report;
    report.accepted = data.is_boolean() && data.get<bool>();
    if (!report.accepted) {
        report.message = response.message;
    }
    co_return report;
}

} // namespace zeph
