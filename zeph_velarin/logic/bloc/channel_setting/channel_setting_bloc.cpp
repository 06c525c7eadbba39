#include "logic/bloc/channel_setting/channel_setting_bloc.h"

#include "app_api/area_channel_setting_service.h"
#include "app_api/area_service.h"
#include "etc/error/error_service.h"
#include "etc/toast/toast_service.h"
#include "env_service/env_service.h"
#include "http_api/api_response.h"
#include "logging/logger.h"
#include "service/account/auth_data_provider.h"

#include <algorithm>
#include <stdexcept>

namespace zeph {

namespace {

const logging::Logger kChannelSettingLog(QStringLiteral("bloc.channelSetting"));
const QString kQualityChanged = QStringLiteral("已保存，更改语音质量/延迟将在成员重新进入频道后生效");

// Sorted copies, so the states' own lists keep their order.
bool sameItems(QList<int> a, QList<int> b)
{
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

bool sameItems(QStringList a, QStringList b)
{
    a.sort();
    b.sort();
    return a == b;
}

json_qt::Json intArray(const QList<int> &levels)
{
    json_qt::Json list = json_qt::Json::array();
    for (int level : levels) {
        list.push_back(level);
    }
    return list;
}

json_qt::Json textArray(const QStringList &texts)
{
    json_qt::Json list = json_qt::Json::array();
    for (const QString &text : texts) {
        list.push_back(text.toStdString());
    }
    return list;
}

QString trimmedEnd(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace()) {
        --end;
    }
    return text.left(end);
}

// The owner level missing from a privilege answer is reported with the channel and the levels
// only: the answer also holds the password.
void reportMissingOwnerLevel(const QString &channelId, const json_qt::Json &data)
{
    if (!env_service::EnvService::enableMoreError()) {
        return;
    }
    json_qt::Json report = json_qt::Json::object();
    report["channel"] = channelId.toStdString();
    const auto accessibles = data.is_object() ? data.find("accessibles") : data.end();
    report["accessibles"] = data.is_object() && accessibles != data.end() ? *accessibles : json_qt::Json();
    ErrorService::error(std::runtime_error(report.dump()), QStringLiteral("频道权限可访问身份组返回值不包含域主"));
}

} // namespace

ChannelSettingBloc::ChannelSettingBloc(AuthDataProvider &identity, QObject *parent)
    : Bloc(ChannelSettingState{}, parent)
    , m_identity(identity)
{
    on<InitChannelSettingEvent>(&ChannelSettingBloc::onInit, bloc::Policy::restartable());
    on<SetChannelSettingName>(&ChannelSettingBloc::onSetName);
    on<ChannelSettingsGapTextSelector>(&ChannelSettingBloc::onGapTextSelector);
    on<ChannelSettingEditChange>(&ChannelSettingBloc::onEditChange);
    on<ChangeSettingPage>(&ChannelSettingBloc::onChangePage);
    on<ChangeChannelBaseInfo>(&ChannelSettingBloc::onBaseInfo);
    on<ChannelSettingVoiceQualityEdited>(&ChannelSettingBloc::onQuality);
    on<ChannelSettingVoiceLatencyEdited>(&ChannelSettingBloc::onLatency);
    on<ChannelSettingMaxMembersChanged>(&ChannelSettingBloc::onMaxMembers);
    on<IsSecretChannel>(&ChannelSettingBloc::onSecret);
    on<IsHasPasswordChannel>(&ChannelSettingBloc::onHasPassword);
    on<ChannelSettingsPassword>(&ChannelSettingBloc::onPassword);
    on<ChangeIdentityGroupNumber>(&ChannelSettingBloc::onIdentity);
    on<AreaChangeMembers>(&ChannelSettingBloc::onMembers);
    on<ChannelSettingSubmit>(&ChannelSettingBloc::onSubmit, bloc::Policy::droppable());
    on<ChannelSettingsCancelEdit>(&ChannelSettingBloc::onCancel);
    on<ChannelSettingsDeleteChannel>(&ChannelSettingBloc::onDelete);
}

bool ChannelSettingBloc::isNotModified() const
{
    if (!m_previous || !m_previous->channel || !state().channel) {
        return true;
    }
    const ChannelSettingState &was = *m_previous;
    const ChannelSettingState &now = state();
    const Channel &a = *was.channel;
    const Channel &b = *now.channel;
    if (a.name != b.name || a.textGapSecond.value_or(0) != b.textGapSecond.value_or(0)
        || was.voiceLatency != now.voiceLatency || was.voiceQuality != now.voiceQuality
        || was.maxMembers != now.maxMembers || !sameItems(a.disableVoice, b.disableVoice)
        || !sameItems(a.disableText, b.disableText)) {
        return false;
    }
    if (!was.channelPermission || !now.channelPermission) {
        return true;
    }
    const ChannelPermission &p = *was.channelPermission;
    const ChannelPermission &q = *now.channelPermission;
    return sameItems(p.identify, q.identify) && sameItems(p.members, q.members) && p.secret == q.secret
        && p.hasPassword == q.hasPassword && p.password == q.password && p.accessControlEnabled == q.accessControlEnabled;
}

void ChannelSettingBloc::onChange(const ChannelSettingState &current, const ChannelSettingState &next)
{
    kChannelSettingLog.fine(QStringLiteral("ChannelSettingState maxMembers %1 -> %2").arg(current.maxMembers).arg(next.maxMembers));
}

QCoro::Task<> ChannelSettingBloc::onInit(InitChannelSettingEvent event, Emitter out)
{
    m_areaId = event.areaId;
    ChannelSettingState fresh;
    fresh.channel = event.channel;
    fresh.selectChannelSettingMenu = event.menu;
    fresh.voiceQuality = state().voiceQuality;
    fresh.voiceLatency = state().voiceLatency;
    fresh.maxMembers = state().maxMembers;
    // Until this channel's answer, there is nothing to differ from.
    m_previous.reset();
    out(fresh);

    const QString uid = m_identity.uid();
    const QString signature = m_identity.signature();
    const http_api::ApiResponse info = co_await app_api::AreaChannelSettingService().info(event.channel.id, uid, signature);
    if (out.isDone() || !info.data) {
        co_return;
    }
    const auto decoded = decodeChannelSettingInfo(event.channel.tag, *info.data);
    if (!decoded) {
        co_return;
    }
    ChannelSettingState loaded;
    loaded.channel = decoded->channel;
    loaded.voiceLatency = decoded->voiceLatency;
    loaded.voiceQuality = decoded->voiceQuality;
    loaded.maxMembers = decoded->maxMembers;
    loaded.selectChannelSettingMenu = event.menu;
    m_previous = loaded;
    out(loaded);
    add(ChannelSettingsGapTextSelector{});

    const http_api::ApiResponse privilege =
        co_await app_api::AreaService().fetchChannelIdentity(event.areaId, event.channel.id, uid, signature);
    if (out.isDone() || !privilege.status) {
        co_return;
    }
    std::optional<json_qt::Json> data;
    if (privilege.data && !privilege.data->is_null()) {
        data = *privilege.data;
    }
    const auto permission = ChannelPermission::fromMap(data);
    if (!permission) {
        co_return;
    }
    if (!permission->identify.contains(ChannelSettingState::kOwnerLevel)) {
        reportMissingOwnerLevel(decoded->channel.id, data.value_or(json_qt::Json()));
    }
    ChannelSettingState withPermission = state();
    withPermission.channelPermission = *permission;
    m_previous = withPermission;
    out(withPermission);
    ChannelSettingState viewing = state();
    viewing.toastShow = false;
    viewing.edit = false;
    out(viewing);
    add(ChannelSettingsGapTextSelector{});
}

void ChannelSettingBloc::onSetName(SetChannelSettingName event, Emitter out)
{
    ChannelSettingState next = state();
    Channel placeholder;
    placeholder.name = event.name;
    next.channel = placeholder;
    out(next);
}

QCoro::Task<> ChannelSettingBloc::onGapTextSelector(ChannelSettingsGapTextSelector, Emitter out)
{
    const http_api::ApiResponse response = co_await app_api::AreaService().gapTextSelector(m_identity.uid(), m_identity.signature());
    if (out.isDone() || !response.data || !response.data->is_array()) {
        co_return;
    }
    QList<GapTextSelector> choices;
    for (const json_qt::Json &item : *response.data) {
        if (item.is_object()) {
            choices.append(GapTextSelector::fromJson(item));
        }
    }
    ChannelSettingState next = state();
    next.gapTextSelector = choices;
    out(next);
    // The choices belong to what was loaded; edits made meanwhile stay edits.
    if (m_previous) {
        m_previous->gapTextSelector = choices;
    }
}

void ChannelSettingBloc::onEditChange(ChannelSettingEditChange event, Emitter out)
{
    if (event.menu != ChannelSettingMenus::baseInfo) {
        return;
    }
    ChannelSettingState next = state();
    next.edit = event.isEdit;
    next.toastShow = true;
    next.showHasNotSave = false;
    out(next);
}

void ChannelSettingBloc::onChangePage(ChangeSettingPage event, Emitter out)
{
    ChannelSettingState next = state();
    if (next.toastShow && next.edit && isNotModified()) {
        next.showHasNotSave = true;
    } else {
        next.selectChannelSettingMenu = event.menu;
        next.edit = false;
    }
    out(next);
}

void ChannelSettingBloc::onBaseInfo(ChangeChannelBaseInfo event, Emitter out)
{
    ChannelSettingState next = state();
    if (!next.channel) {
        return;
    }
    ChannelChanges changes;
    changes.name = event.name;
    if (event.textGapSecond) {
        changes.textGapSecond = std::optional<int>(*event.textGapSecond);
    }
    changes.disableText = event.disableText;
    changes.disableVoice = event.disableVoice;
    next.channel = next.channel->copyWith(changes);
    out(next);
}

void ChannelSettingBloc::onQuality(ChannelSettingVoiceQualityEdited event, Emitter out)
{
    ChannelSettingState next = state();
    next.voiceQuality = event.voiceQuality;
    out(next);
}

void ChannelSettingBloc::onLatency(ChannelSettingVoiceLatencyEdited event, Emitter out)
{
    ChannelSettingState next = state();
    next.voiceLatency = event.voiceLatency;
    out(next);
}

void ChannelSettingBloc::onMaxMembers(ChannelSettingMaxMembersChanged event, Emitter out)
{
    ChannelSettingState next = state();
    next.maxMembers = std::clamp(event.maxMembers, 1, 100);
    out(next);
}

void ChannelSettingBloc::onSecret(IsSecretChannel event, Emitter out)
{
    ChannelSettingState next = state();
    if (!next.channelPermission) {
        return;
    }
    ChannelPermission &permission = *next.channelPermission;
    permission.secret = event.secret;
    permission.accessControlEnabled = event.accessControlEnabled;
    permission.identify = {16, 8, 4, 2};
    permission.members = event.isOwner ? QStringList() : QStringList{m_identity.uid()};
    out(next);
}

void ChannelSettingBloc::onHasPassword(IsHasPasswordChannel event, Emitter out)
{
    ChannelSettingState next = state();
    if (!next.channelPermission) {
        return;
    }
    ChannelPermission &permission = *next.channelPermission;
    permission.secret = event.hasPassword;
    permission.hasPassword = event.hasPassword;
    if (!event.hasPassword) {
        permission.password.clear();
    }
    out(next);
}

void ChannelSettingBloc::onPassword(ChannelSettingsPassword event, Emitter out)
{
    ChannelSettingState next = state();
    if (!next.channelPermission) {
        return;
    }
    ChannelPermission &permission = *next.channelPermission;
    permission.hasPassword = true;
    permission.secret = !event.password.isEmpty();
    permission.password = event.password;
    out(next);
}

void ChannelSettingBloc::onIdentity(ChangeIdentityGroupNumber event, Emitter out)
{
    ChannelSettingState next = state();
    if (!next.channelPermission) {
        return;
    }
    QList<int> levels = next.channelPermission->identify;
    if (event.add) {
        levels.append(event.level);
    } else {
        levels.removeOne(event.level);
    }
    next.channelPermission->identify = levels;
    out(next);
}

void ChannelSettingBloc::onMembers(AreaChangeMembers event, Emitter out)
{
    ChannelSettingState next = state();
    if (!next.channelPermission) {
        return;
    }
    next.channelPermission->members = event.members;
    out(next);
}

QCoro::Task<> ChannelSettingBloc::onSubmit(ChannelSettingSubmit event, Emitter out)
{
    if (!state().channel || !m_previous || !m_previous->channel) {
        co_return;
    }
    const ChannelSettingState saving = state();
    const ChannelSettingState loaded = *m_previous;
    const Channel &channel = *saving.channel;
    const QString uid = m_identity.uid();
    const QString signature = m_identity.signature();
    if (saving.selectChannelSettingMenu == SelectChannelSettingMenu::baseInfo) {
        const bool changed = saving.voiceQuality != loaded.voiceQuality || saving.voiceLatency != loaded.voiceLatency;
        QString name = trimmedEnd(channel.name);
        if (name.isEmpty()) {
            name = loaded.channel->name;
        }
        const json_qt::Json maxMember = saving.isVoiceChannel() ? json_qt::Json(std::clamp(saving.maxMembers, 1, 100))
                                                                : json_qt::Json();
        const http_api::ApiResponse response = co_await app_api::AreaChannelSettingService().edit(
            channel.id, name, intArray(channel.disableVoice), intArray(channel.disableText), channel.textGapSecond.value_or(0),
            VoiceQualityExt::word(saving.voiceQuality), latencyWire(saving.voiceLatency), event.areaId, maxMember, uid,
            signature, !changed);
        if (out.isDone()) {
            co_return;
        }
        if (!response.status) {
            // The server's message is toasted by the request only when quality and latency stayed.
            if (changed && !response.message.isEmpty()) {
                ToastService::error(response.message);
            }
            co_return;
        }
        if (changed) {
            ToastService::success(kQualityChanged);
        }
        add(InitChannelSettingEvent{state().channel.value_or(channel), event.areaId, SelectChannelSettingMenu::baseInfo});
        co_return;
    }
    const ChannelPermission permission = saving.channelPermission.value_or(ChannelPermission{});
    QList<int> accessible = saving.channelPermission ? permission.identify : QList<int>();
    if (permission.secret && !accessible.contains(ChannelSettingState::kOwnerLevel)) {
        accessible.append(ChannelSettingState::kOwnerLevel);
    }
    const http_api::ApiResponse response = co_await app_api::AreaService().editPrivilege(
        event.areaId, channel.id, permission.secret, intArray(accessible), textArray(permission.members),
        permission.hasPassword, permission.accessControlEnabled, permission.password, uid, signature);
    if (out.isDone() || !response.status) {
        co_return;
    }
    add(InitChannelSettingEvent{channel, event.areaId, SelectChannelSettingMenu::permission});
}

void ChannelSettingBloc::onCancel(ChannelSettingsCancelEdit, Emitter out)
{
    if (!m_previous) {
        ChannelSettingState next = state();
        next.edit = false;
        next.toastShow = false;
        out(next);
        return;
    }
    ChannelSettingState next = *m_previous;
    next.selectChannelSettingMenu = state().selectChannelSettingMenu;
    next.edit = false;
    next.toastShow = false;
    next.showHasNotSave = false;
    out(next);
}

void ChannelSettingBloc::onDelete(ChannelSettingsDeleteChannel, Emitter out)
{
    if (!state().toastShow) {
        return;
    }
    ChannelSettingState next = state();
    next.showHasNotSave = true;
    out(next);
}

} // namespace zeph
