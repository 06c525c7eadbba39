#pragma once

#include "ui/pages/invitation_rewards/invitation_rewards_dialog.h"

#include <QPointer>

namespace zeph {

class VoiceChannelDetailBloc;

/// The collapse hint's flag of the voice detail holder, for the guide's rewards card (which
/// stays away while the hint shows).
class HolderVoicePromptSource final : public VoicePromptSource {
    Q_OBJECT
public:
    explicit HolderVoicePromptSource(VoiceChannelDetailBloc *detail, QObject *parent = nullptr);
    [[nodiscard]] bool showToggleButtonPrompt() const override { return m_shown; }

private:
    QPointer<VoiceChannelDetailBloc> m_detail;
    bool m_shown = false;
};

} // namespace zeph
