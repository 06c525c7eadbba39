#include "fake_service/routes_relationships.h"

#include "fake_service/api_routes.h"
#include "fake_service/fake_service.h"
#include "fake_service/socket_behaviour.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace fake_service {

namespace {

constexpr int kFriendReq = 2;
constexpr int kFriendAcp = 3;
constexpr int kFriendDel = 4;
constexpr int kLoginState = 27;
const std::string kAcceptingUser = "10020";

bool listed(const Json &list, const std::string &value)
{
    return list.is_array() && std::find(list.begin(), list.end(), Json(value)) != list.end();
}

void relationshipsRemoveFrom(Json &list, const std::string &value)
{
    if (list.is_array()) {
        list.erase(std::remove(list.begin(), list.end(), Json(value)), list.end());
    }
}

void addTo(Json &list, const std::string &value)
{
    if (!listed(list, value)) {
        list.push_back(value);
    }
}

std::string textOf(const Json &body, const char *key)
{
    return body.contains(key) && body[key].is_string() ? body[key].get<std::string>() : std::string();
}

std::string relationshipsTarget(const RecordedRequest &request)
{
    return request.query.queryItemValue(QStringLiteral("target"), QUrl::FullyDecoded).toStdString();
}

/// The card of `uid` as the friend events carry it.
Json card(FakeService &service, const std::string &uid)
{
    const Json user = service.data()["users"].value(uid, Json::object());
    return Json{{"person", uid}, {"type", "PERSON"}, {"name", user.value("name", std::string())},
                {"avatar", user.value("avatar", std::string())}};
}

void push(SocketBehaviour &socket, const std::string &to, int event, const Json &body)
{
    socket.pushTo(QString::fromStdString(to), event, body);
}

/// `from` asks `to`; the accepting user answers yes after the delay.
void request(FakeService &service, SocketBehaviour &socket, const std::string &from, const std::string &to,
             std::chrono::milliseconds acceptDelay);

/// `self` answers the request of `from`.
void respond(FakeService &service, SocketBehaviour &socket, const std::string &self, const std::string &from, bool agree)
{
    Json &data = service.data();
    relationshipsRemoveFrom(data["requests"][self], from);
    if (agree) {
        addTo(data["friends"][self], from);
        addTo(data["friends"][from], self);
        push(socket, from, kFriendAcp, card(service, self));
    }
}

void request(FakeService &service, SocketBehaviour &socket, const std::string &from, const std::string &to,
             std::chrono::milliseconds acceptDelay)
{
    addTo(service.data()["requests"][to], from);
    push(socket, to, kFriendReq, card(service, from));
    if (to == kAcceptingUser) {
        QPointer<FakeService> alive(&service);
        QPointer<SocketBehaviour> channel(&socket);
        QTimer::singleShot(acceptDelay, &service, [alive, channel, from, to] {
            if (alive && channel && listed(alive->data()["requests"][to], from)) {
                respond(*alive, *channel, to, from, true);
            }
        });
    }
}

Json usersNamed(FakeService &service, const Json &uids)
{
    Json result = Json::array();
    for (const auto &uid : uids) {
        Json user = service.data()["users"].value(uid.get<std::string>(), Json::object());
        user.erase("password");
        result.push_back(user);
    }
    return result;
}

Json shared(const Json &mine, const Json &theirs)
{
    Json both = Json::array();
    if (mine.is_array()) {
        for (const auto &value : mine) {
            if (listed(theirs, value.get<std::string>())) {
                both.push_back(value);
            }
        }
    }
    return both;
}

} // namespace

void installRelationshipRoutes(FakeService &service, SocketBehaviour &socket, std::chrono::milliseconds acceptDelay)
{
    seedApiData(service);
    FakeService *s = &service;
    SocketBehaviour *channel = &socket;
    if (!service.data()["users"].contains(kAcceptingUser)) {
        service.data()["users"][kAcceptingUser] =
            Json{{"uid", kAcceptingUser}, {"name", "自动好友"}, {"phone", "13800000020"}, {"pid", "100020"},
                 {"avatar", ""}, {"banner", ""}, {"introduction", ""}, {"password", "Test1234"}, {"disabled", false}};
    }
    const QString base = QStringLiteral("/client/v1");
    safeRoute(service, QStringLiteral("PATCH"), base + QStringLiteral("/friendship/v1/request"), [s, channel, acceptDelay](const RecordedRequest &r) {
        const std::string to = relationshipsTarget(r);
        const std::string from = requestUid(*s, r).toStdString();
        if (!s->data()["users"].contains(to)) {
            return Reply::json(envelope(false, false, QStringLiteral("用户不存在")));
        }
        if (to == from) {
            return Reply::json(envelope(false, false, QStringLiteral("不能添加自己为好友")));
        }
        request(*s, *channel, from, to, acceptDelay);
        return Reply::json(envelope(true, true, QStringLiteral("好友申请已发送")));
    });
    safeRoute(service, QStringLiteral("PATCH"), base + QStringLiteral("/friendship/v1/response"), [s, channel](const RecordedRequest &r) {
        const bool agree = r.query.queryItemValue(QStringLiteral("agree")) == QLatin1String("true");
        respond(*s, *channel, requestUid(*s, r).toStdString(), relationshipsTarget(r), agree);
        return Reply::json(envelope(true));
    });
    safeRoute(service, QStringLiteral("DELETE"), base + QStringLiteral("/friendship/v1/remove"), [s, channel](const RecordedRequest &r) {
        const std::string self = requestUid(*s, r).toStdString();
        const std::string other = relationshipsTarget(r);
        relationshipsRemoveFrom(s->data()["friends"][self], other);
        relationshipsRemoveFrom(s->data()["friends"][other], self);
        push(*channel, other, kFriendDel, Json{{"person", self}});
        return Reply::json(envelope(true, true, QStringLiteral("已删除好友")));
    });
    safeRoute(service, QStringLiteral("PATCH"), base + QStringLiteral("/block/v1/add"), [s](const RecordedRequest &r) {
        const std::string self = requestUid(*s, r).toStdString();
        addTo(s->data()["blocked"][self], relationshipsTarget(r));
        // Blocking someone declines their waiting request.
        relationshipsRemoveFrom(s->data()["requests"][self], relationshipsTarget(r));
        return Reply::json(envelope(true, true, QStringLiteral("已屏蔽")));
    });
    safeRoute(service, QStringLiteral("GET"), base + QStringLiteral("/friendship/v1/mutual"), [s](const RecordedRequest &r) {
        const Json &friends = s->data()["friends"];
        const std::string self = requestUid(*s, r).toStdString();
        const std::string other = relationshipsTarget(r);
        return Reply::json(envelope(usersNamed(*s, shared(friends.value(self, Json::array()), friends.value(other, Json::array())))));
    });
    safeRoute(service, QStringLiteral("GET"), base + QStringLiteral("/area/v1/mutual"), [s](const RecordedRequest &r) {
        const Json &joined = s->data()["joined"];
        const std::string self = requestUid(*s, r).toStdString();
        Json areas = Json::array();
        for (const auto &id : shared(joined.value(self, Json::array()), joined.value(relationshipsTarget(r), Json::array()))) {
            const Json area = s->data()["areas"].value(id.get<std::string>(), Json::object());
            areas.push_back(Json{{"id", id}, {"name", area.value("name", std::string())}, {"avatar", area.value("avatar", std::string())}});
        }
        return Reply::json(envelope(areas));
    });
    service.route(QStringLiteral("POST"), QStringLiteral("/__fake/relationships/request"), [s, channel, acceptDelay](const RecordedRequest &r) {
        const Json body = r.json();
        request(*s, *channel, textOf(body, "from"), textOf(body, "to"), acceptDelay);
        return Reply::json(Json{{"status", true}});
    });
    service.route(QStringLiteral("POST"), QStringLiteral("/__fake/relationships/respond"), [s, channel](const RecordedRequest &r) {
        const Json body = r.json();
        respond(*s, *channel, textOf(body, "uid"), textOf(body, "target"), body.value("agree", true));
        return Reply::json(Json{{"status", true}});
    });
    QObject::connect(&socket, &SocketBehaviour::signedIn, &service, [s, channel](const QString &uid) {
        const std::string person = uid.toStdString();
        for (const auto &other : s->data()["friends"].value(person, Json::array())) {
            push(*channel, other.get<std::string>(), kLoginState, Json{{"person", person}, {"type", "ONLINE"}});
        }
    });
}

} // namespace fake_service
