#include "data/data/area_voice_member_data_provider.h"

#include "app_api/area_service_v2.h"
#include "service/account/auth_data_provider.h"
#include "etc/error/error_service.h"

#include <stdexcept>

namespace zeph {

AreaVoiceMemberDataProvider &AreaVoiceMemberDataProvider::instance()
{
    static auto *provider = new AreaVoiceMemberDataProvider();
    return *provider;
}

AreaVoiceMemberDataProvider::AreaVoiceMemberDataProvider()
{
    VoiceMemberRefresher::Options options;
    options.clock = std::make_shared<QtProviderClock>(this);
    options.fetch = &AreaVoiceMemberDataProvider::fetchChannelMembers;
    options.reportOnce = [](const QString &key, const QString &message, const QString &hint) {
        ErrorService::errorOnce(key, std::runtime_error(message.toStdString()), hint);
    };
    options.reportError = [](std::exception_ptr error) { ErrorService::error(error); };
    m_refresher = new VoiceMemberRefresher(std::move(options), this);
    connect(m_refresher, &VoiceMemberRefresher::published, this, [this](const VoiceChannelMembers &members) {
        deliverLater(this, [this, members] { Q_EMIT voiceMembersStream(members); });
    });
}

void AreaVoiceMemberDataProvider::updateChannelMemberWaitForEventCycle(const QString &areaId, const QString &channelId)
{
    m_refresher->request(areaId, channelId);
}

std::optional<VoiceChannelMembers> AreaVoiceMemberDataProvider::getVoiceChannelMemberSync(const QString &areaId,
                                                                                          const QString &channelId) const
{
    return m_refresher->cached(areaId, channelId);
}

void AreaVoiceMemberDataProvider::changeAreaId(const QString &areaId) { m_refresher->changeAreaId(areaId); }

QStringList AreaVoiceMemberDataProvider::inChannelUserIdList(const QString &channelId) const
{
    QStringList ids;
    for (const auto &member : inChannelMemberIdList(channelId)) {
        ids.append(member.id);
    }
    return ids;
}

QList<VoiceChannelMember> AreaVoiceMemberDataProvider::inChannelMemberIdList(const QString &channelId) const
{
    const auto list = m_refresher->firstCachedForChannel(channelId);
    return list ? list->members : QList<VoiceChannelMember>();
}

void AreaVoiceMemberDataProvider::setChannelMembers(const VoiceChannelMembers &members)
{
    m_refresher->store(members);
}

QCoro::Task<std::optional<VoiceChannelMembers>> AreaVoiceMemberDataProvider::fetchChannelMembers(QString areaId,
                                                                                                 QString channelId)
{
    const auto &auth = AuthDataProvider::instance();
    const QString uid = auth.uid();
    const QString signature = auth.signature();
    if (uid.isEmpty() || signature.isEmpty() || areaId.isEmpty() || channelId.isEmpty()) {
        co_return std::nullopt;
    }
    http_api::ApiResponse response;
    try {
        auto call = app_api::AreaServiceV2().fetchChannelMember(areaId, channelId, uid, signature);
        response = co_await std::move(call);
    } catch (const std::exception &) {
        co_return std::nullopt;
    }
    if (!response.status || !response.data || !response.data->is_array()) {
        co_return std::nullopt;
    }
    VoiceChannelMembers members{channelId, areaId, {}};
    for (const auto &element : *response.data) {
        if (auto member = VoiceChannelMember::fromMap(element)) {
            members.members.append(*member);
        }
    }
    co_return members;
}

void AreaVoiceMemberDataProvider::resetForTest() { m_refresher->clearForTest(); }

} // namespace zeph
