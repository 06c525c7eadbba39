#include "app_api/contact_services.h"

#include "logging/logger.h"

#include <QStringList>

#include <stdexcept>

namespace app_api {

using Call = http_api::ApiBase::Call;

QCoro::Task<ApiResponse> FriendshipService::find(QString pid, QString uid, QString signature) const
{
    return call(Call::make("GET", "/friendship/v1/find", DataKind::map)
                    .withQuery(params({{"pid", pid}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> FriendshipService::request(QString target, QString uid, QString signature) const
{
    return call(Call::make("PATCH", "/friendship/v1/request", DataKind::boolean)
                    .withQuery(params({{"target", target}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> FriendshipService::response(QString target, bool agree, QString uid, QString signature) const
{
    return call(Call::make("PATCH", "/friendship/v1/response", DataKind::any)
                    .withQuery(params({{"target", target}, {"agree", agree}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> FriendshipService::remove(QString target, QString uid, QString signature) const
{
    return call(Call::make("DELETE", "/friendship/v1/remove", DataKind::any)
                    .withQuery(params({{"target", target}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> FriendshipService::mutual(QString target, QString uid, QString signature) const
{
    return call(Call::make("GET", "/friendship/v1/mutual", DataKind::list)
                    .withQuery(params({{"target", target}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> BlockService::add(QString target, QString uid, QString signature) const
{
    return call(Call::make("PATCH", "/block/v1/add", DataKind::any)
                    .withQuery(params({{"target", target}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> BlockService::remove(QString target, QString uid, QString signature) const
{
    return call(Call::make("DELETE", "/block/v1/remove", DataKind::any)
                    .withQuery(params({{"target", target}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> ListService::request(QString uid, QString signature) const
{
    return call(Call::make("GET", "/list/v1/request", DataKind::list)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> ListService::blocked(QString uid, QString signature) const
{
    return call(Call::make("GET", "/list/v1/blocked", DataKind::list)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> ListService::friendship(QString uid, QString signature) const
{
    return call(Call::make("GET", "/list/v1/friendship", DataKind::list)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> PersonService::fetchDisturbData(QString uid, QString signature) const
{
    return call(Call::make("GET", "/userNoticeSetting/noticeSetting", DataKind::any)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> PersonService::setAreaDisturb(QString area, Json notDisturb, QString uid, QString signature) const
{
    return call(Call::make("POST", "/userNoticeSetting/areaDisturb", DataKind::any)
                    .withBody(params({{"area", area}, {"notDisturb", notDisturb}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> PersonService::setChannelDisturb(QString area, QString channel, Json notDisturb, QString uid, QString signature) const
{
    return call(Call::make("POST", "/userNoticeSetting/channelDisturb", DataKind::any)
                    .withBody(params({{"area", area}, {"channel", channel}, {"notDisturb", notDisturb}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> PlayStateService::savaPlayingSateDisplay(Json displayPlayingState, QString uid, QString signature) const
{
    return call(Call::make("POST", "/privacy/savaPlayingSateDisplay", DataKind::boolean)
                    .withBody(params({{"uid", uid}, {"displayPlayingState", displayPlayingState}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> PlayStateService::getPersonPlayingStateSelector(QString uid, QString signature) const
{
    return call(Call::make("GET", "/playingState/getSelectors", DataKind::list)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> PlayStateService::savePersonPlayingStateSelector(Json playingState, QString uid, QString signature) const
{
    return call(Call::make("POST", "/playingState/saveSelector", DataKind::map)
                    .withBody(params({{"playingState", playingState}}))
                    .withUser(uid, signature));
}

namespace {
Json integerOrNull(const std::optional<QString> &text)
{
    if (!text) {
        return nullptr;
    }
    bool ok = false;
    const qint64 value = text->toLongLong(&ok, 10);
    return ok ? Json(value) : Json(nullptr);
}
} // namespace

QCoro::Task<ApiResponse> PlayStateService::savePersonPlayingState(Json playingState, std::optional<QString> selectorId,
                                                                  std::optional<QString> gameId, QString uid,
                                                                  QString signature) const
{
    return call(Call::make("POST", "/playingState/save", DataKind::boolean)
                    .withBody(params({{"playingState", std::move(playingState)},
                                      {"selectorId", integerOrNull(selectorId)},
                                      {"gameId", integerOrNull(gameId)}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> PlayStateService::delPersonPlayingStateSelector(QString id, QString uid,
                                                                         QString signature) const
{
    const Json number = integerOrNull(id);
    if (number.is_null()) {
        throw std::invalid_argument("selector id is not a decimal integer");
    }
    return call(Call::make("POST", "/playingState/delSelector", DataKind::boolean)
                    .withBody(params({{"id", number}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> PrivacySettingService::getPrivacyInfo(QString uid, QString signature) const
{
    return call(Call::make("GET", "/person/v1/privacy/v1/query", DataKind::map)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> PrivacySettingService::privacySettingUpdate(Json areaMemberAdd, Json notFriendChat, Json everyoneAdd, Json withFriendAdd, QString uid, QString signature) const
{
    return call(Call::make("PUT", "/person/v1/privacy/v1/edit", DataKind::boolean)
                    .withBody(params({{"areaMemberAdd", areaMemberAdd}, {"notFriendChat", notFriendChat}, {"everyoneAdd", everyoneAdd}, {"withFriendAdd", withFriendAdd}, {"uid", uid}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> NotificationSettingService::getPersonNotificationSetting(QString uid, QString signature) const
{
    return call(Call::make("GET", "/person/v1/notification/v1/query", DataKind::textMap)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> NotificationSettingService::alterPersonNotificationSetting(Json settings, QString uid,
                                                                                   QString signature) const
{
    return call(Call::make("PUT", "/person/v1/notification/v1/edit", DataKind::boolean)
                    .withBody(std::move(settings))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> VoiceSettingService::getVoiceSettingInfo(QString uid, QString signature) const
{
    return call(Call::make("GET", "/settings/v1/mixer", DataKind::any)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> VoiceSettingService::getVoiceSettingHotkey(QString uid, QString signature) const
{
    return call(Call::make("GET", "/settings/v1/shortcuts", DataKind::any)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> VoiceSettingService::setVoiceSettingHotkey(QString shortcuts, QString uid, QString signature) const
{
    return call(Call::make("POST", "/settings/v1/shortcutsUpdate", DataKind::any)
                    .withBody(params({{"shortcuts", shortcuts}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> VoiceSettingService::setVoiceSettingInfo(Json mixer, QString uid, QString signature) const
{
    return call(Call::make("POST", "/settings/v1/mixerUpdate", DataKind::text)
                    .withBody(params({{"mixer", json_qt::dump(mixer)}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> OnboardService::noviceGuide(QString uid, QString signature) const
{
    return call(Call::make("GET", "/person/v1/noviceGuide", DataKind::any)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> OnboardService::postNoviceGuide(Json content, QString uid, QString signature) const
{
    return call(Call::make("POST", "/person/v1/noviceGuide", DataKind::any)
                    .withBody(params({{"content", content}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> EmojiService::fetch(QString uid, QString signature) const
{
    return call(Call::make("GET", "/roaming/v1/emojis", DataKind::list)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> EmojiService::store(Json emojis, QString uid, QString signature) const
{
    return call(Call::make("POST", "/roaming/v1/storeEmoji", DataKind::any)
                    .withBody(std::move(emojis))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> StickerService::list(QString uid, QString signature) const
{
    return call(Call::make("GET", "/sticker/v1/list", DataKind::list)
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> StickerService::addById(QString stickerId, QString uid, QString signature) const
{
    return call(Call::make("PUT", "/sticker/v1/addById", DataKind::map)
                    .withBody(params({{"stickerId", stickerId}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> StickerService::addByPath(QString path, bool animated, QString hash, QString uid, QString signature) const
{
    return call(Call::make("POST", "/sticker/v1/add", DataKind::map)
                    .withBody(params({{"path", path}, {"animated", animated}, {"hash", hash}}))
                    .withUser(uid, signature));
}

QCoro::Task<ApiResponse> StickerService::remove(QString stickerId, QString uid, QString signature) const
{
    return call(Call::make("DELETE", "/sticker/v1/remove", DataKind::boolean)
                    .withQuery(params({{"stickerId", stickerId}}))
                    .withUser(uid, signature));
}

QString UploadImageService::uploadPath(UploadImageType type)
{
    switch (type) {
    case UploadImageType::avatar: return QStringLiteral("/upload/getUserAvatarPreSignUrl");
    case UploadImageType::banner: return QStringLiteral("/upload/getUserBannerPreSignUrl");
    case UploadImageType::areaAvatar: return QStringLiteral("/upload/getAreaAvatarPreSignUrl");
    case UploadImageType::areaBanner: return QStringLiteral("/upload/getAreaBannerPreSignUrl");
    case UploadImageType::sticker: return QStringLiteral("/upload/getStickerPreSignUrl");
    }
    return QStringLiteral("/upload/getUserAvatarPreSignUrl");
}

QCoro::Task<ApiResponse> UploadImageService::getUploadUrl(UploadImageType type, QString uid, QString signature) const
{
    Call request = Call::make("POST", "", DataKind::map);
    request.path = uploadPath(type);
    return call(request.withBody(Json::object()).withUser(uid, signature));
}

} // namespace app_api
