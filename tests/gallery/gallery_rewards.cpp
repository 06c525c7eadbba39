#include "gallery_rewards.h"

#include "gallery_sheet.h"

#include "data/data/session_context.h"
#include "data/models/channel.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/invitation_rewards/invitation_rewards_bloc.h"
#include "logic/cubit/onboard/onboard_cubit.h"
#include "service/account/auth_data_provider.h"
#include "service/app_setting/app_setting_service.h"
#include "ui/pages/area/page/area_chatting_list_header.h"
#include "ui/pages/area/page/area_chatting_page_wrapper.h"
#include "ui/pages/area/page/area_header.h"
#include "ui/pages/area/page/loading_channel_list.h"
#include "ui/pages/area/small_views/area_avatar.h"
#include "ui/pages/area/small_views/area_avatar_cached.h"
#include "ui/pages/area/small_views/area_permission_header.h"
#include "ui/pages/area/small_views/area_role_icon.h"
#include "ui/pages/area/small_views/channel_type_switcher.h"
#include "ui/pages/area/small_views/empty_area_avatar.h"
#include "ui/pages/area/small_views/float_save.h"
#include "ui/pages/invitation_rewards/invitation_rewards_button.h"
#include "ui/pages/invitation_rewards/invitation_rewards_dialog.h"
#include "ui/pages/invitation_rewards/invitation_rewards_page.h"
#include "ui/pages/invitation_rewards/update_inviter_dialog.h"
#include "uikit/inputs/input_field.h"
#include "uikit/inputs/under_line_input.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QPainter>

#include <qcoro/qcorotask.h>

using gallery::GallerySheet;
using gallery::waitOrTimeout;
using gallery::Drive;
using namespace zeph;

namespace {

// The main window's dark ground under a view.
QWidget *onGround(QWidget *view, QSize size)
{
    auto *ground = new QWidget;
    ground->setAutoFillBackground(true);
    QPalette palette = ground->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(0xFF1A1A1A));
    ground->setPalette(palette);
    ground->setFixedSize(size);
    auto *layout = new QVBoxLayout(ground);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    return ground;
}

Channel rewardsChannel(const QString &name)
{
    Channel c;
    c.id = QStringLiteral("c1");
    c.name = name;
    c.channelType = ChannelTypeDetail::textChannel;
    return c;
}

} // namespace

namespace gallery {

bool rewardsSheets(const QString &out)
{
    fake_service::FakeService service;
    fake_service::installDefaultRoutes(service);
    if (!service.listen()) {
        return false;
    }
    http_api::ApiBase::setApiBaseUrl(service.httpUrl().toString(QUrl::StripTrailingSlash));
    AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
    AppSettingService::instance().resetForTest();
    bool ok = true;

    InvitationRewardsBloc ended{SessionContext::application().identity()};
    InvitationRewardsBloc full{SessionContext::application().identity()};
    full.add(InvitationRewardsFetchData{});
    ok = waitOrTimeout([&] { return full.state().enabled; }) && ok;
    // 10001 with an inviter and four invited friends, for the second full page.
    InvitationRewardsBloc few{SessionContext::application().identity()};
    service.data()["inviteActivity"]["10001"]["inviterUid"] = "10002";
    service.data()["inviteActivity"]["10001"]["canSubmitInviter"] = false;
    service.data()["inviteActivity"]["10001"]["inviteUserCount"] = 4;
    service.data()["inviteActivity"]["10001"]["inviteUids"] = fake_service::Json::array({"10002", "10003", "10002", "10003"});
    few.add(InvitationRewardsFetchData{});
    ok = waitOrTimeout([&] { return few.state().enabled; }) && ok;

    {
        GallerySheet sheet(QStringLiteral("Invitation rewards page"), {QStringLiteral("page")});
        sheet.addWide(QStringLiteral("ended (before the first fetch)"), onGround(new InvitationRewardsPage(ended, gallery::appViews()), QSize(760, 300)));
        sheet.addWide(QStringLiteral("15 invited, 10 ids, tiers 1-3 reached, 1 claimed"),
                      onGround(new InvitationRewardsPage(full, gallery::appViews()), QSize(760, 720)));
        ok = sheet.save(out, QStringLiteral("invitation_rewards_page")) && ok;
    }
    {
        GallerySheet sheet(QStringLiteral("Invitation rewards page, with an inviter"), {QStringLiteral("page")});
        sheet.addWide(QStringLiteral("inviter known, 4 invited"), onGround(new InvitationRewardsPage(few, gallery::appViews()), QSize(760, 720)));
        ok = sheet.save(out, QStringLiteral("invitation_rewards_page_inviter")) && ok;
    }
    {
        GallerySheet sheet(QStringLiteral("Inviter dialog, app bar button, prompt card"),
                           {QStringLiteral("empty / normal"), QStringLiteral("typed / hover")});
        auto *typed = new UpdateInviterDialog(full, {});
        typed->input()->field()->setText(QStringLiteral("WD0002"));
        auto *partial = new UpdateInviterDialog(full, {});
        partial->input()->field()->setText(QStringLiteral("WD0"));
        sheet.addRow(QStringLiteral("inviter dialog"), {{new UpdateInviterDialog(full, {}), Drive::none}, {typed, Drive::none}});
        sheet.addRow(QStringLiteral("four characters"), {{partial, Drive::none}, {new QWidget, Drive::none}});
        sheet.addRow(QStringLiteral("app bar button"),
                     {{new InvitationRewardsButton([] {}), Drive::none}, {new InvitationRewardsButton([] {}), Drive::hover}});
        service.route(QStringLiteral("GET"), QStringLiteral("/client/v1/person/v1/noviceGuide"), [](const fake_service::RecordedRequest &) {
            return fake_service::Reply::json(fake_service::Json{{"status", true}, {"data", R"({"discoverStep":4,"invitationRewardsStep":1})"}});
        });
        auto *onBoard = new OnBoardCubit(AuthDataProvider::instance(), &sheet);
        auto loading = onBoard->onboardInit();
        ok = waitOrTimeout([&] { return onBoard->state().discoverStep == 4; }) && ok;
        auto *card = new InvitationRewardsDialog(*onBoard, nullptr, {});
        card->setFixedSize(320, 200);
        sheet.addWide(QStringLiteral("prompt card (top right of the window)"), onGround(card, QSize(320, 200)));
        ok = sheet.save(out, QStringLiteral("invitation_rewards_dialogs")) && ok;
    }
    AppSettingService::instance().resetForTest();
    AuthDataProvider::instance().clear();
    http_api::ApiBase::resetForTest();
    return ok;
}

bool areaSmallViewsSheet(const QString &out)
{
    GallerySheet sheet(QStringLiteral("Small area views"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    sheet.addRow(QStringLiteral("avatar 30 / cached 20 / empty 84"),
                 {{new AreaAvatar(QString(), {}, nullptr, appViews().images), Drive::none},
                  {new AreaAvatarCached(QString(), 20, {}, 4, nullptr, appViews().images), Drive::none},
                  {new EmptyAreaAvatar(84), Drive::none}});
    auto *roles = new QWidget;
    auto *roleRow = new QHBoxLayout(roles);
    for (int level : {1, 2, 4, 8, 16, 3}) {
        roleRow->addWidget(new AreaRoleIcon(level));
    }
    sheet.addRow(QStringLiteral("levels 1 2 4 8 16 3"), {{roles, Drive::none}, {new AreaPermissionHeader, Drive::none}, {new QWidget, Drive::none}});
    sheet.addRow(QStringLiteral("type switch text / voice"),
                 {{new ChannelTypeSwitcher(ChannelType::text, {}), Drive::none},
                  {new ChannelTypeSwitcher(ChannelType::voice, {}), Drive::none},
                  {new ChannelTypeSwitcher(ChannelType::text, {}), Drive::hover}});
    FloatSave::Props editing;
    editing.editing = true;
    editing.onCancel = [] {};
    editing.onSave = [] {};
    editing.showLockMessage = true;
    editing.lockMessage = QStringLiteral("注意！你尚未保存更改！");
    FloatSave::Props noSave = editing;
    noSave.onSave = {};
    noSave.showLockMessage = false;
    FloatSave::Props edit;
    edit.showEditButton = true;
    edit.editLabel = QStringLiteral("编辑权限");
    edit.onEdit = [] {};
    sheet.addWide(QStringLiteral("save bar: editing, locked"), new FloatSave(editing));
    sheet.addWide(QStringLiteral("save bar: no save action"), new FloatSave(noSave));
    sheet.addWide(QStringLiteral("save bar: edit button"), new FloatSave(edit));
    auto *headers = new QWidget;
    headers->setFixedWidth(700);
    auto *column = new QVBoxLayout(headers);
    column->addWidget(new AreaChattingListHeader(rewardsChannel(QStringLiteral("闲聊"))));
    column->addWidget(new AreaChattingListHeader(std::nullopt));
    sheet.addWide(QStringLiteral("chat header with the invite control / home"), headers);
    return sheet.save(out, QStringLiteral("area_small_views"));
}

bool areaPageSheet(const QString &out)
{
    GallerySheet sheet(QStringLiteral("Area page pieces"), {QStringLiteral("a"), QStringLiteral("b")});
    sheet.addRow(QStringLiteral("header loading / loaded"),
                 {{onGround(new AreaHeader(QString(), QString()), QSize(230, 90)), Drive::none},
                  {onGround(new AreaHeader(QStringLiteral("ABC123"), QStringLiteral("一个名字很长很长很长的测试区域")), QSize(230, 90)),
                   Drive::none}});
    sheet.addRow(QStringLiteral("list placeholder"), {{onGround(new LoadingChannelList, QSize(230, 560)), Drive::none},
                                                      {new QWidget, Drive::none}});
    auto *bloc = new AreaBloc(SessionContext::application(), QStringLiteral("20001"), 0, &sheet);
    const auto frame = [bloc](bool memberPanel) {
        auto *chat = new QWidget;
        chat->setAutoFillBackground(true);
        QPalette palette = chat->palette();
        palette.setColor(QPalette::Window, QColor::fromRgba(0xFF202020));
        chat->setPalette(palette);
        auto *wrapper = new AreaChattingPageWrapper(*bloc, chat);
        wrapper->setMemberPanelShown(memberPanel);
        return onGround(wrapper, QSize(520, 220));
    };
    sheet.addRow(QStringLiteral("chat area: member panel out / in (240 px)"),
                 {{frame(false), Drive::none}, {frame(true), Drive::none}});
    return sheet.save(out, QStringLiteral("area_page_pieces"));
}

} // namespace gallery
