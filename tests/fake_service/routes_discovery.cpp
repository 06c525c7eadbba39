#include "fake_service/api_routes.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>

namespace fake_service {

namespace {

struct Seeded {
    const char *id;
    const char *name;
    const char *desc;
    qint64 heat;
};

// Public areas of other people, each with a text channel, so entering one joins it first.
const Seeded kPublicAreas[] = {
    {"20101", "星际远征", "组队探索银河，每周末开黑打副本。", 12345},
    {"20102", "像素农场", "种田、养鸡、盖房子，慢节奏的像素生活。", 8210},
    {"20103", "极速赛车", "赛道攻略、改装心得和每晚八点的排位车队。", 1234567},
    {"20104", "剑与魔法", "奇幻角色扮演爱好者的据点。\n新人指南在公告频道。\n欢迎每一位冒险者加入。", 560},
    {"20105", "测试服玩家", "抢先体验新版本，一起反馈问题。", 99},
    {"20106", "卡牌对战", "构筑讨论、比赛约战。", 0},
    {"20107", "深海探险", "潜水、打捞和海底基地建造。", 4321},
    {"20108", "王国建造", "城市规划与经营策略。", 77777},
};

// Distinct colours per picture name, so pictures tell apart on screen.
QColor colourOf(const QString &name, int shift)
{
    const uint hash = qHash(name);
    return QColor::fromHsv(static_cast<int>((hash + static_cast<uint>(shift) * 47U) % 360U), 150, 200);
}

// A PNG of the given size: a diagonal gradient with a few soft circles.
QByteArray picture(const QString &name, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, colourOf(name, 0));
    gradient.setColorAt(1, colourOf(name, 3).darker(160));
    painter.fillRect(image.rect(), gradient);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        QColor dot = colourOf(name, i + 5).lighter(130);
        dot.setAlpha(90);
        painter.setBrush(dot);
        const int r = std::max(4, height / (3 + i));
        painter.drawEllipse(QPoint(width * (i + 1) / 5, height * ((i * 37) % 100) / 100), r, r);
    }
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

std::string pictureUrl(FakeService &service, const std::string &kind, const std::string &id)
{
    return service.httpUrl().toString(QUrl::StripTrailingSlash).toStdString() + "/__fake/discover/" + kind + "-" + id
        + ".png";
}

Json entryOf(FakeService &service, const std::string &id)
{
    const Json &area = service.data()["areas"][id];
    return Json{{"area", id},
                {"name", area.value("name", "")},
                {"desc", area.value("desc", "")},
                {"code", area.value("code", "")},
                {"livingPersonNum", area.value("heat", 0)},
                {"banner", pictureUrl(service, "banner", id)},
                {"carousel", pictureUrl(service, "carousel", id)},
                {"avatar", pictureUrl(service, "avatar", id)}};
}

void seedDiscovery(FakeService &service)
{
    Json &data = service.data();
    if (data.contains("discovery")) {
        return;
    }
    for (const Seeded &seeded : kPublicAreas) {
        const std::string id = seeded.id;
        data["areas"][id] = Json{{"area", id}, {"name", seeded.name}, {"avatar", ""}, {"banner", ""},
                                 {"owner", "10002"}, {"code", "D" + id}, {"desc", seeded.desc}, {"heat", seeded.heat},
                                 {"members", Json::array({"10002"})}, {"admins", Json::array()}};
        data["channelGroups"][id] = Json::array({Json{{"id", "g-" + id}, {"name", "文字频道"},
            {"channels", Json::array({Json{{"type", "TEXT"}, {"secret", false}, {"id", "c-" + id}, {"name", "大厅"}, {"tag", "COMMON"},
                {"settings", {{"maxMember", nullptr}, {"textGapSecond", 0}, {"disableVoiceLevels", Json::array()}, {"disableTextLevels", Json::array()}}}}})}}});
    }
    // 20001 is 10001's own area and 20003 one 10001 joined but does not own: their menus differ.
    data["areas"]["20001"]["desc"] = "测试用的第一个域。";
    data["areas"]["20001"]["heat"] = 321;
    data["areas"]["20003"]["desc"] = "每月一本书，线上讨论。";
    data["areas"]["20003"]["heat"] = 2048;
    data["discovery"] = Json{{"banner", Json::array({"20101", "20103", "20107"})},
                             {"recommend", Json::array({"20001", "20101", "20102", "20003"})},
                             {"public", Json::array({"20103", "20104", "20105", "20106", "20107", "20108"})},
                             {"extra", 0}};
}

// The list of ids under `key`, then `extra` generated entries (no areas behind them).
Json listOf(FakeService &service, const char *key)
{
    Json list = Json::array();
    for (const auto &id : service.data()["discovery"][key]) {
        if (service.data()["areas"].contains(id.get<std::string>())) {
            list.push_back(entryOf(service, id.get<std::string>()));
        }
    }
    const int extra = service.data()["discovery"].value("extra", 0);
    for (int i = 0; i < extra && std::string(key) != "banner"; ++i) {
        const std::string id = std::string(key) + "-" + std::to_string(i);
        list.push_back(Json{{"area", id}, {"name", "公开域 " + std::to_string(i)}, {"desc", "生成的公开域"},
                            {"code", "G" + std::to_string(i)}, {"livingPersonNum", i * 13},
                            {"banner", pictureUrl(service, "banner", id)}, {"carousel", ""},
                            {"avatar", pictureUrl(service, "avatar", id)}});
    }
    return list;
}

} // namespace

void installDiscoveryRoutes(FakeService &service)
{
    seedApiData(service);
    seedDiscovery(service);
    FakeService *s = &service;
    for (const char *key : {"banner", "recommend", "public"}) {
        safeRoute(service, QStringLiteral("GET"), QStringLiteral("/v1/discovery/") + QLatin1String(key),
                  [s, key](const RecordedRequest &) { return Reply::json(envelope(listOf(*s, key))); });
    }
    // By a part of the name, or the code in any case.
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/v1/discovery/search"), [s](const RecordedRequest &r) {
        const QString keyword = QString::fromStdString(requestText(r, "keyword"));
        Json found = Json::array();
        const Json &areas = s->data()["areas"];
        for (auto it = areas.begin(); it != areas.end(); ++it) {
            const QString name = QString::fromStdString(it.value().value("name", ""));
            const QString code = QString::fromStdString(it.value().value("code", ""));
            if (!keyword.isEmpty() && (name.contains(keyword) || code.compare(keyword, Qt::CaseInsensitive) == 0)) {
                found.push_back(entryOf(*s, it.key()));
            }
        }
        return Reply::json(envelope(found));
    });
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/__fake/discover/{name}"), [](const RecordedRequest &r) {
        const QString name = r.path.section(QLatin1Char('/'), -1);
        const QString kind = name.section(QLatin1Char('-'), 0, 0);
        const QSize size = kind == QLatin1String("carousel") ? QSize(660, 240)
            : kind == QLatin1String("banner")                ? QSize(452, 254)
                                                             : QSize(96, 96);
        Reply reply = Reply::text(picture(name, size.width(), size.height()));
        reply.contentType = "image/png";
        return reply;
    });
    // {"uid", "content"}: a user's saved guide progress, as the client would have saved it (so a
    // journey can start past the guides).
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/__fake/guide"), [s](const RecordedRequest &r) {
        const Json body = r.json();
        if (!body.is_object() || !body.contains("uid") || !body["uid"].is_string() || !body.contains("content")
            || !body["content"].is_string()) {
            return Reply::withStatus(400);
        }
        s->data()["noviceGuides"][body["uid"].get<std::string>()] = body["content"];
        return Reply::json(envelope(true));
    });
    // {"extra": n}: n generated entries after each list (for measuring long grids).
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/__fake/discovery/size"), [s](const RecordedRequest &r) {
        const Json body = r.json();
        if (!body.is_object() || !body.contains("extra") || !body["extra"].is_number_integer()) {
            return Reply::withStatus(400);
        }
        s->data()["discovery"]["extra"] = std::max(0, body["extra"].get<int>());
        return Reply::json(envelope(true));
    });
}

} // namespace fake_service
