#pragma once

#include "ui/pages/voice_floating_window/voice_floating_context.h"

#include <QWidget>

namespace zeph {

class FloatingWindowTooltipCubit;
class VoiceFloatingMemberList;
class VoiceFloatingMixer;
class VoiceFloatingOperateButton;
class VoiceFloatingToolTipPositionWrapper;

/// The floating panel's content: a 50 px band (the small logo, which drags the window, the
/// controls and the two window icons) over the member strip, under the tooltip layer.
class VoiceFloatingWindowLayout final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBand = 50;

    VoiceFloatingWindowLayout(const VoiceFloatingContext &context, FloatingWindowTooltipCubit *tooltip, QWidget *parent = nullptr);

    [[nodiscard]] VoiceFloatingMixer *mixer() const { return m_mixer; }
    [[nodiscard]] VoiceFloatingOperateButton *operate() const { return m_operate; }
    [[nodiscard]] VoiceFloatingMemberList *members() const { return m_members; }
    [[nodiscard]] VoiceFloatingToolTipPositionWrapper *tooltipLayer() const { return m_tooltipLayer; }

private:
    VoiceFloatingMixer *m_mixer = nullptr;
    VoiceFloatingOperateButton *m_operate = nullptr;
    VoiceFloatingMemberList *m_members = nullptr;
    VoiceFloatingToolTipPositionWrapper *m_tooltipLayer = nullptr;
};

} // namespace zeph
