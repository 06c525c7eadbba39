#pragma once

#include "ui/pages/mixer/mixer_context.h"

#include <QPointF>
#include <QWidget>

#include <functional>
#include <optional>

namespace zeph {

class MixerIcon;

/// Leave the call: greyed out of a voice channel; a click leaves and tells the server.
class MixerCallExitIcon final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kTooltip = QStringLiteral("退出通话");

    MixerCallExitIcon(MixerContext context, std::optional<QPointF> tooltipOffset, QString tooltip,
                      std::function<void()> onSecondaryTap = {}, QWidget *parent = nullptr);
    [[nodiscard]] MixerIcon *icon() const { return m_icon; }

private:
    void rebuild();

    MixerContext m_context;
    std::optional<QPointF> m_tooltipOffset;
    QString m_tooltip;
    std::function<void()> m_onSecondaryTap;
    MixerIcon *m_icon = nullptr;
};

} // namespace zeph
