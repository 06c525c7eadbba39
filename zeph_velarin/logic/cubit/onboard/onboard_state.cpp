#include "logic/cubit/onboard/onboard_state.h"

#include "json_qt/json_qt.h"

#include <algorithm>

namespace zeph {

OnBoardState OnBoardState::firstSteps()
{
    return OnBoardState{1, 1, 1, 1, 1, false};
}

QString OnBoardState::toJson() const
{
    json_qt::Json json = json_qt::Json::object();
    json["discoverStep"] = discoverStep;
    json["detailStep"] = detailStep;
    json["voiceChannelStep"] = voiceChannelStep;
    json["musicRobotSendBarStep"] = musicRobotSendBarStep;
    json["invitationRewardsStep"] = invitationRewardsStep;
    json["voiceDialogHasShownOnce"] = voiceDialogHasShownOnce;
    return json_qt::dump(json);
}

bool OnBoardState::readSteps(const QString &text, OnBoardState &current)
{
    const std::optional<json_qt::Json> json = json_qt::parse(text);
    if (!json || !json->is_object()) {
        return false;
    }
    const auto step = [&json](const char *key, int fallback) -> int {
        const auto found = json->find(key);
        if (found == json->end() || !found->is_number_integer()) {
            return fallback;
        }
        const qint64 value = found->get<qint64>();
        return static_cast<int>(std::clamp<qint64>(value, -1, kNotLoaded));
    };
    current.discoverStep = step("discoverStep", kNotLoaded);
    current.detailStep = step("detailStep", kNotLoaded);
    current.voiceChannelStep = step("voiceChannelStep", kNotLoaded);
    current.musicRobotSendBarStep = step("musicRobotSendBarStep", kNotLoaded);
    current.invitationRewardsStep = step("invitationRewardsStep", 1);
    return true;
}

} // namespace zeph
