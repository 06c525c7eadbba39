#pragma once

#include "app_api/api_bases.h"
#include "app_api/upload_image_type.h"

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace app_api {

/// Friends.
class FriendshipService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> find(QString pid, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> request(QString target, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> response(QString target, bool agree, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> remove(QString target, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> mutual(QString target, QString uid, QString signature) const;
};

/// Blocking users.
class BlockService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> add(QString target, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> remove(QString target, QString uid, QString signature) const;
};

/// Friend, request and block lists.
class ListService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> request(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> blocked(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> friendship(QString uid, QString signature) const;
};

/// Do-not-disturb per area and channel.
class PersonService final : public ApiBasePerson {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> fetchDisturbData(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> setAreaDisturb(QString area, Json notDisturb, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> setChannelDisturb(QString area, QString channel, Json notDisturb, QString uid, QString signature) const;
};

/// The "playing" status and its choices.
class PlayStateService final : public ApiBasePerson {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> savaPlayingSateDisplay(Json displayPlayingState, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> getPersonPlayingStateSelector(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> savePersonPlayingStateSelector(Json playingState, QString uid, QString signature) const;
    /// selectorId and gameId go out as integers, or null when absent or not decimal.
    [[nodiscard]] QCoro::Task<ApiResponse> savePersonPlayingState(Json playingState, std::optional<QString> selectorId,
                                                                  std::optional<QString> gameId, QString uid,
                                                                  QString signature) const;
    /// Throws std::invalid_argument before sending when id is not a decimal integer.
    [[nodiscard]] QCoro::Task<ApiResponse> delPersonPlayingStateSelector(QString id, QString uid,
                                                                         QString signature) const;
};

/// Privacy settings.
class PrivacySettingService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> getPrivacyInfo(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> privacySettingUpdate(Json areaMemberAdd, Json notFriendChat, Json everyoneAdd, Json withFriendAdd, QString uid, QString signature) const;
};

/// Notification settings.
class NotificationSettingService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> getPersonNotificationSetting(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> alterPersonNotificationSetting(Json settings, QString uid,
                                                                          QString signature) const;
};

/// Voice mixer settings and hotkeys.
class VoiceSettingService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> getVoiceSettingInfo(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> getVoiceSettingHotkey(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> setVoiceSettingHotkey(QString shortcuts, QString uid, QString signature) const;
    /// The mixer map travels as JSON text inside the JSON body.
    [[nodiscard]] QCoro::Task<ApiResponse> setVoiceSettingInfo(Json mixer, QString uid, QString signature) const;
};

/// The first-run guide state.
class OnboardService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> noviceGuide(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> postNoviceGuide(Json content, QString uid, QString signature) const;
};

/// Roaming emojis.
class EmojiService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> fetch(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> store(Json emojis, QString uid, QString signature) const;
};

/// Personal stickers.
class StickerService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> list(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> addById(QString stickerId, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> addByPath(QString path, bool animated, QString hash, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> remove(QString stickerId, QString uid, QString signature) const;
};

/// Pre-signed upload addresses for images.
class UploadImageService final : public ApiBaseV1 {
public:
    [[nodiscard]] static QString uploadPath(UploadImageType type);
    [[nodiscard]] QCoro::Task<ApiResponse> getUploadUrl(UploadImageType type, QString uid, QString signature) const;
};

} // namespace app_api
