#include "data/data/area/area_member_data_provider.h"

#include "app_api/area_service_v2.h"
#include "data/data/provider_support.h"
#include "data/data/user_data_provider.h"
#include "env_service/env_service.h"

#include <exception>

namespace zeph {

AreaMemberDataProvider &AreaMemberDataProvider::instance()
{
    static AreaMemberDataProvider provider;
    return provider;
}

AreaMemberListData AreaMemberDataProvider::fromData(const json_qt::Json &data)
{
    AreaMemberListData result;
    result.userCount = json_qt::intOr(data, "userCount");
    result.offlineCount = json_qt::intOr(data, "offlineCount");
    result.onlineCount = json_qt::intOr(data, "onlineCount");
    bool malformed = false;
    for (const auto &group : json_qt::arrayOr(data, "members")) {
        if (!group.is_array()) {
            continue;
        }
        for (const auto &entry : group) {
            if (!entry.is_object() || !entry.contains("person") || !entry["person"].is_string()) {
                malformed = true;
                continue;
            }
            Member member;
            member.person = json_qt::textOr(entry, "person");
            member.level = int(json_qt::intOr(entry, "level", 2));
            member.online = json_qt::boolOr(entry, "online", false);
            if (const auto state = entry.find("playingState"); state != entry.end() && state->is_string()) {
                UserDataProvider::instance().setPlayingState(member.person,
                                                             UserPlayingState{QString::fromStdString(state->get<std::string>())});
                UserDataProvider::instance().triggerStream(member.person);
            }
            result.members.append(member);
        }
    }
    if (malformed) {
        providers::reportMalformed(QStringLiteral("area members"), QStringLiteral("member without a text person"));
    }
    return result;
}

QCoro::Task<std::optional<AreaMemberListData>> AreaMemberDataProvider::getAreaMembers(QString areaId, QList<int> pages)
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    if (uid.isEmpty() || signature.isEmpty()) {
        co_return std::nullopt;
    }
    http_api::ApiResponse response;
    try {
        auto call = app_api::AreaServiceV2().members(areaId, app_api::AreaServiceV2::pageOffset(pages), uid, signature);
        response = co_await std::move(call);
    } catch (const std::exception &) {
        if (env_service::EnvService::enabledLocal()) {
            throw;
        }
        co_return std::nullopt;
    }
    const json_qt::Json data = providers::okData(response);
    if (!data.is_object()) {
        co_return std::nullopt;
    }
    co_return fromData(data);
}

QCoro::Task<std::optional<AreaMemberListData>> AreaMemberDataProvider::getAreaMembersSearch(QString areaId, QList<int> pages,
                                                                                           QString name)
{
    const QString uid = providers::currentUid();
    const QString signature = providers::currentSignature();
    auto call = providers::guarded([=] {
        return app_api::AreaServiceV2().searchMembers(areaId, name, app_api::AreaServiceV2::pageOffset(pages), uid, signature);
    });
    const json_qt::Json data = providers::okData(co_await std::move(call));
    if (!data.is_object()) {
        co_return std::nullopt;
    }
    co_return fromData(data);
}

} // namespace zeph
