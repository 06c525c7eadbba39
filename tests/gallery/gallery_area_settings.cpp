#include "gallery_area_settings.h"
#include "gallery_sheet.h"

#include "data/data/account/settings_provider.h"
#include "env_service/env_table.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_detail_basic/area_detail_basic_bloc.h"
#include "logic/bloc/change_identity_name/change_identity_name_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/permission/permission_bloc.h"
#include "logic/bloc/user/current_user_source.h"
#include "service/account/auth_data_provider.h"
#include "service/path/path_service_for_desktop.h"
#include "timing/durations.h"
#include "uikit/dialogs/basic_dialog.h"
#include "ui/pages/area/area_setting/area_base_info_mixin.h"
#include "ui/pages/area/area_setting/area_setting.h"
#include "ui/pages/area/area_setting/change_area_name.h"
#include "ui/pages/area/area_setting/change_identity_name.h"
#include "ui/pages/area/area_setting/identity.h"
#include "ui/pages/area/area_setting/permission.h"
#include "ui/pages/area/area_setting/permission_item.h"
#include "ui/pages/area/area_setting/permission_list.h"
#include "ui/pages/area/small_views/float_save.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/value_controls/customer_switch.h"
#include "ui/widgets/image_crop/update_image_content.h"
#include "ui/widgets/user/application_view_sources.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using gallery::GallerySheet;
using gallery::waitOrTimeout;
using gallery::grabStill;
using namespace zeph;

namespace {

QImage areaSettingsPicture(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, size.width(), size.height());
    gradient.setColorAt(0, QColor(0x2b, 0x5b, 0x84));
    gradient.setColorAt(1, QColor(0xd9, 0x8b, 0x3a));
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(QColor(0xf4, 0xe1, 0x6b));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(size.width() * 0.7, size.height() * 0.35), size.height() * 0.15, size.height() * 0.15);
    return image;
}

QString dataUri(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
}

QWidget *areaSettingsInDialog(QWidget *content, int width)
{
    auto *dialog = new ui::BasicDialog(QColor::fromRgba(app_theme::AppColors::panel), content, width);
    // Settled, without the entrance.
    dialog->findChild<ui::DialogAnimationWrapper *>()->skipToEnd();
    dialog->adjustSize();
    dialog->setFixedSize(dialog->size());
    return dialog;
}

struct SettingsVisit {
    std::unique_ptr<NavBloc> nav;
    std::unique_ptr<AreaBloc> area;
    std::unique_ptr<QWidget> window;
    AreaSetting *page = nullptr;
};

SettingsVisit areaSettingsOpen(const QString &uid, CurrentUserSource &user)
{
    AuthDataProvider::instance().setup(uid, QStringLiteral("sig-") + uid);
    SettingsVisit session;
    session.nav = std::make_unique<NavBloc>(SessionContext::application());
    session.nav->add(NavChanged{QStringLiteral("/area/setting?areaId=20001")});
    session.area = std::make_unique<AreaBloc>(SessionContext::application(), QStringLiteral("20001"), 1);
    session.area->add(AreaInit{});
    waitOrTimeout([&] { return !session.area->state().roles.isEmpty() && !session.area->state().channelList.isEmpty(); });
    session.window = std::make_unique<QWidget>();
    session.window->resize(1000, 640);
    session.window->setAutoFillBackground(true);
    QPalette palette = session.window->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(app_theme::AppColors::pageEmpty));
    session.window->setPalette(palette);
    session.page = new AreaSetting(*session.area, *session.nav, AreaSetting::Dependencies{.user = &user}, session.window.get());
    session.page->setGeometry(session.window->rect());
    session.window->show();
    waitOrTimeout([] { return false; }, 150);
    return session;
}

void choosePermissions(SettingsVisit &session, const QString &roleId)
{
    auto *identity = session.page->findChild<Identity *>();
    identity->chooseRole(roleId);
    waitOrTimeout([&] {
        const auto &previous = session.page->permissionBloc()->previousPermissionState();
        return previous && previous->role.id == roleId;
    });
    identity->chooseTab(1);
}

} // namespace

namespace gallery {

bool areaSettingsSheets(const QString &out)
{
    QTemporaryDir dir;
    env_service::EnvMap env;
    env.set(QStringLiteral("ZEPH_DEV_ENABLED_MOCK_IM"), QStringLiteral("true"));
    env_service::EnvTable::instance().resetForTest(env, dir.filePath("wendro"));
    env_service::EnvTable::instance().ensureSync();
    PathServiceForDesktop::instance().resetForTest(dir.filePath("data"), dir.filePath("wendro"));
    PathServiceForDesktop::instance().ensureSync();
    fake_service::FakeService service;
    fake_service::installDefaultRoutes(service);
    if (!service.listen()) {
        return false;
    }
    http_api::ApiBase::setApiBaseUrl(service.httpUrl().toString(QUrl::StripTrailingSlash));
    installApplicationViewSources(SessionContext::application());
    timing::ScopedTimeScale fast(0.05);
    // Outlives the sheets: a page's refresh may still be waiting for its answer at the end.
    static SettingsProvider settings;
    CurrentUserSource user(settings);
    bool ok = true;

    // 1. The shell: the owner on its base information, without and with a banner; a guest.
    {
        GallerySheet sheet("Area settings 域设置", {"view"});
        AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
        auto refreshing = user.refresh();
        waitOrTimeout([&] { return user.isVip(); });
        SettingsVisit owner = areaSettingsOpen(QStringLiteral("10001"), user);
        sheet.addWide("owner: 基本信息, no banner (the default one)", grabStill(owner.window.get(), 80));
        service.data()["areas"]["20001"]["banner"] = dataUri(areaSettingsPicture(QSize(652, 390))).toStdString();
        owner.area->add(AreaGetAreaInfo{});
        waitOrTimeout([&] { return owner.area->state().areaBanner.startsWith("data:"); });
        sheet.addWide("owner: 基本信息 with a banner", grabStill(owner.window.get(), 80));
        owner.page->choose(SelectedMenu::identity);
        waitOrTimeout([] { return false; }, 150);
        sheet.addWide("owner: 身份组, 基本信息 tab of 区主", grabStill(owner.window.get(), 80));
        choosePermissions(owner, QStringLiteral("admin"));
        sheet.addWide("owner: 管理员's 权限 in view", grabStill(owner.window.get(), 80));
        Permission *permission = owner.page->findChild<Permission *>();
        QTest::mouseClick(permission->list()->saveBar()->editButton(), Qt::LeftButton);
        waitOrTimeout([&] { return owner.page->permissionBloc()->state().isEditing(); });
        for (const AreaPermissionItem &item : owner.page->permissionBloc()->state().permission) {
            if (item.key == QLatin1String("TOP_MESSAGE")) {
                owner.page->permissionBloc()->add(ChangeOption{item.id, true});
            }
        }
        waitOrTimeout([&] { return owner.nav->state().isLock; });
        owner.page->choose(SelectedMenu::baseInfo);
        waitOrTimeout([&] { return !owner.nav->state().lockResult.isEmpty(); });
        sheet.addWide("owner: editing with an unsaved switch, a menu choice refused: the warning", grabStill(owner.window.get(), 80));
        owner.page->permissionBloc()->add(PermissionCancelEdit{});
        owner.nav->add(NavChangeLock{false});
        choosePermissions(owner, QStringLiteral("member"));
        sheet.addWide("owner: 成员 (guest role) 权限, nothing active: the owner still sees every item but the hidden one",
                      grabStill(owner.window.get(), 80));
        ok = sheet.save(out, QStringLiteral("area_settings_owner")) && ok;
        owner.area->close();
    }
    {
        GallerySheet sheet("Area settings as a guest 域设置（成员）", {"view"});
        SettingsVisit guest = areaSettingsOpen(QStringLiteral("10002"), user);
        sheet.addWide("guest: opens on 身份组, no 基本信息, 封禁 or 删除域", grabStill(guest.window.get(), 80));
        choosePermissions(guest, QStringLiteral("admin"));
        sheet.addWide("guest: 管理员's active items only, no save bar", grabStill(guest.window.get(), 80));
        choosePermissions(guest, QStringLiteral("member"));
        sheet.addWide("guest: its own role holds nothing: 暂无权限", grabStill(guest.window.get(), 80));
        guest.area->close();
        ok = sheet.save(out, QStringLiteral("area_settings_guest")) && ok;
    }

    // 2. The dialogs.
    {
        GallerySheet sheet("Area settings dialogs 域设置对话框", {"a", "b"});
        AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
        auto *rename = new AreaDetailBasicBloc(AuthDataProvider::instance(), QStringLiteral("20001"), QStringLiteral("测试区域"), &sheet);
        auto *blank = new AreaDetailBasicBloc(AuthDataProvider::instance(), QStringLiteral("20001"), QStringLiteral("   "), &sheet);
        sheet.addRow("更改域名: a name / blank (保存 off)",
                     {{areaSettingsInDialog(new ChangeAreaName(*rename), 350), Drive::none}, {areaSettingsInDialog(new ChangeAreaName(*blank), 350), Drive::none}});
        const AreaDetail detail{.id = QStringLiteral("20001"), .name = QStringLiteral("测试区域")};
        auto *role = new ChangeIdentityNameBloc(AuthDataProvider::instance(), detail, AreaRole{"admin", "管理员", 4}, &sheet);
        auto *empty = new ChangeIdentityNameBloc(AuthDataProvider::instance(), detail, AreaRole{"admin", "", 4}, &sheet);
        sheet.addRow("更改身份组名称: a name / empty (保存 off)",
                     {{areaSettingsInDialog(new ChangeIdentityName(*role), 350), Drive::none}, {areaSettingsInDialog(new ChangeIdentityName(*empty), 350), Drive::none}});
        const QImage image = areaSettingsPicture(QSize(800, 500));
        const AreaBaseInfoMixin::CheckedImage checked{QStringLiteral("/pictures/p.png"), image.size(), image.scaled(652, 407)};
        auto *zoomed = new UpdateImageContent(AreaBaseInfoMixin::avatarContent(checked, false));
        zoomed->setZoom(1.6);
        zoomed->dragBy(QPointF(60, -20));
        sheet.addRow("编辑图片: avatar at the start / zoomed 1.6 and dragged",
                     {{areaSettingsInDialog(new UpdateImageContent(AreaBaseInfoMixin::avatarContent(checked, false)), 358), Drive::none},
                      {areaSettingsInDialog(zoomed, 358), Drive::none}});
        sheet.addRow("编辑图片: banner (326 x 195 in the frame)",
                     {{areaSettingsInDialog(new UpdateImageContent(AreaBaseInfoMixin::bannerContent(checked)), 358), Drive::none}, {new QWidget, Drive::none}});
        ok = sheet.save(out, QStringLiteral("area_settings_dialogs")) && ok;
    }
    AuthDataProvider::instance().clear();
    return ok;
}

} // namespace gallery
