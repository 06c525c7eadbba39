#include "gallery_vip.h"

#include "gallery_sheet.h"

#include "app_theme/app_colors.h"
#include "data/data/account/image_upload_provider.h"
#include "data/data/account/settings_provider.h"
#include "data/data/games/play_state_data_provider.h"
#include "data/data/session_context.h"
#include "data/data/user_data_provider.h"
#include "data/sdk/repository/im_repository.h"
#include "env_service/env_table.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "logic/bloc/user/user_bloc.h"
#include "logic/bloc/vip/vip_bloc.h"
#include "service/account/auth_data_provider.h"
#include "service/path/path_service_for_desktop.h"
#include "timing/durations.h"
#include "uikit/dialogs/basic_dialog.h"
#include "ui/pages/vip/vip_dialog.h"
#include "ui/pages/vip/vip_setting_page.h"
#include "ui/widgets/user/application_view_sources.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>

using gallery::GallerySheet;
using gallery::waitOrTimeout;
using gallery::grabStill;
using namespace zeph;

namespace {

QList<VipRole> plans()
{
    VipRole month{.id = QStringLiteral("1"), .name = QStringLiteral("月度公民"), .price = 3000};
    VipRole quarter{.id = QStringLiteral("2"), .name = QStringLiteral("季度公民"), .price = 8000, .originalPrice = 9000,
                    .discount = QStringLiteral("限时 8.9 折")};
    VipRole year{.id = QStringLiteral("3"), .name = QStringLiteral("年度公民"), .price = 19990};
    return {month, quarter, year};
}

} // namespace

namespace gallery {

bool vipSheets(const QString &out)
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
    AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
    static SettingsProvider settings;
    UserBloc::Parts parts;
    parts.identity = &AuthDataProvider::instance();
    parts.users = &UserDataProvider::instance();
    parts.repository = &ImRepository::instance();
    parts.settings = &settings;
    parts.games = &PlayStateDataProvider::instance();
    parts.uploads = &ImageUploadProvider::instance();
    UserBloc user(parts);
    json_qt::Json &self = service.data()["users"]["10001"];
    const auto fetch = [&](const char *role, qint64 end) {
        self["personRole"] = role;
        self["personVIPEndTime"] = end;
        const qint64 before = user.state().timeStamp;
        user.add(UserFetchInfo{});
        waitOrTimeout([&] { return user.state().timeStamp != before && !user.isBusy(); });
    };
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    fetch("NORMAL", 0);

    VipBloc::Parts vipParts;
    vipParts.identity = &AuthDataProvider::instance();
    vipParts.repository = &ImRepository::instance();
    vipParts.settings = &settings;
    bool ok = true;
    {
        GallerySheet sheet(QStringLiteral("Membership dialog 星澜公民"), {QStringLiteral("a"), QStringLiteral("b")});
        const auto dialog = [&](const VipState &state) -> QWidget * {
            auto *holder = new VipBloc(vipParts, state, &sheet);
            auto *content = new VipDialogView({.vip = holder, .user = &user, .images = gallery::appViews().images, .users = gallery::appViews().users});
            auto *box = new ui::BasicDialog(QColor::fromRgba(app_theme::AppColors::panel), content, VipDialogView::kWidth);
            box->findChild<ui::DialogAnimationWrapper *>()->skipToEnd();
            box->adjustSize();
            box->setFixedSize(box->size());
            return box;
        };
        VipState plansShown{.vipRoles = plans()};
        VipState channel = plansShown.overwriteSelected(1);
        VipState code = channel;
        code.payType = PayChannel::weChatPay;
        code.qrContent = QStringLiteral("http://127.0.0.1:8080/__fake/membership/pay?order=VIP1");
        VipState waiting = channel;
        waiting.payType = PayChannel::aliPay;
        VipState expired = code;
        expired.outdated = true;
        VipState paid = code;
        paid.paySuccess = true;
        paid.paySuccessDes = now + 90 * 86'400'000LL;
        sheet.addRow(QStringLiteral("plans / pay channels"), {{dialog(plansShown), Drive::none}, {dialog(channel), Drive::none}});
        sheet.addRow(QStringLiteral("WeChat code / Alipay, waiting for the order"), {{dialog(code), Drive::none}, {dialog(waiting), Drive::none}});
        sheet.addRow(QStringLiteral("expired code / paid"), {{dialog(expired), Drive::none}, {dialog(paid), Drive::none}});
        ok = sheet.save(out, QStringLiteral("vip_dialog")) && ok;
    }
    {
        GallerySheet sheet(QStringLiteral("Membership page 星澜域"), {QStringLiteral("view")});
        const auto page = [&] {
            auto *shown = new VipSettingPage(user, {}, gallery::appViews().images, gallery::appViews().users);
            shown->resize(760, 560);
            shown->setAutoFillBackground(true);
            QPalette palette = shown->palette();
            palette.setColor(QPalette::Window, QColor::fromRgba(app_theme::AppColors::pageEmpty));
            shown->setPalette(palette);
            shown->show();
            QWidget *picture = grabStill(shown, 80);
            delete shown;
            return picture;
        };
        sheet.addWide(QStringLiteral("not a member"), page());
        fetch("VIP", now + 40 * 86'400'000LL);
        sheet.addWide(QStringLiteral("member"), page());
        fetch("VIP", now - 86'400'000LL);
        sheet.addWide(QStringLiteral("expired member"), page());
        ok = sheet.save(out, QStringLiteral("vip_page")) && ok;
    }
    return ok;
}

} // namespace gallery
