#pragma once

#include "app_api/api_bases.h"

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace app_api {

/// One area and everything inside it: details, channels and groups, members, roles, stickers.
class AreaService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> fetchAreaInfo(QString area, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> fetchChannelList(QString area, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> fetchNameCount(QString area, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> editAreaName(QString name, QString area, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> updateAreaAvatar(QString area, QString path, bool edit, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> updateAreaBanner(QString area, QString path, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> join(QString area, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> enter(QString area, bool recover, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> mutual(QString target, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> checkMemberState(QString area, QString target, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> mentionList(QString channel, QString area, QString name, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> searchAreaMember(QString area, Json roles, QString name, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> searchAccessibleMember(QString area, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> searchBannedMemberList(QString area, QString name, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> block(QString area, QString target, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> unblock(QString area, QString target, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> disableVoice(QString area, QString target, QString intervalId, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> disableText(QString area, QString target, QString intervalId, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> recoverVoice(QString area, QString target, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> recoverText(QString area, QString target, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> disableVoiceSelector(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> disableTextSelector(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> gapTextSelector(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> updateMemberRole(QString role, QString target, QString area, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> areaRolePrivileges(QString role, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> editRolePrivilege(Json privileges, QString area, QString role, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> editAreaRoleName(QString name, QString area, QString role, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> removeFromChannel(QString area, QString channel, QString target, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> moveLowerLevel(QString area, QString channel, QString toChannel, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> dragInto(QString area, QString channel, QString toChannel, QString target, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> fetchChannelInfo(QString channel, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> copy(QString channel, QString name, QString area, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> deleteChannel(QString channel, QString area, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> createGroup(QString name, QString area, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> changeGroup(QString name, QString id, QString area, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> deleteGroup(QString id, QString area, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> groupDrag(QString area, QString before, QString target, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> fetchChannelIdentity(QString area, QString channel, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> editPrivilege(QString area, QString channel, bool secret, Json accessible, Json accessibleMember, bool hasPassword, bool accessControlEnabled, QString password, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> voiceInteractionStickerList(QString channel, Json persons, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> interactionStickerList(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> interactionStickerSend(Json interactionStickerIds, QString target, QString area, QString channel, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> voiceDurationList(Json persons, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> voiceStatistics(Json data, QString uid, QString signature) const;
    /// Leaves a voice channel: the same call as removeFromChannel with the caller as target.
    [[nodiscard]] QCoro::Task<ApiResponse> removeSelfFromChannel(QString area, QString channel, QString uid,
                                                                 QString signature) const;
    /// type "TEXT" or "VOICE"; the password travels in the body only, never in the URL.
    [[nodiscard]] QCoro::Task<ApiResponse> enterChannel(QString type, QString area, QString channel, QString uid,
                                                        QString signature, QString fromChannel = {},
                                                        QString fromArea = {}, QString password = {}) const;
    /// "maxMember" is sent only when given.
    [[nodiscard]] QCoro::Task<ApiResponse> createChannel(QString name, QString group, QString type, QString vender,
                                                         QString area, Json accessible, std::optional<qint64> maxMember,
                                                         QString uid, QString signature) const;
};

} // namespace app_api
