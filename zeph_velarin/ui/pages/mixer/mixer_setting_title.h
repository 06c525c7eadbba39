#pragma once

#include "ui/pages/mixer/mixer_context.h"

#include <QColor>
#include <QWidget>

namespace zeph {

/// The panel's channel line ("通话中频道：" and the channel) and the connection line (status
/// text in its colour, then the delay in whole milliseconds and "ms").
class MixerSettingTitle final : public QWidget {
    Q_OBJECT
public:
    explicit MixerSettingTitle(const MixerState &state, QWidget *parent = nullptr);

    [[nodiscard]] static QString statusText(ConnectionStatus status);
    [[nodiscard]] static QColor statusColor(ConnectionStatus status, NetworkDelayState delay);
};

} // namespace zeph
