#include "ui/pages/area/menus/area_menu_entries.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "uikit/small_views/radio_toggle_icon.h"

#include <QLabel>

using select_ui::ContextMenuAction;

namespace zeph {

namespace {

ContextMenuAction plain(const QString &name, MenuSink sink, MenuCommand command, MenuArg arg = {}, bool warning = false)
{
    return ContextMenuAction::make(name, {.onTap = [sink = std::move(sink), command, arg] {
                                              if (sink) {
                                                  sink(command, arg);
                                              }
                                          },
                                          .warning = warning});
}

/// An entry that receives the tap position (profile cards, mention).
ContextMenuAction atTap(const QString &name, MenuSink sink, MenuCommand command, MenuArg arg)
{
    return ContextMenuAction::make(name, {.onTapUp = [sink = std::move(sink), command, arg](QPoint position) {
                                              if (sink) {
                                                  MenuArg at = arg;
                                                  at.position = position;
                                                  sink(command, at);
                                              }
                                          }});
}

ContextMenuAction named(ContextMenuAction action, const QString &name)
{
    action.name = name;
    return action;
}

/// The role's level as a small badge before its name; the area's role pictures come later.
select_ui::ViewBuilder roleBadge(int level)
{
    return [level](QWidget *parent) {
        auto *badge = new QLabel(parent);
        badge->setFixedSize(7, 14);
        const QRgb color = level >= 16 ? app_theme::AppColors::levelSixteen : level >= 8 ? app_theme::AppColors::levelEight : level >= 4 ? app_theme::AppColors::levelFour : app_theme::AppColors::levelBase;
        badge->setStyleSheet(QStringLiteral("background:%1;border-radius:3px").arg(app_theme::cssColour(color)));
        return badge;
    };
}

} // namespace

QString dispatchLabel(const Channel &channel)
{
    return channel.aliasName && !channel.aliasName->isEmpty() ? *channel.aliasName : channel.name;
}

ContextMenuAction invitationEntry(const QString &areaId, const MenuSink &sink)
{
    return plain(QStringLiteral("邀请其他人"), sink, MenuCommand::inviteOthers, {.id = areaId});
}

ContextMenuAction quitAreaEntry(const QString &areaId, const MenuSink &sink)
{
    return plain(QStringLiteral("退出域"), sink, MenuCommand::quitArea, {.id = areaId}, true);
}

ContextMenuAction createChannelEntry(const QString &groupId, const MenuSink &sink)
{
    return plain(QStringLiteral("创建频道"), sink, MenuCommand::createChannel, {.id = groupId});
}

ContextMenuAction createCategoryEntry(const MenuSink &sink)
{
    return plain(QStringLiteral("创建分类"), sink, MenuCommand::createCategory);
}

ContextMenuAction personalInformationEntry(const QString &uid, const MenuSink &sink)
{
    return atTap(QStringLiteral("个人资料"), sink, MenuCommand::profile, {.id = uid});
}

ContextMenuAction privateLetterEntry(const QString &uid, const MenuSink &sink)
{
    return plain(QStringLiteral("私信"), sink, MenuCommand::directChat, {.id = uid});
}

std::optional<ContextMenuAction> identityGroupEntry(const AreaState &state, int memberLevel, int heldLevel,
                                                    const MenuSink &sink)
{
    if (!state.canEditIdentitySync(memberLevel)) {
        return std::nullopt;
    }
    std::vector<ContextMenuAction> roles;
    for (const AreaRole &role : state.levelChoices(memberLevel)) {
        const bool checked = role.level == heldLevel;
        MenuArg arg{.id = role.id, .level = role.level};
        roles.push_back(ContextMenuAction::selectable(
            [sink, arg] {
                if (sink) {
                    sink(MenuCommand::changeRole, arg);
                }
            },
            roleBadge(role.level),
            [checked](QWidget *parent) { return new ui::RadioToggleIcon(checked, false, parent); }, role.name,
            [checked](QWidget *parent) { return new ui::RadioToggleIcon(checked, true, parent); }));
    }
    return ContextMenuAction::withChildren(std::move(roles), QStringLiteral("身份组"));
}

std::optional<ContextMenuAction> bannedEntry(const AreaState &state, int memberLevel, const MenuSink &sink)
{
    if (!state.canActOn(MemberAction::ban, memberLevel)) {
        return std::nullopt;
    }
    return plain(QStringLiteral("封禁"), sink, MenuCommand::banFromArea);
}

std::optional<ContextMenuAction> muteEntry(const AreaState &state, int memberLevel, qint64 voiceBanEnd,
                                           const MenuSink &sink)
{
    if (!state.canActOn(MemberAction::muteVoice, memberLevel)) {
        return std::nullopt;
    }
    return voiceBanEnd == 0 ? plain(QStringLiteral("静音"), sink, MenuCommand::muteVoice)
                            : plain(QStringLiteral("取消静音"), sink, MenuCommand::unmuteVoice);
}

std::optional<ContextMenuAction> silenceEntry(const AreaState &state, int memberLevel, qint64 textBanEnd,
                                              const MenuSink &sink)
{
    if (!state.canActOn(MemberAction::muteText, memberLevel)) {
        return std::nullopt;
    }
    return textBanEnd == 0 ? plain(QStringLiteral("禁言"), sink, MenuCommand::muteText)
                           : plain(QStringLiteral("取消禁言"), sink, MenuCommand::unmuteText);
}

std::vector<ContextMenuAction> moreMenuEntries(const AreaState &state, bool areaAllowed, const MenuSink &sink)
{
    std::vector<ContextMenuAction> entries;
    entries.push_back(invitationEntry(state.id, sink));
    entries.push_back(ContextMenuAction::divider());
    entries.push_back(plain(areaAllowed ? QStringLiteral("开启免打扰") : QStringLiteral("关闭免打扰"), sink,
                            MenuCommand::setAreaDisturb, {.id = state.id, .flag = areaAllowed}));
    entries.push_back(ContextMenuAction::divider());
    if (state.canOpenAreaSettings()) {
        entries.push_back(plain(QStringLiteral("域设置"), sink, MenuCommand::areaSettings, {.id = state.id}));
    }
    entries.push_back(ContextMenuAction::divider());
    if (state.canManageChannel()) {
        entries.push_back(createChannelEntry({}, sink));
    }
    if (state.canManageGroup()) {
        entries.push_back(createCategoryEntry(sink));
    }
    entries.push_back(ContextMenuAction::divider());
    if (!state.ownsArea()) {
        entries.push_back(quitAreaEntry(state.id, sink));
    }
    return entries;
}

std::vector<ContextMenuAction> channelMenuEntries(const AreaState &state, const Channel &channel,
                                                  const QString &groupId, DisturbView disturb,
                                                  const std::optional<Channel> &myVoiceChannel, const MenuSink &sink)
{
    const bool text = isTextChannel(channel);
    const bool voice = isVoiceChannel(channel);
    const bool manage = state.canManageChannel();
    const bool home = channel.tag == ChannelTag::homePage;
    std::vector<ContextMenuAction> entries;
    entries.push_back(plain(QStringLiteral("邀请其他人"), sink, MenuCommand::inviteOthers, {.id = channel.id}));
    if (text) {
        entries.push_back(ContextMenuAction::divider());
        if (!disturb.areaAllowed) {
            entries.push_back(ContextMenuAction::disabled());
        } else {
            // Choosing it mutes a channel that is not muted, and the other way round.
            entries.push_back(plain(disturb.channelAllowed ? QStringLiteral("开启免打扰") : QStringLiteral("关闭免打扰"),
                                    sink, MenuCommand::setChannelDisturb,
                                    {.id = channel.id, .flag = disturb.channelAllowed}));
        }
    }
    if (state.canEditChannel(channel)) {
        entries.push_back(ContextMenuAction::divider());
        entries.push_back(plain(QStringLiteral("编辑频道"), sink, MenuCommand::editChannel, {.id = channel.id}));
    }
    entries.push_back(ContextMenuAction::divider());
    if (manage) {
        entries.push_back(createChannelEntry(groupId, sink));
    }
    if (manage && !home) {
        entries.push_back(plain(QStringLiteral("复制频道"), sink, MenuCommand::copyChannel, {.id = channel.id}));
    }
    entries.push_back(ContextMenuAction::divider());
    if (voice && state.canManageMember()) {
        std::vector<ContextMenuAction> targets;
        for (const Channel &target : state.dispatchUserChannelList(channel.id, myVoiceChannel)) {
            targets.push_back(plain(dispatchLabel(target), sink, MenuCommand::dispatchAll,
                                    {.id = target.id, .flag = false}));
        }
        if (targets.empty()) {
            targets.push_back(named(ContextMenuAction::emptyChannel(), QStringLiteral("暂无可调度到的频道")));
        }
        entries.push_back(ContextMenuAction::withChildren(std::move(targets), QStringLiteral("调度全员到")));
    }
    if (voice) {
        entries.push_back(ContextMenuAction::divider());
    }
    if (manage && !home) {
        entries.push_back(plain(QStringLiteral("删除频道"), sink, MenuCommand::deleteChannel, {.id = channel.id}, true));
    }
    return entries;
}

std::vector<ContextMenuAction> groupMenuEntries(const AreaState &state, const ChannelGroup &group, const MenuSink &sink)
{
    std::vector<ContextMenuAction> entries;
    if (state.canManageChannel()) {
        entries.push_back(createChannelEntry(group.id, sink));
        entries.push_back(ContextMenuAction::divider());
    }
    entries.push_back(plain(QStringLiteral("编辑分类"), sink, MenuCommand::editCategory, {.id = group.id}));
    entries.push_back(ContextMenuAction::divider());
    if (state.canManageGroup()) {
        entries.push_back(createCategoryEntry(sink));
    }
    entries.push_back(ContextMenuAction::divider());
    entries.push_back(plain(QStringLiteral("删除分类"), sink, MenuCommand::deleteCategory, {.id = group.id}, true));
    return entries;
}

std::vector<ContextMenuAction> memberMenuEntries(const AreaState &state, const MemberMenuInputs &in, const MenuSink &sink)
{
    const QString uid = in.member.uid;
    std::vector<ContextMenuAction> entries;
    entries.push_back(personalInformationEntry(uid, sink));
    if (in.isSelf) {
        entries.push_back(atTap(QStringLiteral("提及"), sink, MenuCommand::mention, {.id = uid}));
        return entries;
    }
    entries.push_back(privateLetterEntry(uid, sink));
    entries.push_back(atTap(QStringLiteral("提及"), sink, MenuCommand::mention, {.id = uid}));
    entries.push_back(ContextMenuAction::divider());
    ContextMenuAction volume;
    volume.name = QStringLiteral("用户音量");
    volume.height = 84;
    volume.insets = QMargins(12, 0, 12, 0);
    volume.hoverable = false;
    volume.closesMenu = false;
    volume.content = in.volumeRow ? in.volumeRow : [](QWidget *parent) { return new QWidget(parent); };
    entries.push_back(std::move(volume));
    entries.push_back(ContextMenuAction::divider());
    if (!in.isBlocked) {
        std::vector<ContextMenuAction> areas;
        for (const auto &[id, name] : in.joinedAreas) {
            areas.push_back(plain(name, sink, MenuCommand::inviteToArea, {.id = id}));
        }
        if (areas.empty()) {
            areas.push_back(named(ContextMenuAction::emptyArea(), QStringLiteral("暂无可邀请至的域")));
        }
        entries.push_back(ContextMenuAction::withChildren(std::move(areas), QStringLiteral("邀请至域")));
    }
    if (!in.isFriend && !in.isBlocked) {
        entries.push_back(plain(QStringLiteral("添加好友"), sink, MenuCommand::addFriend, {.id = uid}));
    } else if (in.isFriend && !in.isBlocked) {
        entries.push_back(plain(QStringLiteral("删除好友"), sink, MenuCommand::removeFriend, {.id = uid}));
    }
    if (in.isBlocked) {
        entries.push_back(plain(QStringLiteral("移出黑名单"), sink, MenuCommand::unblock, {.id = uid}));
    } else if (in.member.type != UserTypes::service) {
        entries.push_back(plain(QStringLiteral("加入黑名单"), sink, MenuCommand::block, {.id = uid}));
    }
    entries.push_back(ContextMenuAction::divider());
    ContextMenuAction moveOut = plain(QStringLiteral("移出语音频道"), sink, MenuCommand::moveOut,
                                      {.id = in.memberVoiceChannelId});
    moveOut.visible = in.canMoveOut && state.canActOn(MemberAction::moveOutOfVoice, in.memberLevel);
    entries.push_back(std::move(moveOut));
    for (auto entry : {silenceEntry(state, in.memberLevel, in.textBanEnd, sink),
                       muteEntry(state, in.memberLevel, in.voiceBanEnd, sink), bannedEntry(state, in.memberLevel, sink)}) {
        if (entry) {
            entries.push_back(std::move(*entry));
        }
    }
    if (in.offersDispatch && state.canMoveUseSync(in.memberLevel)) {
        std::vector<ContextMenuAction> targets;
        for (const Channel &target : state.dispatchUserChannelList(in.memberVoiceChannelId, in.myVoiceChannel)) {
            targets.push_back(plain(dispatchLabel(target), sink, MenuCommand::dispatchTo, {.id = target.id}));
        }
        if (targets.empty()) {
            targets.push_back(named(ContextMenuAction::emptyChannel(), QStringLiteral("暂无可调度到的频道")));
        }
        entries.push_back(ContextMenuAction::withChildren(std::move(targets), QStringLiteral("调度到")));
    }
    entries.push_back(ContextMenuAction::divider());
    if (auto roles = identityGroupEntry(state, in.memberLevel, in.heldLevel, sink)) {
        entries.push_back(std::move(*roles));
    }
    return entries;
}

QStringList entryNames(const std::vector<ContextMenuAction> &entries)
{
    QStringList names;
    for (const ContextMenuAction &entry : entries) {
        if (!entry.isVisible()) {
            continue;
        }
        if (entry.isDivider) {
            names << QStringLiteral("-");
        } else if (!entry.children.empty()) {
            QStringList children;
            for (const ContextMenuAction &child : entry.children) {
                children << child.name;
            }
            names << entry.name + QLatin1Char('[') + children.join(QLatin1Char('|')) + QLatin1Char(']');
        } else {
            names << entry.name;
        }
    }
    return names;
}

const ContextMenuAction *findEntry(const std::vector<ContextMenuAction> &entries, const QString &name,
                                   const QString &child)
{
    for (const ContextMenuAction &entry : entries) {
        if (!entry.isVisible() || entry.name != name) {
            continue;
        }
        if (child.isEmpty()) {
            return &entry;
        }
        for (const ContextMenuAction &inner : entry.children) {
            if (inner.name == child) {
                return &inner;
            }
        }
    }
    return nullptr;
}

} // namespace zeph
