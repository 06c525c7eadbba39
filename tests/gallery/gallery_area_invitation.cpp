#include "gallery_area_invitation.h"

#include "gallery_sheet.h"

#include "app_theme/app_colors.h"
#include "app_theme/invitation_colors.h"
#include "app_theme/light_dialog_theme_provider.h"
#include "data/data/session_context.h"
#include "data/data/user_data_provider.h"
#include "fake_service/api_routes.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "http_api/api_base.h"
#include "logic/bloc/channel_invitation/channel_invitation_bloc.h"
#include "logic/bloc/relationships/relationships_bloc.h"
#include "service/account/auth_data_provider.h"
#include "timing/durations.h"
#include "uikit/dialogs/basic_dialog.h"
#include "ui/pages/area_invitation/friends_result.h"
#include "ui/pages/area_invitation/invitation.h"
#include "ui/pages/area_invitation/invitation_link_widget.h"
#include "ui/pages/area_invitation/invite_link_builder.h"
#include "ui/pages/area_invitation/message_result.h"
#include "ui/widgets/access_members/access_member_item.h"
#include "ui/widgets/access_members/create_channel_select_people.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QLabel>
#include <QVBoxLayout>

using gallery::Drive;
using gallery::GallerySheet;
using gallery::waitOrTimeout;
using namespace zeph;

namespace {

void areaInvitationPutUser(const QString &uid, const QString &name, UserRoles role = UserRoles::normal)
{
    auto user = std::make_shared<User>();
    user->uid = uid;
    user->name = name;
    user->type = UserTypes::person;
    user->role = role;
    UserDataProvider::instance().putUser(user);
}

Session sessionWith(const QString &uid)
{
    Session s;
    s.id = QStringLiteral("s-") + uid;
    s.uid = uid;
    return s;
}

/// A still picture of a live view (the view keeps running timers and holders).
QLabel *areaInvitationStill(QWidget *view)
{
    view->show();
    waitOrTimeout([] { return false; }, 120);
    auto *label = new QLabel;
    label->setPixmap(view->grab());
    view->hide();
    return label;
}

QWidget *areaInvitationInDialog(QWidget *content)
{
    auto *dialog = new ui::BasicDialog(QColor::fromRgba(app_theme::InvitationColors::dialog), content, Invitation::kWidth);
    app_theme::LightDialogThemeProvider::apply(dialog);
    return dialog;
}

/// Where the dark rows sit: the channel settings' panel.
QWidget *onDark(QWidget *row)
{
    auto *ground = new QWidget;
    ground->setAutoFillBackground(true);
    QPalette palette = ground->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(app_theme::AppColors::panel));
    ground->setPalette(palette);
    auto *layout = new QVBoxLayout(ground);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(row);
    ground->setFixedWidth(280);
    return ground;
}

QWidget *onLight(QWidget *row)
{
    auto *ground = new QWidget;
    ground->setAutoFillBackground(true);
    QPalette palette = ground->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(app_theme::InvitationColors::dialog));
    ground->setPalette(palette);
    auto *layout = new QVBoxLayout(ground);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(row);
    ground->setFixedWidth(280);
    app_theme::LightDialogThemeProvider::apply(ground);
    return ground;
}

AccessUsersFilter providerFilter()
{
    return [](QStringList uids, QString filter) {
        return UserDataProvider::instance().getUsersFilterByNames(std::move(uids), std::move(filter));
    };
}

} // namespace

namespace gallery {

bool areaInvitationSheet(const QString &out)
{
    fake_service::FakeService service;
    fake_service::installDefaultRoutes(service);
    if (!service.listen()) {
        return false;
    }
    http_api::ApiBase::setApiBaseUrl(service.httpUrl().toString(QUrl::StripTrailingSlash));
    AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig-10001"));
    timing::ScopedTimeScale fast(0.05);
    areaInvitationPutUser(QStringLiteral("10002"), QStringLiteral("好友甲"));
    areaInvitationPutUser(QStringLiteral("10003"), QStringLiteral("路人乙"));
    areaInvitationPutUser(QStringLiteral("10004"), QStringLiteral("会员丙的名字很长很长很长很长很长很长"), UserRoles::vip);
    service.data()["friends"]["10001"] = fake_service::Json::array({"10002", "10003"});

    const SessionContext session = SessionContext::application();
    ChannelInvitationBloc::Dependencies deps;
    deps.generateToken = [](QString, QString) -> QCoro::Task<QString> { co_return QStringLiteral("tok"); };
    ChannelInvitationBloc invitations(session, nullptr, deps);
    invitations.add(ChannelUpdateSendedUids{{QStringLiteral("10003")}});
    RelationshipsBloc relationships(session);
    relationships.add(RelationshipsInitial{});
    waitOrTimeout([&] { return relationships.state().friends().size() == 2; });

    AreaDetail area;
    area.id = QStringLiteral("20001");
    area.name = QStringLiteral("测试区域");
    bool copies = true;
    auto services = [&](QList<Session> sessions) {
        InvitationServices s;
        s.invitations = &invitations;
        s.relationships = &relationships;
        s.sessionList = std::move(sessions);
        s.filterUsers = providerFilter();
        s.generateLink = [](QString areaId, QString) -> QCoro::Task<QString> {
            co_return QStringLiteral("https://wendro.invalid/i/ABC123?area=") + areaId;
        };
        s.copy = [&copies](const QString &) { return copies; };
        return s;
    };
    const QList<Session> three{sessionWith(QStringLiteral("10002")), sessionWith(QStringLiteral("10003")),
                               sessionWith(QStringLiteral("10004")), sessionWith(QStringLiteral("99999"))};
    const ChannelInviteDetail home{{}, {}, area.id};
    const ChannelInviteDetail channel{QStringLiteral("闲聊"), QStringLiteral("c1"), area.id};

    GallerySheet sheet(QStringLiteral("Invite others 邀请其他人"), {QStringLiteral("dialog"), QStringLiteral("dialog")});
    auto *sessions = new Invitation(area, home, services(three), [] {});
    auto *friends = new Invitation(area, channel, services(three), [] {});
    friends->selectTab(SelectTab::friendTab);
    sheet.addRow(QStringLiteral("私信: 邀请 / 已发送 / vip / unknown peer (blank); 好友 for a channel"),
                 {{areaInvitationStill(areaInvitationInDialog(sessions)), Drive::none}, {areaInvitationStill(areaInvitationInDialog(friends)), Drive::none}});

    auto *empty = new Invitation(area, home, services({}), [] {});
    auto *noMatch = new Invitation(area, home, services(three), [] {});
    noMatch->messages()->setSearch(QStringLiteral("zz"));
    waitOrTimeout([&] { return noMatch->messages()->result().has_value(); });
    sheet.addRow(QStringLiteral("私信列表为空 / 未找到匹配结果"),
                 {{areaInvitationStill(areaInvitationInDialog(empty)), Drive::none}, {areaInvitationStill(areaInvitationInDialog(noMatch)), Drive::none}});

    relationships.add(RelationshipsSearchSubmit{RelationshipsListType::friends, QStringLiteral("nobody")});
    auto *friendsNoMatch = new Invitation(area, home, services(three), [] {});
    friendsNoMatch->selectTab(SelectTab::friendTab);
    QWidget *noMatchShot = areaInvitationStill(areaInvitationInDialog(friendsNoMatch));
    auto *copied = new Invitation(area, home, services(three), [] {});
    QWidget *copiedDialog = areaInvitationInDialog(copied);
    waitOrTimeout([&] { return copied->link()->linkWidget() != nullptr; });
    QWidget *copiedShot = nullptr;
    {
        // At the real pace, so the picture is taken within the three seconds of "已复制".
        timing::ScopedTimeScale realPace(1.0);
        if (InvitationLinkWidget *box = copied->link()->linkWidget()) {
            box->press();
        }
        copiedShot = areaInvitationStill(copiedDialog);
    }
    sheet.addRow(QStringLiteral("好友: no match / link copied (已复制, under the toast's layer)"), {{noMatchShot, Drive::none}, {copiedShot, Drive::none}});
    relationships.add(RelationshipsSearchSubmit{RelationshipsListType::friends, QString()});

    const bool ok = sheet.save(out, QStringLiteral("area_invitation"));
    AuthDataProvider::instance().clear();
    return ok;
}

bool accessMembersSheet(const QString &out)
{
    areaInvitationPutUser(QStringLiteral("10002"), QStringLiteral("好友甲"));
    areaInvitationPutUser(QStringLiteral("10003"), QStringLiteral("路人乙"));
    areaInvitationPutUser(QStringLiteral("10004"), QStringLiteral("会员丙"), UserRoles::vip);
    bool ok = true;
    {
        GallerySheet sheet(QStringLiteral("Access-member rows 访问成员"),
                           {QStringLiteral("at rest"), QStringLiteral("hovered"), QStringLiteral("added, hovered"),
                            QStringLiteral("vip")});
        auto row = [](AccessMemberTheme theme, bool added, bool editable, const QString &uid) {
            return new AccessMemberItem({.userId = uid, .added = added, .editable = editable, .theme = theme}, nullptr, appViews());
        };
        for (const AccessMemberTheme theme : {AccessMemberTheme::light, AccessMemberTheme::dark}) {
            const bool light = theme == AccessMemberTheme::light;
            auto ground = [light](QWidget *row) { return light ? onLight(row) : onDark(row); };
            auto *rest = row(theme, false, true, QStringLiteral("10002"));
            auto *hovered = row(theme, false, true, QStringLiteral("10002"));
            auto *added = row(theme, true, true, QStringLiteral("10003"));
            auto *vip = row(theme, false, true, QStringLiteral("10004"));
            sheet.addRow(light ? QStringLiteral("light (create channel)") : QStringLiteral("dark, editable"),
                         {{ground(rest), Drive::none}, {ground(hovered), Drive::none}, {ground(added), Drive::none},
                          {ground(vip), Drive::none}});
            for (AccessMemberItem *item : {hovered, added}) {
                QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
                QCoreApplication::sendEvent(item, &enter);
            }
        }
        auto *readOnly = row(AccessMemberTheme::dark, true, false, QStringLiteral("10003"));
        auto *unknown = row(AccessMemberTheme::dark, false, true, QStringLiteral("77777"));
        sheet.addRow(QStringLiteral("dark read-only hovered (no icon) / unknown user (nothing)"),
                     {{onDark(readOnly), Drive::none}, {onDark(unknown), Drive::none}, {new QWidget, Drive::none},
                      {new QWidget, Drive::none}});
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(readOnly, &enter);
        ok = sheet.save(out, QStringLiteral("access_member_rows")) && ok;
    }
    {
        GallerySheet sheet(QStringLiteral("Access-member picker 选择成员"), {QStringLiteral("picker")});
        auto picker = [](QStringList added, QStringList candidates, const QString &search) {
            auto *view = new CreateChannelSelectPeople({.addedIds = std::move(added), .candidateIds = std::move(candidates)},
                                                       providerFilter(), nullptr, appViews());
            view->setFixedSize(524, 174);
            if (!search.isEmpty()) {
                view->onRightSearchChanged(search);
            }
            waitOrTimeout([view] { return view->filterHasMembers() && view->filterAllWithoutHasMembers(); });
            return onLight(view);
        };
        auto widen = [](QWidget *ground) {
            ground->setFixedWidth(540);
            return ground;
        };
        sheet.addWide(QStringLiteral("empty"), widen(picker({}, {}, {})));
        sheet.addWide(QStringLiteral("filled"),
                      widen(picker({QStringLiteral("10002")},
                                   {QStringLiteral("10002"), QStringLiteral("10003"), QStringLiteral("10004")}, {})));
        sheet.addWide(QStringLiteral("search without a match"),
                      widen(picker({QStringLiteral("10002")}, {QStringLiteral("10003")}, QStringLiteral("zz"))));
        ok = sheet.save(out, QStringLiteral("access_member_picker")) && ok;
    }
    return ok;
}

} // namespace gallery
