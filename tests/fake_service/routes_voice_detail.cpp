#include "fake_service/routes_voice_detail.h"

#include "fake_service/api_routes.h"
#include "fake_service/socket_behaviour.h"

#include <QFile>

#include <algorithm>

namespace fake_service {

namespace {

QByteArray mediaFile(const QString &name)
{
    QFile file(QStringLiteral(":/fake_service/media/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Reply fileReply(const QString &name, const QByteArray &type)
{
    Reply reply;
    reply.body = mediaFile(name);
    if (reply.body.isEmpty()) {
        return Reply::withStatus(404);
    }
    reply.contentType = type;
    return reply;
}

bool isTextList(const Json &value)
{
    return value.is_array() && !value.empty()
        && std::all_of(value.begin(), value.end(), [](const Json &id) { return id.is_string() && !id.get<std::string>().empty(); });
}

} // namespace

void installVoiceDetailRoutes(FakeService &service, SocketBehaviour &socket)
{
    FakeService *s = &service;
    SocketBehaviour *push = &socket;
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/client/v1/interaction/v1/send"), [s, push](const RecordedRequest &r) {
        const Json body = r.json();
        const std::string target = requestText(r, "target");
        const std::string area = requestText(r, "area");
        const std::string channel = requestText(r, "channel");
        if (!body.is_object() || !isTextList(body.value("interactionStickerIds", Json())) || target.empty() || area.empty()
            || channel.empty()) {
            return Reply::json(envelope(false, false, QStringLiteral("参数错误")));
        }
        const std::string sender = requestUid(*s, r).toStdString();
        const Json &members = s->data()["voiceMembers"][channel];
        const auto inChannel = [&members](const std::string &uid) {
            return members.is_array() && std::find(members.begin(), members.end(), Json(uid)) != members.end();
        };
        if (!inChannel(sender) || !inChannel(target)) {
            return Reply::json(envelope(false, false, QStringLiteral("不在语音频道中")));
        }
        const Json thrown{{"receiver", target},
                          {"area", area},
                          {"channel", channel},
                          {"sender", sender},
                          {"interactionStickerIds", body["interactionStickerIds"]}};
        s->data()["interactionStickersSent"].push_back(thrown);
        for (const Json &member : members) {
            if (member.is_string()) {
                push->pushTo(QString::fromStdString(member.get<std::string>()), kInteractionStickerEvent, thrown);
            }
        }
        return Reply::json(envelope(true));
    });
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/__fake/sticker/{name}"), [](const RecordedRequest &r) {
        const QString name = r.pathArguments.value(QStringLiteral("name"));
        if (name.endsWith(QLatin1String(".png"))) {
            return fileReply(QStringLiteral("sticker.png"), "image/png");
        }
        if (name.endsWith(QLatin1String(".webp"))) {
            return fileReply(QStringLiteral("sticker.webp"), "image/webp");
        }
        if (name.endsWith(QLatin1String(".wav"))) {
            return fileReply(QStringLiteral("sticker.wav"), "audio/wav");
        }
        return Reply::withStatus(404);
    });
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/__fake/music/album.png"),
              [](const RecordedRequest &) { return fileReply(QStringLiteral("album.png"), "image/png"); });
}

} // namespace fake_service
