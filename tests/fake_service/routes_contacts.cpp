#include "fake_service/api_routes.h"

namespace fake_service {

namespace {

Json usersOf(FakeService &service, const char *listName, const std::string &uid)
{
    Json result = Json::array();
    const Json &lists = service.data()[listName];
    if (lists.contains(uid)) {
        for (const auto &other : lists[uid]) {
            Json user = service.data()["users"].value(other.get<std::string>(), Json::object());
            user.erase("password");
            result.push_back(user);
        }
    }
    return result;
}

void removeFrom(Json &list, const std::string &value)
{
    if (list.is_array()) {
        list.erase(std::remove(list.begin(), list.end(), Json(value)), list.end());
    }
}

std::string target(const RecordedRequest &request)
{
    return request.query.queryItemValue(QStringLiteral("target"), QUrl::FullyDecoded).toStdString();
}

} // namespace

void installContactRoutes(FakeService &service)
{
    seedApiData(service);
    FakeService *s = &service;
    const QString base = QStringLiteral("/client/v1");
    const struct {
        const char *path;
        const char *list;
    } lists[] = {{"/list/v1/friendship", "friends"}, {"/list/v1/request", "requests"}, {"/list/v1/blocked", "blocked"}};
    for (const auto &entry : lists) {
        const char *listName = entry.list;
        safeRoute(service, QStringLiteral("GET"), base + QLatin1String(entry.path), [s, listName](const RecordedRequest &r) {
            return Reply::json(envelope(usersOf(*s, listName, requestUid(*s, r).toStdString())));
        });
    }
    safeRoute(service, QStringLiteral("GET"), base + QStringLiteral("/friendship/v1/find"), [s](const RecordedRequest &r) {
        const std::string pid = r.query.queryItemValue(QStringLiteral("pid"), QUrl::FullyDecoded).toStdString();
        for (const auto &[uid, user] : s->data()["users"].items()) {
            if (user["pid"] == pid) {
                Json view = user;
                view.erase("password");
                return Reply::json(envelope(view));
            }
        }
        return Reply::json(envelope(nullptr, false, QStringLiteral("用户不存在")));
    });
    safeRoute(service, QStringLiteral("PATCH"), base + QStringLiteral("/friendship/v1/request"), [s](const RecordedRequest &r) {
        const std::string to = target(r);
        if (!s->data()["users"].contains(to)) {
            return Reply::json(envelope(false, false, QStringLiteral("用户不存在")));
        }
        s->data()["requests"][to].push_back(requestUid(*s, r).toStdString());
        return Reply::json(envelope(true, true, QStringLiteral("好友申请已发送")));
    });
    safeRoute(service, QStringLiteral("PATCH"), base + QStringLiteral("/friendship/v1/response"), [s](const RecordedRequest &r) {
        const std::string self = requestUid(*s, r).toStdString();
        const std::string from = target(r);
        removeFrom(s->data()["requests"][self], from);
        if (r.query.queryItemValue(QStringLiteral("agree")) == QLatin1String("true")) {
            s->data()["friends"][self].push_back(from);
            s->data()["friends"][from].push_back(self);
        }
        return Reply::json(envelope(true));
    });
    safeRoute(service, QStringLiteral("DELETE"), base + QStringLiteral("/friendship/v1/remove"), [s](const RecordedRequest &r) {
        const std::string self = requestUid(*s, r).toStdString();
        removeFrom(s->data()["friends"][self], target(r));
        removeFrom(s->data()["friends"][target(r)], self);
        return Reply::json(envelope(true, true, QStringLiteral("已删除好友")));
    });
    safeRoute(service, QStringLiteral("PATCH"), base + QStringLiteral("/block/v1/add"), [s](const RecordedRequest &r) {
        s->data()["blocked"][requestUid(*s, r).toStdString()].push_back(target(r));
        return Reply::json(envelope(true, true, QStringLiteral("已屏蔽")));
    });
    safeRoute(service, QStringLiteral("DELETE"), base + QStringLiteral("/block/v1/remove"), [s](const RecordedRequest &r) {
        removeFrom(s->data()["blocked"][requestUid(*s, r).toStdString()], target(r));
        return Reply::json(envelope(true, true, QStringLiteral("已解除屏蔽")));
    });
}

} // namespace fake_service
