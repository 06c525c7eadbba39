#include "ui/pages/voice_floating_window/voice_floating_member_cell_layout_wrapper.h"

#include "logic/cubit/internet/floating_window_tooltip_cubit.h"

namespace zeph {

VoiceFloatingMemberCellLayoutWrapper::VoiceFloatingMemberCellLayoutWrapper(FloatingWindowTooltipCubit *tooltip, QString uid,
                                                                           QWidget *parent)
    : QWidget(parent)
    , m_tooltip(tooltip)
    , m_uid(std::move(uid))
{
    setAttribute(Qt::WA_Hover);
}

QPoint VoiceFloatingMemberCellLayoutWrapper::anchor() const { return mapTo(window(), QPoint(width() / 2, 0)); }

void VoiceFloatingMemberCellLayoutWrapper::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_inside = true;
    if (m_tooltip && !m_tooltip->isClosed()) {
        m_tooltip->showToolTip(anchor(), m_uid);
    }
}

void VoiceFloatingMemberCellLayoutWrapper::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_inside = false;
    if (m_tooltip && !m_tooltip->isClosed()) {
        m_tooltip->dismissToolTip();
    }
}

void VoiceFloatingMemberCellLayoutWrapper::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A cell scrolled or taken away under the pointer gets no leave: its tooltip goes with it.
    if (m_inside && m_tooltip && !m_tooltip->isClosed()) {
        m_tooltip->dismissToolTip();
    }
    m_inside = false;
}

} // namespace zeph
