#include "ui/pages/setting/voice/switch_props.h"

namespace zeph {

bool SwitchProps::valueIn(const MixerState &state) const
{
    if (!switchable || !key) {
        return true;
    }
    if (*key == QLatin1String("echoCancellation")) {
        return state.echoCancellation;
    }
    if (*key == QLatin1String("ai")) {
        return state.ai;
    }
    if (*key == QLatin1String("microphoneBoost")) {
        return state.microphoneBoost;
    }
    return false;
}

const QList<SwitchProps> &voiceImprovementItems()
{
    static const QList<SwitchProps> items{
        {QStringLiteral("弱网抗性"), QStringLiteral("应用弱网对抗算法和拥塞控制算法，提升语音流畅度"), std::nullopt, false, {}},
        {QStringLiteral("回声消除"), QStringLiteral("使用领先技术消除回声，保持语音环境下声音的干净度"),
         QStringLiteral("echoCancellation"), true, [](bool on) -> MixerEvent { return MixerEchoCancellationChange{on}; }},
        {QStringLiteral("AI智能降噪"), QStringLiteral("采用先进的算法和深度学习技术，高效过滤杂音，确保语音清晰"),
         QStringLiteral("ai"), true, [](bool on) -> MixerEvent { return MixerAiChanged{on}; }},
        {QStringLiteral("麦克风增强"), QStringLiteral("通过优化麦克风性能和声音处理，提高声音传达的准确性和清晰度"),
         QStringLiteral("microphoneBoost"), true, [](bool on) -> MixerEvent { return MixerMicrophoneBoostChange{on}; }},
    };
    return items;
}

} // namespace zeph
