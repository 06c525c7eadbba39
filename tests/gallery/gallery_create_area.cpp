#include "gallery_create_area.h"

#include "gallery_sheet.h"

#include "data/data/session_context.h"
#include "fake_service/api_routes.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "service/account/auth_data_provider.h"
#include "service/app_setting/app_setting_service.h"
#include "ui/pages/area/small_views/empty_area_avatar.h"
#include "uikit/inputs/common_search_bar.h"
#include "uikit/inputs/text_editing_controller.h"
#include "ui/pages/home/create_area.h"
#include "ui/pages/home/create_or_enter.h"
#include "ui/pages/home/item_change_name_and_avatar.h"
#include "ui/pages/home/player_type_item.h"
#include "ui/pages/home/upload_create_area_info.h"
#include "uikit/small_views/update_image_mask_layer.h"
#include "ui/widgets/user/application_view_sources.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEnterEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using gallery::Drive;
using gallery::GallerySheet;
using namespace zeph;
using fake_service::Json;

namespace {

bool waitUntil(const std::function<bool()> &done, int ms = 3000)
{
    QDeadlineTimer until(ms);
    while (!done() && !until.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}

void createAreaSettle(int ms = 200)
{
    QDeadlineTimer until(ms);
    while (!until.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

void typeCode(CreateOrEnter *choice, const QString &code)
{
    // Typed, as a person does: the field reports edits, not texts set on it.
    if (auto *line = choice->searchBar()->findChild<QLineEdit *>(); line != nullptr && !code.isEmpty()) {
        QTest::keyClicks(line, code);
    }
}

} // namespace

namespace gallery {

bool createAreaSheets(const QString &out)
{
    QTemporaryDir dir;
    fake_service::FakeService service;
    fake_service::installDefaultRoutes(service);
    if (!dir.isValid() || !service.listen()) {
        return false;
    }
    http_api::ApiBase::setApiBaseUrl(service.httpUrl().toString(QUrl::StripTrailingSlash));
    AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
    const SessionContext session = SessionContext::application();
    installApplicationViewSources(session);
    bool settingsRead = false;
    QCoro::connect(AppSettingService::instance().getSetting(), &service, [&settingsRead] { settingsRead = true; });
    waitUntil([&] { return settingsRead; });
    MyAreasBloc myAreas(session, QString());
    bool ok = true;

    const auto scope = [&]() {
        return CreateAreaScope{.session = session, .myAreas = &myAreas, .close = [] {}, .animatedAvatars = {}, .look = {}, .images = gallery::appViews().images};
    };
    const auto dialogBox = [](QWidget *content) {
        auto *box = new QWidget;
        box->setAutoFillBackground(true);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, CreateAreaLook{}.background());
        box->setPalette(palette);
        content->setParent(box);
        box->setFixedSize(440, 560);
        content->setGeometry(0, 0, 440, 560);
        return box;
    };

    {
        GallerySheet sheet(QStringLiteral("Create or join an area"), {QStringLiteral("dialog")});
        struct ChoiceState {
            QString label;
            QString code;
            bool hang = false;
        };
        const QList<ChoiceState> states = {{QStringLiteral("empty"), {}},
                                           {QStringLiteral("searching"), QStringLiteral("123456"), true},
                                           {QStringLiteral("not found (5 digits)"), QStringLiteral("12345")},
                                           {QStringLiteral("found"), QStringLiteral("210010")}};
        for (const ChoiceState &state : states) {
            service.route(QStringLiteral("GET"), QStringLiteral("/client/v1/area/v1/find"), [state](const fake_service::RecordedRequest &) {
                fake_service::Reply reply = fake_service::Reply::json(fake_service::envelope(
                    Json{{"id", "21001"}, {"name", "开黑小队"}, {"avatar", ""}, {"banner", ""}}));
                reply.hang = state.hang;
                return reply;
            });
            auto *dialog = new CreateArea(scope(), false);
            QWidget *box = dialogBox(dialog);
            box->show();
            typeCode(dialog->choice(), state.code);
            waitUntil([&] { return state.code.isEmpty() || !dialog->choice()->shownResult().isEmpty(); });
            createAreaSettle();
            sheet.addWide(state.label, box);
        }
        ok = sheet.save(out, QStringLiteral("create_area_choice")) && ok;
    }
    fake_service::installDefaultRoutes(service);
    {
        GallerySheet sheet(QStringLiteral("Create an area: templates and form"), {QStringLiteral("dialog")});
        const auto page = [&](const std::function<void(CreateAreaPage &)> &prepare, CreateAreaBloc::Dependencies deps = {}) {
            auto *content = new CreateAreaPage(scope(), [] {}, nullptr, std::move(deps));
            auto *holder = new QWidget;
            auto *layoutBox = dialogBox(holder);
            content->setParent(holder);
            content->setGeometry(24, 24, 392, 512);
            layoutBox->show();
            waitUntil([&] { return content->bloc().state().modelList.size() == 4 && !content->bloc().state().areaName.isEmpty(); });
            prepare(*content);
            createAreaSettle();
            return layoutBox;
        };
        sheet.addWide(QStringLiteral("templates"), page([](CreateAreaPage &) {}));
        sheet.addWide(QStringLiteral("form, default picture"), page([](CreateAreaPage &p) {
                          p.bloc().add(CreateAreaChangeModelId{QStringLiteral("m-game")});
                      }));
        const QString crop = dir.filePath(QStringLiteral("crop.png"));
        CreateAreaBloc::Dependencies uploaded;
        uploaded.tempPath = [crop]() -> QCoro::Task<QString> { co_return crop; };
        uploaded.upload = [](ImageCropperConfig, QString path) -> QCoro::Task<std::optional<UploadImageDetail>> {
            QImage picture(200, 200, QImage::Format_RGB32);
            QPainter painter(&picture);
            QLinearGradient gradient(0, 0, 200, 200);
            gradient.setColorAt(0, QColor::fromHsv(200, 150, 230));
            gradient.setColorAt(1, QColor::fromHsv(280, 170, 110));
            painter.fillRect(picture.rect(), gradient);
            painter.end();
            picture.save(path);
            co_return UploadImageDetail{QStringLiteral("upload/crop.png")};
        };
        sheet.addWide(QStringLiteral("form, uploaded picture"), page(
                                                                   [](CreateAreaPage &p) {
                                                                       p.bloc().add(CreateAreaChangeModelId{QStringLiteral("m-guild")});
                                                                       p.bloc().add(CreateAreaAvatar{{QSizeF(), 1, QSizeF(326, 326), QStringLiteral("x")}});
                                                                       waitUntil([&] { return !p.bloc().state().path.startsWith(QLatin1String("areaAvatar")); });
                                                                   },
                                                                   uploaded));
        sheet.addWide(QStringLiteral("form, blank name: 创建 off"), page([](CreateAreaPage &p) {
                          p.bloc().add(CreateAreaChangeModelId{QStringLiteral("m-self")});
                          waitUntil([&] { return p.form() != nullptr; });
                          p.bloc().add(CreateAreaNameChanged{QStringLiteral("  ")});
                      }));
        ok = sheet.save(out, QStringLiteral("create_area_form")) && ok;
    }
    {
        GallerySheet sheet(QStringLiteral("Template cards and the picture mask"),
                           {QStringLiteral("normal"), QStringLiteral("hovered"), QStringLiteral("pressed")});
        for (const char16_t *name : {u"创建", u"自己创建", u"深度玩家", u"游戏玩家", u"公会玩家"}) {
            QList<std::pair<QWidget *, Drive>> cells;
            for (Drive drive : {Drive::none, Drive::hover, Drive::press}) {
                auto *card = new PlayerTypeItem({.name = QString::fromUtf16(name), .description = QStringLiteral("一行说明文字"),
                                                 .height = 72});
                card->setFixedWidth(320);
                cells.append({card, drive});
            }
            sheet.addRow(QString::fromUtf16(name), cells);
        }
        QList<std::pair<QWidget *, Drive>> masks;
        for (Drive drive : {Drive::none, Drive::hover, Drive::press}) {
            auto *mask = new ui::UpdateImageMaskLayer(new EmptyAreaAvatar(94), {.icon = QStringLiteral("assets/vectors/setting/camera_add.svg"),
                                                                                .iconSize = QSizeF(32, 32), .radius = 12});
            mask->setFixedSize(94, 94);
            masks.append({mask, drive});
        }
        sheet.addRow(QStringLiteral("picture mask"), masks);
        QList<std::pair<QWidget *, Drive>> banners;
        for (Drive drive : {Drive::none, Drive::hover, Drive::press}) {
            auto *picture = new QWidget;
            picture->setAutoFillBackground(true);
            auto *mask = new ui::UpdateImageMaskLayer(picture, {.icon = QStringLiteral("assets/vectors/setting/camera_add_large.svg"),
                                                                .iconSize = QSizeF(40, 40), .radius = 10, .topOnly = true});
            mask->setFixedSize(292, 116);
            banners.append({mask, drive});
        }
        sheet.addRow(QStringLiteral("banner mask (top corners)"), banners);
        sheet.addWide(QStringLiteral("name-and-avatar editor"), new ItemChangeNameAndAvatar({.initialName = QStringLiteral("测试用户的域")}, gallery::appViews().images));
        ok = sheet.save(out, QStringLiteral("create_area_cards")) && ok;
    }
    myAreas.close();
    AuthDataProvider::instance().clear();
    http_api::ApiBase::resetForTest();
    return ok;
}

} // namespace gallery
