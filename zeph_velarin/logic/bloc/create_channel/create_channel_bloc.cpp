#include "logic/bloc/create_channel/create_channel_bloc.h"

#include "constants/text_tools.h"

#include <algorithm>

namespace zeph {

namespace {

QString withoutTrailingSpace(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace()) {
        --end;
    }
    return text.left(end);
}

} // namespace

bool CreateChannelState::nameIsNotValid() const
{
    return name.trimmed().isEmpty() || CharsetTool::charLength(name) > kMaxNameLength;
}

ChannelCreating CreateChannelState::toCreating() const
{
    const bool voice = channelType == ChannelType::voice;
    ChannelCreating creating;
    creating.name = withoutTrailingSpace(name);
    creating.vender = vender;
    creating.groupId = selectGroupId;
    creating.secret = false;
    creating.type = voice ? QStringLiteral("VOICE") : QStringLiteral("TEXT");
    if (voice) {
        creating.maxMember = maxMember;
    }
    return creating;
}

CreateChannelBloc::CreateChannelBloc(QString groupId, QObject *parent)
    : Bloc(CreateChannelState{.selectGroupId = std::move(groupId)}, parent)
{
    on<CreateChannelNameChanged>([this](CreateChannelNameChanged event, Emitter out) {
        CreateChannelState next = state();
        next.name = std::move(event.name);
        out(next);
    });
    on<CreateSwitchChannelType>([this](CreateSwitchChannelType event, Emitter out) {
        CreateChannelState next = state();
        next.channelType = event.type;
        out(next);
    });
    on<CreateChannelChangedSelectedId>([this](CreateChannelChangedSelectedId event, Emitter out) {
        CreateChannelState next = state();
        next.selectGroupId = std::move(event.groupId);
        out(next);
    });
    on<CreateChannelMaxMembersChanged>([this](CreateChannelMaxMembersChanged event, Emitter out) {
        CreateChannelState next = state();
        next.maxMember = std::clamp(event.maxMember, CreateChannelState::kMinMembers, CreateChannelState::kMaxMembers);
        out(next);
    });
    on<CreateChannelVenderChanged>([this](CreateChannelVenderChanged, Emitter out) {
        CreateChannelState next = state();
        next.vender = next.vender == QLatin1String("AG") ? QStringLiteral("TR") : QStringLiteral("AG");
        out(next);
    });
}

} // namespace zeph
