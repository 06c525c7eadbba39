#include "ui/pages/area/menus/area_menu_services.h"
#include "ui/widgets/user/application_view_sources.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "data/data/area/area_data_provider.h"
#include "data/data/user_data_provider.h"
#include "etc/toast/toast_service.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/channel_setting/channel_setting_bloc.h"
#include "logic/bloc/channel_setting/channel_setting_holder.h"
#include "logic/cubit/channel_copy/copy_channel_bloc.h"
#include "logic/bloc/mention/mention_bloc.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "logic/bloc/relationships/relationships_bloc.h"
#include "logic/bloc/sessions/sessions_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/area_change_member_level_holder.h"
#include "logic/provider/disturb_holder.h"
#include "logic/provider/mixer_holder.h"
#include "logic/provider/main_holder_slots.h"
#include "service/account/auth_data_provider.h"
#include "ui/pages/area/area_setting/banned.h"
#include "ui/pages/area/channel_dialogs/channel_dialogs.h"
#include "ui/pages/area/create_channel/create_channel_dialog.h"
#include "ui/pages/area/page/area_setting_pages.h"
#include "ui/pages/channel_invitation/channel_invitation_entry.h"
#include "ui/pages/chat/friend_actions/friend_list_actions.h"
#include "ui/pages/mixer/remote_user_volume_bar.h"
#include "ui/widgets/user/user_card_presenter.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace zeph {

namespace {

AreaMenuServices::Factory &factorySlot()
{
    static AreaMenuServices::Factory factory;
    return factory;
}

} // namespace

AreaMenuServices::AreaMenuServices(SessionContext session, MainBlocsProvider *tree, QWidget *context,
                                   QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_tree(tree)
    , m_context(context)
{
    // The open direct chat, as the menus wait for it after "私信".
    if (SessionsBloc *bloc = sessions()) {
        m_lastSession = bloc->state().current;
        connect(bloc, &bloc::BlocBase::stateChanged, this, [this, bloc] {
            if (bloc->state().current != m_lastSession) {
                m_lastSession = bloc->state().current;
                Q_EMIT currentSessionChanged(m_lastSession);
            }
        });
    }
}

AreaMenuServices::~AreaMenuServices() = default;

RelationshipsBloc *AreaMenuServices::relationships() const
{
    auto *tree = m_tree.data();
    auto *row = tree ? tree->holderAs<RelationshipsHolder>(MainHolderRow::relationships) : nullptr;
    return row != nullptr && !row->bloc().isClosed() ? &row->bloc() : nullptr;
}

SessionsBloc *AreaMenuServices::sessions() const
{
    auto *tree = m_tree.data();
    auto *row = tree ? tree->holderAs<SessionsHolder>(MainHolderRow::sessions) : nullptr;
    return row != nullptr && !row->bloc().isClosed() ? &row->bloc() : nullptr;
}

FriendListActions *AreaMenuServices::friendActions()
{
    if (!m_friendActions && m_context) {
        m_friendActions = new FriendListActions(m_context, {relationships(), sessions()});
    }
    return m_friendActions;
}

AreaMenuServices *AreaMenuServices::make(SessionContext session, MainBlocsProvider *tree, QWidget *context,
                                         QObject *parent)
{
    if (const Factory &factory = factorySlot()) {
        return factory(session, tree, context, parent);
    }
    return new AreaMenuServices(session, tree, context, parent);
}

void AreaMenuServices::setFactory(Factory factory)
{
    factorySlot() = std::move(factory);
}

void AreaMenuServices::notYet(const QString &what) const
{
    ToastService::info(QStringLiteral("%1暂未开放").arg(what));
}

QString AreaMenuServices::signedInUid() const
{
    return m_session.identity().uid();
}

QCoro::Task<std::pair<qint64, qint64>> AreaMenuServices::memberBanEnds(QString uid, QString areaId)
{
    auto task = m_session.areas().hadDisVoiceAndText(uid, areaId);
    co_return co_await std::move(task);
}

QCoro::Task<int> AreaMenuServices::memberLevel(QString areaId, QString uid)
{
    auto task = m_session.users().personRole(areaId, uid);
    co_return co_await std::move(task);
}

void AreaMenuServices::navigate(const QString &route)
{
    if (auto *provider = m_tree.data()) {
        provider->navBloc().add(NavChanged{route});
    }
}

QString AreaMenuServices::currentRoute() const
{
    auto *provider = m_tree.data();
    return provider ? provider->navBloc().state().route : QString();
}

QList<std::pair<QString, QString>> AreaMenuServices::joinedAreas() const
{
    QList<std::pair<QString, QString>> areas;
    if (auto *provider = m_tree.data()) {
        for (const AreaItem &item : provider->myAreasBloc().state().subscribedAreaList) {
            areas.append({item.id, item.name});
        }
    }
    return areas;
}

bool AreaMenuServices::isAreaOwner(const QString &areaId) const
{
    auto *provider = m_tree.data();
    return provider && provider->myAreasBloc().isAreaOwner(areaId);
}

QCoro::Task<bool> AreaMenuServices::quitArea(QString areaId)
{
    QPointer<MainBlocsProvider> provider = m_tree.data();
    if (!provider) {
        co_return false;
    }
    auto task = provider->myAreasBloc().quitArea(areaId);
    co_return co_await std::move(task);
}

void AreaMenuServices::inviteToArea(const User &member, const QString &areaId)
{
    auto *provider = m_tree.data();
    if (!provider) {
        notYet(QStringLiteral("邀请至域"));
        return;
    }
    provider->myAreasBloc().add(MyAreasAreaInvite{member, areaId});
}

bool AreaMenuServices::areaNotificationsAllowed(const QString &areaId) const
{
    auto *provider = m_tree.data();
    auto *disturb = provider ? provider->holderAs<DisturbHolder>(MainHolderRow::disturb) : nullptr;
    return disturb ? disturb->areaNotificationsAllowed(areaId) : true;
}

void AreaMenuServices::setAreaDisturb(const QString &areaId, bool disturb)
{
    auto *provider = m_tree.data();
    if (auto *holder = provider ? provider->holderAs<DisturbHolder>(MainHolderRow::disturb) : nullptr) {
        holder->setAreaDisturb(areaId, disturb);
    } else {
        notYet(QStringLiteral("免打扰"));
    }
}

bool AreaMenuServices::channelNotificationsAllowed(const QString &areaId, const QString &channelId) const
{
    auto *provider = m_tree.data();
    auto *disturb = provider ? provider->holderAs<DisturbHolder>(MainHolderRow::disturb) : nullptr;
    return disturb ? disturb->channelNotificationsAllowed(areaId, channelId) : true;
}

void AreaMenuServices::setChannelDisturb(const QString &areaId, const QString &channelId, bool mute)
{
    auto *provider = m_tree.data();
    if (auto *holder = provider ? provider->holderAs<DisturbHolder>(MainHolderRow::disturb) : nullptr) {
        holder->setChannelDisturb(areaId, channelId, mute);
    } else {
        notYet(QStringLiteral("频道免打扰"));
    }
}

QString AreaMenuServices::currentVoiceAreaId() const
{
    auto *provider = m_tree.data();
    auto *mixer = provider ? provider->holderAs<MixerHolder>(MainHolderRow::mixer) : nullptr;
    return mixer ? mixer->view().channelAreaId : QString();
}

void AreaMenuServices::exitVoice(const QString &reason)
{
    if (auto *mixer = m_tree ? m_tree->holderAs<MixerHolder>(MainHolderRow::mixer) : nullptr) {
        mixer->exitVoice(reason);
    }
}

QWidget *AreaMenuServices::buildVolumeRow(const QString &uid, AreaBloc *bloc, QWidget *parent)
{
    // Moves apply the volume at once; a drag's end and the mute icon store it.
    QPointer<AreaBloc> target(bloc);
    const auto send = [target, uid](bool save) {
        return [target, uid, save](double volume, bool on) {
            if (target && !target->isClosed()) {
                target->add(AreaUserVolumeChange{uid, volume, on, save});
            }
        };
    };
    MainBlocsProvider *tree = m_tree.data();
    RemoteUserVolumeBarProps props;
    props.uid = uid;
    props.onChanged = send(false);
    props.onChangeEnd = send(true);
    props.onSwitch = send(true);
    return new RemoteUserVolumeBar(std::move(props), tree ? &tree->session().userVoices() : nullptr, parent);
}

void AreaMenuServices::showInvitation(QWidget *context, const AreaDetail &area, const QString &channelId,
                                      const QString &channelName)
{
    invitationPresenterOf(m_tree.data()).showInvitation(context, area, ChannelInviteDetail{channelName, channelId, area.id});
}

void AreaMenuServices::showCreateChannel(QWidget *context, AreaBloc *bloc, const QString &groupId)
{
    showCreateChannelDialog(context, bloc, groupId);
}

void AreaMenuServices::showCategoryForm(QWidget *context, AreaBloc *bloc, std::optional<ChannelGroup> group)
{
    openCategoryDialog(context, bloc, m_session.identity(), group);
}

void AreaMenuServices::openAreaSettings(const QString &areaId)
{
    if (!m_settingPages.areaSetting) {
        notYet(QStringLiteral("域设置"));
        return;
    }
    navigate(QStringLiteral("/area/setting?areaId=") + areaId);
}

void AreaMenuServices::openChannelSettings(const QString &areaId, const Channel &channel)
{
    if (!m_settingPages.channelSetting) {
        notYet(QStringLiteral("编辑频道"));
        return;
    }
    // The page opens on the channel's name while its settings load.
    auto *tree = m_tree.data();
    if (auto *holder = tree ? tree->holderAs<ChannelSettingHolder>(MainHolderRow::channelSetting) : nullptr;
        holder != nullptr && !holder->bloc().isClosed()) {
        holder->bloc().add(SetChannelSettingName{channel.name});
        holder->bloc().add(InitChannelSettingEvent{channel, areaId, SelectChannelSettingMenu::baseInfo});
    }
    navigate(QStringLiteral("/area/channel/setting?areaId=%1&&channelId=%2").arg(areaId, channel.id));
}

CopyChannelHolder *AreaMenuServices::copyChannelHolder(const QString &areaId, const Channel &channel, QObject *parent)
{
    return new CopyChannelBloc(m_session.identity(), areaId, channel, parent);
}

void AreaMenuServices::showAreaBan(QWidget *context, AreaBloc *bloc, const User &member)
{
    QWidget *opener = context != nullptr ? context : m_context.data();
    auto banning = showBannedDialog(opener, bloc, member); // started, not awaited
}

void AreaMenuServices::showCard(QWidget *context, QPoint, const User &member, bool self)
{
    QWidget *opener = context != nullptr ? context : m_context.data();
    if (opener == nullptr) {
        return;
    }
    if (!m_cards) {
        m_cards = new UserCardPresenter(opener, currentViewSources());
    }
    // The card opens where the pointer let go of the entry.
    const QPointF at = opener->window()->mapFromGlobal(QCursor::pos());
    if (self) {
        m_cards->showSelfUserCard(at);
    } else {
        m_cards->showCard(at, member.uid);
    }
}

bool AreaMenuServices::isFriend(const QString &uid) const
{
    const RelationshipsBloc *bloc = relationships();
    return bloc != nullptr && bloc->state().isInFriends(uid);
}

bool AreaMenuServices::isBlocked(const QString &uid) const
{
    const RelationshipsBloc *bloc = relationships();
    return bloc != nullptr && bloc->state().isBlocked(uid);
}

void AreaMenuServices::relationshipAction(const QString &action, const User &member)
{
    FriendListActions *actions = relationships() != nullptr ? friendActions() : nullptr;
    if (actions == nullptr) {
        notYet(action);
        return;
    }
    if (action == QStringLiteral("添加好友")) {
        actions->addFriend(member);
    } else if (action == QStringLiteral("删除好友")) {
        auto asking = actions->removeFriend(member); // started, not awaited
    } else if (action == QStringLiteral("加入黑名单")) {
        auto asking = actions->addBlocked(member);
    } else if (action == QStringLiteral("移出黑名单")) {
        auto asking = actions->removeBlocked(member);
    } else {
        notYet(action);
    }
}

void AreaMenuServices::startSession(const QString &uid)
{
    SessionsBloc *bloc = sessions();
    if (bloc == nullptr) {
        notYet(QStringLiteral("私信"));
        return;
    }
    if (!uid.isEmpty()) {
        bloc->add(SessionsStartSubmit{uid});
    }
}

QString AreaMenuServices::currentSession() const
{
    const SessionsBloc *bloc = sessions();
    return bloc != nullptr ? bloc->state().current : QString();
}

void AreaMenuServices::mention(const QString &uid)
{
    MainBlocsProvider *provider = m_tree.data();
    auto *holder = provider ? provider->holderAs<MentionHolder>(MainHolderRow::mention) : nullptr;
    if (holder == nullptr || holder->bloc().isClosed()) {
        notYet(QStringLiteral("提及"));
        return;
    }
    holder->bloc().add(MentionAddMention{uid, false, false});
}

namespace {

AreaChangeMemberLevelHolder *memberLevelHolder(MainBlocsProvider *tree)
{
    return tree != nullptr ? tree->holderAs<AreaChangeMemberLevelHolder>(MainHolderRow::areaChangeMemberLevel) : nullptr;
}

// Started by a menu entry; the menu may be gone by the answer.
QCoro::Task<> changeLevel(QPointer<AreaChangeMemberLevelHolder> holder, QString areaId, int level, QString roleId,
                          QString uid)
{
    auto changing = holder->memberLevelChangeIdentity(std::move(areaId), identityFromLevel(level), std::move(roleId),
                                                      std::move(uid));
    const MemberLevelChangeResult result = co_await std::move(changing);
    if (!result.changed && !result.message.isEmpty()) {
        ToastService::error(result.message);
    }
}

} // namespace

int AreaMenuServices::heldLevel() const
{
    if (AreaChangeMemberLevelHolder *holder = memberLevelHolder(m_tree.data())) {
        return identityLevel(holder->heldIdentity());
    }
    return m_heldLevel;
}

void AreaMenuServices::initMemberLevel(int level, const QString &uid, const QString &areaId)
{
    m_heldLevel = level;
    if (AreaChangeMemberLevelHolder *holder = memberLevelHolder(m_tree.data())) {
        holder->memberLevelInitLevel(identityFromLevel(level), uid, areaId);
    }
}

void AreaMenuServices::changeMemberLevel(const QString &areaId, int level, const QString &roleId, const QString &uid)
{
    AreaChangeMemberLevelHolder *holder = memberLevelHolder(m_tree.data());
    if (holder == nullptr) {
        ToastService::info(QStringLiteral("身份组暂不可用"));
        return;
    }
    auto changing = changeLevel(holder, areaId, level, roleId, uid); // started, not awaited
}

} // namespace zeph
