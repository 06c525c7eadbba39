#include "app_api/area_service_v2.h"

#include <QStringList>

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> AreaServiceV2::fetchChannelMember(QString area, QString channel, QString uid, QString signature) const
{
    return call(Call::make("GET", "/channel/members", DataKind::list)
                    .withQuery(params({{"area", area}, {"channel", channel}}))
                    .withUser(uid, signature)
                    .withToast(false)
                    .withRetryCount(1));
}

QCoro::Task<ApiResponse> AreaServiceV2::members(QString area, QString offset, QString uid, QString signature) const
{
    return call(Call::make("GET", "/members", DataKind::map)
                    .withQuery(params({{"area", area}, {"offset", offset}}))
                    .withUser(uid, signature)
                    .withRetryCount(0));
}

QCoro::Task<ApiResponse> AreaServiceV2::searchMembers(QString area, QString memberName, QString offset, QString uid, QString signature) const
{
    return call(Call::make("GET", "/searchMembers", DataKind::map)
                    .withQuery(params({{"area", area}, {"memberName", memberName}, {"offset", offset}}))
                    .withUser(uid, signature)
                    .withRetryCount(0));
}

QCoro::Task<ApiResponse> AreaServiceV2::personRole(QString area, Json persons, QString uid, QString signature) const
{
    return call(Call::make("POST", "/personRole", DataKind::list)
                    .withQueryAndBody(params({{"area", area}, {"persons", persons}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> AreaServiceV2::channelDragV2(QString area, QString group, QString channel, Json channels, QString uid, QString signature) const
{
    return call(Call::make("POST", "/channel/drag", DataKind::boolean)
                    .withQueryAndBody(params({{"area", area}, {"group", group}, {"channel", channel}, {"channels", channels}}))
                    .withUser(uid, signature));
}

QString AreaServiceV2::pageOffset(const QList<int> &pages, int pageSize)
{
    QStringList ranges;
    for (int page : pages) {
        ranges.append(QStringLiteral("%1-%2").arg(page * pageSize).arg(page * pageSize + pageSize - 1));
    }
    return ranges.join(QLatin1Char(','));
}

} // namespace app_api
