#include "logic/cubit/join_channel/area_join_channel_state.h"

namespace zeph {

QString toString(AreaJoinChannelStep step)
{
    switch (step) {
    case AreaJoinChannelStep::initial:
        return QStringLiteral("AreaJoinChannelStep.initial");
    case AreaJoinChannelStep::processing:
        return QStringLiteral("AreaJoinChannelStep.processing");
    case AreaJoinChannelStep::waitingForPasswords:
        return QStringLiteral("AreaJoinChannelStep.waitingForPasswords");
    case AreaJoinChannelStep::passwordError:
        return QStringLiteral("AreaJoinChannelStep.passwordError");
    case AreaJoinChannelStep::joined:
        return QStringLiteral("AreaJoinChannelStep.joined");
    }
    return QStringLiteral("AreaJoinChannelStep.initial");
}

QString AreaJoinChannelState::toString() const
{
    return QStringLiteral("AreaJoinChannelState(areaId: %1, channelId: %2, password: %3, passwordValidated: %4, "
                          "errorMessage: %5, step: %6)")
        .arg(areaId, channelId, password.isEmpty() ? QStringLiteral("<empty>") : QStringLiteral("<redacted>"),
             passwordValidated ? QStringLiteral("true") : QStringLiteral("false"), errorMessage,
             zeph::toString(step));
}

} // namespace zeph
