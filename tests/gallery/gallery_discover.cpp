#include "gallery_discover.h"

#include "gallery_sheet.h"

#include "fake_service/api_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "logic/bloc/discover/discover_bloc.h"
#include "select/context_menu_mixin.h"
#include "service/account/auth_data_provider.h"
#include "ui/pages/discover/discover_actions.h"
#include "ui/pages/discover/discover_grid_cell.h"
#include "ui/pages/discover/discover_menu_entries.h"
#include "ui/pages/discover/discover_page_sliver_layout.h"

#include <QApplication>
#include <QEnterEvent>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>

using gallery::Drive;
using gallery::GallerySheet;
using gallery::waitOrTimeout;
using namespace zeph;
using fake_service::Json;

namespace {

void discoverSettle()
{
    QDeadlineTimer until(300);
    while (!until.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

// A picture file of its own colours at `size`.
QString pictureFile(const QTemporaryDir &dir, const QString &name, QSize size, int hue)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor::fromHsv(hue % 360, 140, 210));
    gradient.setColorAt(1, QColor::fromHsv((hue + 60) % 360, 170, 90));
    painter.fillRect(image.rect(), gradient);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv((hue + 180) % 360, 90, 240, 120));
    painter.drawEllipse(QPoint(size.width() * 2 / 3, size.height() / 3), size.height() / 3, size.height() / 3);
    painter.end();
    const QString path = dir.filePath(name + QStringLiteral(".png"));
    image.save(path);
    return path;
}

// Answers the views with fixed memberships; does nothing else.
class SheetActions final : public DiscoverActions {
public:
    void enterArea(const QString &) override {}
    DiscoverMembership membership(const QString &areaId) const override
    {
        if (areaId == QLatin1String("owner")) {
            return {.joined = true, .owner = true};
        }
        if (areaId == QLatin1String("member")) {
            return {.joined = true};
        }
        return {};
    }
    void invite(QWidget *, const QString &, const DiscoverMembership &) override {}
    void quitArea(QWidget *, const DiscoverListItem &) override {}
    void createArea(QWidget *) override {}
};

const char *const kNames[] = {"星际远征", "像素农场", "极速赛车", "剑与魔法", "测试服玩家", "卡牌对战", "深海探险", "王国建造"};
const char *const kDescs[] = {"组队探索银河，每周末开黑打副本。", "种田、养鸡、盖房子，慢节奏的像素生活。",
                              "赛道攻略、改装心得和每晚八点的排位车队。",
                              "奇幻角色扮演爱好者的据点。新人指南在公告频道。欢迎每一位冒险者加入，一起踏上旅程。",
                              "抢先体验新版本。", "", "潜水、打捞和海底基地建造。", "城市规划与经营策略。"};

Json entriesFrom(const QTemporaryDir &dir, int count, int from = 0)
{
    Json list = Json::array();
    for (int i = from; i < from + count; ++i) {
        const QString id = QString::number(20101 + i);
        list.push_back(Json{{"area", id.toStdString()},
                            {"name", kNames[i % 8]},
                            {"desc", kDescs[i % 8]},
                            {"code", ("D" + id).toStdString()},
                            {"livingPersonNum", (i * 7919) % 20000},
                            {"banner", pictureFile(dir, QStringLiteral("banner-") + id, QSize(452, 256), i * 41).toStdString()},
                            {"carousel", pictureFile(dir, QStringLiteral("carousel-") + id, QSize(660, 240), i * 67).toStdString()},
                            {"avatar", pictureFile(dir, QStringLiteral("avatar-") + id, QSize(80, 80), i * 97).toStdString()}});
    }
    return list;
}

struct PageState {
    QString label;
    int banners = 3;
    bool emptyList = false;
    std::optional<QString> search; // a search to run ("" none)
    bool hangSearch = false;
    int height = 640;
};

} // namespace

namespace gallery {

bool discoverSheets(const QString &out)
{
    QTemporaryDir dir;
    fake_service::FakeService service;
    if (!dir.isValid() || !service.listen()) {
        return false;
    }
    http_api::ApiBase::setApiBaseUrl(service.httpUrl().toString(QUrl::StripTrailingSlash));
    AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
    const Json banners = entriesFrom(dir, 3);
    const Json list = entriesFrom(dir, 8);
    auto answer = [&service](const QString &method, const QString &path, Json data, int delay = 0) {
        service.route(method, path, [data, delay](const fake_service::RecordedRequest &) {
            fake_service::Reply reply = fake_service::Reply::json(fake_service::envelope(data));
            reply.hang = delay < 0;
            return reply;
        });
    };
    SheetActions actions;
    bool ok = true;
    const QList<PageState> states = {
        {QStringLiteral("three banners"), 3},
        {QStringLiteral("two banners"), 2},
        {QStringLiteral("one banner"), 1},
        {QStringLiteral("searching"), 3, false, QStringLiteral("测试"), true, 420},
        {QStringLiteral("no result for \"none\""), 3, false, QStringLiteral("none"), false, 560},
        {QStringLiteral("empty list"), 0, true, std::nullopt, false, 800},
    };
    std::vector<std::unique_ptr<DiscoverBloc>> blocs;
    for (int width : {1200, 800}) {
        GallerySheet sheet(QStringLiteral("Discovery page at %1").arg(width), {QStringLiteral("page")});
        for (const PageState &state : states) {
            Json shownBanners = Json::array();
            for (int i = 0; i < state.banners; ++i) {
                shownBanners.push_back(banners[static_cast<size_t>(i)]);
            }
            answer(QStringLiteral("GET"), QStringLiteral("/v1/discovery/banner"), shownBanners);
            answer(QStringLiteral("GET"), QStringLiteral("/v1/discovery/recommend"), state.emptyList ? Json::array() : list);
            answer(QStringLiteral("GET"), QStringLiteral("/v1/discovery/public"), Json::array());
            answer(QStringLiteral("POST"), QStringLiteral("/v1/discovery/search"), Json::array(), state.hangSearch ? -1 : 0);
            blocs.push_back(std::make_unique<DiscoverBloc>(AuthDataProvider::instance()));
            DiscoverBloc &bloc = *blocs.back();
            bloc.add(DiscoverEventInitialize{});
            ok = waitOrTimeout([&] { return !bloc.isBusy(); }) && ok;
            if (state.search) {
                bloc.add(DiscoverEventOnSearchAction{*state.search});
                ok = waitOrTimeout([&] { return state.hangSearch ? bloc.state().isSearching : !bloc.isBusy(); }) && ok;
            }
            auto *page = new DiscoverPageSliverLayout(bloc, actions, nullptr, appViews().images);
            page->setFixedSize(width, state.height);
            sheet.addWide(state.label, page);
        }
        sheet.adjustSize();
        sheet.show();
        discoverSettle();
        ok = sheet.save(out, QStringLiteral("discover_page_%1").arg(width)) && ok;
    }

    {
        GallerySheet sheet(QStringLiteral("Discovery cells and their menus"),
                           {QStringLiteral("plain"), QStringLiteral("hovered"), QStringLiteral("owner"),
                            QStringLiteral("member"), QStringLiteral("stranger")});
        QList<DiscoverGridCell *> cells;
        const QStringList ids = {QStringLiteral("plain"), QStringLiteral("plain"), QStringLiteral("owner"),
                                 QStringLiteral("member"), QStringLiteral("stranger")};
        QList<std::pair<QWidget *, Drive>> row;
        for (int i = 0; i < ids.size(); ++i) {
            auto *cell = new DiscoverGridCell(&actions, nullptr, appViews().images);
            DiscoverListItem entry = DiscoverListItem::fromMap(list[static_cast<size_t>(i)]);
            entry.area = ids[i];
            cell->setEntry(entry);
            cell->setFixedSize(226, 267);
            auto *box = new QWidget;
            box->setFixedSize(240, 470);
            cell->setParent(box);
            cell->move(7, 0);
            cells.append(cell);
            row.append({box, i == 1 ? Drive::hover : Drive::none});
        }
        sheet.addRow(QStringLiteral("cell 226 wide"), row);
        sheet.adjustSize();
        sheet.show();
        discoverSettle();
        if (QWidget *hovered = cells[1]->parentWidget()) {
            QEnterEvent enter(QPointF(20, 20), QPointF(20, 20), hovered->mapToGlobal(QPointF(20, 20)));
            QApplication::sendEvent(cells[1], &enter);
        }
        for (int i = 2; i < cells.size(); ++i) {
            cells[i]->showMenu(QPoint(40, 200));
        }
        discoverSettle();
        ok = sheet.save(out, QStringLiteral("discover_cells")) && ok;
        for (DiscoverGridCell *cell : cells) {
            cell->menu()->dismissMenu();
        }
    }
    for (auto &bloc : blocs) {
        bloc->close();
    }
    AuthDataProvider::instance().clear();
    http_api::ApiBase::resetForTest();
    return ok;
}

} // namespace gallery
