#include "data/data/area/invitation_channel_provider.h"

#include "app_api/channel_invite_service.h"
#include "data/data/provider_support.h"

#include <QRegularExpression>
#include <QUrl>

#ifndef WENDRO_PUBLIC_WEB_DOMAINS
#define WENDRO_PUBLIC_WEB_DOMAINS "wendro.invalid,www.wendro.invalid"
#endif

namespace zeph {

namespace {

std::optional<QString> invitationTextOf(const json_qt::Json &map, const char *key)
{
    if (!map.is_object()) {
        return std::nullopt;
    }
    const auto it = map.find(key);
    if (it == map.end() || !it->is_string()) {
        return std::nullopt;
    }
    return QString::fromStdString(it->get<std::string>());
}

QCoro::Task<std::optional<ChannelInvitationDetailModel>> lookUp(QHash<QString, ChannelInvitationDetailModel> *cache,
                                                                QString key, bool byCode)
{
    if (const auto it = cache->constFind(key); it != cache->cend()) {
        co_return *it;
    }
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded([=] {
        const app_api::ChannelInviteService service;
        return byCode ? service.getAreaDetailFromCode(key, uid, signature)
                      : service.getAreaDetailFromToken(key, uid, signature);
    });
    const json_qt::Json data = providers::okData(co_await std::move(call));
    if (!data.is_object()) {
        co_return std::nullopt;
    }
    const auto detail = ChannelInvitationDetailModel::fromJson(data);
    if (!detail) {
        co_return std::nullopt;
    }
    cache->insert(key, *detail);
    co_return detail;
}

} // namespace

std::optional<ChannelInvitationDetailModel> ChannelInvitationDetailModel::fromJson(const json_qt::Json &map)
{
    ChannelInvitationDetailModel detail;
    const std::pair<const char *, QString *> fields[] = {
        {"status", &detail.status},         {"inviteUid", &detail.inviteUid},   {"area", &detail.area},
        {"areaName", &detail.areaName},     {"areaAvatar", &detail.areaAvatar}, {"channel", &detail.channel},
        {"channelName", &detail.channelName}, {"channelType", &detail.channelType}};
    for (const auto &[key, target] : fields) {
        auto text = invitationTextOf(map, key);
        if (!text) {
            return std::nullopt;
        }
        *target = std::move(*text);
    }
    return detail;
}

bool ChannelInvitationDetailModel::fromSelf() const
{
    const QString uid = providers::currentUid();
    return !uid.isEmpty() && inviteUid == uid;
}

InvitationChannelProvider &InvitationChannelProvider::instance()
{
    static InvitationChannelProvider provider;
    return provider;
}

QCoro::Task<QString> InvitationChannelProvider::generateInvitationLink(QString areaId, QString channelId)
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded(
        [=] { return app_api::ChannelInviteService().getInviteLink(areaId, channelId, uid, signature); });
    const json_qt::Json data = providers::okData(co_await std::move(call));
    co_return json_qt::textOr(data, "url");
}

QCoro::Task<QString> InvitationChannelProvider::generateInvitationToken(QString areaId, QString channelId)
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded(
        [=] { return app_api::ChannelInviteService().inviteToArea(areaId, channelId, uid, signature); });
    const json_qt::Json data = providers::okData(co_await std::move(call));
    co_return json_qt::textOr(data, "token");
}

QCoro::Task<std::optional<ChannelInvitationDetailModel>> InvitationChannelProvider::getInvitationDetailsFromToken(QString token)
{
    auto task = lookUp(&m_byToken, token, false);
    co_return co_await std::move(task);
}

QCoro::Task<std::optional<ChannelInvitationDetailModel>> InvitationChannelProvider::getInvitationDetailsFromCode(QString code)
{
    auto task = lookUp(&m_byCode, code, true);
    co_return co_await std::move(task);
}

void InvitationChannelProvider::clearCache()
{
    m_byToken.clear();
    m_byCode.clear();
}

namespace StringForChannelInvitation {

QStringList publicWebDomains()
{
    return QString::fromUtf8(WENDRO_PUBLIC_WEB_DOMAINS).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

std::optional<QString> inviteCode(const QString &text)
{
    if (text.isEmpty()
        || !(text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://")))) {
        return std::nullopt;
    }
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || !publicWebDomains().contains(url.host())) {
        return std::nullopt;
    }
    QString path = url.path();
    if (!path.startsWith(QLatin1Char('/'))) {
        return std::nullopt;
    }
    const QStringList segments = path.mid(1).split(QLatin1Char('/'));
    if (segments.size() != 2 || (segments[0] != QLatin1String("s") && segments[0] != QLatin1String("i"))) {
        return std::nullopt;
    }
    const QString &code = segments[1];
    if (code.size() != 6 && code.size() != 11) {
        return std::nullopt;
    }
    return code;
}

std::optional<QString> extractFirstLink(const QString &text)
{
    static const QRegularExpression link(
        QStringLiteral(R"(http[s]?://(?:[a-zA-Z]|[0-9]|[$-_@.&+]|[!*\\(\\),]|(?:%[0-9a-fA-F][0-9a-fA-F]))+)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = link.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return match.captured(0);
}

} // namespace StringForChannelInvitation

} // namespace zeph
