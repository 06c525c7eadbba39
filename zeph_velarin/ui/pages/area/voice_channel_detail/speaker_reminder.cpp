#include "ui/pages/area/voice_channel_detail/speaker_reminder.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace zeph {

SpeakerReminder::SpeakerReminder(int radius, int border, QWidget *parent)
    : QWidget(parent)
    , m_radius(radius)
    , m_border(border)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    if (parent != nullptr) {
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    }
}

void SpeakerReminder::setTalking(bool talking)
{
    if (talking != m_talking) {
        m_talking = talking;
        update();
    }
}

bool SpeakerReminder::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        raise();
    }
    return QWidget::eventFilter(watched, event);
}

void SpeakerReminder::paintEvent(QPaintEvent *)
{
    if (!m_talking || m_border <= 0) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal half = m_border / 2.0;
    const QRectF edge = QRectF(rect()).adjusted(half, half, -half, -half);
    const qreal radius = qMin<qreal>(m_radius, qMin(edge.width(), edge.height()) / 2);
    painter.setPen(QPen(QColor::fromRgba(app_theme::AppColors::cyan), m_border));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(edge, radius, radius);
}

SpeakerReminderWrapper::SpeakerReminderWrapper(VoiceChannelDetailBloc *detail, QString uid, SpeakerReminderWrapperType type,
                                               QWidget *parent)
    : SpeakerReminder(type == SpeakerReminderWrapperType::defaultType ? 10 : 42,
                      type == SpeakerReminderWrapperType::defaultType ? 2 : 1, parent)
    , m_detail(detail)
    , m_uid(std::move(uid))
{
    if (detail != nullptr) {
        connect(detail, &bloc::BlocBase::stateChanged, this, &SpeakerReminderWrapper::follow);
    }
    follow();
}

void SpeakerReminderWrapper::setUid(const QString &uid)
{
    if (uid != m_uid) {
        m_uid = uid;
        follow();
    }
}

void SpeakerReminderWrapper::follow()
{
    if (m_detail == nullptr) {
        setTalking(false);
        return;
    }
    const VoiceChannelDetailState &state = m_detail->state();
    setTalking(state.isTalk(m_uid, state.channelId));
}

} // namespace zeph
