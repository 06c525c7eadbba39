#include "logic/bloc/channel_setting/channel_setting_state.h"

#include "constants/text_tools.h"

#include <algorithm>

namespace zeph {

namespace {

QString levels(const QList<int> &list)
{
    QStringList texts;
    for (int level : list) {
        texts.append(QString::number(level));
    }
    return texts.join(QStringLiteral(", "));
}

} // namespace

bool isValidChannelPassword(const QString &password)
{
    return !password.isEmpty() && password.size() <= ChannelSettingState::kMaxPasswordLength
        && std::all_of(password.begin(), password.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool ChannelSettingState::canSave() const
{
    const QString name = channel ? channel->name : QString();
    if (CharsetTool::charLength(name) > kMaxNameLength) {
        return false;
    }
    if (selectChannelSettingMenu == SelectChannelSettingMenu::permission && channelPermission
        && channelPermission->hasPassword && !isValidChannelPassword(channelPermission->password)) {
        return false;
    }
    return true;
}

QStringList ChannelSettingState::initIdentityMembers() const
{
    return channelPermission ? channelPermission->members : QStringList();
}

bool ChannelSettingState::isVoiceChannel() const
{
    return channel
        && (channel->channelType == ChannelTypeDetail::voiceChannel
            || channel->channelType == ChannelTypeDetail::privacyVoiceChannel);
}

bool ChannelSettingState::isTextChannel() const
{
    return channel
        && (channel->channelType == ChannelTypeDetail::textChannel
            || channel->channelType == ChannelTypeDetail::privacyTextChannel);
}

QString ChannelSettingState::toString() const
{
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    QString channelText = QStringLiteral("none");
    if (channel) {
        channelText = QStringLiteral("Channel(id: %1, name: %2, disableText: [%3], disableVoice: [%4], textGapSecond: %5)")
                          .arg(channel->id, channel->name, levels(channel->disableText), levels(channel->disableVoice),
                               channel->textGapSecond ? QString::number(*channel->textGapSecond) : QStringLiteral("none"));
    }
    return QStringLiteral("ChannelSettingState(channel: %1, edit: %2, channelPermission: %3, gapTextSelector: %4, "
                          "showHasNotSave: %5, voiceQuality: %6, voiceLatency: %7, maxMembers: %8, toastShow: %9, "
                          "selectChannelSettingMenu: %10)")
        .arg(channelText, flag(edit), channelPermission ? channelPermission->toString() : QStringLiteral("none"))
        .arg(gapTextSelector.size())
        .arg(flag(showHasNotSave), zeph::toString(voiceQuality), zeph::toString(voiceLatency))
        .arg(maxMembers)
        .arg(flag(toastShow),
             selectChannelSettingMenu == SelectChannelSettingMenu::baseInfo ? QStringLiteral("baseInfo")
                                                                            : QStringLiteral("permission"));
}

std::optional<ChannelSettingInfo> decodeChannelSettingInfo(ChannelTag tag, const json_qt::Json &data)
{
    if (!data.is_object()) {
        return std::nullopt;
    }
    const auto channel = Channel::fromMap(tag, data);
    if (!channel) {
        return std::nullopt;
    }
    ChannelSettingInfo info;
    info.channel = *channel;
    const auto delay = data.find("voiceDelay");
    info.voiceLatency = delay != data.end() && delay->is_string() && delay->get<std::string>() == "LOW" ? VoiceLatency::low
                                                                                                       : VoiceLatency::standard;
    const auto quality = data.find("voiceQuality");
    info.voiceQuality = quality != data.end() && quality->is_string()
        ? VoiceQualityExt::fromString(QString::fromStdString(quality->get<std::string>()))
        : VoiceQuality::bitrate64;
    if (channel->channelType == ChannelTypeDetail::voiceChannel
        || channel->channelType == ChannelTypeDetail::privacyVoiceChannel) {
        const auto max = data.find("maxMember");
        if (max != data.end() && max->is_number_integer()) {
            const qint64 value = max->get<qint64>();
            if (value >= 1 && value <= 100) {
                info.maxMembers = int(value);
            }
        }
    }
    return info;
}

} // namespace zeph
