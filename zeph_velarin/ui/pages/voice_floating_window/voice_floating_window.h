#pragma once

#include "ui/pages/voice_floating_window/voice_floating_context.h"

#include <QWidget>

namespace zeph {

class VoiceFloatingWindowBlocProvider;
class VoiceFloatingWindowLayout;

/// The main window's floating voice page (320 by 130): who is in the voice room and who speaks,
/// the microphone, speech mode, headset and leave controls, and the ways back and out. It takes
/// the keyboard focus while it shows, so keys go to it.
class VoiceFloatingWindow final : public QWidget {
    Q_OBJECT
public:
    explicit VoiceFloatingWindow(VoiceFloatingContext context, QWidget *parent = nullptr);

    [[nodiscard]] VoiceFloatingWindowBlocProvider *provider() const { return m_provider; }
    [[nodiscard]] VoiceFloatingWindowLayout *content() const { return m_layout; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    VoiceFloatingWindowBlocProvider *m_provider = nullptr;
    VoiceFloatingWindowLayout *m_layout = nullptr;
};

/// The floating page over the main window tree (its holders and session), showing people and
/// pictures from `users` and `images`.
[[nodiscard]] QWidget *buildVoiceFloatingWindow(MainBlocsProvider &provider, UserSource &users, ImageSource &images);

} // namespace zeph
