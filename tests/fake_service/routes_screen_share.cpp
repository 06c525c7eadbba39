#include "fake_service/routes_screen_share.h"

#include "fake_service/api_routes.h"
#include "fake_service/socket_behaviour.h"
#include "rtc_standin/room_server.h"
#include "share_rtc/rtc_engine.h"
#include "share_rtc/share_token.h"
#include "share_rtc/share_test_control.h"

#include <map>
#include <memory>

namespace fake_service {
namespace {

using share_rtc::test_control::SyntheticSharer;

QString screenShareText(const Json &body, const char *key) { return json_qt::textOr(body, key); }

std::string pidOf(FakeService &service, const std::string &uid)
{
    const Json &users = service.data()["users"];
    return users.contains(uid) ? users[uid].value("pid", std::string()) : std::string();
}

/// Keeps the share state and tells the connected clients.
void saveState(FakeService &service, const std::string &area, const std::string &channel, const std::string &uid, bool open,
               const std::string &framerate, const std::string &dimensions)
{
    Json &shares = service.data()["screenShares"];
    if (open) {
        shares[channel][uid] = Json{{"area", area}, {"framerate", framerate}, {"dimensions", dimensions}};
    } else if (shares.contains(channel)) {
        shares[channel].erase(uid);
    }
    if (auto *socket = service.findChild<SocketBehaviour *>()) {
        socket->push(kScreenShareStateEvent, Json{{"area", area},
                                                  {"channel", channel},
                                                  {"uid", uid},
                                                  {"state", open ? "OPEN" : "CLOSE"},
                                                  {"framerate", framerate},
                                                  {"dimensions", dimensions}});
    }
}

} // namespace

void addScreenShareState(FakeService &service, const std::string &channel, const std::string &uid, Json &row)
{
    const Json &shares = service.data()["screenShares"];
    if (!shares.is_object() || !shares.contains(channel) || !shares[channel].contains(uid)) {
        return;
    }
    const Json &share = shares[channel][uid];
    row["screenSharingState"] = "OPEN";
    row["framerate"] = share.value("framerate", "");
    row["dimensions"] = share.value("dimensions", "");
}

void installScreenShareRoutes(FakeService &service)
{
    FakeService *s = &service;
    // The synthetic sharers, by "channel/uid"; they end with the service.
    auto sharers = std::make_shared<std::map<std::string, std::unique_ptr<SyntheticSharer>>>();
    QObject::connect(&service, &QObject::destroyed, [sharers] { sharers->clear(); });
    const auto mode = [s](const char *route) {
        const Json &refuse = s->data()["screenShareRefuse"];
        return refuse.is_object() ? refuse.value(route, std::string("ok")) : std::string("ok");
    };

    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/screenSharing/v1/sign"), [s, mode](const RecordedRequest &r) {
        const std::string refusal = mode("sign");
        if (refusal == "fail") {
            return Reply::json(envelope(nullptr, false, QStringLiteral("签名失败")));
        }
        if (refusal == "empty") {
            return Reply::json(envelope(Json::object()));
        }
        const QString optType = r.query.queryItemValue(QStringLiteral("optType"), QUrl::FullyDecoded);
        const QString channel = r.query.queryItemValue(QStringLiteral("channel"), QUrl::FullyDecoded);
        const QString pid = r.query.queryItemValue(QStringLiteral("pid"), QUrl::FullyDecoded);
        if (requestUid(*s, r).isEmpty()) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("未登录")));
        }
        if ((optType != QLatin1String("SEND") && optType != QLatin1String("RECEIVE")) || channel.isEmpty() || pid.isEmpty()) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("参数错误")));
        }
        auto *rooms = s->findChild<rtc_standin::RoomServer *>();
        const QString signature = rooms != nullptr ? rooms->issueSignature(share_rtc::kRelayAppId, pid, channel) : QString();
        s->data()["screenShareSigns"].push_back(Json{{"uid", requestUid(*s, r).toStdString()},
                                                     {"channel", channel.toStdString()},
                                                     {"pid", pid.toStdString()},
                                                     {"optType", optType.toStdString()},
                                                     {"dimensions", r.query.queryItemValue(QStringLiteral("dimensions"), QUrl::FullyDecoded).toStdString()},
                                                     {"framerate", r.query.queryItemValue(QStringLiteral("framerate"), QUrl::FullyDecoded).toStdString()}});
        const QString token = share_rtc::makeShareToken(optType == QLatin1String("SEND"), signature);
        return Reply::json(envelope(Json{{"signPid", token.toStdString()}, {"sign", "ok"}}));
    });
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/screenSharing/v1/stateSave"), [s, mode](const RecordedRequest &r) {
        if (mode("stateSave") != "ok") {
            return Reply::json(envelope(false, false, QStringLiteral("保存失败")));
        }
        const Json body = r.json();
        const std::string uid = requestUid(*s, r).toStdString();
        const std::string state = body.value("state", "");
        if (uid.empty() || (state != "OPEN" && state != "CLOSE")) {
            return Reply::json(envelope(false, false, QStringLiteral("参数错误")));
        }
        saveState(*s, body.value("area", ""), body.value("channel", ""), uid, state == "OPEN", body.value("framerate", ""),
                  body.value("dimensions", ""));
        return Reply::json(envelope(true));
    });

    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/__fake/screenShare/signs"),
              [s](const RecordedRequest &) { return Reply::json(s->data().value("screenShareSigns", Json::array())); });
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/__fake/screenShare/refuse"), [s](const RecordedRequest &r) {
        const Json body = r.json();
        const std::string route = body.value("route", "");
        if (route != "sign" && route != "stateSave") {
            return Reply::json(Json{{"status", false}, {"message", "route must be sign or stateSave"}}, 400);
        }
        s->data()["screenShareRefuse"][route] = body.value("mode", "fail");
        return Reply::json(Json{{"status", true}});
    });
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/__fake/screenShare/sharer"), [s, sharers](const RecordedRequest &r) {
        const Json body = r.json();
        const std::string channel = screenShareText(body, "channel").toStdString();
        const std::string uid = screenShareText(body, "uid").toStdString();
        const std::string pid = pidOf(*s, uid);
        if (channel.empty() || pid.empty()) {
            return Reply::json(Json{{"status", false}, {"message", "channel and a known uid needed"}}, 400);
        }
        const std::string dimensions = body.value("dimensions", "1280x720");
        const std::string framerate = body.value("framerate", "15");
        const QStringList size = QString::fromStdString(dimensions).split(QLatin1Char('x'));
        const int width = size.size() == 2 ? size[0].toInt() : 1280;
        const int height = size.size() == 2 ? size[1].toInt() : 720;
        auto *rooms = s->findChild<rtc_standin::RoomServer *>();
        if (rooms != nullptr && share_rtc::relayServer().isEmpty()) {
            share_rtc::setRelayServer(rooms->url());
        }
        const QString signature = rooms != nullptr ? rooms->issueSignature(share_rtc::kRelayAppId, QString::fromStdString(pid), QString::fromStdString(channel))
                                                   : QString();
        (*sharers)[channel + "/" + uid] = std::make_unique<SyntheticSharer>(QString::fromStdString(channel), std::stoll(pid),
                                                                            share_rtc::SIZE{width, height}, QString::fromStdString(framerate).toInt(), signature);
        saveState(*s, body.value("area", "20001"), channel, uid, true, framerate, dimensions);
        return Reply::json(Json{{"status", true}, {"pid", pid}});
    });
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/__fake/screenShare/sharerStop"), [s, sharers](const RecordedRequest &r) {
        const Json body = r.json();
        const std::string channel = screenShareText(body, "channel").toStdString();
        const std::string uid = screenShareText(body, "uid").toStdString();
        const Json &shares = s->data()["screenShares"];
        const std::string area = shares.is_object() && shares.contains(channel) && shares[channel].contains(uid) ? shares[channel][uid].value("area", "") : "";
        sharers->erase(channel + "/" + uid);
        saveState(*s, area, channel, uid, false, "", "");
        return Reply::json(Json{{"status", true}});
    });
}

} // namespace fake_service
