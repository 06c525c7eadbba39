#pragma once

#include "ui/pages/voice_floating_window/voice_floating_context.h"

#include "logic/cubit/internet/floating_window_tooltip_cubit.h"

#include <QPointer>
#include <QWidget>

namespace zeph {

class UserDataStreamBuilder;

/// The floating window's tooltip layer: lies over the whole panel, lets the pointer through, and
/// while the tooltip is shown draws the hovered member's name in a dark bubble centred above the
/// cell, kept inside the window.
class VoiceFloatingToolTipPositionWrapper final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGap = 4;
    static constexpr int kMargin = 2;

    VoiceFloatingToolTipPositionWrapper(VoiceFloatingContext context, FloatingWindowTooltipCubit *tooltip, QWidget *parent);
    ~VoiceFloatingToolTipPositionWrapper() override;

    /// The name drawn now, "" while hidden or the member is unknown.
    [[nodiscard]] QString shownName() const;
    /// The bubble's box in this layer, empty while nothing shows.
    [[nodiscard]] QRect bubble() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow();

    VoiceFloatingContext m_context;
    QPointer<FloatingWindowTooltipCubit> m_tooltip;
    UserDataStreamBuilder *m_binder = nullptr;
    QString m_name;
};

} // namespace zeph
