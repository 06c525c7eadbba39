#include "ui/pages/area/menus/area_menus.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "etc/toast/toast_service.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/nav/nav_state.h"
#include "logic/cubit/channel_copy/copy_channel_holder.h"
#include "select/context_menu_mixin.h"
#include "timing/durations.h"
#include "timing/signal_within.h"
#include "uikit/dialogs/confirm_widget.h"
#include "ui/pages/area/channel_dialogs/channel_dialogs.h"
#include "ui/pages/area/channel_list/channel_drag.h"
#include "ui/pages/area/menus/area_menu_services.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/area/menus/banned_post.h"
#include "ui/pages/area/menus/banned_voice.h"
#include "ui/pages/area/menus/cancel_banned_post.h"
#include "ui/pages/area/menus/cancel_banned_voice.h"
#include "ui/pages/area/menus/mute_dialogs.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <qcoro/qcorosignal.h>

namespace zeph {

namespace {

const QString kOwnerCannotQuit = QStringLiteral("你当前是域主，无法退出该域");

QString groupOf(const AreaState &state, const QString &channelId)
{
    for (const ChannelGroup &group : state.groupList) {
        if (group.children.contains(channelId)) {
            return group.id;
        }
    }
    return {};
}

} // namespace

AreaMenus::AreaMenus(QWidget *host, AreaBloc *bloc, MainBlocsProvider *tree)
    : QObject(host)
    , m_host(host)
    , m_bloc(bloc)
    , m_services(AreaMenuServices::make(bloc->session(), tree, host, this))
    , m_menu(new select_ui::ContextMenuMixin(host))
{
    setObjectName(QStringLiteral("areaMenus"));
    m_menu->setParent(this);
}

AreaMenus::AreaMenus(QWidget *host, SessionContext session, MainBlocsProvider *tree)
    : QObject(host)
    , m_host(host)
    , m_services(AreaMenuServices::make(std::move(session), tree, host, this))
    , m_menu(new select_ui::ContextMenuMixin(host))
{
    setObjectName(QStringLiteral("areaMenus"));
    m_menu->setParent(this);
}

AreaMenus *AreaMenus::withoutArea(QWidget *host, SessionContext session, MainBlocsProvider *tree)
{
    for (QObject *child : host->children()) {
        if (auto *menus = qobject_cast<AreaMenus *>(child)) {
            return menus;
        }
    }
    return new AreaMenus(host, std::move(session), tree);
}

AreaMenus *AreaMenus::of(QWidget *host, AreaBloc *bloc, MainBlocsProvider *tree)
{
    for (QObject *child : host->children()) {
        if (auto *menus = qobject_cast<AreaMenus *>(child)) {
            menus->m_bloc = bloc;
            return menus;
        }
    }
    return new AreaMenus(host, bloc, tree);
}

MenuSink AreaMenus::sink()
{
    return [self = QPointer<AreaMenus>(this)](MenuCommand command, MenuArg arg) {
        if (self) {
            self->run(command, std::move(arg));
        }
    };
}

void AreaMenus::show(QPoint globalPos, std::vector<select_ui::ContextMenuAction> entries)
{
    m_shown = entries;
    if (m_host && m_host->window()) {
        m_menu->showContextMenu(m_host->window()->mapFromGlobal(globalPos), std::move(entries));
    }
    Q_EMIT menuShown();
}

void AreaMenus::setSettingPages(const AreaSettingPages &pages)
{
    m_services->setSettingPages(pages);
}

void AreaMenus::showMoreMenu(QPoint globalPos)
{
    if (!m_bloc) {
        return;
    }
    const AreaState state = m_bloc->state();
    show(globalPos, moreMenuEntries(state, m_services->areaNotificationsAllowed(state.id), sink()));
}

void AreaMenus::showChannelMenu(const Channel &channel, QPoint globalPos)
{
    if (!m_bloc) {
        return;
    }
    const AreaState state = m_bloc->state();
    m_channel = channel;
    m_groupId = groupOf(state, channel.id);
    const DisturbView disturb{m_services->areaNotificationsAllowed(state.id),
                              m_services->channelNotificationsAllowed(state.id, channel.id)};
    const std::optional<Channel> myVoice = state.selectedVoiceChannel(m_bloc->session().channels());
    show(globalPos, channelMenuEntries(state, channel, m_groupId, disturb, myVoice, sink()));
}

void AreaMenus::showGroupMenu(const ChannelGroup &group, QPoint globalPos)
{
    if (!m_bloc || !m_bloc->state().canManageGroup()) {
        return;
    }
    m_group = group;
    show(globalPos, groupMenuEntries(m_bloc->state(), group, sink()));
}

QCoro::Task<> AreaMenus::showAvatarMenu(QPoint globalPos, User member, std::optional<int> level, bool offersDispatch)
{
    if (!m_bloc) {
        co_return;
    }
    QPointer<AreaMenus> self(this);
    const AreaState state = m_bloc->state();
    MemberMenuInputs inputs;
    inputs.member = member;
    inputs.isSelf = member.uid == m_services->signedInUid();
    inputs.offersDispatch = offersDispatch;
    inputs.isFriend = m_services->isFriend(member.uid);
    inputs.isBlocked = m_services->isBlocked(member.uid);
    // Both look-ups run together; the menu shows after both answered.
    auto bans = m_services->memberBanEnds(member.uid, state.id);
    std::optional<QCoro::Task<int>> levelTask;
    if (!level) {
        levelTask.emplace(m_services->memberLevel(state.id, member.uid));
    }
    const std::pair<qint64, qint64> ends = co_await std::move(bans);
    int memberLevel = level.value_or(1);
    if (levelTask) {
        memberLevel = co_await std::move(*levelTask);
    }
    if (!self || !self->m_host || !self->m_bloc) {
        co_return;
    }
    inputs.voiceBanEnd = ends.first;
    inputs.textBanEnd = ends.second;
    inputs.memberLevel = memberLevel;
    inputs.joinedAreas = m_services->joinedAreas();
    const SessionContext &session = m_bloc->session();
    const std::optional<Channel> in = state.getVoiceChannelWhoIn(member.uid, session.voiceMembers());
    inputs.memberVoiceChannelId = in ? in->id : QString();
    inputs.canMoveOut = state.canMoveOut(member.uid, session.voiceMembers());
    inputs.myVoiceChannel = state.selectedVoiceChannel(session.channels());
    m_services->initMemberLevel(memberLevel, member.uid, state.id);
    inputs.heldLevel = m_services->heldLevel();
    QPointer<AreaBloc> bloc = m_bloc;
    QPointer<AreaMenuServices> services = m_services;
    const QString uid = member.uid;
    inputs.volumeRow = [services, bloc, uid](QWidget *parent) -> QWidget * {
        return services ? services->buildVolumeRow(uid, bloc, parent) : new QWidget(parent);
    };
    m_member = member;
    m_memberVoiceChannelId = inputs.memberVoiceChannelId;
    show(globalPos, memberMenuEntries(state, inputs, sink()));
}

QCoro::Task<> AreaMenus::quitArea(QString areaId, QString areaName, std::function<void()> onSuccess,
                                  std::function<void()> onAnswered)
{
    QPointer<AreaMenus> self(this);
    if (!m_host) {
        co_return;
    }
    auto *question = new QLabel;
    question->setTextFormat(Qt::RichText);
    question->setWordWrap(true);
    question->setText(QStringLiteral("确定要退出 <b>%1</b> ?").arg(areaName.toHtmlEscaped()));
    question->setStyleSheet(QStringLiteral("color:%1;font-size:14px;background:transparent").arg(app_theme::cssColour(app_theme::AppColors::menuHint)));
    auto asking = ui::showCustomConfirmDialog(m_host, question, QStringLiteral("退出域"), QStringLiteral("退出域"), true);
    const bool confirmed = co_await std::move(asking);
    if (!confirmed || !self) {
        co_return;
    }
    if (m_services->isAreaOwner(areaId)) {
        ToastService::error(kOwnerCannotQuit);
        co_return;
    }
    if (m_services->currentVoiceAreaId() == areaId) {
        m_services->exitVoice(QStringLiteral("exitArea"));
    }
    auto quitting = m_services->quitArea(areaId);
    const bool quit = co_await std::move(quitting);
    if (onAnswered) {
        onAnswered();
    }
    // A refused quit changes nothing; the request itself tells the user why.
    if (!quit || !self) {
        co_return;
    }
    if (onSuccess) {
        onSuccess();
        co_return;
    }
    if (NavRoutes::areaIdOf(m_services->currentRoute()) == areaId) {
        m_services->navigate(QStringLiteral("/discovery"));
    }
}

QCoro::Task<> AreaMenus::directChat(QString uid)
{
    QPointer<AreaMenus> self(this);
    QPointer<AreaMenuServices> services = m_services;
    bool current = services->currentSession() == uid;
    // Listen before starting: the chat may become current at once.
    auto reached = std::make_shared<bool>(current);
    const QMetaObject::Connection watch = connect(services, &AreaMenuServices::currentSessionChanged, this,
                                                  [reached, uid](const QString &now) {
                                                      if (now == uid) {
                                                          *reached = true;
                                                      }
                                                  });
    services->startSession(uid);
    if (!*reached) {
        const auto deadline = std::chrono::steady_clock::now() + timing::scaled(kDirectChatWait);
        while (!*reached && services) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || timing::ProcessStop::stopped()) {
                break;
            }
            timing::SignalWithin waiting(services.data(), &AreaMenuServices::currentSessionChanged, left);
            co_await waiting;
        }
    }
    if (!self) {
        co_return;
    }
    disconnect(watch);
    if (!*reached || !services || !m_host) {
        co_return;
    }
    services->navigate(QStringLiteral("/chat/session"));
}

void AreaMenus::openMuteDialog(MenuCommand command)
{
    if (!m_host || !m_bloc) {
        return;
    }
    const User member = m_member;
    QPointer<AreaBloc> bloc = m_bloc;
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
        // The choices are those of the state current when the entry is chosen.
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
    ChannelListBasic::showBannedPost(m_host, std::move(build));
}

void AreaMenus::run(MenuCommand command, MenuArg arg)
{
    if (!m_bloc || !m_host) {
        return;
    }
    const AreaState state = m_bloc->state();
    const QString areaId = state.id;
    switch (command) {
    case MenuCommand::inviteOthers:
        // From a channel row the id is the channel's; from the "more" menu the area's.
        if (arg.id == areaId || arg.id.isEmpty()) {
            m_services->showInvitation(m_host, state.areaDetail(), QString());
        } else {
            const Channel *channel = state.findChannel(arg.id);
            m_services->showInvitation(m_host, state.areaDetail(), arg.id, channel ? channel->name : QString());
        }
        break;
    case MenuCommand::setAreaDisturb:
        m_services->setAreaDisturb(areaId, arg.flag);
        break;
    case MenuCommand::areaSettings:
        m_services->openAreaSettings(areaId);
        break;
    case MenuCommand::createChannel:
        m_services->showCreateChannel(m_host, m_bloc, arg.id);
        break;
    case MenuCommand::createCategory:
        m_services->showCategoryForm(m_host, m_bloc, std::nullopt);
        break;
    case MenuCommand::quitArea:
        quitArea(areaId, state.areaName);
        break;
    case MenuCommand::setChannelDisturb:
        m_services->setChannelDisturb(areaId, arg.id, arg.flag);
        break;
    case MenuCommand::editChannel:
        if (m_channel) {
            m_services->openChannelSettings(areaId, *m_channel);
        }
        break;
    case MenuCommand::copyChannel:
        if (m_channel) {
            if (auto *holder = m_services->copyChannelHolder(areaId, *m_channel, this)) {
                if (auto *route = openCopyChannelDialog(m_host, m_bloc, holder)) {
                    connect(route, &QObject::destroyed, holder, &QObject::deleteLater);
                }
            }
        }
        break;
    case MenuCommand::dispatchAll:
        if (m_channel) {
            if (auto target = state.getChannelById(arg.id)) {
                ChannelAllDrag::open(m_host, m_bloc, *m_channel, *target);
            }
        }
        break;
    case MenuCommand::deleteChannel:
        if (m_channel) {
            openDeleteChannelDialog(m_host, m_bloc, *m_channel);
        }
        break;
    case MenuCommand::editCategory:
        if (m_group) {
            m_services->showCategoryForm(m_host, m_bloc, m_group);
        }
        break;
    case MenuCommand::deleteCategory:
        if (m_group) {
            openDeleteGroupDialog(m_host, m_bloc, m_group->name, m_group->id, areaId);
        }
        break;
    case MenuCommand::profile:
        m_services->showCard(m_host, arg.position, m_member, m_member.uid == m_services->signedInUid());
        break;
    case MenuCommand::directChat:
        directChat(arg.id);
        break;
    case MenuCommand::mention:
        m_services->mention(arg.id);
        break;
    case MenuCommand::inviteToArea:
        m_services->inviteToArea(m_member, arg.id);
        break;
    case MenuCommand::addFriend:
        m_services->relationshipAction(QStringLiteral("添加好友"), m_member);
        break;
    case MenuCommand::removeFriend:
        m_services->relationshipAction(QStringLiteral("删除好友"), m_member);
        break;
    case MenuCommand::block:
        m_services->relationshipAction(QStringLiteral("加入黑名单"), m_member);
        break;
    case MenuCommand::unblock:
        m_services->relationshipAction(QStringLiteral("移出黑名单"), m_member);
        break;
    case MenuCommand::moveOut:
        if (!arg.id.isEmpty()) {
            m_bloc->add(AreaExitFromVoiceChannel{arg.id, m_member.uid});
        }
        break;
    case MenuCommand::muteText:
    case MenuCommand::unmuteText:
    case MenuCommand::muteVoice:
    case MenuCommand::unmuteVoice:
        openMuteDialog(command);
        break;
    case MenuCommand::banFromArea:
        m_services->showAreaBan(m_host, m_bloc, m_member);
        break;
    case MenuCommand::dispatchTo:
        m_bloc->add(AreaDragInto{areaId, m_memberVoiceChannelId, arg.id, m_member.uid});
        break;
    case MenuCommand::changeRole:
        m_services->changeMemberLevel(areaId, arg.level, arg.id, m_member.uid);
        break;
    }
}

} // namespace zeph

#include <QMouseEvent>
#include <QPainter>

namespace zeph {

AreaMoreIcon::AreaMoreIcon(std::function<void(QPoint)> onClick, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_onClick(std::move(onClick))
{
    setObjectName(QStringLiteral("areaMoreIcon"));
    setFixedSize(24, 24);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("更多"));
}

void AreaMoreIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(isHovering() ? app_theme::AppColors::textStandard : app_theme::AppColors::textSecondary));
    for (int i = -1; i <= 1; ++i) {
        painter.drawEllipse(QPointF(width() / 2.0 + i * 6, height() / 2.0), 2, 2);
    }
}

void AreaMoreIcon::tapped(const QPoint &position)
{
    if (m_onClick) {
        const std::function<void(QPoint)> onClick = m_onClick; // the menu it opens may outlive this icon
        onClick(mapToGlobal(position));
    }
}

} // namespace zeph
