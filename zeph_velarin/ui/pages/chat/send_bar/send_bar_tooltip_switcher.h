#pragma once

#include "ui/pages/chat/send_bar/send_bar_tooltip.h"

#include <QPointer>
#include <QWidget>

namespace zeph {

class OnBoardCubit;
class SenderBloc;

/// The music-bot hint over an area's send bar while the guide step is at most 2 and the
/// composer is in music mode; its close icon (or a channel change) counts as a dismissal.
class SendBarTooltipSwitcher final : public QWidget {
    Q_OBJECT
public:
    SendBarTooltipSwitcher(SenderBloc &sender, OnBoardCubit *onBoard, QWidget *parent = nullptr);
    [[nodiscard]] bool showsHint() const { return m_shown; }
    /// Counts as seen when in music mode.
    void dismissTooltip();
    [[nodiscard]] QSize sizeHint() const override;

private:
    void update_();
    QPointer<SenderBloc> m_sender;
    QPointer<OnBoardCubit> m_onBoard;
    SendBarTooltip *m_tooltip;
    bool m_shown = false;
};

} // namespace zeph
