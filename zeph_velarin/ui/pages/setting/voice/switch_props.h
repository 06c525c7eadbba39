#pragma once

#include "logic/bloc/mixer/mixer_event.h"
#include "logic/bloc/mixer/mixer_state.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace zeph {

/// One voice improvement item: its two lines, the mixer value its switch shows ("echoCancellation",
/// "ai" or "microphoneBoost") and the event a toggle sends; an item without a switch is always on.
struct SwitchProps {
    QString title;
    QString description;
    std::optional<QString> key;
    bool switchable = false;
    std::function<MixerEvent(bool)> onChange;

    /// The value shown for `state`: the keyed mixer value, true for an item without a switch.
    [[nodiscard]] bool valueIn(const MixerState &state) const;
};

/// The four items in page order: "弱网抗性" (always on), "回声消除", "AI智能降噪", "麦克风增强".
[[nodiscard]] const QList<SwitchProps> &voiceImprovementItems();

} // namespace zeph
