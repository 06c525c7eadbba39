#pragma once

#include "ui/pages/voice_floating_window/voice_floating_context.h"

#include <QWidget>

namespace ui {
class BoxedIcon;
}

namespace zeph {

/// The floating window's two small icons, one above the other: close (minimise or exit, as the
/// window's close button) and restore (back to the full window).
class VoiceFloatingOperateButton final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kIcon = 12;

    explicit VoiceFloatingOperateButton(VoiceFloatingContext context, QWidget *parent = nullptr);

    [[nodiscard]] ui::BoxedIcon *closeIcon() const { return m_close; }
    [[nodiscard]] ui::BoxedIcon *restoreIcon() const { return m_restore; }

private:
    VoiceFloatingContext m_context;
    ui::BoxedIcon *m_close = nullptr;
    ui::BoxedIcon *m_restore = nullptr;
};

} // namespace zeph
