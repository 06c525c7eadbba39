#pragma once

#include "ui/pages/mixer/mixer_context.h"

#include <QWidget>

namespace zeph {

/// Wraps the strip's microphone and raises the first push-to-talk notice once a run: when the
/// user is in a voice channel with push-to-talk on and has not seen it yet.
class MixerListener final : public QWidget {
    Q_OBJECT
public:
    MixerListener(MixerContext context, QWidget *child, QWidget *parent = nullptr);

    [[nodiscard]] QWidget *child() const { return m_child; }
    /// Test-only: lets the notice show again in this run.
    static void resetForTest();

private:
    void onState(const MixerState &state);

    MixerContext m_context;
    QWidget *m_child;
    bool m_previousCanShow = false;
};

} // namespace zeph
