#pragma once

#include "ui/pages/mixer/mixer_context.h"

#include <QWidget>

namespace zeph {

class DisabledCountDown;
class MixerTooltip;

/// Why the microphone is closed: the remaining time of a voice ban, or that the member level
/// may not speak in this channel. Rebuilt when the ban's end or the level rule changes.
class DisabledTooltip final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kIdentityMuted = QStringLiteral("你的身份组无法在该频道说话");

    explicit DisabledTooltip(MixerContext context, QWidget *parent = nullptr);
    [[nodiscard]] QString text() const;

private:
    void rebuild();

    MixerContext m_context;
    QWidget *m_shown = nullptr;
};

} // namespace zeph
