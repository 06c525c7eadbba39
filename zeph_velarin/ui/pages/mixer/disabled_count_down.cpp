#include "ui/pages/mixer/disabled_count_down.h"

#include "etc/helpers/date_time_service.h"
#include "timing/durations.h"
#include "ui/pages/mixer/mixer_tooltip.h"

#include <QDateTime>
#include <QHBoxLayout>

namespace zeph {

DisabledCountDown::DisabledCountDown(qint64 endTime, std::function<qint64()> now, QWidget *parent)
    : QWidget(parent)
    , m_endTime(endTime)
    , m_now(now ? std::move(now) : [] { return QDateTime::currentMSecsSinceEpoch(); })
    , m_tooltip(new MixerTooltip(QString(), this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_tooltip);
    m_tick.setParent(this);
    m_tick.setInterval(timing::scaled(std::chrono::milliseconds(300)));
    connect(&m_tick, &QTimer::timeout, this, &DisabledCountDown::refresh);
    refresh();
}

QString DisabledCountDown::textFor(qint64 msLeft)
{
    return QStringLiteral("你已被静音，剩余 ") + DateTimeService::constructTime(std::max<qint64>(0, msLeft) / 1000, true);
}

void DisabledCountDown::setEndTime(qint64 endTime)
{
    m_endTime = endTime;
    refresh();
}

QString DisabledCountDown::text() const { return m_tooltip->text(); }

void DisabledCountDown::refresh()
{
    m_tooltip->setText(textFor(m_endTime - m_now()));
}

void DisabledCountDown::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refresh();
    m_tick.start();
}

void DisabledCountDown::hideEvent(QHideEvent *event)
{
    m_tick.stop();
    QWidget::hideEvent(event);
}

} // namespace zeph
