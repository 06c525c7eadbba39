#pragma once

#include "ui/pages/mixer/mixer_context.h"

#include <QWidget>

namespace zeph {

class MixerBar;
class MixerContainer;
class ImageSource;
class UserSource;

/// The main window's voice strip: the connection's frame around the microphone, headset and
/// leave-call controls, and the user's avatar. The right button anywhere on it opens the mixer
/// setting panel.
class Mixer final : public QWidget {
    Q_OBJECT
public:
    /// `uid`: the signed-in user; `users`: the user cache (the current one when null).
    Mixer(MixerContext context, QString uid, QWidget *parent, UserSource &users, ImageSource &images);

    [[nodiscard]] MixerContainer *container() const;
    [[nodiscard]] const MixerContext &context() const { return m_context; }

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    MixerContext m_context;
    MixerBar *m_bar = nullptr;
};

} // namespace zeph
