#include "gallery_area_admin.h"
#include "gallery_sheet.h"

#include "env_service/env_table.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_setting_banned/area_setting_banned_bloc.h"
#include "logic/bloc/area_setting_member/area_setting_member_bloc.h"
#include "service/account/auth_data_provider.h"
#include "service/path/path_service_for_desktop.h"
#include "timing/durations.h"
#include "uikit/dialogs/basic_dialog.h"
#include "uikit/inputs/input_field.h"
#include "uikit/inputs/single_line_search_bar.h"
#include "uikit/inputs/sms_code_single_input.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/area/area_setting/area_admin_dialogs.h"
#include "ui/pages/area/area_setting/area_deleting_content.h"
#include "ui/pages/area/area_setting/area_setting_banned.h"
#include "ui/pages/area/area_setting/banned.h"
#include "ui/pages/area/area_setting/banned_filer_bar.h"
#include "ui/pages/area/area_setting/banned_list.h"
#include "ui/pages/area/area_setting/cancel_banned_content.h"
#include "ui/pages/area/area_setting/member_filter_bar.h"
#include "ui/pages/area/area_setting/member_info.h"
#include "ui/pages/area/area_setting/member_list.h"
#include "ui/pages/area/area_setting/ownership_transfer_content.h"
#include "select/select.h"
#include "ui/widgets/user/application_view_sources.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using gallery::GallerySheet;
using gallery::waitOrTimeout;
using namespace zeph;
using fake_service::Json;

namespace {

QLabel *areaAdminStill(QWidget *view)
{
    waitOrTimeout([] { return false; }, 80);
    auto *label = new QLabel();
    label->setPixmap(view->window()->grab());
    return label;
}

QWidget *areaAdminInDialog(QWidget *content)
{
    auto *inset = new QWidget;
    auto *layout = new QVBoxLayout(inset);
    layout->setContentsMargins(16, 12, 16, 13);
    layout->addWidget(content);
    auto *dialog = new ui::BasicDialog(QColor::fromRgba(app_theme::AppColors::panel), inset, 350);
    dialog->findChild<ui::DialogAnimationWrapper *>()->skipToEnd();
    dialog->adjustSize();
    dialog->setFixedSize(dialog->size());
    return dialog;
}

std::unique_ptr<QWidget> darkWindow(QSize size)
{
    auto window = std::make_unique<QWidget>();
    window->resize(size);
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(app_theme::AppColors::pageEmpty));
    window->setPalette(palette);
    return window;
}

void typeInto(QWidget *field, const QString &text)
{
    for (const QChar ch : text) {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

CaptchaRunner passedCaptcha()
{
    return [](QWidget *) -> QCoro::Task<std::optional<ui::VerificationCodeRet>> {
        co_return ui::VerificationCodeRet{0, QStringLiteral("ticket"), QStringLiteral("rand")};
    };
}

} // namespace

namespace gallery {

bool areaAdminSheets(const QString &out)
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
    const ViewSources &views = installApplicationViewSources(SessionContext::application());
    timing::ScopedTimeScale fast(0.05);
    AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
    AreaBloc area(SessionContext::application(), QStringLiteral("20001"), 1);
    area.add(AreaInit{});
    waitOrTimeout([&] { return !area.state().roles.isEmpty() && area.state().level == 16; });
    bool ok = true;

    // 1. The members page: the whole list, a search that matches nobody, the role choice open.
    {
        GallerySheet sheet("Area settings 成员", {"view"});
        auto window = darkWindow(QSize(760, 620));
        AreaSettingMemberBloc members(QStringLiteral("20001"), AuthDataProvider::instance());
        members.add(AreaSettingMemberSearch{});
        auto *page = new MemberInfo(area, members, {}, window.get());
        page->setGeometry(window->rect());
        window->show();
        waitOrTimeout([&] { return page->list()->rowCount() > 0; });
        waitOrTimeout([] { return false; }, 300);
        sheet.addWide("owner: 总成员列表 with roles", areaAdminStill(page));
        page->filterBar()->setName(QStringLiteral("无此人"));
        waitOrTimeout([&] { return page->list()->isEmptyShown() && !members.isBusy(); });
        sheet.addWide("a name that matches nobody: 未找到匹配结果", areaAdminStill(page));
        page->filterBar()->setName(QString());
        waitOrTimeout([&] { return !page->list()->isEmptyShown() && !members.isBusy(); });
        page->filterBar()->roleSelect()->showMenus();
        waitOrTimeout([] { return false; }, 200);
        sheet.addWide("the role choice open (全部身份 and the area's roles)", areaAdminStill(page));
        page->filterBar()->roleSelect()->menu()->dismissMenu();
        ok = sheet.save(out, QStringLiteral("area_settings_members")) && ok;
        delete page;
    }

    // 2. The ban page: nobody banned, a hovered row, no match; the two dialogs.
    {
        GallerySheet sheet("Area settings 封禁", {"view"});
        auto window = darkWindow(QSize(760, 620));
        auto *page = new AreaSettingBanned(area, views.images, nullptr, window.get());
        page->setGeometry(window->rect());
        window->show();
        waitOrTimeout([&] { return !page->list()->emptyCaption().isEmpty(); });
        sheet.addWide("nobody banned: 暂无封禁成员", areaAdminStill(page));
        service.data()["areaBlocks"]["20001"] = Json::array({"10002", "10016"});
        page->bloc().add(AreaSettingBannedSearch{QString()});
        waitOrTimeout([&] { return page->list()->rows().size() == 2; });
        page->list()->rows().first()->setHovered(true);
        sheet.addWide("封禁人数(2), the first row hovered with its unban icon", areaAdminStill(page));
        typeInto(page->filerBar()->field()->field(), QStringLiteral("zz"));
        waitOrTimeout([&] { return page->list()->emptyCaption() == QStringLiteral("未找到匹配结果"); });
        sheet.addWide("a search that matches nobody: 未找到匹配结果", areaAdminStill(page));
        User guest;
        guest.uid = QStringLiteral("10002");
        guest.name = QStringLiteral("好友甲");
        sheet.addRow("the ban confirmation", {{areaAdminInDialog(new Banned(guest, &area)), Drive::none}});
        sheet.addRow("the unban confirmation", {{areaAdminInDialog(new CancelBannedContent(guest, &area, &page->bloc())), Drive::none}});
        ok = sheet.save(out, QStringLiteral("area_settings_banned")) && ok;
        delete page;
        service.data()["areaBlocks"]["20001"] = Json::array();
    }

    // 3. Deletion and transfer: idle, counting down, a wrong code; both results.
    {
        GallerySheet sheet("Area deletion and ownership transfer", {"idle", "counting down", "a wrong code"});
        const QString phone = QStringLiteral("13800000001");
        auto makeDelete = [&] { return new AreaDeletingContent(QStringLiteral("测试区域"), phone, area, nullptr, nullptr, passedCaptcha()); };
        auto makeTransfer = [&] {
            return new OwnershipTransferContent(QStringLiteral("测试区域"), phone, QStringLiteral("路人乙"), QStringLiteral("10003"),
                                                area, nullptr, nullptr, passedCaptcha());
        };
        for (const bool transfer : {false, true}) {
            SmsConfirmContent *idle = transfer ? static_cast<SmsConfirmContent *>(makeTransfer()) : makeDelete();
            SmsConfirmContent *counting = transfer ? static_cast<SmsConfirmContent *>(makeTransfer()) : makeDelete();
            auto requesting = counting->requestCode();
            waitOrTimeout([&] { return counting->sms().state().count >= 0; });
            SmsConfirmContent *wrong = transfer ? static_cast<SmsConfirmContent *>(makeTransfer()) : makeDelete();
            typeInto(wrong->input()->field(), QStringLiteral("111111"));
            auto submitting = wrong->submitCode();
            waitOrTimeout([&] { return wrong->labelText() == QStringLiteral("验证码错误"); });
            service.data()["ownerSmsTries"] = Json::object();
            sheet.addRow(transfer ? "所有权转让" : "删除域",
                         {{areaAdminInDialog(idle), Drive::none}, {areaAdminInDialog(counting), Drive::none}, {areaAdminInDialog(wrong), Drive::none}});
        }
        ok = sheet.save(out, QStringLiteral("area_settings_sms_dialogs")) && ok;
    }
    {
        GallerySheet sheet("Area owner results", {"view"});
        auto window = darkWindow(QSize(700, 420));
        window->show();
        showAreaDeletedResultDialog(window.get(), QStringLiteral("设计小组"), nullptr);
        waitOrTimeout([] { return false; }, 400);
        sheet.addWide("删除成功", areaAdminStill(window.get()));
        for (auto *route : window->findChildren<ui::DialogRoute *>()) {
            route->pop();
        }
        waitOrTimeout([] { return false; }, 400);
        showOwnershipTransferResultDialog(window.get(), QStringLiteral("测试区域"), QStringLiteral("路人乙"));
        waitOrTimeout([] { return false; }, 400);
        sheet.addWide("所有权转让成功", areaAdminStill(window.get()));
        ok = sheet.save(out, QStringLiteral("area_settings_owner_results")) && ok;
    }
    area.close();
    return ok;
}

} // namespace gallery
