#include "ui/pages/chat/send_bar/bars/forbidden_send_bar.h"

#include "etc/helpers/date_time_service.h"
#include "logic/bloc/area/area_bloc.h"
#include "timing/durations.h"
#include "ui/pages/chat/send_bar/bars/disabled_send_bar.h"

#include <QDateTime>
#include <QTimer>
#include <QVBoxLayout>

namespace zeph {

ForbiddenSendBar::ForbiddenSendBar(AreaBloc *area, Clock nowMs, QWidget *parent)
    : QWidget(parent)
    , m_area(area)
    , m_now(nowMs ? std::move(nowMs) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); }))
    , m_timer(new QTimer(this))
    , m_bar(new DisabledSendBar(QString()))
{
    setObjectName(QStringLiteral("ForbiddenSendBar"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_bar);
    m_timer->setInterval(timing::scaled(std::chrono::seconds(1)));
    connect(m_timer, &QTimer::timeout, this, &ForbiddenSendBar::tick);
    if (m_area) {
        connect(m_area, &bloc::BlocBase::stateChanged, this, [this] {
            if (!hasEndTime()) {
                stopCountdown();
            } else if (isVisible()) {
                startCountdown();
            }
            rebuild();
        });
    }
    rebuild();
}

ForbiddenSendBar::~ForbiddenSendBar() = default;

bool ForbiddenSendBar::hasEndTime() const
{
    if (!m_area) {
        return false;
    }
    const std::optional<QDateTime> &end = m_area->state().textForbiddenEndTime;
    // The holder stores the epoch for "no end".
    return end && end->isValid() && end->toMSecsSinceEpoch() > 0;
}

qint64 ForbiddenSendBar::secondsLeft() const
{
    if (!hasEndTime()) {
        return 0;
    }
    return (m_area->state().textForbiddenEndTime->toMSecsSinceEpoch() - m_now()) / 1000;
}

QString ForbiddenSendBar::text() const
{
    if (!m_area || !m_area->state().isTextForbidden) {
        return {};
    }
    return kPrefix + DateTimeService::constructTime(std::max<qint64>(0, secondsLeft()), true);
}

bool ForbiddenSendBar::counting() const
{
    return m_timer->isActive();
}

void ForbiddenSendBar::startCountdown()
{
    m_timer->start(); // a running countdown starts over
}

void ForbiddenSendBar::stopCountdown()
{
    m_timer->stop();
}

void ForbiddenSendBar::tick()
{
    rebuild();
    if (secondsLeft() < 1) {
        stopCountdown();
        if (m_area && !m_area->isClosed()) {
            m_area->add(AreaTextForbiddenChanged{false, std::nullopt});
        }
    }
}

void ForbiddenSendBar::rebuild()
{
    const QString shown = text();
    m_bar->setVisible(!shown.isEmpty());
    m_bar->setText(shown);
}

void ForbiddenSendBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (hasEndTime()) {
        startCountdown();
    } else {
        stopCountdown();
    }
    rebuild();
}

void ForbiddenSendBar::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    stopCountdown();
}

} // namespace zeph
