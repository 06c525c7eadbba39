#include "ui/pages/area/area_setting/member_info.h"

#include "etc/toast/toast_service.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_setting_member/area_setting_member_bloc.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "logic/bloc/user/current_user_source.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/area_change_member_level_holder.h"
#include "logic/provider/main_holder_slots.h"
#include "select/context_menu_mixin.h"
#include "ui/pages/area/area_setting/area_admin_dialogs.h"
#include "ui/pages/area/area_setting/banned.h"
#include "ui/pages/area/area_setting/member_filter_bar.h"
#include "ui/pages/area/area_setting/member_list.h"
#include "ui/pages/area/area_setting/member_setting_menu.h"
#include "ui/pages/area/area_setting/ownership_transfer_content.h"
#include "ui/pages/area/menus/area_menu_services.h"
#include "ui/pages/area/menus/area_menus.h"
#include "ui/pages/area/menus/banned_post.h"
#include "ui/pages/area/menus/banned_voice.h"
#include "ui/pages/area/menus/cancel_banned_post.h"
#include "ui/pages/area/menus/cancel_banned_voice.h"
#include "ui/pages/area/menus/mute_dialogs.h"
#include "ui/widgets/user/user_source.h"

#include <QVBoxLayout>

namespace zeph {

MemberInfo::MemberInfo(AreaBloc &area, AreaSettingMemberBloc &members, Dependencies dependencies, QWidget *parent)
    : QWidget(parent)
    , m_area(&area)
    , m_members(&members)
    , m_dependencies(std::move(dependencies))
{
    setObjectName(QStringLiteral("memberInfo"));
    m_menu = new select_ui::ContextMenuMixin(this);
    m_services = AreaMenuServices::make(area.session(), m_dependencies.tree.data(), this, this);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(48, 0, 48, 0);
    column->setSpacing(0);
    m_bar = new MemberFilterBar(area, members);
    column->addWidget(m_bar);
    m_list = new MemberList(members, area, nullptr, *m_dependencies.users, *m_dependencies.images);
    column->addWidget(m_list, 1);
    connect(m_list, &MemberList::cardRequested, this, &MemberInfo::showCard);
    connect(m_list, &MemberList::menuRequested, this, [this](const Member &member, QPoint at) {
        auto showing = showMemberMenu(member, at); // started, not awaited
    });
}

MyAreasBloc *MemberInfo::myAreas() const
{
    if (m_dependencies.myAreas) {
        return m_dependencies.myAreas();
    }
    MainBlocsProvider *tree = m_dependencies.tree.data();
    return tree ? &tree->myAreasBloc() : nullptr;
}

User MemberInfo::memberUser(const QString &uid) const
{
    UserSource &users = *m_dependencies.users;
    if (const UserPtr known = users.userSync(UserId::fromUid(uid))) {
        return known->copyWith();
    }
    User user;
    user.uid = uid;
    return user;
}

void MemberInfo::showCard(const QString &uid, QPoint globalPos)
{
    m_services->showCard(this, globalPos, memberUser(uid), uid == m_services->signedInUid());
}

QCoro::Task<> MemberInfo::showMemberMenu(Member member, QPoint globalPos)
{
    if (!m_area) {
        co_return;
    }
    QPointer<MemberInfo> self(this);
    const QString areaId = m_area->areaId();
    auto lookup = m_services->memberBanEnds(member.person, areaId);
    const std::pair<qint64, qint64> ends = co_await std::move(lookup);
    if (!self || !m_area || !m_list->lists(member.person)) {
        co_return;
    }
    m_member = member;
    m_services->initMemberLevel(member.level, member.person, areaId);
    MemberSettingMenuInputs inputs{.uid = member.person,
                                   .isSelf = member.person == m_services->signedInUid(),
                                   .memberLevel = member.level,
                                   .voiceBanEnd = ends.first,
                                   .textBanEnd = ends.second,
                                   .heldLevel = m_services->heldLevel()};
    const MenuSink sink = [self](MenuCommand command, MenuArg arg) {
        if (self) {
            self->run(command, arg);
        }
    };
    m_shown = memberSettingMenuEntries(m_area->state(), inputs, sink, [self] {
        if (self) {
            self->showTransfer();
        }
    });
    if (window()) {
        m_menu->showContextMenu(window()->mapFromGlobal(globalPos), m_shown);
    }
    Q_EMIT menuShown();
}

void MemberInfo::run(MenuCommand command, MenuArg arg)
{
    if (!m_area) {
        return;
    }
    const QString areaId = m_area->areaId();
    switch (command) {
    case MenuCommand::profile:
        showCard(m_member.person, QCursor::pos());
        break;
    case MenuCommand::directChat: {
        auto chatting = AreaMenus::of(this, m_area, m_dependencies.tree.data())->directChat(arg.id);
        break;
    }
    case MenuCommand::muteText:
    case MenuCommand::unmuteText:
    case MenuCommand::muteVoice:
    case MenuCommand::unmuteVoice:
        openMuteDialog(command);
        break;
    case MenuCommand::banFromArea: {
        auto banning = ban(memberUser(m_member.person)); // started, not awaited
        break;
    }
    case MenuCommand::changeRole: {
        auto changing = changeRole(areaId, arg.level, arg.id, m_member.person); // started, not awaited
        break;
    }
    default:
        break;
    }
}

QCoro::Task<> MemberInfo::ban(User member)
{
    QPointer<MemberInfo> self(this);
    QPointer<AreaBloc> area = m_area;
    bool banned = false;
    if (m_dependencies.ban) {
        auto task = m_dependencies.ban(this, area, member);
        banned = co_await std::move(task);
    } else {
        auto task = showBannedDialog(this, area, member);
        banned = co_await std::move(task);
    }
    if (banned && self && self->isVisible() && self->m_members && !self->m_members->isClosed()) {
        self->m_members->add(AreaSettingMemberRefresh{});
    }
}

QCoro::Task<> MemberInfo::changeRole(QString areaId, int level, QString roleId, QString uid)
{
    QPointer<MemberInfo> self(this);
    if (m_dependencies.changeLevel) {
        auto task = m_dependencies.changeLevel(areaId, level, roleId, uid);
        co_await std::move(task);
    } else {
        MainBlocsProvider *tree = m_dependencies.tree.data();
        QPointer<AreaChangeMemberLevelHolder> holder =
            tree ? tree->holderAs<AreaChangeMemberLevelHolder>(MainHolderRow::areaChangeMemberLevel) : nullptr;
        if (holder) {
            auto task = holder->memberLevelChangeIdentity(areaId, identityFromLevel(level), roleId, uid);
            const MemberLevelChangeResult result = co_await std::move(task);
            if (!result.changed && !result.message.isEmpty()) {
                ToastService::error(result.message);
            }
        } else {
            ToastService::info(QStringLiteral("身份组暂不可用"));
        }
    }
    // Whatever the answer: the list shows the server's levels.
    if (self && self->m_members && !self->m_members->isClosed()) {
        self->m_members->add(AreaSettingMemberRefresh{});
    }
}

void MemberInfo::openMuteDialog(MenuCommand command)
{
    const User member = memberUser(m_member.person);
    QPointer<AreaBloc> bloc = m_area;
    QPointer<AreaMenuServices> services = m_services;
    BanEndsLookup lookup = [services](QString uid, QString areaId) -> QCoro::Task<std::pair<qint64, qint64>> {
        if (!services) {
            co_return std::pair<qint64, qint64>{0, 0};
        }
        auto task = services->memberBanEnds(uid, areaId);
        co_return co_await std::move(task);
    };
    std::function<QWidget *()> build;
    switch (command) {
    case MenuCommand::muteText:
        build = [=] { return new BannedPost(member, bloc ? bloc->state().disableTextSelector : QList<ui::SliderValue>(), bloc); };
        break;
    case MenuCommand::muteVoice:
        build = [=] { return new BannedVoice(member, bloc ? bloc->state().disableVoiceSelector : QList<ui::SliderValue>(), bloc); };
        break;
    case MenuCommand::unmuteText:
        build = [=] { return new CancelBannedPost(member, bloc, lookup); };
        break;
    case MenuCommand::unmuteVoice:
        build = [=] { return new CancelBannedVoice(member, bloc, lookup); };
        break;
    default:
        return;
    }
    auto showing = ChannelListBasic::showBannedPost(this, std::move(build));
}

void MemberInfo::showTransfer()
{
    if (!m_area) {
        return;
    }
    const QString phone = m_dependencies.user ? m_dependencies.user->phone() : QString();
    if (phone.isEmpty()) {
        ToastService::info(QStringLiteral("未能读取手机号，请稍后再试"));
        return;
    }
    const User target = memberUser(m_member.person);
    const QString areaName = m_area->state().areaDetail().name;
    QPointer<AreaBloc> area = m_area;
    QPointer<AreaSettingMemberBloc> members = m_members;
    MyAreasBloc *areas = myAreas();
    QPointer<MyAreasBloc> myAreas = areas;
    CaptchaRunner captcha = m_dependencies.captcha;
    showAreaDeletingDialog(this, [=]() -> QWidget * {
        if (!area) {
            return new QWidget;
        }
        return new OwnershipTransferContent(areaName, phone, target.name, target.uid, *area, members, myAreas, captcha);
    });
}

} // namespace zeph
