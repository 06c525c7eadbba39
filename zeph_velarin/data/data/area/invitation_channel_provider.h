#pragma once

#include "json_qt/json_qt.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zeph {

/// What an invitation token or code stands for.
struct ChannelInvitationDetailModel {
    QString status;
    QString inviteUid;
    QString area;
    QString areaName;
    QString areaAvatar;
    QString channel;
    QString channelName;
    QString channelType;

    /// None unless every key holds a text: a half-read invitation must not be shown or entered.
    [[nodiscard]] static std::optional<ChannelInvitationDetailModel> fromJson(const json_qt::Json &map);

    [[nodiscard]] bool expired() const { return status == QLatin1String("INVITE_EXPIRE"); }
    [[nodiscard]] bool legal() const { return status == QLatin1String("INVITE_NORMAL"); }
    [[nodiscard]] bool isVoiceChannel() const { return channelType == QLatin1String("VOICE"); }
    [[nodiscard]] bool isTextChannel() const { return channelType == QLatin1String("TEXT"); }
    /// The signed-in user sent it.
    [[nodiscard]] bool fromSelf() const;
    friend bool operator==(const ChannelInvitationDetailModel &, const ChannelInvitationDetailModel &) = default;
};

/// Creates invitation links and tokens and remembers what tokens and codes stand for until the
/// user signs out by choice, so an invitation shown in many messages is asked for once.
class InvitationChannelProvider {
public:
    [[nodiscard]] static InvitationChannelProvider &instance();

    /// The link, "" on failure.
    QCoro::Task<QString> generateInvitationLink(QString areaId, QString channelId);
    /// The token, "" on failure; an area-level invitation for an empty channel id.
    QCoro::Task<QString> generateInvitationToken(QString areaId, QString channelId = {});
    QCoro::Task<std::optional<ChannelInvitationDetailModel>> getInvitationDetailsFromToken(QString token);
    QCoro::Task<std::optional<ChannelInvitationDetailModel>> getInvitationDetailsFromCode(QString code);
    void clearCache();

private:
    InvitationChannelProvider() = default;
    QHash<QString, ChannelInvitationDetailModel> m_byToken;
    QHash<QString, ChannelInvitationDetailModel> m_byCode;
};

/// Recognises invitation links in message text.
namespace StringForChannelInvitation {
/// The two host names under which the service publishes invitation links (a build setting).
[[nodiscard]] QStringList publicWebDomains();
/// The code of an invitation link ("http(s)://<domain>/s|i/<6 or 11 characters>"), or none.
[[nodiscard]] std::optional<QString> inviteCode(const QString &text);
/// The first http(s) link in the text, or none.
[[nodiscard]] std::optional<QString> extractFirstLink(const QString &text);
} // namespace StringForChannelInvitation

} // namespace zeph
