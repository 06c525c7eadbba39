#pragma once

#include "ui/pages/mixer/mixer_context.h"

#include <QWidget>

namespace zeph {

class MixerIcon;
class OverlayPopupMixin;

/// The closed microphone (a ban, or a level that may not speak): its greyed "off" picture takes
/// no click; hovering opens the reason popup, in the floating window too.
class MicrophoneDisabledWrapper final : public QWidget {
    Q_OBJECT
public:
    MicrophoneDisabledWrapper(MixerContext context, bool isFreeSpeech, QWidget *parent = nullptr);

    void setFreeSpeech(bool isFreeSpeech);
    [[nodiscard]] MixerIcon *icon() const { return m_icon; }
    [[nodiscard]] OverlayPopupMixin &popup() const { return *m_popup; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    MixerContext m_context;
    bool m_isFreeSpeech;
    MixerIcon *m_icon = nullptr;
    OverlayPopupMixin *m_popup = nullptr;
};

} // namespace zeph
